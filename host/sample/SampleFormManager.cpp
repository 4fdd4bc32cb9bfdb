#include "host/sample/SampleFormManager.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace Orvane::SampleHost::Detail {

SampleFormManager::SampleFormManager() = default;

SampleFormManager::~SampleFormManager()
{
    if (filterInstalled_ && qApp)
        qApp->removeEventFilter(this);
}

void SampleFormManager::AddDropDown(QWidget* form)
{
    if (!form || IsRegistered(form))
        return;
    prune();
    forms_.append(form);
    // A form destroyed without closing must not stay registered.
    connect(form, &QObject::destroyed, this, [this] { prune(); });
    if (!filterInstalled_ && qApp) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
}

void SampleFormManager::Remove(QWidget* form)
{
    for (qsizetype i = forms_.size() - 1; i >= 0; --i)
        if (forms_.at(i) == form || forms_.at(i).isNull())
            forms_.removeAt(i);
    if (form)
        disconnect(form, &QObject::destroyed, this, nullptr);
}

void SampleFormManager::CloseAll()
{
    // Closed by the program, not dismissed: each form decides where the
    // activation goes, as on any close.
    closeAfter(-1, false, nullptr, nullptr, QPoint());
}

bool SampleFormManager::IsRegistered(const QWidget* form) const
{
    for (const auto& f : forms_)
        if (f == form)
            return true;
    return false;
}

void SampleFormManager::prune()
{
    forms_.removeIf([](const QPointer<QWidget>& f) { return f.isNull(); });
}

qsizetype SampleFormManager::newestFormHolding(QWidget* widget) const
{
    qsizetype newest = -1;
    bool menu = false;
    // Up the owner chain: a nested form's owner sits inside the form it was
    // opened from, so every form on the way holds the widget.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (qsizetype i = 0; i < forms_.size(); ++i)
            if (forms_.at(i) == w)
                newest = std::max(newest, i);
        menu = menu || qobject_cast<QMenu*>(w);
    }
    // A pop-up menu belongs to whatever opened it: it dismisses nothing.
    return menu ? forms_.size() - 1 : newest;
}

bool SampleFormManager::closeAfter(
    qsizetype keep, bool dismiss, QWidget* targetWindow, QWidget* pressedWidget, const QPoint& globalPos)
{
    // A form's close handler may delete any of these.
    const QPointer<QWidget> target(targetWindow);
    const QPointer<QWidget> pressed(pressedWidget);
    if (closing_)
        return false;
    closing_ = true;
    bool openerPressed = false;
    // Newest first; a form's close handler may remove itself (or others).
    const QList<QPointer<QWidget>> snapshot = forms_;
    for (qsizetype i = snapshot.size() - 1; i > keep; --i) {
        QWidget* form = snapshot.at(i);
        if (!form)
            continue;
        auto* dropDown = dynamic_cast<Application::IDropDownForm*>(form);
        if (dropDown && pressed && dropDown->IsOpenerButtonAt(pressed, globalPos))
            openerPressed = true;
        if (dropDown && dismiss) {
            dropDown->Dismiss(target);
        } else {
            form->close();
        }
    }
    closing_ = false;
    prune();
    return openerPressed;
}

bool SampleFormManager::pressOutside(QWidget* widget, const QMouseEvent& event)
{
    const qsizetype keep = newestFormHolding(widget);
    if (keep >= forms_.size() - 1)
        return false;
    const QPointer<QWidget> pressed(widget);
    const bool consume = closeAfter(keep, true, widget->window(), widget, event.globalPosition().toPoint());
    // The press still goes to a widget that outlived the closing, unless it
    // was the opener's button.
    return consume || pressed.isNull();
}

bool SampleFormManager::eventFilter(QObject* watched, QEvent* event)
{
    if (forms_.isEmpty() || closing_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        if (watched->isWidgetType() && pressOutside(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::ApplicationDeactivate:
        closeAfter(-1, true, nullptr, nullptr, QPoint());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Orvane::SampleHost::Detail
