/*
 * Supplies the fixed omission-mark names and draws a row by passing its name, the Reverse flag and
 * the font's line height to ControlPaint.
 */
#include "Forms/Controls/valuebox/OmitMarkComboBox.h"

#include "Forms/ControlPaint.h"

#include <QFontMetrics>

namespace Orvane::Forms::Controls {

const QStringList& OmitMarkComboBox::Names()
{
    // Built on the first call and shared by all boxes. The strings double as the selected value,
    // so after renaming one here a saved old name selects nothing.
    static const QStringList names = { QStringLiteral("Arrow"), QStringLiteral("Triangle"),
        QStringLiteral("FillTriangle"), QStringLiteral("HalfArrow"), QStringLiteral("ReverseHalfArrow"),
        QStringLiteral("HalfTriangle"), QStringLiteral("ReverseHalfTriangle"), QStringLiteral("Wave"),
        QStringLiteral("FillCircle"), QStringLiteral("Nothing") };
    return names;
}

OmitMarkComboBox::OmitMarkComboBox(QWidget* parent) : MarkNameComboBox(Names(), true, parent)
{
}

void OmitMarkComboBox::DrawMark(DrawItemEventArgs& e, const QString& name)
{
    ControlPaint::DrawOmitMarkItem(
        e.Graphics(), name, Reverse(), QFontMetrics(e.Font()).height(), e.Bounds(), e.ForeColor(), e.BackColor());
}

} // namespace Orvane::Forms::Controls
