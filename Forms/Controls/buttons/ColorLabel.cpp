/*
 * Paints a colour item from a table held by pointer, using the stored colour and layer colour
 * numbers. The setters only store and schedule an update; the table is read at paint time.
 */
#include "Forms/Controls/buttons/ColorLabel.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "Forms/LanguageText.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

ColorLabel::ColorLabel(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    LabelDetail::SetUpValueLabel(*this, LanguageText::ColorLabel::Text01);
}

ColorLabel::~ColorLabel() = default;

void ColorLabel::SetColors(const Orvane::Tools::Colors* value)
{
    // Updates even for the same pointer, so setting the table again shows changed contents.
    colors = value;
    update();
}

void ColorLabel::SetColorNo(std::int16_t value)
{
    if (colorNo == value)
        return;
    colorNo = value;
    update();
}

void ColorLabel::SetLayerColorNo(std::int16_t value)
{
    layerColorNo = value;
    update();
}

void ColorLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Leaves out the frame, which is drawn last; QLabel's own painting is not called, so it has to
    // be drawn here.
    const QRect c = contentsRect();
    const QColor back = LabelDetail::BackColor(*this);
    ControlPaint::FillRectangle(painter, c, back);
    if (colors)
        ControlPaint::DrawColorItem(
            painter, colors, colorNo, layerColorNo, font(), c, LabelDetail::ForeColor(*this), back);
    drawFrame(&painter);
}

} // namespace Orvane::Forms::Controls
