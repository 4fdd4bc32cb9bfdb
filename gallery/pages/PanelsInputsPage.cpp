// Panels, continued: the height, floor-height and radius inputs on the
// sample building's floor table, and keyed check boxes in columns.
#include "Gallery.h"

#include "Forms/Controls/panels/CheckBoxes.h"
#include "Forms/Controls/panels/FloorHeightComboBox.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/RadiusTextBox.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/FloorHeightSetting.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;

// Builds the whole column in its constructor and keeps no widget as a member: the page's layout
// makes each one a child of the page, so Qt deletes them together with it. The floor-height box is
// the one input wired to another widget, the label beneath it.
class PanelsInputsPage final : public QWidget {
public:
    PanelsInputsPage()
    {
        // The host's font at the host's scale, as the controls expect.
        DpiHelper::SetupDefaultFont(this);
        auto* inputs = new QVBoxLayout(this);
        inputs->addWidget(new QLabel(QStringLiteral("<b>Height, floor-height and radius inputs</b>")));
        auto* height = new HeightComboBox;
        height->SetUseConnectHeight(true);
        height->SetHistories({ 2400, 2700, 3000 });
        height->SetRouteHeight(2700);
        // The resize comes before the minimum because the minimum is copied from the current size.
        // In the other order the layout could squeeze the box below the scaled 220 by 22.
        height->resize(DpiHelper::ToDevice(QSize(220, 22)));
        height->setMinimumSize(height->size());
        auto* floors = new FloorHeightComboBox;
        floors->SetFloorHeightSetting(Orvane::SampleHost::FloorHeights());
        floors->SetHeightHistory({ 0, 600, 1200 });
        floors->SetBaseHeight(5100);
        floors->setMinimumSize(floors->size());
        auto* floorStatus = new QLabel;
        // The lambda copies the two pointers, so it stays valid after the constructor's locals are
        // gone.
        auto showBase = [floors, floorStatus] {
            floorStatus->setText(QStringLiteral("Base height %1 mm").arg(floors->BaseHeight()));
        };
        QObject::connect(floors, &FloorHeightComboBox::SelectedChanged, floorStatus, showBase);
        // SetBaseHeight(5100) ran before the connection was made, so the label needs this first
        // call to show a height at the start.
        showBase();
        auto* radius = new RadiusTextBox;
        radius->SetHeaderLabel(QStringLiteral(" R"));
        radius->SetLabelWidth(80);
        radius->resize(DpiHelper::ToDevice(QSize(180, 22)));
        radius->setMinimumSize(radius->size());
        radius->SetRadius(25);
        inputs->addWidget(height);
        inputs->addWidget(floors);
        inputs->addWidget(floorStatus);
        inputs->addWidget(radius);

        inputs->addWidget(new QLabel(QStringLiteral("<b>Check boxes in columns</b>")));
        auto* checks = new CheckBoxes;
        checks->setMinimumSize(DpiHelper::ToDevice(QSize(240, 70)));
        checks->SetBlankSizeOfColumn(DpiHelper::ToDevice(6));
        const char* kinds[] = { "給水", "給湯", "排水", "通気", "消火", "ガス", "空調" };
        int k = 0;
        for (const char* kind : kinds) {
            // The keys run from kind0 to kind6 and come from the counter, not the caption, so
            // reordering the array changes which key a caption gets. The last argument is true for
            // k = 0, 3 and 6, that is 給水, 通気 and 空調.
            checks->AddCheckBox(QStringLiteral("kind%1").arg(k), QString::fromUtf8(kind), k % 3 == 0);
            ++k;
        }
        inputs->addWidget(checks);
        inputs->addStretch();
    }
};

} // namespace

ORVANE_GALLERY_PAGE(91, "Panels: inputs", [] { return new PanelsInputsPage; });
