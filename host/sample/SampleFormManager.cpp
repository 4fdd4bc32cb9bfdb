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
    if (closing_)
        return;
    closing_ = true;
    // Close newest first; a form's close handler may remove itself (or others).
    const QList<QPointer<QWidget>> snapshot = forms_;
    for (qsizetype i = snapshot.size() - 1; i >= 0; --i)
        if (QWidget* form = snapshot.at(i))
            form->close();
    closing_ = false;
    prune();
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

bool SampleFormManager::isInsideForms(QWidget* window) const
{
    for (QWidget* w = window; w; w = w->parentWidget()) {
        for (const auto& f : forms_)
            if (f && (w == f || f->isAncestorOf(w)))
                return true;
        if (qobject_cast<QMenu*>(w))
            return true;
    }
    return false;
}

bool SampleFormManager::eventFilter(QObject* watched, QEvent* event)
{
    if (forms_.isEmpty() || closing_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !isInsideForms(widget))
            CloseAll();
        break;
    }
    case QEvent::ApplicationDeactivate:
        CloseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Orvane::SampleHost::Detail
