/*
 * Gives the button widgets an accessible interface for screen readers. Qt hands each object to the
 * factory, which picks a role and a fallback name by the widget's class and wraps it in one shared
 * interface class. That class reads name, state and value from the live widget on each query, so
 * it keeps no copy that could go stale. A press from assistive technology is played back as mouse
 * events, so it runs through the widget's own handlers like a user's click. The factory has to be
 * installed before Qt can call it.
 */
#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/Controls/buttons/AddinSettingButton.h"
#include "Forms/Controls/buttons/ArchiBaseLineBalloonButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"
#include "Forms/Controls/buttons/CloseButton.h"
#include "Forms/Controls/buttons/ColorLabel.h"
#include "Forms/Controls/buttons/DockingHideButton.h"
#include "Forms/Controls/buttons/ElectricCircuitNumberInfoButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/FlatOffsetButton.h"
#include "Forms/Controls/buttons/FlatPinButton.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/ImageButton.h"
#include "Forms/Controls/buttons/ImageCheckButton.h"
#include "Forms/Controls/buttons/ImageSkinLabel.h"
#include "Forms/Controls/buttons/ImageTrackBar.h"
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/SelectPropertyButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/valuebox/IAccessibleValue.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace Orvane::Forms::Controls::ButtonAccessibleDetail {

namespace {

// A property the object lacks gives an invalid variant and so an empty string, which lets the name
// lookup try its next source.
QString propertyText(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    return value.isValid() ? value.toString() : QString();
}

// A user's click at the middle of the widget, as the mouse handlers see it.
void click(QWidget* widget)
{
    // sendEvent runs the handlers before it returns, and one of them may delete the widget, for
    // instance by closing its dialog. The guarded pointer then turns null and the remaining events
    // are not sent.
    QPointer<QWidget> target(widget);
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    // The move comes first so that a widget that tracks the part under the pointer has it up to
    // date when the press arrives.
    QMouseEvent move(QEvent::MouseMove, centre, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    if (!target)
        return;
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (!target)
        return;
    // The buttons argument holds what is still down after the event: the left button for the
    // press, none for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QWidget* widget, QAccessible::Role role, QString fallbackName)
        : QAccessibleWidget(widget, role), fallbackName_(std::move(fallbackName))
    {
    }

    // The first source that is not empty wins: accessible name, the text properties in order, tool
    // tip, fallback. With no accessible name, an empty ButtonText and a text of "OK", the name is
    // "OK".
    QString text(QAccessible::Text t) const override
    {
        const QWidget* w = widget();
        switch (t) {
        case QAccessible::Name: {
            QString name = QAccessibleWidget::text(QAccessible::Name); // accessibleName, else a buddy label
            for (const char* property : { "ButtonText", "AddinText", "text" })
                if (name.isEmpty())
                    name = propertyText(w, property);
            if (name.isEmpty())
                name = w->toolTip();
            return name.isEmpty() ? fallbackName_ : name;
        }
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        // Properties are read by name, so a class without CheckOnClick or Checked simply reads
        // false. A widget with Checked set but no checkable behaviour is reported as pressed
        // rather than checked.
        if (w->property("CheckOnClick").toBool() || qobject_cast<const ImageCheckButton*>(w)
            || qobject_cast<const AddinSettingButton*>(w)) {
            s.checkable = true;
            s.checked = w->property("Checked").toBool();
        } else if (w->property("Checked").toBool()) {
            s.pressed = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // Press goes in front of the base class's actions, and is left out for roles that are not
        // pushed: labels, groups and sliders.
        QStringList names = QAccessibleWidget::actionNames();
        if (role() != QAccessible::StaticText && role() != QAccessible::Grouping && role() != QAccessible::Slider)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // A disabled widget gets no synthetic click; the request goes to the base class instead.
        if (action == pressAction() && widget()->isEnabled())
            click(widget());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QString value() const
    {
        const QWidget* w = widget();
        // A negative index means nothing is selected, and the combo box's placeholder text is read
        // out.
        if (auto* combo = qobject_cast<const FlatComboBox*>(w))
            return combo->Selected() < 0 ? combo->NoSelectedText() : combo->SelectedItem();
        if (auto* swatch = qobject_cast<const RGBColorButton*>(w)) {
            // Zero is a fully transparent colour and reads as "None", while opaque black is
            // 0xff000000 and reads as "#000000". The name leaves the alpha out.
            if (swatch->SelectedEmpty() || swatch->SelectedColor() == 0)
                return QStringLiteral("None");
            return QColor::fromRgba(swatch->SelectedColor()).name(QColor::HexRgb);
        }
        if (auto* label = qobject_cast<const ColorLabel*>(w))
            return QString::number(label->ColorNo());
        if (auto* bar = qobject_cast<const ImageTrackBar*>(w))
            return QString::number(bar->BarValue());
        // The category stands alone until a property is chosen, so no dangling separator is read
        // out.
        if (auto* property = qobject_cast<const SelectPropertyButton*>(w))
            return property->PropertyName().isEmpty()
                ? property->CategoryName()
                : property->CategoryName() + QStringLiteral(" / ") + property->PropertyName();
        if (auto* balloon = qobject_cast<const ArchiBaseLineBalloonButton*>(w)) {
            // An indeterminate side counts as checked here, since the getters are false only for
            // an unchecked one. Top checked and left indeterminate give "Top, Left"; no side at
            // all gives an empty value.
            QStringList sides;
            if (balloon->TopChecked())
                sides << QStringLiteral("Top");
            if (balloon->BottomChecked())
                sides << QStringLiteral("Bottom");
            if (balloon->LeftChecked())
                sides << QStringLiteral("Left");
            if (balloon->RightChecked())
                sides << QStringLiteral("Right");
            return sides.join(QStringLiteral(", "));
        }
        return {};
    }

    QString fallbackName_;
};

// The class name Qt passes is ignored; the casts decide, so subclasses match too. The first match
// wins, which makes the order of the tests matter. Null leaves the object to Qt's other factories,
// and a returned interface belongs to Qt.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    // The cast gives null for a null object as well as for one that is not a widget, so one test
    // covers both.
    auto* widget = qobject_cast<QWidget*>(object);
    // A picker drawn as a button says itself what it holds.
    if (!widget || dynamic_cast<const IAccessibleValue*>(object))
        return nullptr;
    // Kinds of flat button first: they name themselves, or read as a combo box.
    if (qobject_cast<FlatComboBox*>(widget))
        return new ButtonAccessible(widget, QAccessible::ComboBox, QStringLiteral("Choice"));
    if (qobject_cast<CloseButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Close"));
    // The role is settled when the interface is made; a later change of DropDownButton() does not
    // alter it.
    if (auto* button = qobject_cast<FlatButton*>(widget))
        return new ButtonAccessible(widget,
            button->DropDownButton() ? QAccessible::ButtonDropDown : QAccessible::Button, QStringLiteral("Button"));
    if (qobject_cast<SplitFlatButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::ButtonDropDown, QStringLiteral("Split button"));
    if (qobject_cast<ImageCheckButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::CheckBox, QStringLiteral("Check button"));
    if (qobject_cast<ImageButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Button"));
    if (qobject_cast<ImageTrackBar*>(widget))
        return new ButtonAccessible(widget, QAccessible::Slider, QStringLiteral("Track bar"));
    // The empty fallback leaves a label without text or tool tip unnamed, instead of announcing a
    // made-up word.
    if (qobject_cast<ImageSkinLabel*>(widget))
        return new ButtonAccessible(widget, QAccessible::StaticText, QString());
    if (qobject_cast<AddinSettingButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Add-in"));
    if (qobject_cast<ArchiBaseLineBalloonButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Balloon"));
    if (qobject_cast<SelectPropertyButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::ButtonDropDown, QStringLiteral("Property"));
    if (qobject_cast<DockingHideButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Hide"));
    if (qobject_cast<FlatPinButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Pin"));
    if (qobject_cast<FlatOffsetButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Scroll"));
    if (qobject_cast<HelpIcon*>(widget))
        return new ButtonAccessible(widget, QAccessible::Button, QStringLiteral("Help"));
    if (qobject_cast<RGBColorButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::ButtonDropDown, QStringLiteral("Colour"));
    if (qobject_cast<ColorLabel*>(widget))
        return new ButtonAccessible(widget, QAccessible::StaticText, QStringLiteral("Colour"));
    if (qobject_cast<ElectricCircuitNumberInfoButton*>(widget))
        return new ButtonAccessible(widget, QAccessible::Grouping, QStringLiteral("Circuit number"));
    return nullptr;
}

} // namespace

// Each button constructor may come through here, so a single registration rests on InstallOnce.
void InstallAccessibleFactory()
{
    AccessibleFactoryDetail::InstallOnce(factory);
}

} // namespace Orvane::Forms::Controls::ButtonAccessibleDetail
