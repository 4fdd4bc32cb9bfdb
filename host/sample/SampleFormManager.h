#pragma once

#include "host/Providers.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orvane::SampleHost::Detail {

// Dismisses registered drop-down forms, through their normal close(), on a
// mouse press outside all of them or when the application loses activation.
// A press inside a registered form, inside a window it owns (a menu it
// opened) or inside a pop-up menu leaves them open.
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
    bool isInsideForms(QWidget* window) const;
    void prune();

    QList<QPointer<QWidget>> forms_;
    bool filterInstalled_ = false;
    bool closing_ = false;
};

} // namespace Orvane::SampleHost::Detail
