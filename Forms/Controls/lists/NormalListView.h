#pragma once

#include "Forms/Controls/lists/PlatformListView.h"

namespace Orvane::Forms::Controls {

// The platform list view that scales its tile size and column widths with
// its form.
class NormalListView : public PlatformListView {
    Q_OBJECT
public:
    explicit NormalListView(QWidget* parent = nullptr);

    // Scales the control (all bounds scaled): its size, then the tile size
    // and every column width, each rounded to nearest (halves to even).
    void ScaleControl(double factorX, double factorY);
};

} // namespace Orvane::Forms::Controls
