/*
 * Shows one colour number from a table it does not own and lets the user change it by stepping or
 * from a palette. Both routes check the number and end in SetColorNo, which repaints and notifies
 * only on a real change. Painting and the accessible text treat 0 and 999 as special entries when
 * the matching flags are set. Without a table nothing but the background and focus mark is drawn,
 * and stepping up does nothing.
 */
#include "Forms/Controls/valuebox/ColorComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/DropDownFormColorPalette.h"
#include "Forms/Controls/valuebox/ListPickerDetail.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"
#include "host/Services.h"

#include <QPointer>

#include <limits>

namespace Orvane::Forms::Controls {

ColorComboBox::ColorComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::SetUpListPicker(*this, 120);
}

ColorComboBox::~ColorComboBox() = default;

void ColorComboBox::SetColorNo(std::int16_t value)
{
    // Setting the current number again is silent, so a handler that writes the same value back
    // does not loop.
    if (colorNo == value)
        return;
    // Stored before the notification, so handlers read the new number. No check against the table
    // is made here; the callers below do that.
    colorNo = value;
    update();
    OnSelectedColorChanged();
}

void ColorComboBox::SetLayerColorNo(std::int16_t value)
{
    layerColorNo = value;
    update();
}

void ColorComboBox::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

void ColorComboBox::PaletteSelected(int n)
{
    // The entries 0 and 999 are accepted by their flags even when the table does not enable them
    // or is not set.
    const bool allowed = (colors && colors->IsEnableIndex(n)) || (n == 0 && byLayer) || (n == 999 && byPaper);
    // The range is checked before the cast: 70000 would otherwise wrap to 4464 in 16 bits.
    if (!allowed || n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return;
    SetColorNo(static_cast<std::int16_t>(n));
}

void ColorComboBox::OnDropDown()
{
    auto* form = new DropDownFormColorPalette(this);
    form->SetSelectedColor(colorNo);
    form->SetByLayer(byLayer);
    form->SetByLayerText(byLayerText);
    form->SetLayerColor(layerColorNo);
    form->SetColors(colors);
    form->SetByPaper(byPaper);
    // The palette is previewed on the host's paper colour, or on plain white when notBlackBack is
    // set.
    if (!notBlackBack) {
        form->SetBlackBack(Application::ColorSettings::BlackBack());
        form->SetPaperColor(Application::SystemColors::Paper());
    } else {
        form->SetBlackBack(false);
        form->SetPaperColor(Qt::white);
    }
    const QRect box = BoxBounds();
    // The palette is a separate window, so the box is passed in screen coordinates.
    form->CalcBounds(QRect(mapToGlobal(box.topLeft()), box.size()));
    QPointer<ColorComboBox> self(this);
    // The guarded pointer makes a late callback harmless if this control has been destroyed
    // meanwhile.
    form->SetSelected([self](QObject*, int n) {
        if (self)
            self->PaletteSelected(n);
    });
    form->Show(this);
}

void ColorComboBox::OnNextItem()
{
    // Looks only at the next number: at 5 with 6 disabled the selection stays at 5.
    if (colors && colors->IsEnableIndex(colorNo + 1))
        SetColorNo(static_cast<std::int16_t>(colorNo + 1));
}

void ColorComboBox::OnPrevItem()
{
    if (colors && colors->IsEnableIndex(colorNo - 1))
        SetColorNo(static_cast<std::int16_t>(colorNo - 1));
    else if (byLayer && colorNo == 1)
        SetColorNo(0);
}

void ColorComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    QPainter& g = e.Graphics();
    // This test comes first because the other branches pass the table on or rely on a valid
    // number.
    if (!colors || colorNo < 0) {
        e.DrawBackground();
    } else if (colorNo == 0 && byLayer && !byLayerText.isEmpty()) {
        // A custom caption is drawn with the layer's colour if that is a positive number,
        // otherwise with white.
        if (layerColorNo > 0)
            ControlPaint::DrawColorItem(
                g, colors, 0, layerColorNo, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor(), byLayerText);
        else
            ControlPaint::DrawColorItem(
                g, QColor(Qt::white), byLayerText, true, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    } else if (colorNo == 999 && byPaper && notBlackBack) {
        ControlPaint::DrawColorItem(g, QColor(Qt::white), QStringLiteral("Paper color"), false, e.Font(), e.Bounds(),
            e.ForeColor(), e.BackColor());
    } else {
        ControlPaint::DrawColorItem(
            g, colors, colorNo, layerColorNo, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    }
    e.DrawFocusRectangle();
}

QString ColorComboBox::AccessibleDefaultName() const
{
    return QStringLiteral("Colour");
}

QString ColorComboBox::AccessibleValue() const
{
    // The special entries come before the table lookup, so their captions win over a table name.
    if (colorNo == 0 && byLayer)
        return byLayerText.isEmpty() ? QStringLiteral("Layer color") : byLayerText;
    if (colorNo == 999 && byPaper)
        return QStringLiteral("Paper color");
    if (colors && colors->IsEnableIndex(colorNo))
        return QStringLiteral("Colour %1 %2").arg(colorNo).arg(colors->Item(colorNo).Name);
    return QString();
}

} // namespace Orvane::Forms::Controls
