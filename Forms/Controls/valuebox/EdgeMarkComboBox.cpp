/*
 * Gives the base picker its fixed list of edge mark names and paints a row in one of two ways,
 * with or without a label, as markVisible says.
 */
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"

#include "Forms/ControlPaint.h"
#include "host/Services.h"
#include "host/ValueLists.h"

#include <QFontMetrics>

namespace Orvane::Forms::Controls {

const QStringList& EdgeMarkComboBox::Names()
{
    // These strings are also the keys for drawing and for the label lookup, so a respelled name no
    // longer matches either.
    static const QStringList names = { QStringLiteral("None"), QStringLiteral("Arrow"), QStringLiteral("OutsideArrow"),
        QStringLiteral("Circle"), QStringLiteral("FillCircle"), QStringLiteral("Triangle"),
        QStringLiteral("FillTriangle"), QStringLiteral("Slash"), QStringLiteral("ReverseSlash"),
        QStringLiteral("Cross"), QStringLiteral("HalfArrow"), QStringLiteral("HalfTriangle") };
    return names;
}

EdgeMarkComboBox::EdgeMarkComboBox(QWidget* parent) : MarkNameComboBox(Names(), true, parent)
{
}

void EdgeMarkComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    if (!markVisible) {
        ControlPaint::DrawEdgeMarkItem(
            e.Graphics(), name, Reverse(), QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
        return;
    }
    const Tools::ValueLists& lists = Application::ValueLists();
    // Tested before Item is asked for the list; on this path the row gets no painting here, not
    // even its background.
    if (!lists.Contains(QStringLiteral("EdgeMark")))
        return; // no labels to show
    const QString label = lists.Item(QStringLiteral("EdgeMark")).NameOfValue(name);
    ControlPaint::DrawEdgeMarkItem(
        e.Graphics(), name, Reverse(), label, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
}

} // namespace Orvane::Forms::Controls
