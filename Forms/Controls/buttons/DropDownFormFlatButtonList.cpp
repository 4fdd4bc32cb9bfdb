/*
 * Builds a popup of FlatButton children from a list of entries, either as a grid or as a single
 * column, and reports the entry the user clicks. Each layout method first discards the previous
 * buttons and lines, then creates, places and sizes everything again in device pixels. A button
 * carries its entry index as a dynamic property, which the click handler reads back for the
 * Selected signal before closing the form. Widening the list and placing the form work on the
 * current sizes, so they come after the layout call, in that order.
 */
#include "Forms/Controls/buttons/DropDownFormFlatButtonList.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

const char* const kIndexProperty = "TabIndex";

} // namespace

const QString DropDownFormFlatButtonList::Separator = QStringLiteral("<Separator>");

DropDownFormFlatButtonList::DropDownFormFlatButtonList(QWidget* owner) : DropDownForm(owner)
{
    setObjectName(QStringLiteral("DropDownFormFlatButtonList"));
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
}

DropDownFormFlatButtonList::~DropDownFormFlatButtonList() = default;

// Without a positive break count, finds the smallest n whose square is at least count: 5 entries
// give 3, since 2 * 2 is too few. No entries still give 1, so the modulo in SetItems never divides
// by zero.
int DropDownFormFlatButtonList::BreakCount(int count, int breakCount)
{
    if (breakCount > 0)
        return breakCount;
    int n = 1;
    while (n * n < count)
        ++n;
    return n;
}

int DropDownFormFlatButtonList::IndexOf(const FlatButton* button)
{
    return button ? button->property(kIndexProperty).toInt() : -1;
}

void DropDownFormFlatButtonList::Clear()
{
    // Deletes the buttons at once, so pointers obtained earlier from Buttons() dangle after any
    // new layout call.
    qDeleteAll(buttons);
    buttons.clear();
    separators.clear();
}

FlatButton* DropDownFormFlatButtonList::AddButton(
    int index, const QString& text, const QString& imageKey, bool large, bool checked)
{
    auto* button = new FlatButton(this);
    button->SetButtonText(text);
    if (!imageKey.isEmpty())
        button->SetButtonImageKey(imageKey);
    // Only a default for small buttons: SetItemsListStyle sets it again for the whole column.
    button->SetShowImage(large || !imageKey.isEmpty());
    button->SetLargeImage(large);
    button->SetVertical(large);
    button->SetChecked(checked);
    button->setProperty(kIndexProperty, index);
    connect(button, &FlatButton::ButtonClick, this, [this, button] { ButtonClicked(button); });
    buttons << button;
    return button;
}

void DropDownFormFlatButtonList::FitToButtons()
{
    int right = 0;
    int bottom = 0;
    for (const FlatButton* b : std::as_const(buttons)) {
        right = std::max(right, b->x() + b->width());
        bottom = std::max(bottom, b->y() + b->height());
    }
    for (const QRect& line : std::as_const(separators))
        right = std::max(right, line.x() + line.width());
    const QPoint origin = ClientRectangle().topLeft();
    SetClientSize(QSize(right - origin.x(), bottom - origin.y()));
}

void DropDownFormFlatButtonList::SetItems(const QList<Item>& items, bool showText, int selected)
{
    Clear();
    const QPoint origin = ClientRectangle().topLeft();
    const int w = DpiHelper::ToDevice(ItemWidth);
    const int h = DpiHelper::ToDevice(kGridButtonHeight);
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items.at(i);
        FlatButton* b = AddButton(i, item.Text, item.ImageKey, true, i == selected);
        b->SetShowText(showText);
        b->setGeometry(origin.x() + w * item.Column, origin.y() + item.Row * h, w, h);
    }
    FitToButtons();
}

void DropDownFormFlatButtonList::SetItems(
    const QStringList& items, const QStringList& itemImageKeys, bool showText, int breakCount, int selected)
{
    Clear();
    const int perRow = BreakCount(static_cast<int>(items.size()), breakCount);
    const QPoint origin = ClientRectangle().topLeft();
    const int w = DpiHelper::ToDevice(ItemWidth);
    const int h = DpiHelper::ToDevice(kGridButtonHeight);
    int x = 0;
    int y = 0;
    for (int i = 0; i < items.size(); ++i) {
        // With 5 entries and 3 to a row, entry 3 starts the second row at x = 0, y = h.
        if (i > 0 && i % perRow == 0) {
            x = 0;
            y += h;
        }
        // A key list shorter than the entries is allowed, as value(i) yields an empty key past its
        // end.
        FlatButton* b = AddButton(i, items.at(i), itemImageKeys.value(i), true, i == selected);
        b->SetShowText(showText);
        b->setGeometry(origin.x() + x, origin.y() + y, w, h);
        x += w;
    }
    FitToButtons();
}

void DropDownFormFlatButtonList::SetItemsListStyle(
    const QStringList& items, const QStringList* itemImageKeys, int selected)
{
    Clear();
    const QPoint origin = ClientRectangle().topLeft();
    const int w = DpiHelper::ToDevice(ItemWidth);
    const int h = DpiHelper::ToDevice(kListButtonHeight);
    int y = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i) == Separator) {
            // A separator takes 3 device pixels: a gap, the line and another gap. With 22-pixel
            // buttons, a button, a separator and a button lie at y = 0, 23 and 25, for a height of
            // 47. The second button reports index 2 although it is at position 1 in the button
            // list.
            separators << QRect(origin.x(), origin.y() + y + 1, std::max(0, w - 2), 1);
            y += 3;
            continue;
        }
        const QString key = itemImageKeys ? itemImageKeys->value(i) : QString();
        FlatButton* b = AddButton(i, items.at(i), key, false, i == selected);
        b->SetShowText(true);
        // Depends on whether keys were passed at all, so an entry with an empty key is treated
        // like its neighbours.
        b->SetShowImage(itemImageKeys != nullptr);
        b->setGeometry(origin.x(), origin.y() + y, w, h);
        y += h;
    }
    SetClientSize(QSize(w, y));
}

void DropDownFormFlatButtonList::CalcListStyleWidth()
{
    int over = 0;
    // The largest excess widens every button, keeping the column even: excesses of 0, 12 and 5 add
    // 12 to each.
    for (const FlatButton* b : std::as_const(buttons))
        over = std::max(over, b->GetTextOverLength());
    if (over <= 0)
        return;
    for (FlatButton* b : std::as_const(buttons))
        b->resize(b->width() + over, b->height());
    for (QRect& line : separators)
        line.setWidth(line.width() + over);
    resize(width() + over, height());
}

void DropDownFormFlatButtonList::CalcBounds(const QRect& cellBounds)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

void DropDownFormFlatButtonList::ButtonClicked(FlatButton* button)
{
    if (IsClosed())
        return;
    // A Selected handler may delete the form, so close() is called only if it still exists.
    QPointer<DropDownFormFlatButtonList> self(this);
    OnSelected(SelectedIndexEventArgs(IndexOf(button)));
    if (self)
        close();
}

void DropDownFormFlatButtonList::OnSelected(const SelectedIndexEventArgs& e)
{
    emit Selected(e);
}

bool DropDownFormFlatButtonList::ProcessDialogKey(QKeyEvent& e)
{
    // The keypad's Enter key arrives with the keypad modifier, which is masked out so that it
    // counts as unmodified.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier
        && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Escape)) {
        close();
        return true;
    }
    return false;
}

void DropDownFormFlatButtonList::paintEvent(QPaintEvent* event)
{
    DropDownForm::paintEvent(event);
    if (separators.isEmpty())
        return;
    QPainter painter(this);
    for (const QRect& line : std::as_const(separators))
        ControlPaint::FillRectangle(painter, line, Platform::SystemColors::ControlDark());
}

} // namespace Orvane::Forms::Controls
