/*
 * Runs a choice by index on top of a grid that works in positions, converting on the way in and
 * out. Clicks and Space go through Choose, which presses the button, sets `selected` and closes;
 * OnClosed then raises the signal only if that flag is set. Arrow keys just move the pressed
 * button, so closing after them reports nothing.
 */
#include "Forms/Controls/textformat/DropDownFormAlignment.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/dropdown/DropDownFormDetail.h"
#include "Forms/Controls/textformat/AlignmentGridDetail.h"

#include <QKeyEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

using namespace AlignmentGridDetail;

DropDownFormAlignment::DropDownFormAlignment(bool enabledAuto, QWidget* owner)
    : DropDownForm(owner), grid(std::make_unique<Grid>(*this, enabledAuto, true))
{
    setFocusPolicy(Qt::StrongFocus);
    for (int index = 0; index <= 9; ++index)
        connect(Button(index), &FlatButton::ButtonClick, this, [this, index] { Choose(index); });
}

// Defined here because the unique_ptr needs the complete Grid type, which the header only
// declares.
DropDownFormAlignment::~DropDownFormAlignment() = default;

int DropDownFormAlignment::SelectedIndex() const
{
    for (int index = 0; index <= 9; ++index)
        if (grid->IsPressed(PositionOfIndex(index)))
            return index;
    return -1;
}

void DropDownFormAlignment::SetSelectedIndex(int value)
{
    grid->ReleaseAll();
    grid->SetPressed(PositionOfIndex(value), true);
}

void DropDownFormAlignment::CalcBounds(const QRect& cellBounds)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

FlatButton* DropDownFormAlignment::Button(int index) const
{
    const int position = PositionOfIndex(index);
    return position == kNone ? nullptr : grid->Button(position);
}

void DropDownFormAlignment::Choose(int index)
{
    if (IsClosed())
        return;
    SetSelectedIndex(index);
    // Set before close(), since OnClosed reads it to tell a choice from a plain close.
    selected = true;
    close();
}

void DropDownFormAlignment::OnClosed()
{
    // The base call may delete the form, so members are read afterwards only if this pointer still
    // holds.
    QPointer<DropDownFormAlignment> self(this);
    DropDownForm::OnClosed();
    if (!self || !selected)
        return;
    emit Selected(SelectedIndex());
}

bool DropDownFormAlignment::ProcessDialogKey(QKeyEvent& e)
{
    // Enter, as Escape, closes without a choice.
    return DropDownFormDetail::HandleListDialogKey(*this, e, [this] { close(); }) || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormAlignment::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        DropDownForm::keyPressEvent(event);
        return;
    }
    const int current = SelectedIndex();
    if (event->key() == Qt::Key_Space) {
        if (current >= 0)
            Choose(current);
        return;
    }
    // Index 0 is position 6; Up gives position 3, which is index 3. With nothing pressed, -1
    // passes through as kNone and the move starts at the centre.
    const int to = grid->Navigate(PositionOfIndex(current), event->key());
    if (to == kNone) {
        DropDownForm::keyPressEvent(event);
        return;
    }
    SetSelectedIndex(IndexOfPosition(to));
}

} // namespace Orvane::Forms::Controls
