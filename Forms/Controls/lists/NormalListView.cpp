/*
 * Applies a form's scale factors to a list view's present size, tile and columns, so repeated
 * calls multiply together.
 */
#include "Forms/Controls/lists/NormalListView.h"

#include "platform/Geometry.h"

namespace Orvane::Forms::Controls {

using Orvane::Platform::RoundHalfEvenToInt;

NormalListView::NormalListView(QWidget* parent) : PlatformListView(parent)
{
}

void NormalListView::ScaleControl(double factorX, double factorY)
{
    resize(RoundHalfEvenToInt(width() * factorX), RoundHalfEvenToInt(height() * factorY));
    const QSize tile = TileSize();
    SetTileSize(QSize(RoundHalfEvenToInt(tile.width() * factorX), RoundHalfEvenToInt(tile.height() * factorY)));
    // Column widths follow factorX alone: 75 at 1.5 is 112.5, which becomes the even 112.
    for (int c = 0; c < Columns().Count(); ++c)
        SetColumnWidth(c, RoundHalfEvenToInt(ColumnWidth(c) * factorX));
}

} // namespace Orvane::Forms::Controls
