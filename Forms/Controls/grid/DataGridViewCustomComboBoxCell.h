#pragma once

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/DataGridViewCell.h"

namespace Orvane::Forms::Controls {

// A cell whose content the host draws (DrawItem) and which shows a
// drop-down button, or a ".." push button, while it is the only selected
// cell; a click on it raises DropDown for the host to open its own picker.
class DataGridViewCustomComboBoxCell : public DataGridViewTextBoxCell {
    Q_OBJECT
public:
    DataGridViewCustomComboBoxCell();

    // The button shows ".." as a push button instead of a drop-down arrow.
    bool BrowseButtonStyle() const { return browseButtonStyle_; }
    void SetBrowseButtonStyle(bool value);
    // A press on the cell is in progress (the grid does not start editing).
    bool ButtonClicking() const { return buttonClicking_; }
    ButtonState GetButtonState(int rowIndex = -1) const;
    // Whether the button shows in that row now (handled content aside).
    bool IsButtonShown(int rowIndex = -1) const;
    // The button's rectangle inside cell bounds.
    QRect ButtonBounds(const QRect& cellBounds) const;
    int ButtonWidth() const;

    void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts) override;
    bool CanBeginEdit(int rowIndex) const override;
    void OnMouseDown(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseMove(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseUp(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseLeave(int rowIndex) override;

signals:
    void DrawItem(Orvane::Forms::Controls::DataGridViewCellPaintingEventArgs& e);
    void DropDown();

protected:
    virtual void OnDrawItem(DataGridViewCellPaintingEventArgs& e);
    virtual void OnDropDown();
    DataGridViewCell* CreateInstance() const override;
    void CopySettingsTo(DataGridViewCell& clone) const override;

private:
    bool IsSoleSelection(int rowIndex) const;
    void SetState(int rowIndex, ButtonState state);

    bool browseButtonStyle_ = false;
    bool buttonClicking_ = false;
    int stateRow_ = -1; // the row buttonState belongs to (cells of a column share this object)
    ButtonState buttonState = ButtonState::Normal;
};

} // namespace Orvane::Forms::Controls
