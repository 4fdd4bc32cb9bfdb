#pragma once

#include "Forms/Controls/grid/DataGridViewCell.h"

namespace Orvane::Forms::Controls {

// A cell whose value is a colour, drawn as a colour swatch item. A value
// that is no colour shows the swatch crossed out.
class DataGridViewColorCell : public DataGridViewTextBoxCell {
    Q_OBJECT
public:
    DataGridViewColorCell();

    QMetaType ValueType() const override;
    EditKind EditType() const override { return EditKind::None; }
    // The colour a value stands for (invalid when it is none).
    static QColor ColorOf(const QVariant& value);
    void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts) override;

protected:
    DataGridViewCell* CreateInstance() const override;
};

} // namespace Orvane::Forms::Controls
