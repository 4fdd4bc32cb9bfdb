#pragma once

// The button grid the two alignment drop-downs share. Private to their
// sources: not installed, not in the umbrella header.

#include "Forms/ValueChangedEventHandler.h"

#include <QRect>
#include <QString>

#include <array>

class QWidget;

namespace Orvane::Forms::Controls {
class DropDownForm;
class FlatButton;
} // namespace Orvane::Forms::Controls

namespace Orvane::Forms::Controls::AlignmentGridDetail {

// Positions 0..8 are the grid in reading order (left top, top, right top,
// left, centre, right, left bottom, bottom, right bottom); kAuto is the
// automatic button above it.
constexpr int kAuto = 9;
constexpr int kNone = -1;

// The alignment name of a grid position ("LeftTop" ...); empty for others.
QString CellName(int position);
// The grid position of a name, or kNone.
int PositionOfName(const QString& name);
// The index number of a position, counted from the bottom row up (left
// bottom 0 ... right top 8, automatic 9), and back; kNone outside.
int IndexOfPosition(int position);
int PositionOfIndex(int index);

// The display text of an alignment name from a table in grid order (left
// top first); "" for other names and for positions the table leaves null.
using PositionTexts = std::array<const QString*, 9>;
QString TextOfName(const QString& name, const PositionTexts& texts);

// What the text alignment editors do: open a DropDownFormTextAlignment of
// that kind under the cell, shown on `value` (a null text: no choice).
void ShowTextAlignmentDropDown(bool visibleAuto, bool visibleVCenter, QWidget* owner, const QRect& cellBounds,
    const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler);

// The ten buttons of a form, laid out at the host scale: the automatic one
// on top when offered, the grid below it, without the middle row when that
// is not offered; the form's client area fits them. Hidden buttons stay
// released unless code presses them.
class Grid {
public:
    Grid(DropDownForm& form, bool visibleAuto, bool visibleMiddleRow);

    FlatButton* Button(int position) const { return buttons[position]; }
    bool HasAuto() const { return hasAuto; }
    bool IsPressed(int position) const;
    void SetPressed(int position, bool pressed);
    void ReleaseAll();
    // The first pressed grid position in reading order, or kNone.
    int FirstPressedCell() const;
    // The position an arrow key moves to from `from` (kNone: from nowhere);
    // `from` itself when the key leads nowhere, kNone for other keys.
    int Navigate(int from, int key) const;

private:
    bool IsRowShown(int row) const { return row != 1 || hasMiddleRow; }

    std::array<FlatButton*, 10> buttons {};
    bool hasAuto;
    bool hasMiddleRow;
};

} // namespace Orvane::Forms::Controls::AlignmentGridDetail
