#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QRect>

class QPainter;

namespace Orvane::Platform {

// The state of an owner-drawn item, with the window system's values.
enum class DrawItemState {
    None = 0,
    Selected = 0x1,
    Grayed = 0x2,
    Disabled = 0x4,
    Checked = 0x8,
    Focus = 0x10,
    Default = 0x20,
    HotLight = 0x40,
    Inactive = 0x80,
    NoAccelerator = 0x100,
    NoFocusRect = 0x200,
    ComboBoxEdit = 0x1000,
};
Q_DECLARE_FLAGS(DrawItemStates, DrawItemState)
Q_DECLARE_OPERATORS_FOR_FLAGS(DrawItemStates)

// The arguments of an owner-draw item event: where to draw which item in
// which state. The painter stays the caller's.
class DrawItemEventArgs {
public:
    // Colours follow the state: HighlightText on Highlight when selected,
    // else WindowText on Window.
    DrawItemEventArgs(QPainter& graphics, const QFont& font, const QRect& bounds, int index, DrawItemStates state);
    // Explicit colours; a selected item still shows HighlightText on Highlight.
    DrawItemEventArgs(QPainter& graphics, const QFont& font, const QRect& bounds, int index, DrawItemStates state,
        const QColor& foreColor, const QColor& backColor);

    QPainter& Graphics() const { return *graphics_; }
    const QFont& Font() const { return font_; }
    const QRect& Bounds() const { return bounds_; }
    int Index() const { return index_; }
    DrawItemStates State() const { return state_; }
    const QColor& ForeColor() const { return foreColor_; }
    const QColor& BackColor() const { return backColor_; }

    // Fills Bounds with BackColor.
    void DrawBackground() const;
    // The focus cue inside Bounds, only in the Focus state (and not NoFocusRect).
    void DrawFocusRectangle() const;

private:
    QPainter* graphics_;
    QFont font_;
    QRect bounds_;
    int index_;
    DrawItemStates state_;
    QColor foreColor_;
    QColor backColor_;
};

} // namespace Orvane::Platform
