/*
 * Turns grid positions into names, index numbers and display texts, and builds and steers the ten
 * buttons behind them. The conversions are stateless and answer an empty text or kNone for input
 * outside their range, so callers can chain them without checks. A Grid keeps no separate record
 * of the choice: the checked states of its buttons are the record, which the owning form sets,
 * reads back and moves by asking Navigate for a target.
 */
#include "Forms/Controls/textformat/AlignmentGridDetail.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignment.h"
#include "host/DpiHelper.h"

#include <Qt>

namespace Orvane::Forms::Controls::AlignmentGridDetail {
namespace {

// The order is the position numbering: PositionOfName returns the array index, so moving an entry
// would change the cell it names. The constructor of Grid also builds the image keys from these
// names.
const char* const kNames[9]
    = { "LeftTop", "Top", "RightTop", "Left", "Center", "Right", "LeftBottom", "Bottom", "RightBottom" };

// The layout at 96 DPI: a 9-pixel margin, the automatic button 72 x 22 and
// grid buttons 24 x 22.
constexpr int kMargin = 9;
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 22;
constexpr int kAutoWidth = 72;

bool isGrid(int position)
{
    return position >= 0 && position < 9;
}

} // namespace

QString CellName(int position)
{
    return isGrid(position) ? QString::fromLatin1(kNames[position]) : QString();
}

int PositionOfName(const QString& name)
{
    for (int i = 0; i < 9; ++i)
        if (name == QLatin1String(kNames[i]))
            return i;
    return kNone;
}

// Flips the row and keeps the column, so the same formula works in both directions: position 2
// (right top) gives (2 - 0) * 3 + 2 = 8, and index 8 gives (2 - 2) * 3 + 2 = 2.
int IndexOfPosition(int position)
{
    if (position == kAuto)
        return 9;
    return isGrid(position) ? (2 - position / 3) * 3 + position % 3 : kNone;
}

int PositionOfIndex(int index)
{
    if (index == 9)
        return kAuto;
    return index >= 0 && index < 9 ? (2 - index / 3) * 3 + index % 3 : kNone;
}

QString TextOfName(const QString& name, const PositionTexts& texts)
{
    const int position = PositionOfName(name);
    // kNone is tested first because it is -1 and would index before the array.
    return position == kNone || !texts[position] ? QString() : *texts[position];
}

void ShowTextAlignmentDropDown(bool visibleAuto, bool visibleVCenter, QWidget* owner, const QRect& cellBounds,
    const QString& value, Orvane::Forms::ValueChangedEventHandler eventHandler)
{
    auto* form = new DropDownFormTextAlignment(visibleAuto, visibleVCenter, owner);
    form->SetCellData(
        cellBounds, value.isNull() ? std::nullopt : std::optional<QString>(value), std::move(eventHandler));
    form->Show(owner);
}

Grid::Grid(DropDownForm& form, bool visibleAuto, bool visibleMiddleRow)
    : hasAuto(visibleAuto), hasMiddleRow(visibleMiddleRow)
{
    using Application::DpiHelper;
    auto make = [&form](const QString& key) {
        // Flat: the pressed button, framed, shows the choice.
        auto* button = new FlatButton(&form);
        button->SetShowImage(true);
        button->SetShowText(false);
        button->SetButtonImageKey(QStringLiteral("SteelAlignV") + key);
        return button;
    };
    // Positions are in the client area, inside the form's frame.
    const QPoint client = form.ClientRectangle().topLeft();
    // y runs in 96 DPI units and is scaled only when a rectangle is made. Hidden rows do not
    // advance it: three rows with the automatic button end at a height of 9 + 22 + 66 + 9 = 106,
    // two rows without it at 9 + 44 + 9 = 62.
    int y = kMargin;
    buttons[kAuto] = make(QStringLiteral("Auto"));
    buttons[kAuto]->SetShowText(true);
    buttons[kAuto]->SetButtonText(QStringLiteral("自動"));
    buttons[kAuto]->setGeometry(DpiHelper::ToDevice(QRect(kMargin, y, kAutoWidth, kCellHeight)).translated(client));
    buttons[kAuto]->setVisible(hasAuto);
    if (hasAuto)
        y += kCellHeight;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int position = row * 3 + col;
            FlatButton* button = make(CellName(position));
            button->setGeometry(
                DpiHelper::ToDevice(QRect(kMargin + col * kCellWidth, y, kCellWidth, kCellHeight)).translated(client));
            // Hidden buttons are created too, so no entry of the array stays null and ReleaseAll
            // can walk it unchecked.
            button->setVisible(IsRowShown(row));
            buttons[position] = button;
        }
        if (IsRowShown(row))
            y += kCellHeight;
    }
    form.SetClientSize(DpiHelper::ToDevice(QSize(2 * kMargin + 3 * kCellWidth, y + kMargin)));
}

bool Grid::IsPressed(int position) const
{
    return position >= 0 && position <= kAuto && buttons[position]->Checked();
}

void Grid::SetPressed(int position, bool pressed)
{
    // Other positions, kNone among them, are ignored, so an unknown name or index set after
    // ReleaseAll leaves nothing pressed.
    if (position >= 0 && position <= kAuto)
        buttons[position]->SetChecked(pressed);
}

void Grid::ReleaseAll()
{
    for (FlatButton* button : buttons)
        button->SetChecked(false);
}

int Grid::FirstPressedCell() const
{
    for (int i = 0; i < 9; ++i)
        if (buttons[i]->Checked())
            return i;
    return kNone;
}

int Grid::Navigate(int from, int key) const
{
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return kNone;
    // From nowhere the keys start at the centre of what is shown.
    if (from == kNone)
        return hasMiddleRow ? 4 : 1;
    if (from == kAuto)
        return key == Qt::Key_Down ? 1 : kAuto;
    const int row = from / 3;
    const int col = from % 3;
    switch (key) {
    case Qt::Key_Left:
        return col > 0 ? from - 1 : from;
    case Qt::Key_Right:
        return col < 2 ? from + 1 : from;
    case Qt::Key_Up:
        // A hidden middle row is stepped over: from Bottom (7), row 1 is skipped and row 0 gives
        // 1, Top.
        for (int r = row - 1; r >= 0; --r)
            if (IsRowShown(r))
                return r * 3 + col;
        return hasAuto ? kAuto : from;
    default:
        for (int r = row + 1; r < 3; ++r)
            if (IsRowShown(r))
                return r * 3 + col;
        return from;
    }
}

} // namespace Orvane::Forms::Controls::AlignmentGridDetail
