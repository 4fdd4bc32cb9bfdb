/*
 * Carries what a handler needs to draw a list view's items, cells and column headers itself, or to
 * step in while a column is being resized. The three drawing classes share one pattern: the
 * constructor fixes the painter, area, state, font and colours, the getters and drawing methods
 * use them, and only the DrawDefault flag can be changed. That flag and the setters of the resize
 * arguments are the way back, through which a handler's decision reaches the code that raised the
 * event.
 */
#pragma once

#include "platform/ListViewItem.h"
#include "platform/TextRenderer.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QRect>

class QPainter;

namespace Orvane::Platform {

// The state of a list view item being drawn, with the window system's values.
enum class ListViewItemState {
    None = 0,
    Selected = 0x1,
    Grayed = 0x2,
    // The values are single bits so that states can be combined; 0x4 has no name here, and the
    // sequence goes from 0x2 to 0x8.
    Checked = 0x8,
    Focused = 0x10,
    Default = 0x20,
    Hot = 0x40,
    Marked = 0x80,
    Indeterminate = 0x100,
    ShowKeyboardCues = 0x200,
};
Q_DECLARE_FLAGS(ListViewItemStates, ListViewItemState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ListViewItemStates)

// An owner-drawn list view item (the whole item; in a details view its cells
// follow as sub-item events). DrawDefault starts false; a handler sets it to
// have the list view draw the item itself.
class DrawListViewItemEventArgs {
public:
    // Keeps addresses of the painter and the item but copies of the font and colours, so the
    // object is meant for the duration of the event, not for storing.
    DrawListViewItemEventArgs(QPainter& graphics, const ListViewItem& item, const QRect& bounds, int itemIndex,
        ListViewItemStates state, const QFont& font, const QColor& foreColor, const QColor& backColor);

    QPainter& Graphics() const { return *graphics_; }
    const ListViewItem& Item() const { return *item_; }
    const QRect& Bounds() const { return bounds_; }
    int ItemIndex() const { return itemIndex_; }
    ListViewItemStates State() const { return state_; }
    const QFont& Font() const { return font_; }
    const QColor& ForeColor() const { return foreColor_; }
    const QColor& BackColor() const { return backColor_; }
    bool DrawDefault() const { return drawDefault_; }
    // Only records the choice. The drawing methods do not look at it, so whoever raised the event
    // has to read it back through DrawDefault().
    void SetDrawDefault(bool value) { drawDefault_ = value; }

    // Fills Bounds with the item's back colour.
    void DrawBackground() const;
    // By default the text is one line, left-aligned and vertically centred, with an ellipsis where
    // it does not fit; passing flags replaces this whole set.
    void DrawText(TextFormatFlags flags = TextFormatFlags::Left | TextFormatFlags::VerticalCenter
            | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis) const;
    // Does nothing unless the state includes Focused, so a handler can call it unconditionally.
    void DrawFocusRectangle() const;

private:
    QPainter* graphics_;
    // Not owned; it must stay alive as long as this object is used.
    const ListViewItem* item_;
    QRect bounds_;
    int itemIndex_;
    ListViewItemStates state_;
    QFont font_;
    QColor foreColor_;
    QColor backColor_;
    bool drawDefault_ = false;
};

// One cell of an owner-drawn details view.
class DrawListViewSubItemEventArgs {
public:
    // The header is held by address like the painter and the item, so a column removed during the
    // event would leave it dangling.
    DrawListViewSubItemEventArgs(QPainter& graphics, const QRect& bounds, const ListViewItem& item, int itemIndex,
        int columnIndex, const ColumnHeader& header, ListViewItemStates itemState, const QFont& font,
        const QColor& foreColor, const QColor& backColor);

    QPainter& Graphics() const { return *graphics_; }
    const QRect& Bounds() const { return bounds_; }
    const ListViewItem& Item() const { return *item_; }
    // The cell's text.
    QString SubItem() const { return item_->SubItemText(columnIndex_); }
    int ItemIndex() const { return itemIndex_; }
    int ColumnIndex() const { return columnIndex_; }
    const ColumnHeader& Header() const { return *header_; }
    ListViewItemStates ItemState() const { return itemState_; }
    const QFont& Font() const { return font_; }
    const QColor& ForeColor() const { return foreColor_; }
    const QColor& BackColor() const { return backColor_; }
    bool DrawDefault() const { return drawDefault_; }
    void SetDrawDefault(bool value) { drawDefault_ = value; }

    // Fills Bounds with the cell's back colour.
    void DrawBackground() const;
    void DrawText(TextFormatFlags flags = TextFormatFlags::Left | TextFormatFlags::VerticalCenter
            | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis) const;
    // Takes its own rectangle, unlike the item's version, so the cue may cover an area other than
    // the cell. It still depends on the Focused state.
    void DrawFocusRectangle(const QRect& bounds) const;

private:
    QPainter* graphics_;
    QRect bounds_;
    const ListViewItem* item_;
    int itemIndex_;
    // Picks the cell's text: SubItem() hands it to the item on each call, so no copy of the text
    // is kept here.
    int columnIndex_;
    const ColumnHeader* header_;
    ListViewItemStates itemState_;
    QFont font_;
    QColor foreColor_;
    QColor backColor_;
    bool drawDefault_ = false;
};

// A column header of an owner-drawn details view.
class DrawListViewColumnHeaderEventArgs {
public:
    // Header events have no item, only the column's index and header; the title drawn by DrawText
    // comes from that header.
    DrawListViewColumnHeaderEventArgs(QPainter& graphics, const QRect& bounds, int columnIndex,
        const ColumnHeader& header, ListViewItemStates state, const QFont& font, const QColor& foreColor,
        const QColor& backColor);

    QPainter& Graphics() const { return *graphics_; }
    const QRect& Bounds() const { return bounds_; }
    int ColumnIndex() const { return columnIndex_; }
    const ColumnHeader& Header() const { return *header_; }
    ListViewItemStates State() const { return state_; }
    const QFont& Font() const { return font_; }
    const QColor& ForeColor() const { return foreColor_; }
    const QColor& BackColor() const { return backColor_; }
    bool DrawDefault() const { return drawDefault_; }
    void SetDrawDefault(bool value) { drawDefault_ = value; }

    // Paints in the back colour given to the constructor, and nothing when that colour is invalid.
    void DrawBackground() const;
    void DrawText(TextFormatFlags flags = TextFormatFlags::Left | TextFormatFlags::VerticalCenter
            | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis) const;

private:
    QPainter* graphics_;
    QRect bounds_;
    int columnIndex_;
    const ColumnHeader* header_;
    ListViewItemStates state_;
    QFont font_;
    QColor foreColor_;
    QColor backColor_;
    bool drawDefault_ = false;
};

// A column is about to change its width; a handler may refuse or change it.
class ColumnWidthChangingEventArgs {
public:
    // Starts with the proposed width and no refusal, so a handler that does nothing lets the
    // change stand.
    ColumnWidthChangingEventArgs(int columnIndex, int newWidth) : columnIndex_(columnIndex), newWidth_(newWidth) { }
    int ColumnIndex() const { return columnIndex_; }
    int NewWidth() const { return newWidth_; }
    // Stores the value without a range check, so the reader of NewWidth() must cope with zero or
    // negative widths.
    void SetNewWidth(int value) { newWidth_ = value; }
    bool Cancel() const { return cancel_; }
    // Independent of the width: refusing does not restore the old value in NewWidth(), so Cancel()
    // has to be checked as well.
    void SetCancel(bool value) { cancel_ = value; }

private:
    int columnIndex_;
    int newWidth_;
    bool cancel_ = false;
};

} // namespace Orvane::Platform
