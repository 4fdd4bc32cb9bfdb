#pragma once

#include "host/Providers.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMouseEvent;

namespace Orvane::SampleHost::Detail {

// Dismisses registered drop-down forms, through their normal close(), on a
// mouse press outside them or when the application loses activation.
//
// A press inside a registered form (or a window it owns, such as a menu it
// opened, or any pop-up menu) keeps that form and the forms it was opened
// from; forms opened later from it (a nested drop-down) are dismissed. A
// press on the button that opened a dismissed form is consumed, so that the
// button does not open the form again at once.
class SampleFormManager final : public QObject, public Application::IFormManager {
    Q_OBJECT
public:
    SampleFormManager();
    ~SampleFormManager() override;

    void AddDropDown(QWidget* form) override;
    void Remove(QWidget* form) override;
    void CloseAll() override;
    bool IsRegistered(const QWidget* form) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Index of the newest registered form that holds `widget`, -1 for none.
    qsizetype newestFormHolding(QWidget* widget) const;
    // Closes (or, with `dismiss`, dismisses toward `target`) the forms
    // registered after `keep`, newest first; true when the press at
    // globalPos on `pressed` is on the opener of one of them.
    bool closeAfter(qsizetype keep, bool dismiss, QWidget* target, QWidget* pressed, const QPoint& globalPos);
    bool pressOutside(QWidget* widget, const QMouseEvent& event);
    void prune();

    QList<QPointer<QWidget>> forms_;
    bool filterInstalled_ = false;
    bool closing_ = false;
};

} // namespace Orvane::SampleHost::Detail
