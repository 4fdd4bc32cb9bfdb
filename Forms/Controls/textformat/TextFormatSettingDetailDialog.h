#pragma once

#include "Forms/IMoveFocusByEnterKey.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "host/TextFormatSetting.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace Orvane::Tools {
class Colors;
class Widths;
class PatternsEx;
} // namespace Orvane::Tools

namespace Orvane::Forms::Controls {

class ColorComboBox;
class ContextMenuStrip;
class EdgeMarkComboBox;
class FlatButton;
class FlatComboBox;
class FontComboBox;
class PatternComboBox;
class ValueBox;
class WidthComboBox;

// The dialog ("詳細") in which the user edits a CAD text's whole format:
// font and size, paragraph spacing and margins, the dimension-line style,
// W×H notation, decoration, the standard scale, billboard and background,
// and the direction of architectural symbol balloons. It holds only the
// pages its owner asks for, loads the host's named size sets and dimension
// styles, and hands the values back as host records.
//
// The owner builds it, calls the page set-up operations, assigns the lists
// and values, selects a page, shows it modally (open() with a result
// handler, or Orvane::Application::ModalDialog::Show) and reads the
// properties after OK. Each showing is a new dialog.
//
// Layout (96 DPI): 406 x 363 client pixels, the pages in a tab control at
// (12, 11), 384 x 317, OK and Cancel below; built in code. When it is first
// shown the window loses the height no page needs.
class TextFormatSettingDetailDialog : public QDialog, public Orvane::Forms::IMoveFocusByEnterKey {
    Q_OBJECT
public:
    // The pages, in the order the layout holds them.
    enum class TabPageType : std::int32_t { Size = 0, Measure = 1, MeasureWH = 2, Decoration = 3, Etc = 4, Symbol = 5 };
    Q_ENUM(TabPageType)

    // Keeps the given pages in the given order, each once.
    explicit TextFormatSettingDetailDialog(const QList<TabPageType>& pages, QWidget* parent = nullptr);
    // Size; Measure when measureStyle; Etc (set up with the three flags) when
    // any of them; Symbol (set up with the symbol flags) when any of the
    // three rows.
    TextFormatSettingDetailDialog(bool measureStyle, bool paperSizeOnly, bool visibleStandardScale,
        bool visibleBillboard, bool visibleBackground, bool visibleArchiXType, bool visibleArchiYType,
        bool visibleArchiType, bool ArchiXYTextType, QWidget* parent = nullptr);
    ~TextFormatSettingDetailDialog() override;

    // The pages kept, in tab order.
    QList<TabPageType> TabPages() const;

    // --- Page set-up (before showing) ---
    // paperSizeOnly: the size-set list offers only paper-size formats. A
    // hidden field's place is taken by its neighbour.
    void InitilizeTabPageText(bool paperSizeOnly, bool visibleVMargin, bool visibleHMargin, bool visibleLnVacancy);
    void InitilizeTabPageMeasure(bool visibleBasePoint, bool visibleNoZero, bool visibleComma);
    void InitilizeTabPageMeasureWH(
        bool wordwrap, double lineSpacing, Orvane::Tools::MeasureStyleSetting::Alignment basePosition);
    // The tables are the host's (not owned; null leaves a box empty).
    void InitilizeTabPageDecoration(const Orvane::Tools::Colors* colors, std::int16_t layerColorNo,
        const Orvane::Tools::Widths* widths, std::int16_t layerWidthNo, const Orvane::Tools::PatternsEx* patterns,
        std::int16_t layerPatternNo);
    void InitilizeTabPageEtc(bool visibleStandardScale, bool visibleBillboard, bool visibleBackground);
    void InitilizeTabPageArchi(bool visibleX, bool visibleY, bool visibleArc, bool ArchiXYText);
    // Paper mode: the standard scale is fixed at paper size.
    void SetPaperMode();
    void VisibleParagraph(bool visible);

    // --- Values ---
    int TabPageIndex() const;
    void SetTabPageIndex(int value);

    // The caller's lists (not copied, not owned; null for none).
    const Orvane::Tools::TextFormatSettings* TextFormats() const { return textFormats; }
    void SetTextFormats(const Orvane::Tools::TextFormatSettings* value) { textFormats = value; }
    const Orvane::Tools::MeasureStyleSettings* MeasureStyles() const { return measureStyles; }
    void SetMeasureStyles(const Orvane::Tools::MeasureStyleSettings* value) { measureStyles = value; }

    // A new record from the fields. It keeps the loaded format's name while
    // the fields still hold that format; otherwise it is Custom and nameless.
    Orvane::Tools::TextFormatSetting TextFormat() const;
    // Loads a record into the fields (nullopt changes nothing).
    void SetTextFormat(const std::optional<Orvane::Tools::TextFormatSetting>& value);
    // The size box is empty. Setting true empties it (no question asked);
    // false does nothing.
    bool UndecidedTextSize() const;
    void SetUndecidedTextSize(bool value);

    // As TextFormat, for the dimension style (by StyleName).
    Orvane::Tools::MeasureStyleSetting MeasureStyle() const;
    void SetMeasureStyle(const std::optional<Orvane::Tools::MeasureStyleSetting>& value);
    Orvane::Tools::MeasureStyleSetting::Alignment MeasureBasePosition() const;
    void SetMeasureBasePosition(Orvane::Tools::MeasureStyleSetting::Alignment value);

    bool MeasureWHWordwrap() const;
    void SetMeasureWHWordwrap(bool value);
    double MeasureWHLineVacancy() const;
    void SetMeasureWHLineVacancy(double value);
    Orvane::Tools::MeasureStyleSetting::Alignment MeasureWHBasePosition() const;
    void SetMeasureWHBasePosition(Orvane::Tools::MeasureStyleSetting::Alignment value);

    Orvane::Tools::TextDecorationSetting TextDecoration() const;
    void SetTextDecoration(const std::optional<Orvane::Tools::TextDecorationSetting>& value);

    // Whether the standard scale is offered; false also sets paper size.
    bool EnabledStandardScale() const { return enabledStandardScale; }
    void SetEnabledStandardScale(bool value);
    // 0 = paper size, -1 = the view to be drawn, N > 0 = scale 1/N.
    double StandardScale() const;
    void SetStandardScale(double value);
    // Neither paper nor real size is chosen. Setting true clears both;
    // false does nothing.
    bool UndecidedStandardScale() const;
    void SetUndecidedStandardScale(bool value);
    bool Billboard() const;
    void SetBillboard(bool value);
    // An opaque background: true while the transparent-background box is
    // not checked.
    bool Background() const;
    void SetBackground(bool value);

    // The symbol directions of rows 1 (X), 2 (Y) and 3 (arc): "Plane",
    // "Lean" or "VerticalLean"; "" when a row's choice is none of them.
    // Setting another name leaves the row as it is.
    QString ArchiBalloonXTypeName() const { return SymbolName(0); }
    void SetArchiBalloonXTypeName(const QString& value) { SetSymbolName(0, value); }
    QString ArchiBalloonYTypeName() const { return SymbolName(1); }
    void SetArchiBalloonYTypeName(const QString& value) { SetSymbolName(1, value); }
    QString ArchiBalloonTypeName() const { return SymbolName(2); }
    void SetArchiBalloonTypeName(const QString& value) { SetSymbolName(2, value); }

    // --- Enter-key focus groups: 0 paragraph, 1 leader, 2 arrow ---
    void MoveFocusByEnterKey(Orvane::Forms::MoveFocusByEnterKeyGroupList& list) override;

    // The texts the scale box shows for "the view to be drawn now".
    static const QString ViewToDrawNowText;

    // The shared menu of size sets and style sets (while one is listed).
    ContextMenuStrip* LoadMenu() const { return contextMenuStripLoad; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void BuildSizePage();
    void BuildMeasurePage();
    void BuildMeasureWHPage();
    void BuildDecorationPage();
    void BuildEtcPage();
    void BuildSymbolPage();
    void KeepPages(const QList<TabPageType>& pages);
    void ShrinkWithoutMeasurePage();
    void FitToPages();
    void LayoutFrame();

    // Enter in a box of a focus group moves to the next box of the group.
    bool MoveFocusByEnter(QObject* watched, const QKeyEvent& key);
    void OnSizeTextChanged();
    void OnScaleRadioChanged();
    void OnScaleBoxLeft();
    void OnWordwrapChanged();
    void OnDecorationTypeChanged();
    void ShowSizeSets();
    void ShowStyleSets();
    void LoadSizeSet(int index);
    // Asks the large-text question when its rule holds.
    void AskLargeText(double textSize);

    QString SymbolName(int row) const;
    void SetSymbolName(int row, const QString& value);

    QWidget* Page(TabPageType type) const { return pages[static_cast<int>(type)]; }

    // Pages, indexed by TabPageType.
    QWidget* pages[6] {};
    QTabWidget* tabControl = nullptr;
    QPushButton* buttonOK = nullptr;
    QPushButton* buttonCancel = nullptr;
    ContextMenuStrip* contextMenuStripLoad = nullptr;
    Orvane::Forms::MoveFocusByEnterKeyGroupList enterKeyList;

    // Size page.
    QGroupBox* groupBoxText = nullptr;
    FontComboBox* comboBoxFont = nullptr;
    FlatButton* buttonBold = nullptr;
    FlatButton* buttonItalic = nullptr;
    ValueBox* comboBoxSize = nullptr;
    ValueBox* comboBoxRatio = nullptr;
    QGroupBox* groupBoxParagraph = nullptr;
    QLabel* labelSpacing = nullptr;
    QLabel* labelMargin = nullptr;
    ValueBox* textBoxLineSpace = nullptr;
    ValueBox* textBoxSpace = nullptr;
    ValueBox* textBoxTopBottomMargin = nullptr;
    ValueBox* textBoxLeftRightMargin = nullptr;
    FlatButton* buttonLoadSizeSet = nullptr;

    // Measure page.
    QGroupBox* groupBoxMeasureValue = nullptr;
    ValueBox* comboBoxDigitNumber = nullptr;
    QCheckBox* checkBoxNoZero = nullptr;
    QCheckBox* checkBoxComma = nullptr;
    QLabel* labelBasePosition = nullptr;
    FlatButton* buttonBaseTop = nullptr;
    FlatButton* buttonBaseCenter = nullptr;
    FlatButton* buttonBaseBottom = nullptr;
    QGroupBox* groupBoxLeader = nullptr;
    ValueBox* textBoxGap = nullptr;
    ValueBox* textBoxOffset = nullptr;
    QGroupBox* groupBoxArrow = nullptr;
    QLabel* labelArrowStyle = nullptr;
    EdgeMarkComboBox* comboBoxArrow1 = nullptr;
    EdgeMarkComboBox* comboBoxArrow2 = nullptr;
    ValueBox* textBoxArrowWidth = nullptr;
    ValueBox* textBoxArrowLength = nullptr;
    ValueBox* textBoxArrowDiameter = nullptr;
    FlatButton* buttonLoadStyleSet = nullptr;

    // W×H page.
    QCheckBox* checkBoxWordwrapWH = nullptr;
    ValueBox* textBoxLineVacancyWH = nullptr;
    QLabel* labelLineVacancyWH = nullptr;
    QLabel* labelBasePositionWH = nullptr;
    FlatButton* buttonTopWH = nullptr;
    FlatButton* buttonCenterWH = nullptr;
    FlatButton* buttonBottomWH = nullptr;

    // Decoration page.
    ValueBox* comboBoxDecoration = nullptr;
    ValueBox* textBoxDecorationSize = nullptr;
    QCheckBox* checkBoxTentative = nullptr;
    QCheckBox* checkBoxFixPos = nullptr;
    ColorComboBox* comboBoxColor = nullptr;
    WidthComboBox* comboBoxWidth = nullptr;
    PatternComboBox* comboBoxPattern = nullptr;
    ValueBox* comboBoxViewType = nullptr;

    // Etc page.
    QGroupBox* groupBoxScale = nullptr;
    QRadioButton* radioButtonPaper = nullptr;
    QRadioButton* radioButtonReal = nullptr;
    QLabel* labelPaperNote = nullptr;
    QLabel* labelParenthesis = nullptr;
    ValueBox* comboBoxScale = nullptr;
    QLabel* labelRealNote = nullptr;
    QCheckBox* checkBoxBillboard = nullptr;
    QCheckBox* checkBoxBackground = nullptr;

    // Symbol page.
    QGroupBox* groupBoxSymbol = nullptr;
    QLabel* labelSymbol[3] {};
    FlatComboBox* comboBoxSymbol[3] {};

    Orvane::Tools::TextFormatSetting referenceFormat;
    Orvane::Tools::MeasureStyleSetting referenceStyle;
    const Orvane::Tools::TextFormatSettings* textFormats = nullptr;
    const Orvane::Tools::MeasureStyleSettings* measureStyles = nullptr;
    bool paperSizeOnly = false;
    bool enabledStandardScale = false;
    bool skipEvent = false;
    bool fitted = false;
    bool questionPending = false;
};

} // namespace Orvane::Forms::Controls
