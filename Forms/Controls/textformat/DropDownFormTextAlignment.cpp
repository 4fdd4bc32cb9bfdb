/*
 * Converts between a value text and the pressed button of the grid. SetCellData parses the text
 * into button states and places the form, clicks and arrow keys change those states, and OnClosed
 * builds the text again and hands it to the handler unless `escape` is set. With the automatic
 * button offered, a hand-picked cell carries a suffix, as in "Top:Manualed"; without it the text
 * is the bare name.
 */
#include "Forms/Controls/textformat/DropDownFormTextAlignment.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/textformat/AlignmentGridDetail.h"

#include <QKeyEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

using namespace AlignmentGridDetail;

namespace {
const QString kManualed = QStringLiteral("Manualed");
}

DropDownFormTextAlignment::DropDownFormTextAlignment(bool visibleAuto, bool visibleVCenter, QWidget* owner)
    : DropDownForm(owner), grid(std::make_unique<Grid>(*this, visibleAuto, visibleVCenter))
{
    setFocusPolicy(Qt::StrongFocus);
    for (int position = 0; position <= kAuto; ++position)
        connect(grid->Button(position), &FlatButton::ButtonClick, this, [this, position] { Choose(position); });
}

DropDownFormTextAlignment::~DropDownFormTextAlignment() = default;

bool DropDownFormTextAlignment::EnabledAuto() const
{
    return grid->HasAuto();
}

QString DropDownFormTextAlignment::BaseAlignment() const
{
    const int pressed = grid->FirstPressedCell();
    // With no cell pressed the answer is LeftTop, so an automatic choice, which releases the
    // cells, also reads as "LeftTop".
    return pressed == kNone ? CellName(0) : CellName(pressed);
}

void DropDownFormTextAlignment::SetBaseAlignment(const QString& value)
{
    // This releases the automatic button too, so setting a cell also makes the alignment manual; a
    // caller that wants automatic has to set that afterwards.
    grid->ReleaseAll();
    grid->SetPressed(PositionOfName(value), true);
}

bool DropDownFormTextAlignment::BaseAlignmentManualed() const
{
    return !grid->IsPressed(kAuto);
}

void DropDownFormTextAlignment::SetBaseAlignmentManualed(bool value)
{
    grid->SetPressed(kAuto, !value);
    // Automatic excludes a pressed cell, while switching to manual presses none by itself.
    if (!value)
        for (int position = 0; position < 9; ++position)
            grid->SetPressed(position, false);
}

QString DropDownFormTextAlignment::ValueText() const
{
    QString text = BaseAlignment();
    if (EnabledAuto() && BaseAlignmentManualed())
        text += u':' + kManualed;
    return text;
}

void DropDownFormTextAlignment::SetCellData(
    const QRect& cellBounds, const std::optional<QString>& value, Orvane::Forms::ValueChangedEventHandler handler)
{
    eventHandler = std::move(handler);
    if (!value) {
        // An empty name matches no cell, so every button ends up released.
        SetBaseAlignment(QString());
    } else if (EnabledAuto()) {
        const QStringList parts = value->split(u':');
        SetBaseAlignment(parts.value(0));
        // "Top:Manualed" keeps Top pressed and the automatic button released; a bare "Top" ends
        // with only the automatic button pressed.
        SetBaseAlignmentManualed(parts.size() > 1 && parts.at(1) == kManualed);
    } else {
        SetBaseAlignment(*value);
    }
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

FlatButton* DropDownFormTextAlignment::Button(int position) const
{
    return position >= 0 && position <= kAuto ? grid->Button(position) : nullptr;
}

void DropDownFormTextAlignment::Choose(int position)
{
    if (IsClosed())
        return;
    if (position == kAuto)
        SetBaseAlignmentManualed(false);
    else
        SetBaseAlignment(CellName(position));
    close();
}

void DropDownFormTextAlignment::OnClosed()
{
    QPointer<DropDownFormTextAlignment> self(this);
    DropDownForm::OnClosed();
    if (!self || escape || !eventHandler)
        return;
    // The handler may delete the owner and with it this form: nothing of the
    // form is touched after it.
    const auto handler = eventHandler;
    // The text is built before the handler starts, and the local copy keeps the callable alive if
    // the form, and its member with it, is deleted during the call.
    handler(ValueText());
}

bool DropDownFormTextAlignment::ProcessDialogKey(QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
        close();
        return true;
    }
    if (mods == Qt::NoModifier && e.key() == Qt::Key_Escape) {
        // Set before close() so that OnClosed sees it and reports nothing.
        escape = true;
        close();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

void DropDownFormTextAlignment::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        DropDownForm::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // The pressed button already is the choice, so closing is enough for OnClosed to report
        // it.
        close();
        return;
    }
    // FirstPressedCell looks at the nine cells only, so the automatic button is checked
    // separately. From there Down leads to position 1, and "Top" is set.
    const int from = EnabledAuto() && !BaseAlignmentManualed() ? kAuto : grid->FirstPressedCell();
    const int to = grid->Navigate(from, event->key());
    if (to == kNone) {
        DropDownForm::keyPressEvent(event);
        return;
    }
    if (to == kAuto)
        SetBaseAlignmentManualed(false);
    else
        SetBaseAlignment(CellName(to));
}

} // namespace Orvane::Forms::Controls
