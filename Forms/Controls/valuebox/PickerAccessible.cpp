/*
 * Describes the pickers and value boxes to accessibility tools. The factory receives an object and
 * chooses its interface: PickerAccessible for a widget that implements IAccessibleValue,
 * ValueBoxAccessible for another ValueBox, and null for the rest, which leaves them to Qt's other
 * factories. Both interfaces ask the widget for its name and value at each query, so there is no
 * copy to keep up to date.
 */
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
            // An accessible name set on the widget wins, then the box's title, then the picker's
            // default name.
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                if (auto* box = qobject_cast<const ValueBox*>(widget()))
                    name = box->Title();
            return name.isEmpty() ? picker_->AccessibleDefaultName() : name;
        }
        return QAccessibleWidget::text(t);
    }

private:
    // The same object as widget(), seen through its other base class; not owned, and valid as long
    // as the widget is.
    const IAccessibleValue* picker_;
};

// A plain value box: a text box, a list or an up-down box with its title and
// the text it shows.
class ValueBoxAccessible final : public QAccessibleWidget {
public:
    // The role is taken from the style once, here. A later change of style shows in state() but
    // not in the role.
    explicit ValueBoxAccessible(ValueBox* box) : QAccessibleWidget(box, roleOf(*box)) { }

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const ValueBox*>(widget());
        if (t == QAccessible::Value)
            return box->Text();
        if (t == QAccessible::Name) {
            QString name = QAccessibleWidget::text(t); // accessibleName, else a buddy label
            if (name.isEmpty())
                name = box->Title();
            return name.isEmpty() ? QStringLiteral("Value") : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* box = static_cast<const ValueBox*>(widget());
        // A list box takes no typed text, so it is not editable even when it is not read-only.
        s.editable = box->Style() != ValueBoxStyle::ListComboBox && !box->ReadOnly();
        s.readOnly = box->ReadOnly();
        return s;
    }

private:
    static QAccessible::Role roleOf(const ValueBox& box)
    {
        switch (box.Style()) {
        case ValueBoxStyle::TextBox:
            return QAccessible::EditableText;
        case ValueBoxStyle::UpDownBox:
            return QAccessible::SpinBox;
        default:
            return QAccessible::ComboBox;
        }
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Tested before ValueBox because a picker can be both; in the other order it would be read by
    // its Text() and lose its own value and default name.
    if (auto* picker = dynamic_cast<const IAccessibleValue*>(object))
        return new PickerAccessible(widget, picker);
    if (auto* box = qobject_cast<ValueBox*>(widget))
        return new ValueBoxAccessible(box);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    AccessibleFactoryDetail::InstallOnce(factory);
}

} // namespace Orvane::Forms::Controls::PickerDetail
