/*
 * Keeps one validator per form in a shared table keyed by the widget's address. Installing
 * replaces the old entry, and the form's destroyed signal removes it, so a later widget at the
 * same address cannot inherit it.
 */
#include "platform/Validation.h"

#include <QHash>
#include <QObject>
#include <QWidget>

#include <memory>

namespace Orvane::Platform {

namespace {

struct Entry {
    // Shared so a validator that replaces itself while it runs stays alive
    // until it returns.
    std::shared_ptr<FormValidator> validator;
    QMetaObject::Connection destroyed;
};

QHash<const QWidget*, Entry>& Validators()
{
    static QHash<const QWidget*, Entry> validators;
    return validators;
}

} // namespace

void SetFormValidator(QWidget* form, FormValidator validator)
{
    if (!form)
        return;
    auto& validators = Validators();
    auto it = validators.find(form);
    if (it != validators.end()) {
        // Without this the old connection would stay beside the new one.
        QObject::disconnect(it->destroyed);
        validators.erase(it);
    }
    if (!validator)
        return;
    Entry entry;
    entry.validator = std::make_shared<FormValidator>(std::move(validator));
    const QWidget* key = form;
    // The pointer serves only as a key and is not dereferenced.
    entry.destroyed = QObject::connect(form, &QObject::destroyed, [key] { Validators().remove(key); });
    validators.insert(key, std::move(entry));
}

bool HasFormValidator(const QWidget* form)
{
    return form && Validators().contains(form);
}

bool ValidateChildren(QWidget* form)
{
    if (!form)
        return true;
    const auto it = Validators().constFind(form);
    if (it == Validators().constEnd())
        return true;
    // If the validator destroys the form, its entry goes too; this copy keeps the running function
    // alive.
    const std::shared_ptr<FormValidator> validator = it->validator;
    return (*validator)(form);
}

} // namespace Orvane::Platform
