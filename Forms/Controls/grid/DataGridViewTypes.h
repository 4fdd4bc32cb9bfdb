#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class QPainter;

namespace Orvane::Forms::Controls {

// The small types of the window system's grid, as the table control and its
// cells use them. Values are the window system's.

enum class DataGridViewSelectionMode : std::int32_t {
    CellSelect = 0,
    FullRowSelect = 1,
    FullColumnSelect = 2,
    RowHeaderSelect = 3,
    ColumnHeaderSelect = 4,
};

enum class DataGridViewTriState : std::int32_t { NotSet = 0, True = 1, False = 2 };

enum class DataGridViewContentAlignment : std::int32_t {
    NotSet = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 4,
    MiddleLeft = 16,
    MiddleCenter = 32,
    MiddleRight = 64,
    BottomLeft = 256,
    BottomCenter = 512,
    BottomRight = 1024,
};

enum class DataGridViewColumnHeadersHeightSizeMode : std::int32_t {
    EnableResizing = 0,
    DisableResizing = 1,
    AutoSize = 2,
};

enum class DataGridViewAutoSizeColumnMode : std::int32_t { NotSet = 0, None = 1, Fill = 16 };

enum class DataGridViewColumnSortMode : std::int32_t { NotSortable = 0, Automatic = 1, Programmatic = 2 };

enum class DataGridViewElementState : std::int32_t {
    None = 0,
    Displayed = 1,
    Frozen = 2,
    ReadOnly = 4,
    Resizable = 8,
    ResizableSet = 16,
    Selected = 32,
    Visible = 64,
};
Q_DECLARE_FLAGS(DataGridViewElementStates, DataGridViewElementState)
Q_DECLARE_OPERATORS_FOR_FLAGS(DataGridViewElementStates)

enum class DataGridViewPaintPart : std::int32_t {
    None = 0,
    Background = 1,
    Border = 2,
    ContentBackground = 4,
    ContentForeground = 8,
    ErrorIcon = 16,
    Focus = 32,
    SelectionBackground = 64,
    All = 127,
};
Q_DECLARE_FLAGS(DataGridViewPaintParts, DataGridViewPaintPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(DataGridViewPaintParts)

// How a cell looks: colours, font, alignment, wrapping, padding and the
// format of its value. Every part may be unset; the grid resolves a cell's
// style from its own, its row's, its column's and the grid's defaults.
class DataGridViewCellStyle {
public:
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& c) { backColor_ = c; }
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    QColor SelectionBackColor() const { return selectionBackColor_; }
    void SetSelectionBackColor(const QColor& c) { selectionBackColor_ = c; }
    QColor SelectionForeColor() const { return selectionForeColor_; }
    void SetSelectionForeColor(const QColor& c) { selectionForeColor_ = c; }
    // The font; unset means the grid's font.
    const std::optional<QFont>& Font() const { return font_; }
    void SetFont(const std::optional<QFont>& f) { font_ = f; }
    DataGridViewContentAlignment Alignment() const { return alignment_; }
    void SetAlignment(DataGridViewContentAlignment a) { alignment_ = a; }
    DataGridViewTriState WrapMode() const { return wrapMode_; }
    void SetWrapMode(DataGridViewTriState w) { wrapMode_ = w; }
    // Unset (negative) parts take the inherited padding.
    QMargins Padding() const { return padding_; }
    void SetPadding(const QMargins& p) { padding_ = p; }
    bool HasPadding() const { return paddingSet_; }
    void SetHasPadding(bool set) { paddingSet_ = set; }
    // A numeric format ("N2", "0.00") applied to numeric values for display.
    QString Format() const { return format_; }
    void SetFormat(const QString& f) { format_ = f; }
    // What an empty value shows.
    QVariant NullValue() const { return nullValue_; }
    void SetNullValue(const QVariant& v) { nullValue_ = v; }

    // The parts set here replace those of `base`.
    DataGridViewCellStyle Over(const DataGridViewCellStyle& base) const;
    bool IsEmpty() const;
    friend bool operator==(const DataGridViewCellStyle&, const DataGridViewCellStyle&) = default;

private:
    QColor backColor_;
    QColor foreColor_;
    QColor selectionBackColor_;
    QColor selectionForeColor_;
    std::optional<QFont> font_;
    DataGridViewContentAlignment alignment_ = DataGridViewContentAlignment::NotSet;
    DataGridViewTriState wrapMode_ = DataGridViewTriState::NotSet;
    QMargins padding_;
    bool paddingSet_ = false;
    QString format_;
    QVariant nullValue_;
};

// The cell an event is about: column and row (-1 for a header).
class DataGridViewCellEventArgs {
public:
    DataGridViewCellEventArgs(int columnIndex, int rowIndex) : columnIndex_(columnIndex), rowIndex_(rowIndex) { }
    int ColumnIndex() const { return columnIndex_; }
    int RowIndex() const { return rowIndex_; }

private:
    int columnIndex_;
    int rowIndex_;
};

// A mouse event over a cell; X and Y are relative to the cell's top-left
// corner, Location() the same point.
class DataGridViewCellMouseEventArgs : public DataGridViewCellEventArgs {
public:
    DataGridViewCellMouseEventArgs(int columnIndex, int rowIndex, int localX, int localY, Qt::MouseButton button,
        int clicks, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        int delta = 0)
        : DataGridViewCellEventArgs(columnIndex, rowIndex),
          x_(localX),
          y_(localY),
          button_(button),
          buttons_(buttons),
          modifiers_(modifiers),
          clicks_(clicks),
          delta_(delta)
    {
    }
    int X() const { return x_; }
    int Y() const { return y_; }
    QPoint Location() const { return QPoint(x_, y_); }
    Qt::MouseButton Button() const { return button_; }
    Qt::MouseButtons Buttons() const { return buttons_; }
    Qt::KeyboardModifiers Modifiers() const { return modifiers_; }
    int Clicks() const { return clicks_; }
    int Delta() const { return delta_; }

private:
    int x_;
    int y_;
    Qt::MouseButton button_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    int clicks_;
    int delta_;
};

// Arguments a handler may mark handled.
class HandledEventArgs {
public:
    explicit HandledEventArgs(bool handled = false) : Handled(handled) { }
    bool Handled;
};

class PlatformDataGridView;

// A cell (or header cell) about to be painted; a handler may paint it itself
// and set Handled, or paint parts of it through Paint...() and leave the rest.
class DataGridViewCellPaintingEventArgs : public HandledEventArgs {
public:
    DataGridViewCellPaintingEventArgs(PlatformDataGridView* grid, QPainter& graphics, const QRect& clipBounds,
        const QRect& cellBounds, int rowIndex, int columnIndex, DataGridViewElementStates cellState,
        const QVariant& value, const QVariant& formattedValue, const QString& errorText,
        const DataGridViewCellStyle& cellStyle, DataGridViewPaintParts paintParts)
        : grid_(grid),
          graphics_(graphics),
          clipBounds_(clipBounds),
          cellBounds_(cellBounds),
          rowIndex_(rowIndex),
          columnIndex_(columnIndex),
          cellState_(cellState),
          value_(value),
          formattedValue_(formattedValue),
          errorText_(errorText),
          cellStyle_(cellStyle),
          paintParts_(paintParts)
    {
    }
    QPainter& Graphics() const { return graphics_; }
    QRect ClipBounds() const { return clipBounds_; }
    QRect CellBounds() const { return cellBounds_; }
    int RowIndex() const { return rowIndex_; }
    int ColumnIndex() const { return columnIndex_; }
    DataGridViewElementStates State() const { return cellState_; }
    const QVariant& Value() const { return value_; }
    const QVariant& FormattedValue() const { return formattedValue_; }
    const QString& ErrorText() const { return errorText_; }
    DataGridViewCellStyle& CellStyle() { return cellStyle_; }
    const DataGridViewCellStyle& CellStyle() const { return cellStyle_; }
    DataGridViewPaintParts PaintParts() const { return paintParts_; }

    // Paints the given parts of the cell as the grid would.
    void Paint(const QRect& clipBounds, DataGridViewPaintParts paintParts);
    void PaintBackground(const QRect& clipBounds, bool cellsPaintSelectionBackground);
    void PaintContent(const QRect& clipBounds);

private:
    PlatformDataGridView* grid_;
    QPainter& graphics_;
    QRect clipBounds_;
    QRect cellBounds_;
    int rowIndex_;
    int columnIndex_;
    DataGridViewElementStates cellState_;
    QVariant value_;
    QVariant formattedValue_;
    QString errorText_;
    DataGridViewCellStyle cellStyle_;
    DataGridViewPaintParts paintParts_;
};

// A cell's value about to be shown; a handler may change the value or the
// style (and set FormattingApplied when the value is final).
class DataGridViewCellFormattingEventArgs : public DataGridViewCellEventArgs {
public:
    DataGridViewCellFormattingEventArgs(
        int columnIndex, int rowIndex, const QVariant& value, DataGridViewCellStyle& cellStyle)
        : DataGridViewCellEventArgs(columnIndex, rowIndex), Value(value), cellStyle_(cellStyle)
    {
    }
    DataGridViewCellStyle& CellStyle() { return cellStyle_; }
    QVariant Value;
    bool FormattingApplied = false;

private:
    DataGridViewCellStyle& cellStyle_;
};

// A failure while the grid stored a value or ran a handler for the user; the
// grid goes on with its rows unchanged.
class DataGridViewDataErrorEventArgs : public DataGridViewCellEventArgs {
public:
    DataGridViewDataErrorEventArgs(int columnIndex, int rowIndex, QString message)
        : DataGridViewCellEventArgs(columnIndex, rowIndex), message_(std::move(message))
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Rows counted from a first index, for rows-added and rows-removed events.
class DataGridViewRowsEventArgs {
public:
    DataGridViewRowsEventArgs(int rowIndex, int rowCount) : rowIndex_(rowIndex), rowCount_(rowCount) { }
    int RowIndex() const { return rowIndex_; }
    int RowCount() const { return rowCount_; }

private:
    int rowIndex_;
    int rowCount_;
};

// A column, for column events.
class DataGridViewColumn;
class DataGridViewColumnEventArgs {
public:
    explicit DataGridViewColumnEventArgs(DataGridViewColumn* column) : column_(column) { }
    DataGridViewColumn* Column() const { return column_; }

private:
    DataGridViewColumn* column_;
};

// The address of a cell; GetAllCells and GetSelectedCells answer with these
// (the grid holds values, not one object per cell).
struct DataGridViewCellAddress {
    int ColumnIndex = -1;
    int RowIndex = -1;
    friend bool operator==(const DataGridViewCellAddress&, const DataGridViewCellAddress&) = default;
};

// What lies under a point of the grid.
class DataGridViewHitTestInfo {
public:
    enum class HitTestType : std::int32_t {
        None = 0,
        Cell = 1,
        ColumnHeader = 2,
        RowHeader = 3,
        TopLeftHeader = 4,
        HorizontalScrollBar = 5,
        VerticalScrollBar = 6,
    };
    DataGridViewHitTestInfo() = default;
    DataGridViewHitTestInfo(HitTestType type, int columnIndex, int rowIndex, int columnX, int rowY)
        : type_(type), columnIndex_(columnIndex), rowIndex_(rowIndex), columnX_(columnX), rowY_(rowY)
    {
    }
    HitTestType Type() const { return type_; }
    int ColumnIndex() const { return columnIndex_; }
    int RowIndex() const { return rowIndex_; }
    // The left of the hit column and the top of the hit row, client coordinates.
    int ColumnX() const { return columnX_; }
    int RowY() const { return rowY_; }

private:
    HitTestType type_ = HitTestType::None;
    int columnIndex_ = -1;
    int rowIndex_ = -1;
    int columnX_ = -1;
    int rowY_ = -1;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::DataGridViewCellAddress)
