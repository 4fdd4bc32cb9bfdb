/*
 * Gives the base picker a fixed list of end-of-use mark names and paints a row by passing the
 * name, colours and font height to ControlPaint.
 */
#include "Forms/Controls/valuebox/EndOfUseComboBox.h"

#include "Forms/ControlPaint.h"

#include <QFontMetrics>

namespace Orvane::Forms::Controls {

const QStringList& EndOfUseComboBox::Names()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const QStringList names = { QStringLiteral("Circle"), QStringLiteral("Rect"),
        QStringLiteral("CircleReverse"), QStringLiteral("RectReverse"), QStringLiteral("None") };
    return names;
}

EndOfUseComboBox::EndOfUseComboBox(QWidget* parent) : MarkNameComboBox(Names(), false, parent)
{
}

void EndOfUseComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    ControlPaint::DrawEndOfUseItem(
        e.Graphics(), name, QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
}

} // namespace Orvane::Forms::Controls
