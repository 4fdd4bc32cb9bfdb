/*
 * Fills a combo box from a width table and translates between row positions and width numbers, so
 * that callers work with numbers while up to two optional rows come and go in front. Selection,
 * drawing, measuring and the accessible text all go through that translation. The table has to be
 * set before a width number is, since a number written to an empty list is dropped.
 */
#include "Forms/Controls/valuebox/WidthComboBox.h"

#include "Forms/ControlPaint.h"
#include "host/Widths.h"

namespace Orvane::Forms::Controls {

WidthComboBox::WidthComboBox(QWidget* parent) : LayerItemComboBox(parent, 140)
{
}

WidthComboBox::~WidthComboBox() = default;

void WidthComboBox::SetWidths(const Orvane::Tools::Widths* value)
{
    if (!value)
        return;
    widths = value;
    Items().Clear();
    if (byBarb)
        Items().Add(NoDecorationText);
    if (byLayer)
        Items().Add(ByLayerItemText);
    // The table counts from 1, unlike the rows.
    for (int k = 1; k <= widths->Count(); ++k)
        Items().Add(widths->Item(k).Name);
    update();
}

// The rows are [no decoration][by layer] width 1, width 2...: each flag
// adds its row in front only when it is on, so the numbering holds in
// every combination.
int WidthComboBox::WidthNoOfIndex(int index) const
{
    if (index < 0 || index >= Items().Count())
        return -1;
    const int barb = byBarb ? 1 : 0;
    if (byBarb && index == 0)
        return -1;
    if (byLayer && index == barb)
        return 0;
    // With both flags on, row 2 gives 2 + 1 - 1 - 1 = width 1; with both off, row 0 gives 0 + 1 =
    // width 1.
    return index + 1 - barb - (byLayer ? 1 : 0);
}

int WidthComboBox::IndexOfWidthNo(int widthNo) const
{
    const int barb = byBarb ? 1 : 0;
    if (widthNo == -1)
        return byBarb ? 0 : -1;
    if (widthNo == 0)
        return byLayer ? barb : -1;
    if (widthNo < 0)
        return -1;
    // The inverse of WidthNoOfIndex: with both flags on, width 1 gives 1 - 1 + 1 + 1 = row 2. The
    // size of the table is not looked at.
    return widthNo - 1 + barb + (byLayer ? 1 : 0);
}

std::int16_t WidthComboBox::WidthNo() const
{
    if (Items().Count() == 0)
        return -1;
    return static_cast<std::int16_t>(WidthNoOfIndex(SelectedIndex()));
}

void WidthComboBox::SetWidthNo(std::int16_t value)
{
    if (Items().Count() == 0)
        return;
    SetSelectedIndex(IndexOfWidthNo(value));
}

void WidthComboBox::SetByLayer(bool value)
{
    // Without a table there are no rows to edit; the flag alone is kept, and SetWidths adds the
    // row later.
    if (widths && byLayer != value) {
        const int at = byBarb ? 1 : 0;
        if (value) {
            Items().Insert(at, ByLayerItemText);
        } else {
            // Read before the row goes, so that the selection can follow its width: with both
            // flags on, width 1 moves from row 2 to row 1.
            const int selected = SelectedIndex();
            Items().RemoveAt(at);
            if (selected > 0)
                SetSelectedIndex(selected - 1);
        }
    }
    byLayer = value;
    update();
}

void WidthComboBox::SetByBarb(bool value)
{
    if (widths && byBarb != value) {
        if (value) {
            Items().Insert(0, NoDecorationText);
        } else {
            const int selected = SelectedIndex();
            Items().RemoveAt(0);
            if (selected > 0)
                SetSelectedIndex(selected - 1);
        }
    }
    byBarb = value;
    update();
}

void WidthComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    const bool isBox = e.State().testFlag(Platform::DrawItemState::ComboBoxEdit);
    if (!widths || e.Index() < 0) {
        e.DrawBackground();
    } else {
        const int n = WidthNoOfIndex(e.Index());
        QPainter& g = e.Graphics();
        // The by-layer row takes its width from the layer when one is set; otherwise it is drawn
        // with the text and a width of 0.0.
        if (ShowsByLayerText(n)) {
            if (LayerNo() > 0)
                ControlPaint::DrawWidthItem(
                    g, widths, 0, LayerNo(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor(), ByLayerText());
            else
                ControlPaint::DrawWidthItem(
                    g, 0.0, ByLayerText(), true, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
        } else {
            ControlPaint::DrawWidthItem(g, widths, n, LayerNo(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
        }
    }
    // Drawn last, over the content, and only for the box itself, not for rows of the list.
    if (isBox)
        e.DrawFocusRectangle();
}

void WidthComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    const int n = WidthNoOfIndex(e.Index());
    QSize size;
    // Takes the same branches as OnDrawItem, so that the measured width fits what is drawn.
    if (ShowsByLayerText(n))
        size = LayerNo() > 0 ? ControlPaint::MeasureWidthItem(widths, 0, LayerNo(), font(), ByLayerText())
                             : ControlPaint::MeasureWidthItem(ByLayerText(), font());
    else
        size = ControlPaint::MeasureWidthItem(widths, n, LayerNo(), font());
    e.SetItemWidth(size.width());
}

QString WidthComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("Line width");
}

QString WidthComboBox::AccessibleValue() const
{
    const int n = WidthNo();
    // WidthNo is -1 both for no selection and for the no-decoration row; only the index tells them
    // apart, and that row still has a text to report.
    if (SelectedIndex() < 0)
        return QString();
    if (n == 0 && !ByLayerText().isEmpty())
        return ByLayerText();
    return Items().Item(SelectedIndex()).toString();
}

} // namespace Orvane::Forms::Controls
