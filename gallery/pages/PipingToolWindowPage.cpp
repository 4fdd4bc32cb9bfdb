// A host's piping tool window made of the library's controls only: a toolbar
// strip of command buttons and a split button, the attribute pickers, the
// layer tree, the parts list paged by the pagination bar, and "Export report"
// filling the piping material list from the parts on the list.
#include "Gallery.h"

#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/CommandSplitButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/TitleLabel.h"
#include "Forms/Controls/grid/PartsData.h"
#include "Forms/Controls/grid/PartsListView.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "Forms/Controls/textformat/TextFormatSettingButton.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/HatchStyleComboBox.h"
#include "Forms/Controls/valuebox/PatternComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/WidthComboBox.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Layers.h"
#include "host/Services.h"

#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;

// Sets both the number of page buttons and the slice that showPage loads, so the bar and the list
// stay in step.
constexpr int kPartsPerPage = 12;
// The number of parts asked of the sample catalogue, from which the page buttons are counted. The
// list and the report go by the size of parts_.
constexpr int kPartCount = 36;
constexpr int kRowsPerReportPage = 20; // the template's item rows

// Searches the part's name and value pairs from the start and returns the first match. A missing
// name gives an empty string, so the report gets a blank text instead of an error.
QString partProperty(const Orvane::SampleHost::CataloguePart& part, const QString& name)
{
    for (const auto& [key, value] : part.Properties)
        if (key == name)
            return value;
    return {};
}

// Ties a toolbar, a layer tree, attribute pickers and a paged parts list to one status line. The
// constructor loads the parts, builds the toolbar and both panels, then makes the status line and
// shows the first page; several handlers depend on that order. Paging changes the list on screen
// alone, while an export walks through all of parts_ and reads the pickers' values at that moment.
class PipingToolWindowPage final : public QWidget {
public:
    PipingToolWindowPage()
    {
        // Loaded first because showPage at the end of the constructor reads from it.
        parts_ = Orvane::SampleHost::PartsCatalogue(kPartCount);
        auto* outer = new QVBoxLayout(this);
        outer->setSpacing(DpiHelper::ToDevice(4));
        // Building the toolbar already calls refresh, at a time when status_ is still null. The
        // null test in refresh is there for this call.
        outer->addWidget(makeToolbar());

        auto* split = new SplitContainer(this);
        split->setObjectName(QStringLiteral("toolWindowSplit"));
        split->SetOrientation(SplitContainer::Orientation::Vertical);
        split->SetBorderStyle(SplitContainer::BorderStyle::FixedSingle);
        split->resize(DpiHelper::ToDevice(QSize(960, 560))); // the distance is kept within the width
        split->SetSplitterDistance(DpiHelper::ToDevice(340));
        split->SetFixedPanel(SplitContainer::FixedPanel::Panel1);
        fillLeftPanel(split->Panel1());
        fillRightPanel(split->Panel2());
        outer->addWidget(split, 1);

        // The status line must exist before showPage, since selecting a part there can run the
        // handler that writes to it without a null test. The panels above can do without it
        // because they set their starting selections before connecting.
        status_ = new Label(QStringLiteral("Ready."), this);
        outer->addWidget(status_);
        showPage(0);
    }

    QSize sizeHint() const override { return DpiHelper::ToDevice(QSize(980, 640)); }

    // Fills the piping material list from the parts on the list, with the
    // attributes chosen above, and saves it; false with the status saying why.
    bool ExportReport(const QString& file)
    {
        auto report = ExcelReportCtrl::OpenFile(
            Orvane::SampleHost::TemplatesFolder() + QStringLiteral("PipingMaterialList.xlsx"), ExcelReportFormat::Xlsx);
        // A template that cannot be opened gives a null result, and the function leaves before
        // touching any picker or the file.
        if (!report) {
            status_->setText(QStringLiteral("The piping material list template could not be opened."));
            return false;
        }
        ExcelReportCtrl& r = *report;
        r.SelectSheet(QStringLiteral("MaterialList"));
        // Division rounded up: 36 parts give (36 + 19) / 20 = 2 pages, and 40 also give 2. With no
        // parts the result is 0, the loop is skipped and the template is saved without entries.
        const int pages = (static_cast<int>(parts_.size()) + kRowsPerReportPage - 1) / kRowsPerReportPage;
        for (int page = 0; page < pages; ++page) {
            // The sheet just selected serves as the first page, so moving on starts with the
            // second.
            if (page > 0)
                r.NextPage();
            // The heading fields are written again for each page, because NextPage moves the named
            // cells on to a new one.
            r.SetString(QStringLiteral("project"), QStringLiteral("Orvane Plant - ") + layerTree_->SelectedNodeName());
            r.SetString(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
            r.SetValue(QStringLiteral("page"), page + 1);
            for (int i = 0; i < kRowsPerReportPage; ++i) {
                // Turns the row on this page into an index into parts_: row 0 of the second page
                // is 1 * 20 + 0 = 20. With 36 parts the loop stops there at row 16, and the last
                // four rows are left as the template has them.
                const int n = page * kRowsPerReportPage + i;
                if (n >= parts_.size())
                    break;
                const auto& part = parts_[n];
                // Each name stands for a cell in the first item row, and the offsets 0, i lead
                // from it to row i of the same column. The printed number counts from 1 across all
                // pages, so the second page starts with 21.
                r.SetValue(QStringLiteral("no"), 0, i, n + 1);
                r.SetString(QStringLiteral("item"), 0, i, partProperty(part, QStringLiteral("品名")));
                r.SetString(QStringLiteral("size"), 0, i, partProperty(part, QStringLiteral("呼び径")));
                r.SetString(QStringLiteral("material"), 0, i, partProperty(part, QStringLiteral("材質")));
                r.SetValue(QStringLiteral("qty"), 0, i, quantity(n));
                r.SetString(QStringLiteral("unit"), 0, i, QStringLiteral("pcs"));
            }
            // Stands outside the row loop, so a short last page gets its remarks too. The values
            // are read from the controls now, not kept from an earlier change.
            r.SetString(QStringLiteral("remarks"),
                QStringLiteral("Colour %1, width %2, pattern %3, hatch %4, height %5 mm, labels %6 %7 mm")
                    .arg(color_->ColorNo())
                    .arg(width_->WidthNo())
                    .arg(pattern_->PatternNo())
                    .arg(hatch_->HatchStyleIndex())
                    .arg(height_->RouteHeightText())
                    .arg(textFormat_->TextFormat().FamilyName)
                    .arg(textFormat_->TextFormat().TextSize));
        }
        // The sheet is finished before the workbook is written; Save comes after the last cell has
        // been set.
        r.CloseSheet();
        const bool saved = r.Save(file);
        // The error text is fetched right after Save, while the report that holds it is still
        // open. The same result goes back to the caller, so the status line and the return value
        // agree.
        status_->setText(saved ? QStringLiteral("Exported %1 parts to %2").arg(parts_.size()).arg(file)
                               : QStringLiteral("Not exported: %1").arg(r.GetLastErrorMessage().trimmed()));
        return saved;
    }

private:
    // Sample quantities that repeat 1, 2, 3, 4: index 3 gives 4 and index 4 gives 1 again. They
    // depend on the index alone, so repeated exports agree.
    static int quantity(int n) { return n % 4 + 1; }

    // The fixed height keeps a heading from taking spare room in a column, which then goes to the
    // stretched tree or list.
    static TitleLabel* heading(const QString& text, QWidget* parent)
    {
        auto* label = new TitleLabel(parent);
        label->setText(text);
        label->setFixedHeight(DpiHelper::ToDevice(20));
        return label;
    }

    // Besides building the strip, this fills commandButtons_ and commandSplits_, the lists that
    // refresh goes through. A command button left out of them would not have its state updated.
    QWidget* makeToolbar()
    {
        auto* strip = new QFrame(this);
        strip->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(
            DpiHelper::ToDevice(4), DpiHelper::ToDevice(2), DpiHelper::ToDevice(4), DpiHelper::ToDevice(2));
        row->setSpacing(DpiHelper::ToDevice(2));

        auto* draw = new CommandSplitButton(strip);
        draw->SetCommand(QStringLiteral("Draw.Pipe"));
        draw->SetShowImage(true);
        draw->SetChangeCommand(true);
        for (const char* command : { "Draw.Pipe", "Draw.Valve", "Draw.Fitting" })
            draw->Add(QLatin1String(command));
        draw->setFixedSize(DpiHelper::ToDevice(QSize(96, 24)));
        // The list holds plain pointers for refresh and does not own the button; the strip is its
        // parent and deletes it.
        commandSplits_ << draw;
        row->addWidget(draw);
        for (const char* command : { "Edit.Copy", "Edit.Paste", "View.Grid", "View.Snap" }) {
            auto* button = new CommandButton(strip);
            button->SetCommand(QLatin1String(command));
            button->SetShowImage(true);
            // The width follows the first letter of the command: the View commands get 64 and the
            // Edit commands 72. A new command starting with V would also get the narrower width.
            button->setFixedSize(DpiHelper::ToDevice(QSize(command[0] == 'V' ? 64 : 72, 24)));
            commandButtons_ << button;
            row->addWidget(button);
        }
        row->addStretch(1);

        // A dialog-style button: in the tab order and pressed with Space or Enter.
        auto* exportButton = new FlatButton(strip);
        exportButton->setObjectName(QStringLiteral("exportReport"));
        exportButton->SetButtonText(QStringLiteral("Export report"));
        exportButton->SetFlatStyle(false);
        exportButton->SetShowImage(false);
        exportButton->SetTextHorizontalAlignment(FlatButton::TextAlignment::Center);
        // StrongFocus is what brings the button into the tab order and lets a click focus it.
        exportButton->setFocusPolicy(Qt::StrongFocus);
        exportButton->setFixedSize(DpiHelper::ToDevice(QSize(110, 24)));
        QObject::connect(exportButton, &FlatButton::ButtonClick, this, [this] { onExport(); });
        row->addWidget(exportButton);

        // Toggles and runs show in the buttons as the host reports them.
        QObject::connect(draw, &CommandSplitButton::ButtonClick, this, [this] { refresh(); });
        // One click refreshes all the command buttons, not just the one pressed, because a command
        // may change the state of others. std::as_const keeps the loop from detaching the shared
        // list.
        for (CommandButton* button : std::as_const(commandButtons_))
            QObject::connect(button, &FlatButton::ButtonClick, this, [this] { refresh(); });
        // Sets the buttons to the host's present state before the strip is first shown.
        refresh();
        return strip;
    }

    // Stacks the tree and the inputs from top to bottom and stores them as members, because
    // ExportReport reads its values from them. It must therefore run before any export can be
    // started.
    void fillLeftPanel(QWidget* panel)
    {
        auto* column = new QVBoxLayout(panel);
        column->addWidget(heading(QStringLiteral("Layers"), panel));
        layerTree_ = new LayerTreeView(panel);
        QList<LayerTreeView::Item> items;
        // Copies the host's layers into the tree's own item type; the last member of each item is
        // left empty.
        for (const Orvane::Tools::LayerInfo& layer : Orvane::SampleHost::Layers())
            items.append({ layer.Name, layer.Color, layer.Order, {} });
        layerTree_->SetNodes(items, QStringLiteral("Sample drawing"), false);
        layerTree_->ExpandAll();
        // The name is a full path with a backslash before each level, so it must match a layer of
        // the sample host. It is selected before the connection below, whose handler uses status_
        // while that is still null at this point.
        layerTree_->SetSelectedNodeName(QStringLiteral("\\Piping\\Hot water"));
        QObject::connect(layerTree_, &PlatformTreeView::AfterSelect, this,
            [this] { status_->setText(QStringLiteral("Layer %1").arg(layerTree_->SelectedNodeName())); });
        // The tree is the one entry with a stretch, so it takes the column's spare height and the
        // inputs stay at the bottom.
        column->addWidget(layerTree_, 1);

        column->addWidget(heading(QStringLiteral("Attributes"), panel));
        color_ = new ColorComboBox(panel);
        color_->SetTitle(QStringLiteral("Colour"));
        color_->SetColors(&Orvane::SampleHost::Colors());
        color_->SetLayerColorNo(5);
        color_->SetColorNo(3);
        width_ = new WidthComboBox(panel);
        width_->SetTitle(QStringLiteral("Width"));
        width_->SetWidths(&Orvane::SampleHost::Widths());
        width_->SetWidthNo(4);
        pattern_ = new PatternComboBox(panel);
        pattern_->SetTitle(QStringLiteral("Pattern"));
        pattern_->SetPatterns(&Orvane::SampleHost::Patterns());
        pattern_->SetPatternNo(1);
        hatch_ = new HatchStyleComboBox(panel);
        hatch_->SetTitle(QStringLiteral("Hatch"));
        hatch_->SetHatchStyles(&Orvane::SampleHost::HatchStyles());
        hatch_->SetHatchStyleIndex(2);
        auto* attributes = new QGridLayout;
        attributes->setColumnStretch(1, 1);
        // The list type is spelled out because the four pointers have different types, from which
        // the compiler could not deduce a common base. The titles must be set before this loop,
        // which takes its captions from them.
        for (ValueBox* box : std::initializer_list<ValueBox*> { color_, width_, pattern_, hatch_ }) {
            auto* caption = new Label(box->Title(), panel);
            // Makes the box the caption's buddy, so a shortcut in the caption would move the focus
            // to the box.
            caption->setBuddy(box);
            box->setFixedHeight(DpiHelper::ToDevice(21));
            // Placing the caption at rowCount() opens a new row and raises the count by one, which
            // is why the box then uses rowCount() - 1 to land beside it. An empty QGridLayout
            // already counts one row, so the four pairs go into rows 1 to 4. Swapping the two
            // calls would break the pairing.
            attributes->addWidget(caption, attributes->rowCount(), 0);
            attributes->addWidget(box, attributes->rowCount() - 1, 1);
        }
        column->addLayout(attributes);
        column->addWidget(heading(QStringLiteral("Label text"), panel));
        textFormat_ = new TextFormatSettingButton(panel);
        textFormat_->setObjectName(QStringLiteral("labelTextFormat"));
        textFormat_->SetTextFormat(Orvane::Application::TextFormatSettings().Item(1));
        // Takes the button's own preferred height, so it should follow any setting that affects
        // the size hint.
        textFormat_->setFixedHeight(textFormat_->sizeHint().height());
        column->addWidget(textFormat_);
        column->addWidget(heading(QStringLiteral("Route height"), panel));
        height_ = new HeightComboBox(panel);
        height_->setObjectName(QStringLiteral("routeHeight"));
        height_->SetHistories({ 2400, 2700, 3000 });
        height_->SetRouteHeight(2400);
        height_->setFixedHeight(DpiHelper::ToDevice(22));
        column->addWidget(height_);
    }

    void fillRightPanel(QWidget* panel)
    {
        auto* column = new QVBoxLayout(panel);
        auto* headingRow = new QHBoxLayout;
        headingRow->addWidget(heading(QStringLiteral("Parts"), panel));
        headingRow->addStretch(1);
        pages_ = new PaginationButtonsBar(panel);
        pages_->setObjectName(QStringLiteral("partsPages"));
        // Rounded up so that a part-filled last page gets a button: (36 + 11) / 12 = 3, and 37
        // parts would give 4.
        pages_->SetButtonCount((kPartCount + kPartsPerPage - 1) / kPartsPerPage);
        // Marks the first page without an event, since the parts list that an event would fill is
        // not created until further down. The constructor loads the page itself with showPage(0).
        pages_->SetSelectedButtonIndexWithoutFireEvent(0);
        QObject::connect(
            pages_, &PaginationButtonsBar::SelectChanged, this, [this](const SelectNumberButtonEventArgs& e) {
                // An event for a button that lost its selection is ignored; otherwise the list
                // could be filled with the page being left.
                if (e.Selected)
                    showPage(e.Index);
            });
        headingRow->addWidget(pages_);
        column->addLayout(headingRow);
        partsList_ = new PartsListView(panel);
        partsList_->SetColumnCount(3);
        // An index below zero means that no part is selected, and then there is no ID to show and
        // the status keeps its text.
        QObject::connect(partsList_, &PartsListView::SelectedIndexChanged, this, [this] {
            if (partsList_->SelectedIndex() >= 0)
                status_->setText(QStringLiteral("Part %1").arg(partsList_->SelectedPartsID().FullID()));
        });
        column->addWidget(partsList_, 1);
    }

    // Loads one slice of parts_, with pages counted from zero: page 2 covers the indexes 24 to 35.
    // The second loop condition ends a short last page at the end of parts_. The list is cleared
    // first, as Add would otherwise append to the previous page.
    void showPage(int page)
    {
        partsList_->Clear();
        const int first = page * kPartsPerPage;
        for (int i = first; i < first + kPartsPerPage && i < parts_.size(); ++i) {
            const auto& p = parts_[i];
            partsList_->Add(p.ID, p.BaseID, p.Properties, p.Image, p.HighlightNames, p.HighlightValues);
        }
        // Starts each page at its first part. The index counts within the page, not within parts_.
        partsList_->SetSelectedIndex(0);
    }

    // Called after each command click and once while the toolbar is built. The buttons ask for
    // their state anew here, and the newest entry of the host's command log becomes the status
    // text.
    void refresh()
    {
        for (CommandButton* b : std::as_const(commandButtons_))
            b->UpdateState();
        for (CommandSplitButton* b : std::as_const(commandSplits_))
            b->UpdateState();
        const QStringList log = Orvane::SampleHost::CommandLog();
        // Two cases are held back: status_ is null during the call from makeToolbar, and last()
        // must not be called on an empty list.
        if (status_ && !log.isEmpty())
            status_->setText(QStringLiteral("Command: ") + log.last());
    }

    void onExport()
    {
        // A test (or a host) may name the file; a person is asked.
        QString file = property("exportFile").toString();
        // A property that was never set reads as an empty string, so the dialog is the normal way
        // and a set property skips it.
        if (file.isEmpty()) {
            // The dialog runs its own event loop, during which the page may be destroyed. The
            // QPointer then turns null, and the test after the dialog returns before any member is
            // used. An empty name means that the dialog was cancelled.
            QPointer<PipingToolWindowPage> self(this);
            file = QFileDialog::getSaveFileName(this, QString(), QStringLiteral("PipingMaterialList.xlsx"),
                QStringLiteral("Excel workbook (*.xlsx)"), nullptr, QFileDialog::DontUseNativeDialog);
            if (!self || file.isEmpty())
                return;
            // Compares without regard to case, so "List.XLSX" stays as it is, while "List" becomes
            // "List.xlsx" and "List.xls" becomes "List.xls.xlsx". A name from the property is not
            // altered, as this applies to the dialog's answer.
            if (!file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
                file += QLatin1String(".xlsx");
        }
        ExportReport(file);
    }

    // Filled once in the constructor and not changed afterwards. The order is shared by the paged
    // list and the report, so the part at index n is number n + 1 in the report.
    QList<Orvane::SampleHost::CataloguePart> parts_;
    // These two lists and the pointers below do not own their widgets; the page deletes them
    // through the Qt parent chain.
    QList<CommandButton*> commandButtons_;
    QList<CommandSplitButton*> commandSplits_;
    LayerTreeView* layerTree_ = nullptr;
    ColorComboBox* color_ = nullptr;
    WidthComboBox* width_ = nullptr;
    PatternComboBox* pattern_ = nullptr;
    HatchStyleComboBox* hatch_ = nullptr;
    HeightComboBox* height_ = nullptr;
    TextFormatSettingButton* textFormat_ = nullptr;
    PaginationButtonsBar* pages_ = nullptr;
    PartsListView* partsList_ = nullptr;
    // Null until the constructor has built the toolbar and both panels. Code that can run earlier
    // has to test it, as refresh does.
    Label* status_ = nullptr;
};

} // namespace

// First: a new user sees the controls working together before each family.
ORVANE_GALLERY_PAGE(-1, "Piping tool window", [] { return new PipingToolWindowPage; });
