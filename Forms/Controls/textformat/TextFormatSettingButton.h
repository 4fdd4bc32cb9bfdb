#pragma once

#include "host/Interfaces.h"
#include "host/TextFormatSetting.h"

#include <QFrame>
#include <QSizeF>
#include <QString>

#include <optional>

class QLabel;

namespace Orvane::Forms::Controls {

class ContextMenuStrip;
class FlatButton;
class FontComboBox;
class SplitFlatButton;
class TextFormatSettingDetailDialog;
class ValueBox;

// A compact panel with which a command panel edits the format of the text
// it is about to create: the font on the first row, the size and aspect
// ratio on the second, a button that opens the detail dialog, a tall
// drop-down button that lists the host's named size sets and, optionally,
// a dropper ("spuit") button that picks the format from a drawing object.
//
// It holds its own copy of the host's named formats and one current record,
// and reports every change by an event; the only setting it writes is the
// one that stops the large-text question. Dialogs and questions are shown
// through the host (Orvane::Application::ModalDialog::Show); a handler or
// host that deletes the panel meanwhile is safe.
class TextFormatSettingButton : public QFrame, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_PROPERTY(double StandardScale READ StandardScale WRITE SetStandardScale)
    Q_CLASSINFO("StandardScale", "TextFormatSettingButton")
    Q_PROPERTY(bool UndecidedStandardScale READ UndecidedStandardScale WRITE SetUndecidedStandardScale)
    Q_CLASSINFO("UndecidedStandardScale", "TextFormatSettingButton")
    Q_PROPERTY(bool Billboard READ Billboard WRITE SetBillboard)
    Q_CLASSINFO("Billboard", "TextFormatSettingButton")
    Q_PROPERTY(bool Background READ Background WRITE SetBackground)
    Q_CLASSINFO("Background", "TextFormatSettingButton")
    Q_PROPERTY(bool UndecidedTextSize READ UndecidedTextSize WRITE SetUndecidedTextSize)
    Q_CLASSINFO("UndecidedTextSize", "TextFormatSettingButton")
    Q_PROPERTY(bool PaperMode READ PaperMode WRITE SetPaperMode)
    Q_CLASSINFO("PaperMode", "TextFormatSettingButton")
    Q_PROPERTY(bool NonParagraph READ NonParagraph WRITE SetNonParagraph)
    Q_CLASSINFO("NonParagraph", "TextFormatSettingButton")
    Q_PROPERTY(QString ArchiBalloonXTypeName READ ArchiBalloonXTypeName WRITE SetArchiBalloonXTypeName)
    Q_CLASSINFO("ArchiBalloonXTypeName", "TextFormatSettingButton")
    Q_PROPERTY(QString ArchiBalloonYTypeName READ ArchiBalloonYTypeName WRITE SetArchiBalloonYTypeName)
    Q_CLASSINFO("ArchiBalloonYTypeName", "TextFormatSettingButton")
    Q_PROPERTY(QString ArchiBalloonTypeName READ ArchiBalloonTypeName WRITE SetArchiBalloonTypeName)
    Q_CLASSINFO("ArchiBalloonTypeName", "TextFormatSettingButton")
    Q_PROPERTY(QString ArchiBalloonATypeName READ ArchiBalloonATypeName WRITE SetArchiBalloonATypeName)
    Q_CLASSINFO("ArchiBalloonATypeName", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledStandardScale READ EnabledStandardScale WRITE SetEnabledStandardScale)
    Q_CLASSINFO("EnabledStandardScale", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledBillboard READ EnabledBillboard WRITE SetEnabledBillboard)
    Q_CLASSINFO("EnabledBillboard", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledBackground READ EnabledBackground WRITE SetEnabledBackground)
    Q_CLASSINFO("EnabledBackground", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledArchiXType READ EnabledArchiXType WRITE SetEnabledArchiXType)
    Q_CLASSINFO("EnabledArchiXType", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledArchiYType READ EnabledArchiYType WRITE SetEnabledArchiYType)
    Q_CLASSINFO("EnabledArchiYType", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledArchiAType READ EnabledArchiAType WRITE SetEnabledArchiAType)
    Q_CLASSINFO("EnabledArchiAType", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledArchiType READ EnabledArchiType WRITE SetEnabledArchiType)
    Q_CLASSINFO("EnabledArchiType", "TextFormatSettingButton")
    Q_PROPERTY(bool ArchiXYText READ ArchiXYText WRITE SetArchiXYText)
    Q_CLASSINFO("ArchiXYText", "TextFormatSettingButton")
    Q_PROPERTY(bool VisibleVMargin READ VisibleVMargin WRITE SetVisibleVMargin)
    Q_CLASSINFO("VisibleVMargin", "TextFormatSettingButton")
    Q_PROPERTY(bool VisibleHMargin READ VisibleHMargin WRITE SetVisibleHMargin)
    Q_CLASSINFO("VisibleHMargin", "TextFormatSettingButton")
    Q_PROPERTY(bool VisibleLnVacancy READ VisibleLnVacancy WRITE SetVisibleLnVacancy)
    Q_CLASSINFO("VisibleLnVacancy", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledSpuitButton READ EnabledSpuitButton WRITE SetEnabledSpuitButton)
    Q_CLASSINFO("EnabledSpuitButton", "TextFormatSettingButton")
    Q_PROPERTY(bool EnabledSpuitSelectButton READ EnabledSpuitSelectButton WRITE SetEnabledSpuitSelectButton)
    Q_CLASSINFO("EnabledSpuitSelectButton", "TextFormatSettingButton")
    Q_PROPERTY(
        bool TextFormatSpuitButtonChecked READ TextFormatSpuitButtonChecked WRITE SetTextFormatSpuitButtonChecked)
    Q_CLASSINFO("TextFormatSpuitButtonChecked", "TextFormatSettingButton")
    Q_PROPERTY(int HeadlineWidth READ HeadlineWidth WRITE SetHeadlineWidth)
    Q_CLASSINFO("HeadlineWidth", "TextFormatSettingButton")
    Q_PROPERTY(int RatioHeadlineWidth READ RatioHeadlineWidth WRITE SetRatioHeadlineWidth)
    Q_CLASSINFO("RatioHeadlineWidth", "TextFormatSettingButton")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "TextFormatSettingButton")

public:
    explicit TextFormatSettingButton(QWidget* parent = nullptr);
    ~TextFormatSettingButton() override;

    // --- The format ---
    // A copy of the held record with the font, size and ratio the boxes show.
    Orvane::Tools::TextFormatSetting TextFormat() const;
    // Takes a copy and shows it, then raises TextFormatChanged (once); a
    // missing value changes nothing.
    void SetTextFormat(const std::optional<Orvane::Tools::TextFormatSetting>& value);
    // The held list of named formats; setting copies the given one.
    const Orvane::Tools::TextFormatSettings& TextFormats() const { return textFormats; }
    void SetTextFormats(const Orvane::Tools::TextFormatSettings& value) { textFormats.Copy(value); }

    // --- Values passed to and from the dialog ---
    // 0 = paper size, -1 = the view to be drawn, N > 0 = scale 1/N.
    double StandardScale() const { return standardScale; }
    void SetStandardScale(double value) { standardScale = value; }
    bool UndecidedStandardScale() const { return undecidedStandardScale; }
    void SetUndecidedStandardScale(bool value) { undecidedStandardScale = value; }
    bool Billboard() const { return billboard; }
    void SetBillboard(bool value) { billboard = value; }
    bool Background() const { return background; }
    void SetBackground(bool value) { background = value; }
    // True also empties the size box.
    bool UndecidedTextSize() const { return undecidedTextSize; }
    void SetUndecidedTextSize(bool value);
    bool PaperMode() const { return paperMode; }
    void SetPaperMode(bool value) { paperMode = value; }
    bool NonParagraph() const { return nonParagraph; }
    void SetNonParagraph(bool value) { nonParagraph = value; }
    QString ArchiBalloonXTypeName() const { return archiBalloonXTypeName; }
    void SetArchiBalloonXTypeName(const QString& value) { archiBalloonXTypeName = value; }
    QString ArchiBalloonYTypeName() const { return archiBalloonYTypeName; }
    void SetArchiBalloonYTypeName(const QString& value) { archiBalloonYTypeName = value; }
    QString ArchiBalloonTypeName() const { return archiBalloonTypeName; }
    void SetArchiBalloonTypeName(const QString& value) { archiBalloonTypeName = value; }
    // Used instead of ArchiBalloonTypeName when EnabledArchiAType.
    QString ArchiBalloonATypeName() const { return archiBalloonATypeName; }
    void SetArchiBalloonATypeName(const QString& value) { archiBalloonATypeName = value; }

    // --- What the dialog offers ---
    // Also lists the size sets that are not paper-size formats.
    bool EnabledStandardScale() const { return enabledStandardScale; }
    void SetEnabledStandardScale(bool value) { enabledStandardScale = value; }
    bool EnabledBillboard() const { return enabledBillboard; }
    void SetEnabledBillboard(bool value) { enabledBillboard = value; }
    bool EnabledBackground() const { return enabledBackground; }
    void SetEnabledBackground(bool value) { enabledBackground = value; }
    bool EnabledArchiXType() const { return enabledArchiXType; }
    void SetEnabledArchiXType(bool value) { enabledArchiXType = value; }
    bool EnabledArchiYType() const { return enabledArchiYType; }
    void SetEnabledArchiYType(bool value) { enabledArchiYType = value; }
    bool EnabledArchiAType() const { return enabledArchiAType; }
    void SetEnabledArchiAType(bool value) { enabledArchiAType = value; }
    bool EnabledArchiType() const { return enabledArchiType; }
    void SetEnabledArchiType(bool value) { enabledArchiType = value; }
    bool ArchiXYText() const { return archiXYText; }
    void SetArchiXYText(bool value) { archiXYText = value; }
    bool VisibleVMargin() const { return visibleVMargin; }
    void SetVisibleVMargin(bool value) { visibleVMargin = value; }
    bool VisibleHMargin() const { return visibleHMargin; }
    void SetVisibleHMargin(bool value) { visibleHMargin = value; }
    bool VisibleLnVacancy() const { return visibleLnVacancy; }
    void SetVisibleLnVacancy(bool value) { visibleLnVacancy = value; }

    // --- The dropper ---
    bool EnabledSpuitButton() const { return enabledSpuitButton; }
    void SetEnabledSpuitButton(bool value);
    // The dropper is the split variant.
    bool EnabledSpuitSelectButton() const { return enabledSpuitSelectButton; }
    void SetEnabledSpuitSelectButton(bool value);
    bool TextFormatSpuitButtonChecked() const;
    void SetTextFormatSpuitButtonChecked(bool value);

    // --- Layout ---
    // The title columns, in pixels at the window system's scale (logical
    // 50 at 96 DPI).
    int HeadlineWidth() const;
    void SetHeadlineWidth(int value);
    int RatioHeadlineWidth() const;
    void SetRatioHeadlineWidth(int value);
    // Scales the panel (as the window system's automatic scaling does) and
    // keeps the factor for the title columns.
    void ScaleControl(const QSizeF& factor);
    QSizeF ScaleFactor() const { return scaleFactor; }

    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }

    // --- The children ---
    Controls::FontComboBox* FontComboBox() const { return comboBoxFont; }
    ValueBox* SizeComboBox() const { return comboBoxSize; }
    ValueBox* RatioComboBox() const { return comboBoxRatio; }
    FlatButton* FontDetailButton() const { return buttonDetail; }
    FlatButton* FontDropDownButton() const { return buttonDropDown; }
    FlatButton* FontSpuitButton() const { return buttonSpuit; }
    SplitFlatButton* FontSpuitSplitButton() const { return buttonSpuitSplit; }
    // The shared menu of size sets (and styles).
    ContextMenuStrip* LoadMenu() const { return contextMenuStripLoad; }

    QSize sizeHint() const override;

signals:
    // The font, size or ratio was changed by the user, or TextFormat was set.
    void TextFormatChanged();
    void TextFormatSpuitButtonClick();
    void TextFormatSpuitSelectButtonClick();
    // The detail button was clicked; the dialog is not built yet.
    void StyleDialogBeforeCreate();
    // The detail dialog was closed with OK and its values taken over.
    void StyleDialogChanged();

protected:
    // The height of one row.
    virtual int LineHeight() const;
    // Builds the detail dialog with the pages and fields the flags ask for.
    virtual TextFormatSettingDetailDialog* CreateTextFormatSettingDetailDialog();
    // Takes the dialog's values after OK.
    virtual void OnTextFormatSettingDetailDialogOK(TextFormatSettingDetailDialog& dialog);

    // Lays the children out (on every resize and change that moves them).
    virtual void LayoutChildren();
    // Shows the dialog modally (through the host) and returns whether it was
    // closed with OK and this panel still exists.
    bool ShowDetailDialog(TextFormatSettingDetailDialog* dialog, QWidget* below);
    // Centres a child in row `row` (1-based) of height `lineHeight`.
    static int RowY(int lineHeight, int childHeight, int row);
    QLabel* CreateHeadline(const QString& text);
    // Raises TextFormatChanged (through the skip rule).
    void RaiseTextFormatChanged();
    bool SkipEvent() const { return skipEvent; }
    // The title column at 96 DPI, before the scale factor.
    int LogicalHeadlineWidth() const { return headlineWidth; }
    void SetSkipEvent(bool value) { skipEvent = value; }

    void resizeEvent(QResizeEvent* event) override;

private:
    void OnDetailClick();
    void ShowSizeSets();
    void ChooseSizeSet(int index);
    void UpdateSpuitVisibility();

    Orvane::Tools::TextFormatSettings textFormats;
    Orvane::Tools::TextFormatSetting textFormat;
    double standardScale = 0.0;
    bool billboard = false;
    bool background = false;
    bool undecidedTextSize = false;
    bool undecidedStandardScale = false;
    bool paperMode = false;
    bool nonParagraph = false;
    QString archiBalloonXTypeName = QStringLiteral("Plane");
    QString archiBalloonYTypeName = QStringLiteral("Plane");
    QString archiBalloonTypeName = QStringLiteral("Plane");
    QString archiBalloonATypeName;
    bool enabledStandardScale = true;
    bool enabledBillboard = false;
    bool enabledBackground = true;
    bool enabledArchiXType = false;
    bool enabledArchiYType = false;
    bool enabledArchiAType = false;
    bool enabledArchiType = false;
    bool archiXYText = false;
    bool visibleVMargin = true;
    bool visibleHMargin = true;
    bool visibleLnVacancy = true;
    bool enabledSpuitButton = false;
    bool enabledSpuitSelectButton = false;
    int headlineWidth = 50;
    int ratioHeadlineWidth = 50;
    QSizeF scaleFactor;
    QString helpTopic;
    bool skipEvent = false;

protected:
    QLabel* labelFont = nullptr;
    Controls::FontComboBox* comboBoxFont = nullptr;
    QLabel* labelSize = nullptr;
    ValueBox* comboBoxSize = nullptr;
    QLabel* labelRatio = nullptr;
    ValueBox* comboBoxRatio = nullptr;
    FlatButton* buttonDetail = nullptr;
    FlatButton* buttonDropDown = nullptr;
    FlatButton* buttonSpuit = nullptr;
    SplitFlatButton* buttonSpuitSplit = nullptr;
    ContextMenuStrip* contextMenuStripLoad = nullptr;
};

} // namespace Orvane::Forms::Controls
