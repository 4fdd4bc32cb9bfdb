#pragma once

// Small helpers the ControlPaint sources share. Private to them: not
// installed, not in the umbrella header.

#include "host/DpiHelper.h"

#include <QColor>
#include <QPen>

#include <algorithm>

namespace Orvane::Forms::ControlPaintDetail {

inline int Scaled(int n)
{
    return Orvane::Application::DpiHelper::ToDevice(n);
}

// The one-pixel pen of outlines: cosmetic, so every vertex pixel is covered
// the way the window system's one-pixel lines cover them.
inline QPen OnePixelPen(const QColor& color)
{
    QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

// A solid line pen: one-pixel lines include both end points, as the window
// system draws them; wider ones end flat.
inline QPen SolidPen(const QColor& color, int width)
{
    return QPen(color, std::max(1, width), Qt::SolidLine, width <= 1 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
}

} // namespace Orvane::Forms::ControlPaintDetail
