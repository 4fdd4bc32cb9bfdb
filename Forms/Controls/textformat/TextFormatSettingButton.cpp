/*
 * Builds and runs a panel with a font row and a row for size and aspect ratio. Edits in the boxes
 * are written to textFormat and announced by TextFormatChanged; values set by code go the other
 * way, with skipEvent raised so that the boxes do not write them back. The size-set menu and the
 * detail dialog both finish in SetTextFormat. LayoutChildren places the children by hand and has
 * to run after a change of size, scale, headline width or dropper buttons. Signals and modal
 * dialogs can destroy the panel, so the longer paths hold QPointers across them.
 */
#include "Forms/Controls/textformat/TextFormatSettingButton.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"
#include "Forms/Controls/textformat/TextFormatSettingInformationDialog.h"
#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/Services.h"
#include "host/SettingsProvider.h"
#include "host/ValueLists.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Tools::TextFormatSetting;

namespace {

// While the parameter under this key is true, ChooseSizeSet applies large sizes without asking
// about the scale.
const QString kIgnoreScalingReal = QStringLiteral("CmdPanel.TextCreatePanelFormat.IgnoreScalingReal");

// Found before the global round of <cmath> because it sits in an inner namespace; that one would
// return a double.
int round(double value)
{
    return static_cast<int>(Math::Calc::Round(value));
}

// A row's title: left-aligned, vertically centred, an ellipsis when cut.
class HeadlineLabel final : public Label {
public:
    HeadlineLabel(const QString& text, QWidget* parent) : Label(text, parent) { }

protected:
    // Replaces the base painting completely, so whatever the label is to show has to be drawn
    // here.
    void paintEvent(QPaintEvent*) override
    {
        using Platform::TextFormatFlags;
        QPainter p(this);
        const QColor color = isEnabled() ? palette().color(QPalette::WindowText) : Platform::SystemColors::GrayText();
        Platform::TextRenderer::DrawText(p, text(), font(), contentsRect(), color,
            TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine
                | TextFormatFlags::EndEllipsis);
    }
};

// A box showing a number with its unit.
ValueBox* unitBox(QWidget* parent, const QString& format, double value, const QString& valueList)
{
    auto* box = new ComboBoxWithUnit(parent);
    box->SetValueType(ValueType::Double);
    box->SetFormatString(format);
    box->Items().AddRange(Application::ValueLists().Item(valueList).GetValueArray());
    box->SetValueDouble(value);
    box->resize(DpiHelper::ToDevice(QSize(60, 20)));
    return box;
}

FlatButton* themedButton(QWidget* parent, const QString& imageKey, const QSize& size)
{
    auto* button = new FlatButton(parent);
    button->SetFlatStyle(false);
    button->SetShowText(false);
    // An empty key leaves the image off, as for the drop-down button, which gets its look from
    // SetDropDownButton instead.
    if (!imageKey.isEmpty()) {
        button->SetShowImage(true);
        button->SetButtonImageKey(imageKey);
    }
    button->resize(DpiHelper::ToDevice(size));
    return button;
}

} // namespace

TextFormatSettingButton::TextFormatSettingButton(QWidget* parent)
    : QFrame(parent)
      // The panel is built at the host scale, as automatic scaling would
      // leave it.
      ,
      scaleFactor(DpiHelper::Scale(), DpiHelper::Scale())
{
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    // A private copy of the host's size sets; the menu and the detail dialog work on this one.
    textFormats.Copy(Application::TextFormatSettings());

    labelFont = CreateHeadline(QStringLiteral("Font"));
    comboBoxFont = new Controls::FontComboBox(this);
    labelSize = CreateHeadline(QStringLiteral("Size"));
    // The boxes get their start values before the signals are connected, so building the panel
    // announces no change.
    comboBoxSize = unitBox(this, QStringLiteral("{0} mm"), 3.0, QStringLiteral("TextSizePaper"));
    labelRatio = CreateHeadline(QStringLiteral("Aspect ratio"));
    comboBoxRatio = unitBox(this, QStringLiteral("{0} %"), 100.0, QStringLiteral("Percent"));
    buttonDetail = themedButton(this, QStringLiteral("TextFormatDetail"), QSize(26, 22));
    buttonDropDown = themedButton(this, QString(), QSize(22, 44));
    buttonDropDown->SetDropDownButton(true);
    buttonSpuit = themedButton(this, QStringLiteral("Dropper"), QSize(26, 22));
    // Both dropper buttons start hidden; UpdateSpuitVisibility shows at most one of them.
    buttonSpuit->hide();
    buttonSpuitSplit = new SplitFlatButton(this);
    buttonSpuitSplit->SetFlatStyle(false);
    buttonSpuitSplit->SetShowText(false);
    buttonSpuitSplit->SetShowImage(true);
    buttonSpuitSplit->SetButtonImageKey(QStringLiteral("Dropper"));
    buttonSpuitSplit->resize(DpiHelper::ToDevice(QSize(44, 22)));
    buttonSpuitSplit->hide();
    contextMenuStripLoad = new ContextMenuStrip(this);
    contextMenuStripLoad->setObjectName(QStringLiteral("ContextMenuStripLoad"));

    labelFont->setObjectName(QStringLiteral("labelFont"));
    comboBoxFont->setObjectName(QStringLiteral("comboBoxFont"));
    labelSize->setObjectName(QStringLiteral("labelSize"));
    comboBoxSize->setObjectName(QStringLiteral("comboBoxSize"));
    labelRatio->setObjectName(QStringLiteral("labelRatio"));
    comboBoxRatio->setObjectName(QStringLiteral("comboBoxRatio"));
    buttonDetail->setObjectName(QStringLiteral("buttonDetail"));
    buttonDropDown->setObjectName(QStringLiteral("buttonDropDown"));
    buttonSpuit->setObjectName(QStringLiteral("buttonSpuit"));
    buttonSpuitSplit->setObjectName(QStringLiteral("buttonSpuitSplit"));

    connect(comboBoxFont, &ValueBox::SelectedIndexChanged, this, [this] {
        if (skipEvent)
            return;
        textFormat.FamilyName = comboBoxFont->FamilyName();
        RaiseTextFormatChanged();
    });
    connect(comboBoxSize, &ValueBox::ValueChanged, this, [this] {
        if (skipEvent)
            return;
        textFormat.TextSize = comboBoxSize->ValueDouble();
        // An emptied box means that the size is undecided; typing a size again clears the flag.
        undecidedTextSize = comboBoxSize->Value().isEmpty();
        RaiseTextFormatChanged();
    });
    connect(comboBoxRatio, &ValueBox::ValueChanged, this, [this] {
        if (skipEvent)
            return;
        // The box shows percent and the format holds a factor: 80 % is stored as 0.8.
        textFormat.Magnification = comboBoxRatio->ValueDouble() * 0.01;
        RaiseTextFormatChanged();
    });
    connect(buttonDetail, &FlatButton::ButtonClick, this, [this] { OnDetailClick(); });
    connect(buttonDropDown, &FlatButton::ButtonClick, this, [this] { ShowSizeSets(); });
    connect(buttonSpuit, &FlatButton::ButtonClick, this, &TextFormatSettingButton::TextFormatSpuitButtonClick);
    connect(
        buttonSpuitSplit, &SplitFlatButton::ButtonClick, this, &TextFormatSettingButton::TextFormatSpuitButtonClick);
    connect(buttonSpuitSplit, &SplitFlatButton::DropDownButtonClick, this,
        &TextFormatSettingButton::TextFormatSpuitSelectButtonClick);

    resize(DpiHelper::ToDevice(QSize(260, 44)));
    // A name for assistive technology until the host gives its own.
    setAccessibleName(QStringLiteral("Text format"));
}

TextFormatSettingButton::~TextFormatSettingButton() = default;

QLabel* TextFormatSettingButton::CreateHeadline(const QString& text)
{
    auto* label = new HeadlineLabel(text, this);
    // Only the height lasts, as LayoutChildren sets the width anew. The arrow row of
    // MeasureStyleSettingButton also takes this height as the amount to grow or shrink by.
    label->resize(DpiHelper::ToDevice(QSize(46, 22)));
    return label;
}

QSize TextFormatSettingButton::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(260, 44));
}

// --- The format ---

TextFormatSetting TextFormatSettingButton::TextFormat() const
{
    // The clone carries the fields that no box shows; the three box values are then laid over it,
    // so the result follows the boxes even if a change was skipped.
    TextFormatSetting format = textFormat.Clone();
    format.FamilyName = comboBoxFont->FamilyName();
    format.TextSize = comboBoxSize->ValueDouble();
    format.Magnification = comboBoxRatio->ValueDouble() * 0.01;
    return format;
}

void TextFormatSettingButton::SetTextFormat(const std::optional<TextFormatSetting>& value)
{
    if (!value)
        return;
    textFormat.Copy(*value);
    // Without this the first box to change would raise TextFormatChanged while the other two still
    // show old values. The former state is kept so that nested calls restore it properly.
    const bool skipped = std::exchange(skipEvent, true);
    // A slot run by one of the boxes may destroy the panel, in which case skipEvent must not be
    // written any more.
    const QPointer<TextFormatSettingButton> self(this);
    comboBoxFont->SetFamilyName(value->FamilyName);
    comboBoxSize->SetValueDouble(value->TextSize);
    comboBoxRatio->SetValueDouble(value->Magnification * 100.0);
    if (!self)
        return;
    skipEvent = skipped;
    // Worked out here because the box's own handler, which normally does it, was muted.
    undecidedTextSize = comboBoxSize->Value().isEmpty();
    // Raised directly and not through RaiseTextFormatChanged, so it goes out even when the caller
    // had events skipped.
    emit TextFormatChanged();
}

void TextFormatSettingButton::RaiseTextFormatChanged()
{
    if (!skipEvent)
        emit TextFormatChanged();
}

// True empties the size box but leaves textFormat.TextSize as it was and raises no
// TextFormatChanged. False only clears the flag and does not bring a number back into the box.
void TextFormatSettingButton::SetUndecidedTextSize(bool value)
{
    undecidedTextSize = value;
    if (!value)
        return;
    const bool skipped = std::exchange(skipEvent, true);
    comboBoxSize->SetValue(QString());
    skipEvent = skipped;
}

// --- The dropper ---

void TextFormatSettingButton::SetEnabledSpuitButton(bool value)
{
    enabledSpuitButton = value;
    UpdateSpuitVisibility();
}

void TextFormatSettingButton::SetEnabledSpuitSelectButton(bool value)
{
    // Has a visible effect only while the dropper itself is enabled; otherwise the choice is just
    // remembered.
    enabledSpuitSelectButton = value;
    UpdateSpuitVisibility();
}

void TextFormatSettingButton::UpdateSpuitVisibility()
{
    buttonSpuitSplit->setVisible(enabledSpuitButton && enabledSpuitSelectButton);
    buttonSpuit->setVisible(enabledSpuitButton && !enabledSpuitSelectButton);
    // The dropper takes the right end of row 2 and sends the detail button up to row 1, so the
    // widths of the boxes change as well.
    LayoutChildren();
}

bool TextFormatSettingButton::TextFormatSpuitButtonChecked() const
{
    // Reads the plain dropper button alone, whichever of the two is on show.
    return buttonSpuit->Checked();
}

void TextFormatSettingButton::SetTextFormatSpuitButtonChecked(bool value)
{
    buttonSpuit->SetChecked(value);
}

// --- Layout ---

int TextFormatSettingButton::HeadlineWidth() const
{
    return round(headlineWidth * scaleFactor.width());
}

// Takes logical pixels, while HeadlineWidth returns scaled ones: at a scale of 1.5, a width set as
// 60 reads back as 90.
void TextFormatSettingButton::SetHeadlineWidth(int value)
{
    headlineWidth = value;
    LayoutChildren();
}

int TextFormatSettingButton::RatioHeadlineWidth() const
{
    return round(ratioHeadlineWidth * scaleFactor.width());
}

void TextFormatSettingButton::SetRatioHeadlineWidth(int value)
{
    ratioHeadlineWidth = value;
    LayoutChildren();
}

void TextFormatSettingButton::ScaleControl(const QSizeF& factor)
{
    scaleFactor = factor;
    // Sizes are scaled from their present values, so a factor of 1.5 turns a 26 x 22 button into
    // 39 x 33. Children that are windows, such as an open dialog, keep their size.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->resize(round(child->width() * factor.width()), round(child->height() * factor.height()));
    const QRect g = geometry();
    setGeometry(round(g.x() * factor.width()), round(g.y() * factor.height()), round(g.width() * factor.width()),
        round(g.height() * factor.height()));
    // Needed even after setGeometry, which sends no resize event at once if the size is unchanged
    // or the panel is hidden.
    LayoutChildren();
}

int TextFormatSettingButton::LineHeight() const
{
    // A class with more rows overrides this, and LayoutChildren then packs the two rows here
    // closer without further change.
    return height() / 2;
}

int TextFormatSettingButton::RowY(int lineHeight, int childHeight, int row)
{
    // Rows count from 1, and the child is centred in its row: a box 20 high in rows of 22 gets y =
    // 1 + 22 = 23 in row 2. Dividing by 2.0 keeps the half pixel until the rounding.
    return round((lineHeight - childHeight) / 2.0 + (row - 1) * lineHeight);
}

void TextFormatSettingButton::LayoutChildren()
{
    const double s = scaleFactor.width();
    const int L = LineHeight();
    const int W = width();
    const int D = buttonDropDown->width();
    const bool spuit = enabledSpuitButton;

    // Columns are measured from the right edge: the drop-down button, then this one. It shares row
    // 1 with the font when a dropper occupies row 2, and otherwise stands in row 2 itself.
    buttonDetail->move(W - D - buttonDetail->width(), RowY(L, buttonDetail->height(), spuit ? 1 : 2));
    for (QWidget* b : { static_cast<QWidget*>(buttonSpuit), static_cast<QWidget*>(buttonSpuitSplit) })
        b->move(W - D - b->width(), RowY(L, b->height(), 2));
    // The button that ends row 2; the drop-down button stretches down to its lower edge.
    const QWidget* lowest = !spuit ? static_cast<QWidget*>(buttonDetail)
        : enabledSpuitSelectButton ? static_cast<QWidget*>(buttonSpuitSplit)
                                   : static_cast<QWidget*>(buttonSpuit);
    const int dropTop = round((L - buttonDetail->height()) / 2.0);
    // With rows and buttons 22 high the top is 0 and the lower edge 44, so the button spans both
    // rows.
    buttonDropDown->setGeometry(W - D, dropTop, D, lowest->y() + lowest->height() - dropTop);

    labelFont->setGeometry(
        round(4 * s), RowY(L, labelFont->height(), 1), round((headlineWidth - 4) * s), labelFont->height());
    const int fontX = round(headlineWidth * s);
    // The font box reaches the drop-down button, unless the detail button stands between them in
    // row 1.
    comboBoxFont->setGeometry(fontX, RowY(L, comboBoxFont->height(), 1),
        W - D - (spuit ? buttonDetail->width() : 0) - fontX, comboBoxFont->height());

    // B: the button at the right end of row 2.
    const int B = !spuit           ? buttonDetail->width()
        : enabledSpuitSelectButton ? buttonSpuitSplit->width()
                                   : buttonSpuit->width();
    labelSize->setGeometry(
        round(4 * s), RowY(L, labelSize->height(), 2), round((headlineWidth - 4) * s), labelSize->height());
    const int sizeX = round(headlineWidth * s);
    // The box ends 20 pixels left of the middle of the free width. At scale 1, without dropper,
    // 260 - 22 - 26 leaves 212, so its right edge is at 106 - 20 = 86.
    comboBoxSize->setGeometry(
        sizeX, RowY(L, comboBoxSize->height(), 2), (W - D - B) / 2 - 20 - sizeX, comboBoxSize->height());
    const int sizeRight = comboBoxSize->x() + comboBoxSize->width();
    // The casts cut the fraction off where round would not: 4 * 1.2 = 4.8 becomes 4.
    labelRatio->setGeometry(sizeRight + static_cast<int>(4 * s), RowY(L, labelRatio->height(), 2),
        round((ratioHeadlineWidth - 4) * s), labelRatio->height());
    const int ratioX = sizeRight + static_cast<int>(ratioHeadlineWidth * s);
    // Takes what is left up to the button of row 2, so leftover pixels from the roundings end up
    // in this box.
    comboBoxRatio->setGeometry(
        ratioX, RowY(L, comboBoxRatio->height(), 2), W - D - B - ratioX, comboBoxRatio->height());
}

void TextFormatSettingButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutChildren();
}

// --- Size sets ---

void TextFormatSettingButton::ShowSizeSets()
{
    // The same menu is filled afresh each time, so it follows the current list and the current
    // scale option.
    contextMenuStripLoad->clear();
    for (int i = 0; i < textFormats.Count(); ++i) {
        const TextFormatSetting& format = textFormats.Item(i);
        // Sets without Scaling are offered only when the panel handles the standard scale.
        if (!format.Scaling && !enabledStandardScale)
            continue;
        auto* item = new ToolStripMenuItem(format.FormatName, contextMenuStripLoad);
        // Captures the index in the full list, not the place in the menu; the two differ once a
        // set has been left out.
        connect(item, &ToolStripMenuItem::Click, this, [this, i] { ChooseSizeSet(i); });
        contextMenuStripLoad->addAction(item);
    }
    contextMenuStripLoad->SetOpener(buttonDropDown);
    Application::ContextMenu::Show(contextMenuStripLoad, buttonDropDown, QPoint(0, buttonDropDown->height()));
}

void TextFormatSettingButton::ChooseSizeSet(int index)
{
    // The list may have become shorter between filling the menu and the click.
    if (index < 0 || index >= textFormats.Count())
        return;
    // A copy: the list may be replaced while the question is up.
    const TextFormatSetting format = textFormats.Item(index);
    const QPointer<TextFormatSettingButton> self(this);
    // The question comes up only for sizes from 50 on and a scale other than 1: size 100 at scale
    // 2.0 asks, while size 49 or scale 1.0 goes straight to SetTextFormat.
    if (enabledStandardScale && format.TextSize >= 50.0 && standardScale != 1.0
        && !Application::Parameters().GetBoolean(kIgnoreScalingReal, false)) {
        // The dialog is a child of the panel and dies with it, so it is held by a QPointer and
        // checked after the modal loop.
        const QPointer<TextFormatSettingInformationDialog> question = new TextFormatSettingInformationDialog(this);
        const int result = Application::ModalDialog::Show(question, this);
        if (!self)
            return;
        if (question) {
            if (result == QDialog::Accepted)
                standardScale = 1.0;
            // Stored for either answer, so declining can also silence the question from now on.
            Application::Parameters().SetBoolean(kIgnoreScalingReal, question->IsNext());
            delete question.data();
        }
    }
    // The set is applied whichever way the question was answered; the answer decides only the
    // scale. That is already stored here, so a slot on TextFormatChanged reads the new one.
    SetTextFormat(format);
}

// --- The detail dialog ---

TextFormatSettingDetailDialog* TextFormatSettingButton::CreateTextFormatSettingDetailDialog()
{
    using Page = TextFormatSettingDetailDialog::TabPageType;
    // Size stays first, as OnDetailClick opens index 0; the other pages appear only if one of
    // their options is enabled.
    QList<Page> pages { Page::Size };
    const bool etc = enabledStandardScale || enabledBillboard || enabledBackground;
    if (etc)
        pages << Page::Etc;
    const bool symbol = enabledArchiXType || enabledArchiYType || enabledArchiAType || enabledArchiType;
    if (symbol)
        pages << Page::Symbol;
    auto* dialog = new TextFormatSettingDetailDialog(pages, this);
    if (nonParagraph)
        dialog->VisibleParagraph(false);
    dialog->InitilizeTabPageText(!enabledStandardScale, visibleVMargin, visibleHMargin, visibleLnVacancy);
    dialog->InitilizeTabPageEtc(enabledStandardScale, enabledBillboard, enabledBackground);
    // Two of the options share one argument; OnDetailClick and the OK handler choose the matching
    // name field by enabledArchiAType.
    dialog->InitilizeTabPageArchi(
        enabledArchiXType, enabledArchiYType, enabledArchiType || enabledArchiAType, archiXYText);
    return dialog;
}

// Opens the dialog at the given button and blocks until it is closed. A true result promises that
// it was accepted and that panel and dialog both still exist, so callers may go on using them.
bool TextFormatSettingButton::ShowDetailDialog(TextFormatSettingDetailDialog* dialog, QWidget* below)
{
    const QPointer<TextFormatSettingButton> self(this);
    const QPointer<TextFormatSettingDetailDialog> guard(dialog);
    // The bounds are worked out in screen coordinates, hence the mapping of the button's corner.
    const QRect screen(below->mapToGlobal(QPoint(0, 0)), below->size());
    dialog->setGeometry(ControlPaint::GetDropDownBounds(screen, dialog->size()));
    const int result = Application::ModalDialog::Show(dialog, this);
    // The host may have closed the panel (and the dialog with it) meanwhile.
    return self && guard && result == QDialog::Accepted;
}

void TextFormatSettingButton::OnDetailClick()
{
    const QPointer<TextFormatSettingButton> self(this);
    // Raised before any value is read, so a slot can still adjust the panel's settings for this
    // dialog. It may also destroy the panel, which the check below catches.
    emit StyleDialogBeforeCreate();
    if (!self)
        return;
    TextFormatSettingDetailDialog* dialog = CreateTextFormatSettingDetailDialog();
    const QPointer<TextFormatSettingDetailDialog> guard(dialog);
    dialog->SetTextFormats(&textFormats);
    // Uses the getter rather than the field, so the dialog starts from what the boxes show.
    dialog->SetTextFormat(TextFormat());
    dialog->SetUndecidedTextSize(undecidedTextSize);
    dialog->SetStandardScale(standardScale);
    dialog->SetUndecidedStandardScale(undecidedStandardScale);
    dialog->SetBillboard(billboard);
    dialog->SetBackground(background);
    dialog->SetArchiBalloonXTypeName(archiBalloonXTypeName);
    dialog->SetArchiBalloonYTypeName(archiBalloonYTypeName);
    dialog->SetArchiBalloonTypeName(enabledArchiAType ? archiBalloonATypeName : archiBalloonTypeName);
    if (paperMode)
        dialog->SetPaperMode();
    dialog->SetTabPageIndex(0);
    if (ShowDetailDialog(dialog, buttonDetail))
        OnTextFormatSettingDetailDialogOK(*dialog);
    // Touches only the local guard, since the panel may be gone by now. If the dialog went with it
    // the guard is null, and deleting null does nothing.
    delete guard.data();
}

void TextFormatSettingButton::OnTextFormatSettingDetailDialogOK(TextFormatSettingDetailDialog& dialog)
{
    const QPointer<TextFormatSettingButton> self(this);
    // These fields are stored ahead of SetTextFormat, so slots on TextFormatChanged already see
    // them.
    standardScale = dialog.StandardScale();
    undecidedStandardScale = dialog.UndecidedStandardScale();
    billboard = dialog.Billboard();
    background = dialog.Background();
    // Read into locals now, because a slot run by SetTextFormat may destroy the dialog.
    const bool undecided = dialog.UndecidedTextSize();
    const QString x = dialog.ArchiBalloonXTypeName();
    const QString y = dialog.ArchiBalloonYTypeName();
    const QString a = dialog.ArchiBalloonTypeName();
    SetTextFormat(dialog.TextFormat());
    if (!self)
        return;
    // Has to follow SetTextFormat, which fills the size box and resets the flag from it; earlier,
    // an undecided size would be overwritten.
    SetUndecidedTextSize(undecided);
    archiBalloonXTypeName = x;
    archiBalloonYTypeName = y;
    (enabledArchiAType ? archiBalloonATypeName : archiBalloonTypeName) = a;
    // Comes last, when all results of the dialog are in place, unlike TextFormatChanged, which
    // goes out before the type names are stored.
    emit StyleDialogChanged();
}

} // namespace Orvane::Forms::Controls
