// The attribute pickers with the sample host's tables, each opening its
// list or palette; both palettes as they look open; a picker rendered at a
// device pixel ratio of 2.
#include "Gallery.h"
#include "host/DpiHelper.h"

#include "Forms/Controls/palettes/DropDownFormColorPalette.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/CGColorComboBox.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "Forms/Controls/valuebox/EndOfUseComboBox.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/HatchStyleComboBox.h"
#include "Forms/Controls/valuebox/ImageComboBox.h"
#include "Forms/Controls/valuebox/JointMarkComboBox.h"
#include "Forms/Controls/valuebox/OmitMarkComboBox.h"
#include "Forms/Controls/valuebox/PatternComboBox.h"
#include "Forms/Controls/valuebox/RGBColorComboBox.h"
#include "Forms/Controls/valuebox/WidthComboBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Gallery::Snapshot;

// The caption appears as a tooltip, not as text beside the image. The label copies the pixmap
// handle, so the caller's pixmap may go out of scope.
QLabel* Picture(const QPixmap& image, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(image);
    label->setToolTip(caption);
    return label;
}

// Shows pickers in a form on the left and still pictures of two palettes and a picker on the
// right. Each picker is first set up and then connected, and the connected ones report through
// Show to one shared status label. The pictures come from short-lived widgets that are rendered
// once and destroyed, so nothing in the right column reacts to input.
class PickersPage final : public QWidget {
public:
    PickersPage()
    {
        // The host\'s font at the host\'s scale, as the controls expect.
        Orvane::Application::DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Every attribute picker with the sample host's tables. Click a box, or focus it and press F4 or Alt+Down, "
            "to open its list or palette; the arrow keys and the wheel step through the entries, Enter chooses, "
            "Escape closes. The last change shows below."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        auto* columns = new QHBoxLayout;
        outer->addLayout(columns);
        auto* form = new QFormLayout;
        columns->addLayout(form);
        // Created ahead of the pickers because their handlers write to it through Show. It has no
        // parent until it is added as the last row of the form.
        status = new QLabel(QStringLiteral("-"));

        auto* color = new ColorComboBox;
        // The picker is given the address of the host's table, not a temporary, so the table must
        // outlive the page. The width, pattern and hatch pickers below get theirs the same way.
        color->SetColors(&SampleHost::Colors());
        color->SetByPaper(true);
        color->SetLayerColorNo(5);
        color->SetColorNo(128);
        // Connected after the starting values are set, as for the pickers below. Setting up
        // therefore leaves the status at "-" until something changes later.
        QObject::connect(color, &ColorComboBox::SelectedColorChanged, this,
            [this, color] { Show(QStringLiteral("Indexed colour %1").arg(color->ColorNo())); });
        form->addRow(QStringLiteral("Indexed colour"), color);

        auto* rgb = new RGBColorComboBox;
        // The RGB palette pictured on the right is given the same key, so the two refer to the
        // same list of recent colours.
        rgb->SetRecentKey(QStringLiteral("Gallery"));
        rgb->SetSelectedColor(0xFF4169E1u);
        // The value is shown as eight hexadecimal digits padded with zeros: 0xFF4169E1 reads
        // "ff4169e1" and 0 reads "00000000". Without the padding, a colour with a low alpha would
        // come out shorter.
        QObject::connect(rgb, &RGBColorComboBox::SelectedColorChanged, this,
            [this, rgb] { Show(QStringLiteral("RGB colour %1").arg(rgb->SelectedColor(), 8, 16, QLatin1Char('0'))); });
        form->addRow(QStringLiteral("RGB colour"), rgb);

        auto* cg = new CGColorComboBox;
        cg->SetLayerCGColor(0xFF228B22u);
        cg->SetCGColor(0);
        QObject::connect(cg, &CGColorComboBox::SelectedCGColorChanged, this,
            [this, cg] { Show(QStringLiteral("CG colour %1").arg(cg->CGColor(), 8, 16, QLatin1Char('0'))); });
        form->addRow(QStringLiteral("CG colour"), cg);

        auto* width = new WidthComboBox;
        width->SetByBarb(true);
        width->SetWidths(&SampleHost::Widths());
        width->SetWidthNo(4);
        // The signal belongs to the base class ValueBox and tells of a new index. The handler asks
        // the picker for its width number instead, which need not equal the index.
        QObject::connect(width, &ValueBox::SelectedIndexChanged, this,
            [this, width] { Show(QStringLiteral("Width %1").arg(width->WidthNo())); });
        form->addRow(QStringLiteral("Line width"), width);

        auto* pattern = new PatternComboBox;
        pattern->SetPatterns(&SampleHost::Patterns());
        pattern->SetLayerPatternNo(2);
        pattern->SetPatternNo(4);
        QObject::connect(pattern, &ValueBox::SelectedIndexChanged, this,
            [this, pattern] { Show(QStringLiteral("Pattern %1").arg(pattern->PatternNo())); });
        form->addRow(QStringLiteral("Line pattern"), pattern);

        auto* hatch = new HatchStyleComboBox;
        hatch->SetHatchStyles(&SampleHost::HatchStyles());
        hatch->SetHatchStyleIndex(3);
        form->addRow(QStringLiteral("Hatch"), hatch);

        auto* font = new FontComboBox;
        font->SetFamilyName(QStringLiteral("DejaVu Sans"));
        form->addRow(QStringLiteral("Font"), font);

        auto* edge = new EdgeMarkComboBox;
        edge->SetSelectedEdgeMarkName(QStringLiteral("FillTriangle"));
        form->addRow(QStringLiteral("Edge mark"), edge);
        auto* labelled = new EdgeMarkComboBox;
        labelled->SetMarkVisible(true);
        labelled->SetReverse(true);
        labelled->SetSelectedEdgeMarkName(QStringLiteral("Arrow"));
        form->addRow(QStringLiteral("Edge mark, labelled"), labelled);
        auto* omit = new OmitMarkComboBox;
        omit->SetSelectedOmitMarkName(QStringLiteral("Wave"));
        form->addRow(QStringLiteral("Omission mark"), omit);
        auto* end = new EndOfUseComboBox;
        end->SetTitle(QStringLiteral("End"));
        end->SetSelectedEndOfUseTypeName(QStringLiteral("CircleReverse"));
        form->addRow(QStringLiteral("End of use"), end);

        auto* joint = new JointMarkComboBox;
        // The names listed here are the keys that AddItem refers to in its second argument, so an
        // item's key has to match one of them for its picture to be found.
        joint->SetImageList(Application::OtherImages().CreateImageList(16, 16, { "Folder", "File" }));
        joint->AddItem(QStringLiteral("Duct 1"), QStringLiteral("Folder"));
        joint->AddItem(QStringLiteral("Duct 2"), QStringLiteral("File"));
        joint->AddItem(QStringLiteral("Duct 4"), QString());
        joint->SetSelectedIndex(0);
        joint->resize(Orvane::Application::DpiHelper::ToDevice(QSize(240, 20)));
        joint->setMinimumWidth(240);
        form->addRow(QStringLiteral("Joint mark"), joint);

        auto* image = new ImageComboBox;
        image->SetImageList(Application::SmallImages().CreateImageList(16, 16, { "Folder", "File", "Copy" }));
        image->AddItem(QStringLiteral("Folder"), QStringLiteral("Folder"));
        image->AddItem(QStringLiteral("File"), QStringLiteral("File"));
        image->AddItem(QStringLiteral("Copy"), QStringLiteral("Copy"));
        image->SetSelectedIndex(1);
        form->addRow(QStringLiteral("Image"), image);
        // Fixes the sizes before the status row is added, so the status label stays free to grow
        // with its text. The checks pass over a row without a field, or with a layout in place of
        // a widget. expandedTo takes the larger value in each direction: a picker of 120 by 24
        // becomes 150 by 24, and one 240 wide keeps its width.
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole); field && field->widget())
                field->widget()->setFixedSize(field->widget()->size().expandedTo(QSize(150, 20)));
        form->addRow(QStringLiteral("Last change"), status);

        // Both palettes as they look open.
        auto* open = new QVBoxLayout;
        columns->addLayout(open);
        open->addWidget(new QLabel(QStringLiteral("RGB colour palette, open:")));
        {
            // The palette lives on the stack and is destroyed at the closing brace; what remains
            // is the picture made from it. The settings must all come before Snapshot, because a
            // later change would not reach the picture.
            DropDownFormRGBColorPalette palette;
            palette.SetRecentKey(QStringLiteral("Gallery"));
            palette.SetSelectedColor(0xFF4169E1u);
            palette.SetZeroColorText(QStringLiteral("Layer color"));
            palette.SetZeroColor(0xFF228B22u);
            open->addWidget(Picture(Snapshot(palette), QStringLiteral("RGB colour palette"), this));
        }
        open->addWidget(new QLabel(QStringLiteral("Indexed colour palette, open:")));
        {
            // Works like the block above, with a temporary palette photographed once. The host's
            // colour table is set before the selected number 128 that refers to it.
            DropDownFormColorPalette palette;
            palette.SetColors(&SampleHost::Colors());
            palette.SetByLayer(true);
            palette.SetLayerColor(5);
            palette.SetByPaper(true);
            palette.SetPaperColor(Qt::white);
            palette.SetSelectedColor(128);
            open->addWidget(Picture(Snapshot(palette), QStringLiteral("Indexed colour palette"), this));
        }
        // A picker at a device pixel ratio of 2, shown pixel for pixel.
        open->addWidget(new QLabel(QStringLiteral("The indexed colour picker at a pixel ratio of 2:")));
        {
            ColorComboBox sharp;
            sharp.SetColors(&SampleHost::Colors());
            sharp.SetColorNo(30);
            // Twice the pixels with a ratio of 2 give a pixmap whose logical size equals the
            // picker's, so render fills it exactly and draws in double detail. A picker of 150 by
            // 20 would need 300 by 40 pixels.
            QPixmap pixmap(sharp.size() * 2);
            pixmap.setDevicePixelRatio(2.0);
            // A new pixmap has undefined contents, so it is filled before the picker is drawn over
            // it.
            pixmap.fill(Qt::white);
            sharp.render(&pixmap);
            // Back to a ratio of 1 after rendering, so that the label takes each stored pixel as
            // one logical pixel. Left at 2, the picture would be laid out at the picker's normal
            // size and the extra detail would not be seen enlarged.
            pixmap.setDevicePixelRatio(1.0);
            open->addWidget(Picture(pixmap, QStringLiteral("Scale 2"), this));
        }
        open->addStretch();
        outer->addStretch();
    }

private:
    void Show(const QString& text) { status->setText(text); }
    // Assigned in the constructor before any handler that uses it is connected; Show does not test
    // it for null.
    QLabel* status = nullptr;
};

} // namespace

ORVANE_GALLERY_PAGE(47, "Pickers and palettes", [] { return new PickersPage; });
