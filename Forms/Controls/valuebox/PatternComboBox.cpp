/*
 * Lists pattern numbers as items and draws, measures and names the rows from the pattern table. A
 * new table or a changed ByLayer goes through refill, which rebuilds the items and then selects
 * the earlier number again. NumberAt turns a row index into its number for drawing, measuring and
 * selecting. The table is held by pointer alone, so it must stay alive while the box uses it.
 */
#include "Forms/Controls/valuebox/PatternComboBox.h"

#include "Forms/ControlPaint.h"
#include "host/Patterns.h"

namespace Orvane::Forms::Controls {

PatternComboBox::PatternComboBox(QWidget* parent) : LayerItemComboBox(parent, 120)
{
}

PatternComboBox::~PatternComboBox() = default;

void PatternComboBox::SetPatterns(const Orvane::Tools::PatternsEx* value)
{
    // There is no early return for an unchanged pointer, so passing the same table again picks up
    // edits made inside it.
    patterns = value;
    refill();
}

void PatternComboBox::SetByLayer(bool value)
{
    if (byLayer == value)
        return;
    byLayer = value;
    refill();
}

void PatternComboBox::refill()
{
    // Read before Clear: with the items gone, NumberAt would give -1 and the choice would be lost.
    const int keep = PatternNo();
    Items().Clear();
    if (byLayer)
        Items().Add(QVariant::fromValue<std::int16_t>(0));
    if (patterns) {
        for (std::int16_t n : patterns->Patterns().GetSortedNumbers())
            if (patterns->Patterns().IsEnableIndex(n))
                Items().Add(QVariant::fromValue<std::int16_t>(n));
        for (const Tools::PatternItem& custom : patterns->CustomPatterns().Values())
            Items().Add(QVariant::fromValue<std::int16_t>(custom.ID));
    }
    // The number may have lost its row. If 7 was chosen and the new list lacks it, SetPatternNo(7)
    // falls back to row 0; if 0 was chosen and no row holds it once ByLayer is off, nothing is
    // selected.
    if (keep >= 0)
        SetPatternNo(static_cast<std::int16_t>(keep));
    update();
}

int PatternComboBox::NumberAt(int index) const
{
    if (index < 0 || index >= Items().Count())
        return -1;
    return Items().Item(index).toInt();
}

std::int16_t PatternComboBox::PatternNo() const
{
    return static_cast<std::int16_t>(NumberAt(SelectedIndex()));
}

void PatternComboBox::SetPatternNo(std::int16_t value)
{
    for (int i = 0; i < Items().Count(); ++i) {
        if (NumberAt(i) == value) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(value > 0 && Items().Count() > 0 ? 0 : -1);
}

void PatternComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    const bool isBox = e.State().testFlag(Platform::DrawItemState::ComboBoxEdit);
    const int n = NumberAt(e.Index());
    QPainter& g = e.Graphics();
    if (n < 0) {
        e.DrawBackground();
    } else if (ShowsByLayerText(n)) {
        // Without a layer number there is no pattern to look up, so the row is drawn from an empty
        // vector and the text.
        if (LayerNo() > 0)
            ControlPaint::DrawPatternItem(
                g, patterns, 0, LayerNo(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor(), ByLayerText());
        else
            ControlPaint::DrawPatternItem(
                g, QVector<double>(), ByLayerText(), true, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    } else {
        ControlPaint::DrawPatternItem(g, patterns, n, LayerNo(), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    }
    if (isBox)
        e.DrawFocusRectangle();
}

void PatternComboBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    const int n = NumberAt(e.Index());
    QSize size;
    // The cases follow those of OnDrawItem, so that the width fits what is drawn; change the two
    // together.
    if (ShowsByLayerText(n))
        size = LayerNo() > 0 ? ControlPaint::MeasurePatternItem(patterns, 0, LayerNo(), font(), ByLayerText())
                             : ControlPaint::MeasurePatternItem(ByLayerText(), font());
    else
        size = ControlPaint::MeasurePatternItem(patterns, n, LayerNo(), font());
    e.SetItemWidth(size.width());
}

QString PatternComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("Line pattern");
}

QString PatternComboBox::AccessibleValue() const
{
    const int n = PatternNo();
    if (n < 0)
        return QString();
    if (n == 0)
        return ByLayerText().isEmpty() ? QStringLiteral("Layer line class") : ByLayerText();
    // With no table, or a number the table does not hold, the digits are read out instead: 12
    // becomes "12".
    return patterns && patterns->Contains(n) ? patterns->Item(n).Name : QString::number(n);
}

} // namespace Orvane::Forms::Controls
