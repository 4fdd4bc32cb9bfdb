/*
 * Gives editors neutral defaults, so a subclass must supply IsDialog but overrides only the way of
 * editing it uses.
 */
#include "Forms/ValueEditor.h"

namespace Orvane::Forms {

ValueEditor::~ValueEditor() = default;

QString ValueEditor::ValueToDisplayText(const QString& value) const
{
    return value;
}

QString ValueEditor::ShowDialog(QWidget* owner, const QRect& cellBounds, const QString& value)
{
    Q_UNUSED(owner);
    Q_UNUSED(cellBounds);
    return value;
}

// The handler is dropped uncalled, so no value ever arrives from this default.
void ValueEditor::ShowDropDown(
    QWidget* owner, const QRect& cellBounds, const QString& value, ValueChangedEventHandler eventHandler)
{
    Q_UNUSED(owner);
    Q_UNUSED(cellBounds);
    Q_UNUSED(value);
    Q_UNUSED(eventHandler);
}

} // namespace Orvane::Forms
