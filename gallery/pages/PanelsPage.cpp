// Panels and composite inputs: pagination bars in both directions, nested
// split containers (drag the splitters, or focus one and use the arrow
// keys), the custom combo box, a radio group box, a wire and the
// parts-search panel.
#include "Gallery.h"

#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/panels/CustomComboBox.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/PartsSearchTargetWithRadioButton.h"
#include "Forms/Controls/panels/RadioGroupBox.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/panels/Wire.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "OrvaneSampleHost.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;

// The text is put into rich-text markup as it stands, so a caption must already be valid markup.
// The label has no parent until the caller adds it to a layout.
QLabel* Heading(const QString& text)
{
    return new QLabel(QStringLiteral("<b>%1</b>").arg(text));
}

// A panel's content: a caption in the middle of it.
void Caption(QWidget* panel, const QString& text)
{
    // Installs a layout on the panel itself, so it fits a panel that has none yet. Word wrap lets
    // a long caption follow a narrow panel when its splitter is dragged.
    auto* layout = new QVBoxLayout(panel);
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

// Builds a grid of four headed samples in the constructor: pagination and split containers in rows
// 0 and 1, composites and the search panel with its wire in rows 2 and 3. The interactive parts
// talk to each other through lambdas that capture widget pointers by value, so the page needs no
// members. Parents set through layouts or constructors take care of deletion.
class PanelsPage final : public QWidget {
public:
    PanelsPage()
    {
        // The host\'s font at the host\'s scale, as the controls expect.
        Orvane::Application::DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(
            QStringLiteral("Page through with the numbered buttons and the arrows; drag the splitters or focus "
                           "one (click it) and use the arrow keys - the nested containers share their borders. "
                           "The custom box steps with the wheel and the arrow keys."));
        intro->setWordWrap(true);
        outer->addWidget(intro);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(DpiHelper::ToDevice(16));
        // The stretch of 1 hands spare height to the grid, so the introduction stays as tall as
        // its wrapped text.
        outer->addLayout(grid, 1);

        // --- Pagination ---
        grid->addWidget(Heading(QStringLiteral("Pagination buttons bar")), 0, 0);
        auto* pages = new QVBoxLayout;
        auto* horizontal = new PaginationButtonsBar;
        // The buttons have to exist before one of them can be scrolled to, hence the count first.
        // Index 6 counts from zero, which makes it page 7.
        horizontal->SetButtonCount(12);
        horizontal->ScrollSelectButtonVisible(6);
        auto* status = new QLabel;
        // The handler acts on events with Selected set and skips the others, so a button losing
        // its selection would not overwrite the text. Index counts from zero: index 0 reads "Page
        // 1 of 12".
        QObject::connect(
            horizontal, &PaginationButtonsBar::SelectChanged, status, [status](const SelectNumberButtonEventArgs& e) {
                if (e.Selected)
                    status->setText(QStringLiteral("Page %1 of 12").arg(e.Index + 1));
            });
        // The selection above was made before the connection, so the starting text is written by
        // hand. It must be kept in step with index 6 and the count of 12.
        status->setText(QStringLiteral("Page 7 of 12"));
        auto* vertical = new PaginationButtonsBar;
        vertical->SetVertical(true);
        vertical->SetButtonCount(4);
        vertical->SetSelectedButtonIndex(0);
        auto* transparent = new PaginationButtonsBar;
        transparent->SetTransparent(true);
        // The limit on visible buttons is set before the count, so 30 pages are offered through a
        // bar of at most 3 buttons at a time.
        transparent->SetMaxVisibleButtonCount(3);
        transparent->SetButtonCount(30);
        transparent->SetRaiseSelectEventOnSelectClick(true);
        pages->addWidget(horizontal);
        pages->addWidget(status);
        pages->addWidget(transparent);
        auto* row = new QHBoxLayout;
        row->addWidget(vertical);
        // The stretch takes the rest of the row and keeps the vertical bar at its left edge.
        row->addStretch();
        pages->addLayout(row);
        pages->addStretch();
        grid->addLayout(pages, 1, 0);

        // --- Split containers ---
        grid->addWidget(Heading(QStringLiteral("Nested split containers")), 0, 1);
        auto* host = new QWidget;
        // This widget gets no layout; the container inside it docks to its size instead. The size
        // and the splitter distances below are plain 96 DPI numbers that the Scale call further
        // down converts. Wrapping them in ToDevice as well would scale them twice.
        host->resize(360, 220);
        auto* split = new SplitContainer(host);
        split->SetBorderStyle(SplitContainer::BorderStyle::Fixed3D);
        split->SetDock(SplitContainer::DockStyle::Fill);
        split->SetSplitterDistance(110);
        split->SetFixedPanel(SplitContainer::FixedPanel::Panel1);
        Caption(split->Panel1(), QStringLiteral("Panel 1 (fixed width)"));
        // Each further container is created in the second panel of the one before it, which gives
        // three levels: split, nested, inner. The first panel of each level holds a caption.
        auto* nested = new SplitContainer(split->Panel2());
        nested->SetOrientation(SplitContainer::Orientation::Horizontal);
        nested->SetBorderStyle(SplitContainer::BorderStyle::Fixed3D);
        nested->SetDock(SplitContainer::DockStyle::Fill);
        nested->SetSplitterDistance(80);
        Caption(nested->Panel1(), QStringLiteral("Upper (keeps its share)"));
        auto* inner = new SplitContainer(nested->Panel2());
        inner->SetBorderStyle(SplitContainer::BorderStyle::Fixed3D);
        inner->SetDock(SplitContainer::DockStyle::Fill);
        inner->SetSplitterDistance(120);
        inner->SetFixedPanel(SplitContainer::FixedPanel::Panel2);
        Caption(inner->Panel1(), QStringLiteral("Lower left"));
        Caption(inner->Panel2(), QStringLiteral("Lower right (fixed)"));
        // Designed at 96 DPI: the host scale is applied as a form's would be.
        if (DpiHelper::Scale() != 1.0) {
            // Comes after the nesting is complete and is called on the outermost container alone.
            // The host has no layout to follow the new size, so it copies it in the next line. At
            // a scale of 1.5 the designed 360 by 220 corresponds to 540 by 330.
            split->Scale(QSizeF(DpiHelper::Scale(), DpiHelper::Scale()));
            host->resize(split->size());
        }
        // Without a layout the host has no size hint of its own to offer the grid, so the minimum
        // is what keeps its cell large enough. It must be read after the scaling above.
        host->setMinimumSize(host->size());
        grid->addWidget(host, 1, 1);

        // --- Composites ---
        grid->addWidget(Heading(QStringLiteral("Custom combo box, radio group box")), 2, 0);
        auto* composites = new QVBoxLayout;
        auto* custom = new CustomComboBox;
        custom->setFixedSize(DpiHelper::ToDevice(QSize(160, 22)));
        // The current colour index lives in a dynamic property of the control itself. The drawing
        // handler and the step lambda both read it there, so it needs no member and lasts as long
        // as the box.
        custom->setProperty("colorIndex", 1);
        QObject::connect(custom, &CustomComboBox::DrawItem, custom, [custom](Orvane::Platform::DrawItemEventArgs& e) {
            const auto& colors = Orvane::SampleHost::Colors();
            const int index = custom->property("colorIndex").toInt();
            e.DrawBackground();
            QPainter& p = e.Graphics();
            // The swatch is a square, inset by 2 pixels and sized from the row height, so it
            // follows the scale. With bounds 22 high it is 18 wide and ends at 20, and the text
            // starts at 18 + 6 = 24.
            const QRect swatch(
                e.Bounds().x() + 2, e.Bounds().y() + 2, e.Bounds().height() - 4, e.Bounds().height() - 4);
            p.fillRect(swatch, colors.Item(index).Color);
            p.setPen(e.ForeColor());
            p.drawText(e.Bounds().adjusted(swatch.width() + 6, 0, 0, 0), Qt::AlignVCenter, colors.Item(index).Name);
        });
        auto step = [custom](int delta) {
            // Clamping makes the box stop at the ends instead of wrapping round: a step of +1 from
            // 9 stays at 9, and -1 from 1 stays at 1.
            const int next = std::clamp(custom->property("colorIndex").toInt() + delta, 1, 9);
            custom->setProperty("colorIndex", next);
            // Changing a dynamic property does not repaint a widget, so the repaint has to be
            // asked for.
            custom->update();
        };
        // The step lambda is captured by copy, since the local one ends with the constructor.
        QObject::connect(custom, &CustomComboBox::NextItem, custom, [step] { step(+1); });
        QObject::connect(custom, &CustomComboBox::PrevItem, custom, [step] { step(-1); });
        composites->addWidget(custom);
        auto* group = new RadioGroupBox;
        group->setTitle(QStringLiteral("Pipe end"));
        group->setFixedSize(DpiHelper::ToDevice(QSize(150, 96)));
        auto* groupLayout = new QVBoxLayout(group);
        // Adding the buttons to the group's layout also makes them children of the group box.
        for (const char* text : { "Flange", "Socket", "Welded" })
            groupLayout->addWidget(new RadioButton(QString::fromUtf8(text)));
        auto* groupStatus = new QLabel;
        QObject::connect(group, &RadioGroupBox::SelectedChanged, groupStatus, [group, groupStatus] {
            groupStatus->setText(QStringLiteral("SelectedIndex %1").arg(group->SelectedIndex()));
        });
        // Selecting after the connection lets a change signalled here reach the status label,
        // which starts out empty.
        group->SetSelectedIndex(0);
        composites->addWidget(group);
        composites->addWidget(groupStatus);
        composites->addStretch();
        grid->addLayout(composites, 3, 0);

        grid->addWidget(Heading(QStringLiteral("Parts-search targets, wire")), 2, 1);
        auto* search = new PartsSearchTarget::PartsSearchTargetWithRadioButton;
        search->setFixedSize(DpiHelper::ToDevice(QSize(300, 240)));
        ThreeStateCheckTreeView* tree = search->TreeView();
        // Each string is a path from the root to a leaf, split at the bar given as separator.
        // Paths with the same beginning share their parents: 仕切弁 and 逆止弁 both sit under 配管 and
        // バルブ.
        tree->SetNodes(QStringList({ "配管|バルブ|仕切弁", "配管|バルブ|逆止弁", "配管|継手|エルボ",
                           "ダクト|制気口|アネモ", "電気|照明|ダウンライト" }),
            QStringLiteral("|"));
        // The order matters: first a cleared check box for each node, then the one checked leaf,
        // then the parents worked out from their children. Clearing later would undo the check,
        // and updating the parents earlier would miss it.
        for (const TreeNode& n : ThreeStateCheckTreeView::GetAllNodes(tree->Nodes()))
            tree->SetCheckBox(n, false);
        tree->SetCheckBox(tree->GetNode(QStringLiteral("配管|バルブ|逆止弁"), QStringLiteral("|")), true);
        tree->UpdateCheckBoxByChildNode();
        tree->ExpandAll();
        auto* searchRow = new QHBoxLayout;
        searchRow->addWidget(search);
        auto* wire = new Wire;
        wire->setFixedSize(DpiHelper::ToDevice(QSize(120, 240)));
        // The points are in the wire's own coordinates and scaled like its size of 120 by 240.
        // With x between 5 and 115 and y between 20 and 220, the bends stay 5 pixels inside the
        // sides, leaving room for the line's thickness.
        wire->SetConnectLine(QList<QPoint> { DpiHelper::ToDevice(QPoint(5, 20)), DpiHelper::ToDevice(QPoint(115, 90)),
            DpiHelper::ToDevice(QPoint(115, 130)), DpiHelper::ToDevice(QPoint(5, 220)) });
        searchRow->addWidget(wire);
        searchRow->addStretch();
        grid->addLayout(searchRow, 3, 1);
        // Spare height goes to the row of the composites and the search panel, so the headings
        // keep close to their samples.
        grid->setRowStretch(3, 1);
    }
};

} // namespace

ORVANE_GALLERY_PAGE(90, "Panels", [] { return new PanelsPage; });
