#pragma once

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/grid/DataGridViewCell.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

class DataGridViewCustomTextColumn;

// The content part of a custom text cell about to be painted (left of its
// buttons); a handler that paints it sets Handled.
class DataGridViewCellContentPaintingEventArgs : public HandledEventArgs {
public:
    DataGridViewCellContentPaintingEventArgs(QPainter& graphics, int columnIndex, int rowIndex, const QRect& bounds,
        const QRect& cellBounds, const QRect& clipBounds, const DataGridViewCellStyle& style,
        DataGridViewElementStates state, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText)
        : graphics_(graphics),
          columnIndex_(columnIndex),
          rowIndex_(rowIndex),
          bounds_(bounds),
          cellBounds_(cellBounds),
          clipBounds_(clipBounds),
          style_(style),
          state_(state),
          value_(value),
          formattedValue_(formattedValue),
          errorText_(errorText)
    {
    }
    QPainter& Graphics() const { return graphics_; }
    int ColumnIndex() const { return columnIndex_; }
    int RowIndex() const { return rowIndex_; }
    // The content rectangle, left of the buttons.
    QRect Bounds() const { return bounds_; }
    QRect CellBounds() const { return cellBounds_; }
    QRect ClipBounds() const { return clipBounds_; }
    const DataGridViewCellStyle& Style() const { return style_; }
    DataGridViewElementStates State() const { return state_; }
    const QVariant& Value() const { return value_; }
    const QVariant& FormattedValue() const { return formattedValue_; }
    const QString& ErrorText() const { return errorText_; }

private:
    QPainter& graphics_;
    int columnIndex_;
    int rowIndex_;
    QRect bounds_;
    QRect cellBounds_;
    QRect clipBounds_;
    DataGridViewCellStyle style_;
    DataGridViewElementStates state_;
    QVariant value_;
    QVariant formattedValue_;
    QString errorText_;
};

// Asks the host whether one cell is read-only for its buttons: a handler
// that sets Handled and ReadOnly hides the cell's buttons. The cell's
// address is given too, since cells of a column share one object.
class DataGridViewCellIndividualAttributeEventArgs : public HandledEventArgs {
public:
    explicit DataGridViewCellIndividualAttributeEventArgs(bool readOnly, int columnIndex = -1, int rowIndex = -1)
        : readOnly_(readOnly), columnIndex_(columnIndex), rowIndex_(rowIndex)
    {
    }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    int ColumnIndex() const { return columnIndex_; }
    int RowIndex() const { return rowIndex_; }

private:
    bool readOnly_;
    int columnIndex_;
    int rowIndex_;
};

// A text cell with up to three small buttons at its right edge (a text
// button, an image button, a drop-down button), a format string for its
// value, the display name of a host value-list value, host painting of its
// content and per-cell read-only buttons. The drop-down button opens the
// column's value list. Every setting is unset until written and then reads
// the column's value (or false, none, 0 in another column).
class DataGridViewCustomTextCell : public DataGridViewTextBoxCell {
    Q_OBJECT
public:
    enum class HitTestResult : std::int32_t { None = 0, Text = 1, DropDownButton = 2, ImageButton = 3, TextButton = 4 };

    // Where the buttons and the content sit in a cell of that size (cell
    // coordinates); empty rectangles for buttons not shown.
    struct ButtonLayout {
        QRect TextButton;
        QRect ImageButton;
        QRect DropDownButton;
        QRect Content;
        int Slots = 0;
    };
    static ButtonLayout LayoutButtons(
        const QSize& cellSize, bool textButton, bool imageButton, bool dropDownButton, int buttonWidth);

    DataGridViewCustomTextCell();

    bool ShowDropDownButton() const;
    void SetShowDropDownButton(bool value);
    bool ShowImageButton() const;
    void SetShowImageButton(bool value);
    bool ShowTextButton() const;
    void SetShowTextButton(bool value);
    QString ButtonImageKey() const;
    void SetButtonImageKey(const QString& value);
    QString ButtonText() const;
    void SetButtonText(const QString& value);
    // 0: square buttons (the cell height - scaled 1). A negative width is
    // refused (ArgumentOutOfRangeException).
    int ButtonWidth() const;
    void SetButtonWidth(int value);
    // A composite format with the value as argument 0 ("{0:0.00}").
    QString FormatString() const;
    void SetFormatString(const QString& value);

    // Whether the cell shows its buttons now (it is current, or its row or
    // column is selected, by the grid's selection mode).
    bool IsButtonShow(int rowIndex = -1) const;
    // What lies at a point relative to the cell.
    HitTestResult HitTest(int columnIndex, int rowIndex, const QPoint& point);
    // The buttons of the cell in a row, in cell coordinates.
    ButtonLayout Layout(int rowIndex = -1) const;
    // The state a button is drawn in (for the row the pointer is over).
    ButtonState DropDownButtonState(int rowIndex = -1) const;
    ButtonState ImageButtonState(int rowIndex = -1) const;
    ButtonState TextButtonState(int rowIndex = -1) const;
    // A button is held down.
    bool IsMouseDowning(int rowIndex = -1) const;
    // The value list drop-down while it is open.
    DropDownFormListBox* OpenDropDown() const { return dropDown_; }

    QVariant GetFormattedValue(const QVariant& value, int rowIndex, DataGridViewCellStyle& cellStyle) const override;
    void Paint(QPainter& graphics, const QRect& clipBounds, const QRect& cellBounds, int rowIndex,
        DataGridViewElementStates cellState, const QVariant& value, const QVariant& formattedValue,
        const QString& errorText, const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts) override;
    QRect GetEditingPanelBounds(const QRect& cellBounds, int rowIndex) const override;
    bool ClickReachesPlatform(int rowIndex) const override;
    void OnMouseDown(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseMove(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseUp(DataGridViewCellMouseEventArgs& e) override;
    void OnMouseLeave(int rowIndex) override;

signals:
    void DropDownButtonClicked(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void ImageButtonClicked(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void TextButtonClicked(const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellContentPainting(Orvane::Forms::Controls::DataGridViewCellContentPaintingEventArgs& e);
    void CellIndividualAttribute(Orvane::Forms::Controls::DataGridViewCellIndividualAttributeEventArgs& e);

protected:
    // Each raises the cell's event, then hands the arguments to the column.
    virtual void OnDropDownButtonClicked(const DataGridViewCellEventArgs& e);
    virtual void OnImageButtonClicked(const DataGridViewCellEventArgs& e);
    virtual void OnTextButtonClicked(const DataGridViewCellEventArgs& e);
    virtual void OnCellContentPainting(DataGridViewCellContentPaintingEventArgs& e);
    virtual void OnCellIndividualAttribute(DataGridViewCellIndividualAttributeEventArgs& e);

    DataGridViewCell* CreateInstance() const override;
    void CopySettingsTo(DataGridViewCell& clone) const override;

private:
    DataGridViewCustomTextColumn* CustomColumn() const;
    bool ButtonsReadOnly(int rowIndex);
    void OpenValueList(int rowIndex);
    void ResetStates(int rowIndex);

    std::optional<bool> showDropDownButton_;
    std::optional<bool> showImageButton_;
    std::optional<bool> showTextButton_;
    std::optional<QString> buttonImageKey_;
    std::optional<QString> buttonText_;
    std::optional<int> buttonWidth_;
    std::optional<QString> formatString_;

    // The button the pointer is over belongs to one row at a time (cells of
    // a column share this object).
    int trackRow_ = -1;
    bool mouseDowning = false;
    ButtonState dropDownButtonState = ButtonState::Normal;
    ButtonState imageButtonState = ButtonState::Normal;
    ButtonState textButtonState = ButtonState::Normal;
    QPointer<DropDownFormListBox> dropDown_;
};

} // namespace Orvane::Forms::Controls
