/*
 * Tracks the radio buttons that are direct children of a group box, turns their toggles into one
 * selection signal and maps between a button and its index. Child events feed Watch, which
 * connects a button once and records it in the watched set until it is removed. The selection
 * lives in the buttons' own checked state, and an index is worked out afresh from the current
 * child list, so neither has to be kept in step as children come and go.
 */
#include "Forms/Controls/panels/RadioGroupBox.h"

#include <QChildEvent>
#include <QPointer>
#include <QRadioButton>

namespace Orvane::Forms::Controls {

RadioGroupBox::RadioGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("RadioGroupBox"));
    resize(sizeHint());
}

QList<QWidget*> RadioGroupBox::ChildWidgets() const
{
    QList<QWidget*> widgets;
    for (QObject* child : children()) {
        // A child that is a window of its own, such as a dialog, is owned by the box but not
        // placed in it, so it must not shift the index.
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            widgets.append(widget);
    }
    return widgets;
}

void RadioGroupBox::Watch(QObject* child)
{
    auto* radio = qobject_cast<QRadioButton*>(child);
    // The parent test matters for the queued call, by which time the child may have moved
    // elsewhere. A second connection would raise the signal twice for one click.
    if (!radio || radio->parent() != this || watched.contains(radio))
        return;
    watched.insert(radio);
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching between two buttons toggles both; reporting only the one that becomes checked
        // gives one signal per switch.
        if (checked)
            emit SelectedChanged();
    });
}

void RadioGroupBox::WatchAll() const
{
    auto* self = const_cast<RadioGroupBox*>(this);
    for (QObject* child : children())
        self->Watch(child);
}

void RadioGroupBox::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    QObject* child = event->child();
    if (event->added()) {
        // A button made with us as parent is not a radio button yet while it
        // is being constructed: look again once it is.
        Watch(child);
        // Turns null if the child is deleted before the queued call runs; Watch ignores null.
        QPointer<QObject> later(child);
        QMetaObject::invokeMethod(
            this, [this, later] { Watch(later.data()); }, Qt::QueuedConnection);
    } else if (event->removed()) {
        // The child may be in the middle of its destruction here, so it is looked up by address
        // and not cast to a radio button.
        if (watched.remove(child))
            disconnect(child, nullptr, this, nullptr);
    }
}

int RadioGroupBox::GetRadioButtonIndex(const QWidget* radio) const
{
    if (!radio)
        return -1;
    const QList<QWidget*> widgets = ChildWidgets();
    const auto position = widgets.indexOf(const_cast<QWidget*>(radio));
    if (position < 0)
        return -1;
    // With three children the first gives 3 - 0 - 1 = 2 and the last 3 - 2 - 1 = 0.
    return static_cast<int>(widgets.size() - position - 1);
}

QRadioButton* RadioGroupBox::SelectedRadioButton() const
{
    for (QWidget* widget : ChildWidgets()) {
        if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->isChecked())
            return radio;
    }
    return nullptr;
}

void RadioGroupBox::SetSelectedRadioButton(QRadioButton* radio)
{
    // A button added in this same pass of the event loop may still be unwatched, and checking it
    // would then go unreported.
    WatchAll();
    if (radio)
        radio->setChecked(true);
}

int RadioGroupBox::SelectedIndex() const
{
    return GetRadioButtonIndex(SelectedRadioButton());
}

void RadioGroupBox::SetSelectedIndex(int value)
{
    WatchAll();
    const QList<QWidget*> widgets = ChildWidgets();
    if (widgets.isEmpty())
        return;
    const int count = static_cast<int>(widgets.size());
    if (value >= 0 && value < count) {
        if (auto* radio = qobject_cast<QRadioButton*>(widgets[count - value - 1]))
            radio->setChecked(true);
        return;
    }
    // Clearing raises no SelectedChanged, since the watcher passes on only buttons that become
    // checked.
    for (QWidget* widget : widgets) {
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // An exclusive radio button refuses to be unchecked on its own.
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
}

void RadioGroupBox::SetHideBorder(bool value)
{
    if (value == hideBorder)
        return;
    hideBorder = value;
    update();
}

void RadioGroupBox::paintEvent(QPaintEvent* event)
{
    if (hideBorder)
        return;
    QGroupBox::paintEvent(event);
}

} // namespace Orvane::Forms::Controls
