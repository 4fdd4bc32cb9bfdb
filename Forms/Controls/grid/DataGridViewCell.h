#pragma once

#include "Forms/Controls/grid/DataGridViewTypes.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariant>

class QKeyEvent;

namespace Orvane::Forms::Controls {

class DataGridViewColumn;
class PlatformDataGridView;

// A cell kind of the grid: how cells of a column paint, format, edit and
// react to the mouse. The grid holds values, not one object per cell: a
// column's cell template serves every cell of the column (a *shared* cell,
// RowIndex -1, told the row on every call), and a cell gets an object of its
// own only when something is set on it (its style or settings) through
// PlatformDataGridView::Cell(column, row).
class DataGridViewCell : public QObject {
    Q_OBJECT
public:
    // The editing control a cell uses.
    enum class EditKind { None, TextBox, ComboBox };

    DataGridViewCell();
    ~DataGridViewCell() override;

    PlatformDataGridView* DataGridView() const { return grid_; }
    DataGridViewColumn* OwningColumn() const { return column_; }
    int ColumnIndex() const;
    // The row of a cell of its own; -1 for a column's template.
    int RowIndex() const { return rowIndex_; }
    bool IsShared() const { return rowIndex_ < 0; }

    // The cell's own style parts (the rest is inherited).
    const DataGridViewCellStyle& Style() const { return style_; }
    void SetStyle(const DataGridViewCellStyle& style);

    // A new cell of the same kind with the same settings and style.
    DataGridViewCell* Clone() const;
    // The type values of this kind hold (a value of another type is shown as
    // well as it can be, never trusted).
    virtual QMetaType ValueType() const;
    virtual EditKind EditType() const { return EditKind::TextBox; }

    // The cell's value and state in a row (a cell of its own uses its row
    // when `rowIndex` is -1).
    QVariant GetValue(int rowIndex = -1) const;
    bool SetValue(const QVariant& value, int rowIndex = -1);
    bool IsSelected(int rowIndex = -1) const;
    bool IsReadOnly(int rowIndex = -1) const;
    bool IsCurrent(int rowIndex = -1) const;
    // The displayed size: the column's width by the row's height.
    QSize GetSize(int rowIndex = -1) const;
    // Repaints the cell in that row.
    void Invalidate(int rowIndex = -1) const;

    // The value as shown: the grid's CellFormatting first, then the style's
    // format and null value, then the value's text.
    virtual QVariant GetFormattedValue(const QVariant& value, int rowIndex, DataGridViewCellStyle& cellStyle) const;
    // The value a committed edit text stands for (of the value's type where
    // it converts; false in `ok` when it does not).
    virtual QVariant ParseFormattedValue(const QString& text, const QVariant& oldValue, bool& ok) const;

    // Paints the cell; bounds include the one-pixel border at the right and
    // bottom edges.
    virtual void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts);
    virtual void PaintBorder(
        QPainter& graphics, const QRect& clipBounds, const QRect& bounds, const DataGridViewCellStyle& cellStyle);

    // Where the editing control sits (client coordinates, from the cell
    // bounds).
    virtual QRect GetEditingPanelBounds(const QRect& cellBounds, int rowIndex) const;
    // Whether editing may start now.
    virtual bool CanBeginEdit(int rowIndex) const;
    // Whether a click goes on to the platform's click handling (entering
    // editing on a double click).
    virtual bool ClickReachesPlatform(int rowIndex) const;

    // Mouse input over the cell, positions relative to the cell; the grid
    // calls these.
    virtual void OnMouseDown(DataGridViewCellMouseEventArgs& e);
    virtual void OnMouseMove(DataGridViewCellMouseEventArgs& e);
    virtual void OnMouseUp(DataGridViewCellMouseEventArgs& e);
    virtual void OnMouseClick(DataGridViewCellMouseEventArgs& e);
    virtual void OnMouseEnter(int rowIndex);
    virtual void OnMouseLeave(int rowIndex);
    // A key while the cell is current and not edited; true when used.
    virtual bool OnKeyDown(QKeyEvent& e, int rowIndex);

protected:
    // A fresh cell of the derived kind; Clone copies the settings into it.
    virtual DataGridViewCell* CreateInstance() const;
    virtual void CopySettingsTo(DataGridViewCell& clone) const;

    // The row a call is about: the given one, or a cell's own.
    int ResolveRow(int rowIndex) const { return rowIndex >= 0 ? rowIndex : rowIndex_; }
    // Background (selection colours when selected) as the platform paints it.
    static void PaintCellBackground(QPainter& graphics, const QRect& bounds, DataGridViewElementStates cellState,
        const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts);
    // Text laid out by the style's alignment, wrap mode and padding.
    void PaintCellText(QPainter& graphics, const QRect& bounds, const QString& text,
        DataGridViewElementStates cellState, const DataGridViewCellStyle& cellStyle) const;
    // The cell bounds less the border.
    static QRect InsideBorder(const QRect& cellBounds);

private:
    friend class PlatformDataGridView;
    friend class DataGridViewColumn;

    PlatformDataGridView* grid_ = nullptr;
    DataGridViewColumn* column_ = nullptr;
    int rowIndex_ = -1;
    DataGridViewCellStyle style_;
};

// A text cell edited in a text box.
class DataGridViewTextBoxCell : public DataGridViewCell {
    Q_OBJECT
public:
    DataGridViewTextBoxCell();
    int MaxInputLength() const { return maxInputLength_; }
    void SetMaxInputLength(int value) { maxInputLength_ = value; }

protected:
    DataGridViewCell* CreateInstance() const override;
    void CopySettingsTo(DataGridViewCell& clone) const override;

private:
    int maxInputLength_ = 32767;
};

// A check box; a click (or Space) flips it.
class DataGridViewCheckBoxCell : public DataGridViewCell {
    Q_OBJECT
public:
    DataGridViewCheckBoxCell();

    // The values that stand for checked and unchecked; unset (invalid) means
    // the plain true and false.
    QVariant TrueValue() const { return trueValue_; }
    void SetTrueValue(const QVariant& v) { trueValue_ = v; }
    QVariant FalseValue() const { return falseValue_; }
    void SetFalseValue(const QVariant& v) { falseValue_ = v; }
    bool ThreeState() const { return threeState_; }
    void SetThreeState(bool v) { threeState_ = v; }

    QMetaType ValueType() const override;
    EditKind EditType() const override { return EditKind::None; }
    // The check state a value stands for (a value of another type is
    // unchecked).
    Qt::CheckState CheckStateOf(const QVariant& value) const;
    // The value after one flip from `value`.
    QVariant ToggledValue(const QVariant& value) const;

    void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts) override;
    void OnMouseDown(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseClick(DataGridViewCellMouseEventArgs& e) override;
    bool OnKeyDown(QKeyEvent& e, int rowIndex) override;

protected:
    DataGridViewCell* CreateInstance() const override;
    void CopySettingsTo(DataGridViewCell& clone) const override;

private:
    void Toggle(int rowIndex);
    int pressedRow_ = -1; // a click toggles only the box it was pressed on
    QVariant trueValue_;
    QVariant falseValue_;
    bool threeState_ = false;
};

// A choice among item texts, edited in a combo box.
class DataGridViewComboBoxCell : public DataGridViewCell {
    Q_OBJECT
public:
    DataGridViewComboBoxCell();

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items) { items_ = items; }
    // The width of the editing combo box's list (0: the cell's width).
    int DropDownWidth() const { return dropDownWidth_; }
    void SetDropDownWidth(int value) { dropDownWidth_ = value; }

    EditKind EditType() const override { return EditKind::ComboBox; }
    void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts) override;

protected:
    DataGridViewCell* CreateInstance() const override;
    void CopySettingsTo(DataGridViewCell& clone) const override;

private:
    QStringList items_;
    int dropDownWidth_ = 0;
};

} // namespace Orvane::Forms::Controls
