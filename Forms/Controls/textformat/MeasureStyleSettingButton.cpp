/*
 * Adds an arrow row to the text format panel and keeps a measure style beside the text format. A
 * pick in the arrow box, a style from the menu and an accepted detail dialog all end in
 * measureStyle and MeasureStyleChanged; the last two pass through SetMeasureStyle, which mutes the
 * arrow box while it is being filled. The row's visibility decides the panel's height, and with it
 * the row height that the base class lays its own rows out with.
 */
#include "Forms/Controls/textformat/MeasureStyleSettingButton.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/Services.h"

#include <QLabel>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Tools::MeasureStyleSetting;

MeasureStyleSettingButton::MeasureStyleSettingButton(QWidget* parent) : TextFormatSettingButton(parent)
{
    setAccessibleName(QStringLiteral("Measure style"));
    // The panel works on its own copy of the host's list, taken once here; SetMeasureStyles
    // replaces it later.
    measureStyles.Copy(Application::MeasureStyleSettings());
    labelArrow = CreateHeadline(QStringLiteral("Arrow"));
    labelArrow->setObjectName(QStringLiteral("labelArrow"));
    comboBoxArrow = new EdgeMarkComboBox(this);
    comboBoxArrow->setObjectName(QStringLiteral("comboBoxArrow"));
    // Set before the signal is connected below, so this changes what the box shows and leaves
    // measureStyle alone.
    comboBoxArrow->SetSelectedEdgeMarkName(QStringLiteral("FillCircle"));
    buttonMeasureDetail = new SplitFlatButton(this);
    buttonMeasureDetail->setObjectName(QStringLiteral("buttonMeasureDetail"));
    buttonMeasureDetail->SetFlatStyle(false);
    buttonMeasureDetail->SetShowText(false);
    buttonMeasureDetail->SetShowImage(true);
    buttonMeasureDetail->SetButtonImageKey(QStringLiteral("MeasureStyleDetail"));
    buttonMeasureDetail->resize(DpiHelper::ToDevice(QSize(44, 22)));

    connect(comboBoxArrow, &ValueBox::SelectedIndexChanged, this, [this] {
        if (SkipEvent())
            return;
        // One pick sets both ends of the line, so a style with two different arrows loses the
        // second one here.
        measureStyle.ArrowType1 = measureStyle.ArrowType2 = comboBoxArrow->SelectedEdgeMarkName();
        emit MeasureStyleChanged();
    });
    connect(buttonMeasureDetail, &SplitFlatButton::ButtonClick, this, [this] { OnMeasureDetailClick(); });
    connect(buttonMeasureDetail, &SplitFlatButton::DropDownButtonClick, this, [this] { ShowStyles(); });
    resize(DpiHelper::ToDevice(QSize(260, 66)));
}

MeasureStyleSettingButton::~MeasureStyleSettingButton() = default;

QSize MeasureStyleSettingButton::sizeHint() const
{
    // Each row counts 22 logical pixels, so three rows give 66 and two give 44.
    return DpiHelper::ToDevice(QSize(260, enableMeasureArrow ? 66 : 44));
}

void MeasureStyleSettingButton::SetEnableMeasureArrow(bool value)
{
    if (enableMeasureArrow == value)
        return;
    enableMeasureArrow = value;
    for (QWidget* w : { static_cast<QWidget*>(labelArrow), static_cast<QWidget*>(comboBoxArrow),
             static_cast<QWidget*>(buttonMeasureDetail) })
        w->setVisible(value);
    // The height changes by exactly one headline, which keeps the row height steady: at scale 1
    // the panel goes from 66 to 44, and both 66 / 3 and 44 / 2 are 22.
    const int row = labelArrow->height();
    resize(width(), height() + (value ? row : -row));
    // Called directly because Qt holds back the resize event of a widget that is not shown yet.
    LayoutChildren();
}

void MeasureStyleSettingButton::SetMeasureStyle(const std::optional<MeasureStyleSetting>& value)
{
    if (!value)
        return;
    measureStyle.Copy(*value);
    // The former state is put back afterwards rather than plain false, so a caller that has
    // already muted the panel stays muted.
    const bool skipped = SkipEvent();
    SetSkipEvent(true);
    // Changing the box can run slots that destroy the panel; the check below keeps the rest from
    // touching a dead object.
    const QPointer<MeasureStyleSettingButton> self(this);
    comboBoxArrow->SetSelectedEdgeMarkName(value->ArrowType1);
    if (!self)
        return;
    SetSkipEvent(skipped);
    // Raised even while events are skipped: the flag mutes the box, not this method.
    emit MeasureStyleChanged();
}

int MeasureStyleSettingButton::LineHeight() const
{
    return enableMeasureArrow ? height() / 3 : height() / 2;
}

void MeasureStyleSettingButton::LayoutChildren()
{
    TextFormatSettingButton::LayoutChildren();
    // The label is still null until the constructor has made it, and a hidden row needs no place.
    if (!labelArrow || !enableMeasureArrow)
        return;
    const double s = ScaleFactor().width();
    const int L = height() / 3;
    auto round = [](double v) { return static_cast<int>(Math::Calc::Round(v)); };
    const int headline = LogicalHeadlineWidth();
    labelArrow->setGeometry(
        round(4 * s), RowY(L, labelArrow->height(), 3), round((headline - 4) * s), labelArrow->height());
    const int x = round(headline * s);
    // The box ends at the middle of the panel, at x = 130 for a width of 260, and the split button
    // follows it directly.
    comboBoxArrow->setGeometry(x, RowY(L, comboBoxArrow->height(), 3), width() / 2 - x, comboBoxArrow->height());
    buttonMeasureDetail->move(comboBoxArrow->x() + comboBoxArrow->width(), RowY(L, buttonMeasureDetail->height(), 3));
}

TextFormatSettingDetailDialog* MeasureStyleSettingButton::CreateTextFormatSettingDetailDialog()
{
    using Page = TextFormatSettingDetailDialog::TabPageType;
    // Measure must stay second, since OnMeasureDetailClick opens the dialog at index 1; optional
    // pages go behind it.
    QList<Page> pages { Page::Size, Page::Measure };
    if (whNotation)
        pages << Page::MeasureWH;
    if (EnabledStandardScale() || EnabledBillboard() || EnabledBackground())
        pages << Page::Etc;
    auto* dialog = new TextFormatSettingDetailDialog(pages, this);
    dialog->InitilizeTabPageText(!EnabledStandardScale(), VisibleVMargin(), VisibleHMargin(), false);
    dialog->InitilizeTabPageMeasure(visibleBasePosition, visibleNoZero, visibleComma);
    dialog->InitilizeTabPageMeasureWH(wordwrapWH, lineVacancyWH, basePositionWH);
    dialog->InitilizeTabPageEtc(EnabledStandardScale(), EnabledBillboard(), EnabledBackground());
    dialog->SetMeasureStyles(&measureStyles);
    dialog->SetMeasureStyle(measureStyle);
    return dialog;
}

void MeasureStyleSettingButton::OnTextFormatSettingDetailDialogOK(TextFormatSettingDetailDialog& dialog)
{
    const QPointer<MeasureStyleSettingButton> self(this);
    const QPointer<TextFormatSettingDetailDialog> guard(&dialog);
    // Raises MeasureStyleChanged, whose slots may destroy the panel or the dialog, hence the two
    // guards. Such a slot still reads the former WH values; they are stored before the base method
    // raises its own signals.
    SetMeasureStyle(dialog.MeasureStyle());
    if (!self || !guard)
        return;
    wordwrapWH = dialog.MeasureWHWordwrap();
    lineVacancyWH = dialog.MeasureWHLineVacancy();
    basePositionWH = dialog.MeasureWHBasePosition();
    TextFormatSettingButton::OnTextFormatSettingDetailDialogOK(dialog);
}

void MeasureStyleSettingButton::OnMeasureDetailClick()
{
    TextFormatSettingDetailDialog* dialog = CreateTextFormatSettingDetailDialog();
    const QPointer<TextFormatSettingDetailDialog> guard(dialog);
    dialog->SetTextFormats(&TextFormats());
    dialog->SetTextFormat(TextFormat());
    dialog->SetStandardScale(StandardScale());
    dialog->SetBillboard(Billboard());
    dialog->SetBackground(Background());
    dialog->SetTabPageIndex(1);
    // True also means that both the panel and the dialog still exist, so the dialog may be
    // dereferenced.
    if (ShowDetailDialog(dialog, buttonMeasureDetail))
        OnTextFormatSettingDetailDialogOK(*dialog);
    // The guard is null if the dialog went away with the panel, and deleting null does nothing.
    delete guard.data();
}

void MeasureStyleSettingButton::ShowStyles()
{
    ContextMenuStrip* menu = LoadMenu();
    menu->clear();
    for (int i = 0; i < measureStyles.Count(); ++i) {
        auto* item = new ToolStripMenuItem(measureStyles.Item(i).StyleName, menu);
        connect(item, &ToolStripMenuItem::Click, this, [this, i] {
            // Checked again at the click, because SetMeasureStyles may have put in a shorter list
            // since the menu was filled.
            if (i < measureStyles.Count())
                SetMeasureStyle(measureStyles.Item(i));
        });
        menu->addAction(item);
    }
    menu->SetOpener(buttonMeasureDetail);
    Application::ContextMenu::Show(menu, buttonMeasureDetail, QPoint(0, buttonMeasureDetail->height()));
}

} // namespace Orvane::Forms::Controls
