/*
 * Draws a cell as a colour swatch: the text box cell paints everything except its text, then the
 * swatch goes on top. The colour comes from the raw value through ColorOf, not from the formatted
 * text. A value that gives no valid colour still draws an item, the one for no colour.
 */
#include "Forms/Controls/grid/DataGridViewColorCell.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "platform/SystemColors.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

using Platform::SystemColors;

DataGridViewColorCell::DataGridViewColorCell()
{
    DataGridViewCellStyle s;
    s.SetForeColor(SystemColors::WindowText());
    s.SetBackColor(SystemColors::Window());
    SetStyle(s);
}

DataGridViewCell* DataGridViewColorCell::CreateInstance() const
{
    return new DataGridViewColorCell;
}

QMetaType DataGridViewColorCell::ValueType() const
{
    return QMetaType::fromType<QColor>();
}

QColor DataGridViewColorCell::ColorOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    // Text counts only when Qt can read it as a colour, such as "red" or "#ff0000"; other text
    // falls through to the invalid colour.
    if (value.typeId() == QMetaType::QString) {
        const QString name = value.toString();
        if (QColor::isValidColorName(name))
            return QColor::fromString(name);
    }
    return {};
}

void DataGridViewColorCell::Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
    DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
    const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
{
    DataGridViewTextBoxCell::Paint(graphics, clipBounds, cellBounds, rowIndex, cellState, value, formattedValue,
        errorText, cellStyle, paintParts & ~DataGridViewPaintParts(DataGridViewPaintPart::ContentForeground));
    if (!paintParts.testFlag(DataGridViewPaintPart::ContentForeground))
        return;
    // One pixel stays free on each side: a 20 by 10 cell gives an 18 by 8 swatch, and a cell 2
    // pixels wide gives none.
    const QRect r(cellBounds.x() + 1, cellBounds.y() + 1, cellBounds.width() - 2, cellBounds.height() - 2);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const bool selected = cellState.testFlag(DataGridViewElementState::Selected);
    // A selected cell takes the system highlight colours here, not the selection colours of its
    // style.
    const QColor fore = selected ? SystemColors::HighlightText() : cellStyle.ForeColor();
    const QColor back = selected ? SystemColors::Highlight() : cellStyle.BackColor();
    // The style's font comes first, then the grid's; a cell outside a grid uses the default font.
    const QFont font = cellStyle.Font().value_or(DataGridView() ? DataGridView()->font() : QFont());
    const QColor color = ColorOf(value);
    if (color.isValid())
        ControlPaint::DrawColorItem(graphics, color, QString(), false, font, r, fore, back);
    else
        ControlPaint::DrawColorItem(graphics, DrawColorType::None, QColor(), QString(), font, r, fore, back);
}

} // namespace Orvane::Forms::Controls
