// Tree pickers, special drop-downs and document object pickers: each picker
// with the sample host's data, ready to open, and every form rendered as it
// looks open.
#include "Gallery.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/pickers/CheckedListComboBox.h"
#include "Forms/Controls/pickers/ConstructDivisionComboBox.h"
#include "Forms/Controls/pickers/DropDownFormCheckedListBox.h"
#include "Forms/Controls/pickers/DropDownFormElectricBoardManagement.h"
#include "Forms/Controls/pickers/DropDownFormExternalReference.h"
#include "Forms/Controls/pickers/DropDownFormIfcEntityClass.h"
#include "Forms/Controls/pickers/DropDownFormLayer.h"
#include "Forms/Controls/pickers/DropDownFormLayoutTree.h"
#include "Forms/Controls/pickers/DropDownFormPartsTree.h"
#include "Forms/Controls/pickers/DropDownFormPinList.h"
#include "Forms/Controls/pickers/DropDownFormPoint.h"
#include "Forms/Controls/pickers/DropDownFormPurposeMark.h"
#include "Forms/Controls/pickers/DropDownFormTreeView.h"
#include "Forms/Controls/pickers/DropDownFormZone.h"
#include "Forms/Controls/pickers/DropDownTreeSelect.h"
#include "Forms/Controls/pickers/ExternalReferenceComboBox.h"
#include "Forms/Controls/pickers/FireCompartmentPartsTreeComboBox.h"
#include "Forms/Controls/pickers/ObjectTreeComboBox.h"
#include "Forms/Controls/pickers/ViewportComboBox.h"
#include "Forms/Controls/pickers/ZoneComboBox.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Application::DpiHelper;

// One key is shared by the seeding, the live history drop-down and its rendered preview; all three
// must use it to show the same entries. The settings names are built by appending to it, as in
// ".Count" and ".0.Fixed".
const QString kPinKey = QStringLiteral("Gallery.SpecialPickers.History");

// Turns the host's layers into tree items in the host's order, leaving the fourth field empty.
QList<LayerTreeView::Item> LayerItems()
{
    QList<LayerTreeView::Item> items;
    for (const Tools::LayerInfo& layer : SampleHost::Layers())
        items.append({ layer.Name, layer.Color, layer.Order, {} });
    return items;
}

// Maps each equipment path to its position in the host's list. A QMap iterates in key order, so
// the number is what still tells the original order. A path that came twice would keep the later
// number.
QMap<QString, QVariant> EquipmentItems()
{
    QMap<QString, QVariant> items;
    int n = 0;
    for (const QString& path : SampleHost::EquipmentPaths())
        items.insert(path, n++);
    return items;
}

// The constructor builds three parts from top to bottom: live pickers in a grid, buttons that make
// a drop-down on each click, and pictures of forms that are built, rendered and deleted at once.
// The live parts report through Log into one label. That label is created after the pickers, so
// nothing may report while the constructor is still setting them up.
class SpecialPickersPage final : public QWidget {
public:
    SpecialPickersPage()
    {
        // The host's font at the host's scale, as the controls expect.
        DpiHelper::SetupDefaultFont(this);
        // Must run before the property history preview further down, which reads these entries
        // while the constructor is still running.
        SeedPinHistory();
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Click a box to open its picker. The arrow keys and the wheel step through the choices of the tree and "
            "document boxes; Enter chooses, Escape closes without a choice, a click elsewhere dismisses. The buttons "
            "open the drop-downs a host places under a grid cell. The line below shows the last report."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(6);
        // AddRow fills columns 0 and 1 only. The empty third column takes the spare width and so
        // keeps labels and boxes together at the left.
        grid->setColumnStretch(2, 1);
        outer->addLayout(grid);
        // Scaled once here and passed on as device pixels; AddRow does not scale again.
        const int w = DpiHelper::ToDevice(230);
        const int h = DpiHelper::ToDevice(22);

        auto* objects = new ObjectTreeComboBox;
        objects->SetItems(EquipmentItems());
        objects->SetRootText(QStringLiteral("Equipment"));
        objects->SetAddUpperName(true);
        objects->ParametersKey = QStringLiteral("Gallery.ObjectTree.");
        objects->SetSelectedPath(QStringLiteral("\\Pumps\\Line pump 50A"));
        // Connected after the initial selection on purpose: log_ is still null at this point, and
        // a signal from SetSelectedPath would make Log use it. The other boxes below follow the
        // same order.
        connect(objects, &ObjectTreeComboBox::SelectedChanged, this,
            [this, objects] { Log(QStringLiteral("Object"), objects->SelectedPath()); });
        AddRow(grid, QStringLiteral("Object (tree, with group)"), objects, w, h);

        // The one box in the grid that starts without a selection set here.
        auto* fire = new FireCompartmentPartsTreeComboBox;
        fire->SetGroupItems(SampleHost::FireCompartmentParts());
        fire->SetDropSizeKey(QStringLiteral("Gallery.FireCompartment"));
        fire->SetCollapseNamesKey(QStringLiteral("Gallery.FireCompartment"));
        // The handler takes its three values from the box itself. The three-argument arg()
        // replaces all places in one pass, so a percent sign inside a part name is not taken for
        // another placeholder.
        connect(fire, &FireCompartmentPartsTreeComboBox::TreeDropDownSelected, this, [this, fire] {
            Log(QStringLiteral("Fire compartment"),
                QStringLiteral("%1 (%2, %3)").arg(fire->Value(), fire->Classification(), fire->CertificationNumber()));
        });
        AddRow(grid, QStringLiteral("Fire-compartment part"), fire, w, h);

        auto* refs = new ExternalReferenceComboBox;
        refs->SetShowAllExternal(true);
        refs->SetItems(SampleHost::ExternalReferences());
        // The same ID is selected in the rendered external reference form below, so the box and
        // the picture agree.
        refs->SetSelectedExternalID(7);
        refs->SetShowToolTipWhenOverflow(true);
        connect(refs, &ExternalReferenceComboBox::SelectedChanged, this,
            [this, refs] { Log(QStringLiteral("External reference"), QString::number(refs->SelectedExternalID())); });
        AddRow(grid, QStringLiteral("External reference"), refs, w, h);

        auto* viewports = new ViewportComboBox;
        viewports->SetItems(SampleHost::DocumentLayouts());
        viewports->SetSelectedID(102);
        connect(viewports, &ViewportComboBox::SelectedChanged, this,
            [this, viewports] { Log(QStringLiteral("Viewport"), QString::number(viewports->SelectedID())); });
        AddRow(grid, QStringLiteral("Viewport"), viewports, w, h);

        auto* layouts = new ViewportComboBox;
        // The same class and the same host data as the box above; the mode is switched before the
        // items go in. The selected IDs differ accordingly, 102 for the viewport and 200 for the
        // layout.
        layouts->SetLayoutMode(true);
        layouts->SetItems(SampleHost::DocumentLayouts());
        layouts->SetSelectedID(200);
        connect(layouts, &ViewportComboBox::SelectedChanged, this,
            [this, layouts] { Log(QStringLiteral("Layout"), QString::number(layouts->SelectedID())); });
        AddRow(grid, QStringLiteral("Layout"), layouts, w, h);

        auto* divisions = new ConstructDivisionComboBox;
        // The box is given the address of the host's patterns, so that object has to outlive the
        // box. The patterns are set before the divisions and the selection.
        divisions->SetPatterns(&SampleHost::Patterns());
        divisions->SetConstructDivisionSetting(SampleHost::ConstructDivisions());
        divisions->SetSelectedID(3);
        // The signal comes from the ValueBox base and tells of a changed index, but the log shows
        // the division's ID, which need not equal the index.
        connect(divisions, &ValueBox::SelectedIndexChanged, this, [this, divisions] {
            Log(QStringLiteral("Construction division"), QString::number(divisions->SelectedID()));
        });
        AddRow(grid, QStringLiteral("Construction division"), divisions, w, h);

        auto* checked = new CheckedListComboBox;
        for (const char* system : { "Supply air", "Return air", "Exhaust air", "Outside air", "Smoke exhaust" })
            checked->Items().Add(QString::fromLatin1(system));
        // The checked entries are given as one comma-separated text, here the first and third of
        // the five items added above. An item name with a comma in it would not fit this form.
        checked->SetCheckedItemsText(QStringLiteral("Supply air,Exhaust air"));
        connect(checked, &CheckedListComboBox::CheckedItemsTextChanged, this,
            [this, checked] { Log(QStringLiteral("Systems"), checked->CheckedItemsText()); });
        AddRow(grid, QStringLiteral("Systems (checked list)"), checked, w, h);

        auto* zones = new ZoneComboBox;
        zones->SetZoneCategory(SampleHost::Zones());
        zones->SetSelected(1);
        connect(zones, &ZoneComboBox::SelectedChanged, this,
            [this, zones] { Log(QStringLiteral("Zone"), zones->SelectedText()); });
        // This row is 24 units high instead of the shared 22.
        AddRow(grid, QStringLiteral("Zone"), zones, w, DpiHelper::ToDevice(24));

        // The drop-downs a host opens itself, under a cell of its own.
        auto* buttons = new QHBoxLayout;
        // Each opener builds a new form per click, gives it data and selection first and its place
        // last. The cell is in screen coordinates, taken from the button by AddOpener. This is the
        // one opener that connects no report, so a layer chosen here does not appear in the log
        // line.
        AddOpener(buttons, QStringLiteral("Layer..."), [](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormLayer(b);
            form->SetNodes(LayerItems(), QStringLiteral("Drawing"));
            form->SetSelectedNode(QStringLiteral("\\Piping\\Hot water"));
            form->CalcBounds(cell);
            return form;
        });
        AddOpener(buttons, QStringLiteral("Catalogue..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownTreeSelect(b);
            // Filled by the same helper as the rendered tree select below, and before UpdateBounds
            // is called.
            FillTreeSelect(*form);
            form->UpdateBounds(cell);
            connect(form, &DropDownTreeSelect::Selected, this,
                [this](const DropDownTreeSelectEventArgs& e) { Log(QStringLiteral("Catalogue"), e.Path()); });
            return form;
        });
        AddOpener(buttons, QStringLiteral("IFC class..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormIfcEntityClass(Tools::IfcSchemaVersionInfo::Versions::IFC4, b);
            // The first argument is "True" here and "False" in the rendered form below, so the
            // page shows the form with both values. Each of the other two holds an entity class
            // and its type class, joined by a bar.
            form->SetData(QStringLiteral("True"), QStringLiteral("IfcPipeSegment|IfcPipeSegmentType"),
                QStringLiteral("IfcValve|IfcValveType"));
            form->SetSelected([this](const QString& v) { Log(QStringLiteral("IFC class"), v); });
            form->CalcBounds(cell);
            return form;
        });
        AddOpener(buttons, QStringLiteral("Main line..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormElectricBoardManagement(SampleHost::BoardManagementInfo(), b);
            form->SetSelected([this](const QString& v) { Log(QStringLiteral("Main line"), v); });
            form->CalcBounds(cell);
            return form;
        });
        AddOpener(buttons, QStringLiteral("Property history..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormPinList(kPinKey, {}, b);
            form->AddNoPinItem(QStringLiteral("(none)"));
            form->SetBounds(cell);
            // TextHistoryClosed is a callback member that is assigned, not a signal that is
            // connected, so a second assignment would replace this one. The list of flags it also
            // passes is not used.
            form->TextHistoryClosed
                = [this](const QString& text, const QList<bool>&) { Log(QStringLiteral("Property history"), text); };
            return form;
        });
        AddOpener(buttons, QStringLiteral("Point..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormPoint(b);
            // Set before the cell data is handed over. The trailing comma in the value leaves the
            // third coordinate empty: 1200, 350.5 and nothing.
            form->EnabledEmpty = true;
            form->SetCellDataForEmpty(
                cell, QStringLiteral("1200,350.5,"), [this](const QString& v) { Log(QStringLiteral("Point"), v); });
            return form;
        });
        AddOpener(buttons, QStringLiteral("Purpose mark..."), [this](QWidget* b, const QRect& cell) {
            auto* form = new DropDownFormPurposeMark(b);
            // The value is a kind and a name joined by a colon. The callback goes in together with
            // the cell, so no separate SetSelected call is needed.
            form->SetCellData(cell, QStringLiteral("CodePartsPath:Hot water"),
                [this](const QString& v) { Log(QStringLiteral("Purpose mark"), v); });
            return form;
        });
        buttons->addStretch(1);
        outer->addLayout(buttons);

        // The single space gives the label the height of a text line from the start, so the layout
        // does not jump at the first report.
        log_ = new QLabel(QStringLiteral(" "));
        outer->addWidget(log_);

        // Every form as it looks open.
        outer->addWidget(new QLabel(QStringLiteral("<b>The forms, open</b> (rendered, not interactive)")));
        auto* row1 = new QHBoxLayout;
        auto* row2 = new QHBoxLayout;
        auto* row3 = new QHBoxLayout;
        for (QHBoxLayout* r : { row1, row2, row3 }) {
            r->setSpacing(12);
            outer->addLayout(r);
        }
        // No button lies behind the rendered forms, so they share one cell at the origin with the
        // size of a typical grid cell.
        const QRect cell(0, 0, DpiHelper::ToDevice(120), h);
        // Capturing by reference is fine in these previews because Preview calls the function
        // before it returns. The openers above run later, on a click, and therefore must not hold
        // references to the constructor's locals.
        Preview(row1, QStringLiteral("Parts tree"), [&] {
            auto* form = new DropDownFormPartsTree;
            form->SetNodes(SampleHost::EquipmentPaths(), QStringLiteral("Equipment"));
            form->ExpandAll();
            form->SetSelectedNode(QStringLiteral("\\Fans\\Roof\\Roof fan RF-1"));
            form->CalcBounds(cell, DpiHelper::ToDevice(QSize(220, 300)));
            return form;
        });
        Preview(row1, QStringLiteral("Grouped tree"), [&] {
            auto* form = new DropDownFormTreeView;
            DropDownFormTreeView::GroupItems groups;
            for (const auto& info : SampleHost::FireCompartmentParts().PartsInfos) {
                // A new group starts whenever the type differs from that of the last group, so
                // parts of one type have to be adjacent: types A, A, B, A would give three groups.
                // The isEmpty test comes first because last() needs at least one element.
                if (groups.isEmpty() || groups.last().first != info.PartsType)
                    groups.append({ info.PartsType, {} });
                groups.last().second.append(info.PartsName);
            }
            form->SetTreeViewNodes(groups, QStringLiteral("Fire damper 300x200"));
            form->ExpandAll();
            form->CalcBounds(cell, DpiHelper::ToDevice(QSize(240, 300)));
            return form;
        });
        Preview(row1, QStringLiteral("Layers"), [&] {
            auto* form = new DropDownFormLayer;
            form->SetNodes(LayerItems(), QStringLiteral("Drawing"));
            // This form is expanded through its tree, unlike the parts tree and the grouped tree,
            // which have an ExpandAll of their own.
            form->Tree()->ExpandAll();
            form->SetSelectedNode(QStringLiteral("\\Piping\\Hot water"));
            form->CalcBounds(cell);
            return form;
        });
        Preview(row1, QStringLiteral("Tree select"), [&] {
            auto* form = new DropDownTreeSelect;
            FillTreeSelect(*form);
            // Opens the Piping branch only. Paths in this control have no leading backslash,
            // unlike those of the layer and parts trees, and the one selected next is among the
            // entries of FillTreeSelect.
            form->ExpandAll(QStringLiteral("Piping"));
            form->SetSelectedPath(QStringLiteral("Piping\\Valves\\Check"));
            // Uses a wider cell of its own, 300 units instead of the shared 120.
            form->UpdateBounds(QRect(0, 0, DpiHelper::ToDevice(300), h));
            return form;
        });
        Preview(row2, QStringLiteral("IFC entity class"), [&] {
            auto* form = new DropDownFormIfcEntityClass(Tools::IfcSchemaVersionInfo::Versions::IFC4);
            form->SetData(QStringLiteral("False"), QStringLiteral("IfcPipeSegment|IfcPipeSegmentType"),
                QStringLiteral("IfcValve|IfcValveType"));
            // Sized by hand, as no cell is given to place it under; the main line form below does
            // the same.
            form->resize(DpiHelper::ToDevice(QSize(330, 300)));
            return form;
        });
        Preview(row2, QStringLiteral("Main line"), [&] {
            auto* form = new DropDownFormElectricBoardManagement(SampleHost::BoardManagementInfo());
            form->resize(DpiHelper::ToDevice(QSize(260, 300)));
            return form;
        });
        Preview(row2, QStringLiteral("Property history"), [&] {
            auto* form = new DropDownFormPinList(kPinKey, {});
            form->AddNoPinItem(QStringLiteral("(none)"));
            return form;
        });
        Preview(row3, QStringLiteral("External references"), [&] {
            auto* form = new DropDownFormExternalReference(true);
            // The references are added one at a time here, while the combo box above takes the
            // whole list. Expanding and selecting come after the last one is in.
            for (const auto& item : SampleHost::ExternalReferences())
                form->AddItem(item);
            form->ExpandAll();
            form->SetSelectedExternalID(7);
            form->CalcBounds(cell);
            return form;
        });
        Preview(row3, QStringLiteral("Viewports"), [&] {
            auto* form = new DropDownFormLayoutTree(false, SampleHost::DocumentLayouts());
            form->ExpandAll();
            form->SetSelectedNode(102);
            form->CalcBounds(cell);
            return form;
        });
        Preview(row3, QStringLiteral("Checked list"), [&] {
            auto* form = new DropDownFormCheckedListBox;
            // Here the separator is passed explicitly as the third argument and has to match the
            // one used in the checked text.
            form->SetItems({ "Supply air", "Return air", "Exhaust air", "Outside air", "Smoke exhaust" },
                QStringLiteral("Supply air,Exhaust air"), QStringLiteral(","));
            form->SetCellData(cell);
            return form;
        });
        Preview(row3, QStringLiteral("Zones"), [&] {
            auto* form = new DropDownFormZone;
            // Only the width is changed, the form's own height is kept, and this happens before
            // the items are set.
            form->resize(DpiHelper::ToDevice(150), form->height());
            form->SetItems(SampleHost::Zones(), 1);
            return form;
        });
        Preview(row3, QStringLiteral("Point / purpose mark"), [&] {
            auto* form = new DropDownFormPoint;
            // A null callback is passed since the form is deleted after rendering and nobody can
            // choose in it.
            form->SetCellDataForEmpty(cell, QStringLiteral("1200,350.5,"), nullptr);
            return form;
        });
        // No name, because the caption of the column before covers both. Preview puts a space in
        // its place, so this picture starts at the same height as its neighbours.
        Preview(row3, QString(), [&] {
            auto* form = new DropDownFormPurposeMark;
            form->SetCellData(cell, QStringLiteral("CodePartsPath:Hot water"), nullptr);
            return form;
        });
        // Added only after the previews, so that the stretch ends up behind the last column and
        // pushes the pictures to the left.
        for (QHBoxLayout* r : { row1, row2, row3 })
            r->addStretch(1);
        outer->addStretch(1);
    }

    QSize sizeHint() const override { return DpiHelper::ToDevice(QSize(1250, 1180)); }

private:
    // Gives the history some entries on the first run only. Once the count is stored the method
    // returns at once, so pins changed by the user survive later visits to the page.
    static void SeedPinHistory()
    {
        auto& settings = Application::Parameters();
        if (settings.Contains(kPinKey + QStringLiteral(".Count")))
            return;
        for (const char* name : { "Outer diameter", "Material", "Insulation thickness", "Flow rate", "Length" })
            DropDownFormPinList::AddParameter(kPinKey, QString::fromLatin1(name));
        // Marks the entry at index 0 as fixed. This comes after the names are added, when that
        // entry exists.
        settings.SetBoolean(kPinKey + QStringLiteral(".0.Fixed"), true);
    }

    // Each entry is a path with backslashes between the levels, then a name and a short code. The
    // live drop-down and the preview share it, so a path renamed here must also be renamed in the
    // preview's selection.
    static void FillTreeSelect(DropDownTreeSelect& form)
    {
        form.Add(QStringLiteral("Piping\\Valves\\Gate"), QStringLiteral("Gate valve 10K"), QStringLiteral("GV"));
        form.Add(QStringLiteral("Piping\\Valves\\Check"), QStringLiteral("Swing check valve"), QStringLiteral("CV"));
        form.Add(QStringLiteral("Piping\\Fittings\\Elbow"), QStringLiteral("90° elbow"), QStringLiteral("EL"));
        form.Add(QStringLiteral("Ducting\\Dampers\\Fire"), QStringLiteral("Fire damper"), QStringLiteral("FD"));
        form.Add(QStringLiteral("Ducting\\Outlets\\Anemo"), QStringLiteral("Anemostat #20"), QStringLiteral("AN"));
        form.Add(QStringLiteral("Electrical\\Boards"), QStringLiteral("Distribution boards"), QStringLiteral("DB"));
    }

    void AddRow(QGridLayout* grid, const QString& name, QWidget* box, int w, int h)
    {
        // The row is read once, before anything is added: after the label is in, rowCount() is one
        // higher and the box would land a row below its label. An empty QGridLayout already counts
        // one row, so the first pair goes into row 1.
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(name), r, 0);
        box->setFixedSize(w, h);
        grid->addWidget(box, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void AddOpener(
        QHBoxLayout* row, const QString& text, const std::function<DropDownForm*(QWidget*, const QRect&)>& make)
    {
        auto* button = new FlatButton;
        button->SetButtonText(text);
        button->SetFlatStyle(false);
        button->setFixedSize(DpiHelper::ToDevice(QSize(120, 24)));
        // The function is captured by value, because the parameter refers to a temporary that is
        // gone when the button is clicked.
        connect(button, &FlatButton::ButtonClick, this, [button, make] {
            // Worked out at the click and not beforehand, since the window may have moved in the
            // meantime.
            const QRect cell(button->mapToGlobal(QPoint(0, 0)), button->size());
            make(button, cell)->Show(button);
        });
        row->addWidget(button);
    }

    void Preview(QHBoxLayout* row, const QString& name, const std::function<DropDownForm*()>& make)
    {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(name.isEmpty() ? QStringLiteral(" ") : name));
        // The form is never shown: it is made without a parent, rendered into a pixmap and deleted
        // here. The function must therefore return a form made with new and keep no pointer to it.
        DropDownForm* form = make();
        auto* image = new QLabel;
        image->setPixmap(Gallery::Snapshot(*form));
        delete form;
        column->addWidget(image);
        column->addStretch(1);
        row->addLayout(column);
    }

    // Needs log_ to exist, so it may be called only once the constructor has created the label.
    // Each report replaces the one before.
    void Log(const QString& picker, const QString& value)
    {
        // Both arguments go in with one arg() call, so a value that itself contains "%1" or "%2"
        // is shown as it is.
        log_->setText(QStringLiteral("%1: %2").arg(picker, value));
    }

    QLabel* log_ = nullptr;
};

} // namespace

ORVANE_GALLERY_PAGE(48, "Special pickers", [] { return new SpecialPickersPage; });
