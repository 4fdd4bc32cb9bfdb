/*
 * Supplies the accessible role, name and value text of the panels' widgets to Qt.
 * InstallAccessibleFactory registers one factory function; when that is asked about an object, it
 * finds the widget's class by casting and picks a role, a fallback name and, where there is
 * something to read out, a reader function. PanelAccessible holds on to these and calls the reader
 * on every value query, so the text follows the widget's current state and nothing is cached here.
 */
#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/panels/CheckBoxes.h"
#include "Forms/Controls/panels/CustomComboBox.h"
#include "Forms/Controls/panels/FloorHeightComboBox.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"
#include "Forms/Controls/panels/PartsSearchTargetGeneral.h"
#include "Forms/Controls/panels/PartsSearchTargetWithLabel.h"
#include "Forms/Controls/panels/PartsSearchTargetWithRadioButton.h"
#include "Forms/Controls/panels/RadiusTextBox.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/panels/Wire.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

namespace Orvane::Forms::Controls::PanelAccessibleDetail {

namespace {

using PartsSearchTarget::PartsSearchTargetGeneral;
using PartsSearchTarget::PartsSearchTargetWithLabel;
using PartsSearchTarget::PartsSearchTargetWithRadioButton;

// One adapter serves all the widget kinds below: what differs between them is passed in as data
// rather than written as subclasses. The reader may be left out, and the widget then reports an
// empty value.
class PanelAccessible final : public QAccessibleWidget {
public:
    PanelAccessible(QWidget* widget, QAccessible::Role role, QString fallbackName,
        std::function<QString(const QWidget*)> value = {})
        : QAccessibleWidget(widget, role), fallbackName_(std::move(fallbackName)), value_(std::move(value))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Calling an empty std::function throws, so the reader is tested first.
        if (t == QAccessible::Value)
            return value_ ? value_(widget()) : QString();
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t); // accessibleName, else a buddy label
            return name.isEmpty() ? fallbackName_ : name;
        }
        return QAccessibleWidget::text(t);
    }

private:
    QString fallbackName_;
    std::function<QString(const QWidget*)> value_;
};

// This and the other readers cast without a check. They rely on the factory, which pairs a reader
// with a widget only after qobject_cast has confirmed the class; a wrong pairing would be
// undefined behaviour.
QString selectedPage(const QWidget* widget)
{
    const auto* bar = static_cast<const PaginationButtonsBar*>(widget);
    // With no page pressed the index is -1, and the null test below turns a missing button into an
    // empty value. With pages labelled 1, 2, 3 and index 2 selected, the value is "3".
    const FlatButton* button = bar->Button(bar->SelectedButtonIndex());
    return button ? button->ButtonText() : QString();
}

QString splitterDistance(const QWidget* widget)
{
    return QString::number(static_cast<const SplitContainer*>(widget)->SplitterDistance());
}

QString routeHeight(const QWidget* widget)
{
    return static_cast<const HeightComboBox*>(widget)->RouteHeightText();
}

QString baseHeight(const QWidget* widget)
{
    return QString::number(static_cast<const FloorHeightComboBox*>(widget)->BaseHeight());
}

// The number follows the box's current mode; the accessible name stays the same in both modes.
QString radiusOrDiameter(const QWidget* widget)
{
    const auto* box = static_cast<const RadiusTextBox*>(widget);
    return QString::number(box->IsDiameter() ? box->Diameter() : box->Radius());
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // Objects that are not widgets, and widgets of a class not listed here, get null, which tells
    // Qt that this factory has no interface for them.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<PaginationButtonsBar*>(widget))
        return new PanelAccessible(widget, QAccessible::PageTabList, QStringLiteral("Pages"), selectedPage);
    if (qobject_cast<SplitContainer*>(widget))
        return new PanelAccessible(widget, QAccessible::Splitter, QStringLiteral("Splitter"), splitterDistance);
    // No reader is passed here, so a query for the value yields an empty string.
    if (qobject_cast<CustomComboBox*>(widget))
        return new PanelAccessible(widget, QAccessible::ComboBox, QStringLiteral("Combo box"));
    // The inputs made of a selector and a box read as one group with the value.
    if (qobject_cast<HeightComboBox*>(widget))
        return new PanelAccessible(widget, QAccessible::Grouping, QStringLiteral("Height"), routeHeight);
    if (qobject_cast<FloorHeightComboBox*>(widget))
        return new PanelAccessible(widget, QAccessible::Grouping, QStringLiteral("Floor height"), baseHeight);
    if (qobject_cast<RadiusTextBox*>(widget))
        return new PanelAccessible(widget, QAccessible::Grouping, QStringLiteral("Radius"), radiusOrDiameter);
    if (qobject_cast<CheckBoxes*>(widget))
        return new PanelAccessible(widget, QAccessible::Grouping, QStringLiteral("Check boxes"));
    if (qobject_cast<Wire*>(widget))
        return new PanelAccessible(widget, QAccessible::Graphic, QStringLiteral("Wire"));
    if (qobject_cast<PartsSearchTargetGeneral*>(widget) || qobject_cast<PartsSearchTargetWithLabel*>(widget)
        || qobject_cast<PartsSearchTargetWithRadioButton*>(widget))
        return new PanelAccessible(widget, QAccessible::Grouping, QStringLiteral("Search target"));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    AccessibleFactoryDetail::InstallOnce(factory);
}

} // namespace Orvane::Forms::Controls::PanelAccessibleDetail
