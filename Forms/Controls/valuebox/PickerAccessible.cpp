#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace Orvane::Forms::Controls::PickerDetail {

namespace {

class PickerAccessible final : public QAccessibleWidget {
public:
    PickerAccessible(QWidget* widget, const IAccessibleValue* picker)
        : QAccessibleWidget(widget, QAccessible::ComboBox), picker_(picker)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return picker_->AccessibleValue();
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                if (auto* box = qobject_cast<const ValueBox*>(widget()))
                    name = box->Title();
            return name.isEmpty() ? picker_->AccessibleDefaultName() : name;
        }
        return QAccessibleWidget::text(t);
    }

private:
    const IAccessibleValue* picker_;
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* picker = dynamic_cast<const IAccessibleValue*>(object))
        return new PickerAccessible(widget, picker);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    AccessibleFactoryDetail::InstallOnce(factory);
}

} // namespace Orvane::Forms::Controls::PickerDetail
