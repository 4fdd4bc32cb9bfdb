/*
 * Holds a fixed table of the widget classes in this control library and answers lookups on it.
 * Each row pairs a class's Qt meta-object with descriptive data and a function that creates an
 * instance, so a caller can list controls and build one without naming its C++ type. The table is
 * built on the first call to Controls, and Find walks that same table, so the pointers it returns
 * refer to shared entries. Names come from the meta-objects and are not stored in the rows. The
 * two category functions work apart from the table, on a meta-object or a string handed to them.
 */
#include "Forms/Controls/design/ControlCatalog.h"

#include "Forms/Controls/buttons/AddinSettingButton.h"
#include "Forms/Controls/buttons/ArchiBaseLineBalloonButton.h"
#include "Forms/Controls/buttons/CaretLabel.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/CloseButton.h"
#include "Forms/Controls/buttons/ColorLabel.h"
#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/CommandListButton.h"
#include "Forms/Controls/buttons/CommandSplitButton.h"
#include "Forms/Controls/buttons/DockingHideButton.h"
#include "Forms/Controls/buttons/EdgeMarkLabel.h"
#include "Forms/Controls/buttons/ElectricCircuitNumberInfoButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/FlatOffsetButton.h"
#include "Forms/Controls/buttons/FlatPinButton.h"
#include "Forms/Controls/buttons/FlatRadioButton.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/ImageButton.h"
#include "Forms/Controls/buttons/ImageCheckButton.h"
#include "Forms/Controls/buttons/ImageSkinLabel.h"
#include "Forms/Controls/buttons/ImageTrackBar.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/MiniTitle.h"
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/buttons/ScrollLabel.h"
#include "Forms/Controls/buttons/SelectPropertyButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/buttons/TitleLabel.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/grid/PartsListView.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/LayerThumbnailListView.h"
#include "Forms/Controls/lists/LinkedListView.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/lists/ListView.h"
#include "Forms/Controls/lists/NormalListView.h"
#include "Forms/Controls/lists/WheelableListBox.h"
#include "Forms/Controls/palettes/ColorPalette.h"
#include "Forms/Controls/palettes/RGBColorPalette.h"
#include "Forms/Controls/panels/CheckBoxes.h"
#include "Forms/Controls/panels/CustomComboBox.h"
#include "Forms/Controls/panels/FloorHeightComboBox.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/PartsSearchTargetGeneral.h"
#include "Forms/Controls/panels/PartsSearchTargetWithLabel.h"
#include "Forms/Controls/panels/PartsSearchTargetWithRadioButton.h"
#include "Forms/Controls/panels/RadioGroupBox.h"
#include "Forms/Controls/panels/RadiusTextBox.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/panels/Wire.h"
#include "Forms/Controls/pickers/CheckedListComboBox.h"
#include "Forms/Controls/pickers/ConstructDivisionComboBox.h"
#include "Forms/Controls/pickers/ExternalReferenceComboBox.h"
#include "Forms/Controls/pickers/FireCompartmentPartsTreeComboBox.h"
#include "Forms/Controls/pickers/ObjectTreeComboBox.h"
#include "Forms/Controls/pickers/ViewportComboBox.h"
#include "Forms/Controls/pickers/ZoneComboBox.h"
#include "Forms/Controls/report/WorkbookView.h"
#include "Forms/Controls/richtext/TagEdit.h"
#include "Forms/Controls/richtext/TextLinkBox.h"
#include "Forms/Controls/textformat/MeasureStyleSettingButton.h"
#include "Forms/Controls/textformat/TextFormatSettingButton.h"
#include "Forms/Controls/trees/CheckTreeView.h"
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "Forms/Controls/trees/SelectTreeView.h"
#include "Forms/Controls/trees/SpotPartsTreeView.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeViewEx.h"
#include "Forms/Controls/trees/TreeView.h"
#include "Forms/Controls/valuebox/CGColorComboBox.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/ComboBox.h"
#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"
#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "Forms/Controls/valuebox/EndOfUseComboBox.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/HatchStyleComboBox.h"
#include "Forms/Controls/valuebox/ImageComboBox.h"
#include "Forms/Controls/valuebox/JointMarkComboBox.h"
#include "Forms/Controls/valuebox/MultilineTextBox.h"
#include "Forms/Controls/valuebox/OmitMarkComboBox.h"
#include "Forms/Controls/valuebox/PatternComboBox.h"
#include "Forms/Controls/valuebox/RGBColorComboBox.h"
#include "Forms/Controls/valuebox/ShortcutKeyTextBox.h"
#include "Forms/Controls/valuebox/TextBox.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/WidthComboBox.h"

#include <QMetaClassInfo>
#include <QMetaObject>
#include <QWidget>

namespace Orvane::Forms::Controls {

namespace {

using PartsSearchTarget::PartsSearchTargetGeneral;
using PartsSearchTarget::PartsSearchTargetWithLabel;
using PartsSearchTarget::PartsSearchTargetWithRadioButton;

// One row per control: class, folder, family, size at 96 DPI, container,
// tooltip; ORVANE_CONTROL_IN names the header when it is not the class's own.
#define ORVANE_CONTROL_IN(Class, header, folder, family, w, h, container, tip)                                         \
    ControlInfo                                                                                                        \
    {                                                                                                                  \
        &Class::staticMetaObject, QStringLiteral("Forms/Controls/" folder "/" header ".h"), QStringLiteral(family),    \
            QStringLiteral(tip), QSize(w, h), container, [](QWidget* parent) -> QWidget* { return new Class(parent); } \
    }
// Short form for a class whose header bears its own name. #Class turns the name into a string
// literal, which is joined with the folder at compile time: FlatButton in "buttons" gives
// "Forms/Controls/buttons/FlatButton.h". The folder, family and tip must therefore be string
// literals, not variables. The arguments are positional, and the tip comes last here although the
// row initialiser places it before the size.
#define ORVANE_CONTROL(Class, folder, family, w, h, container, tip)                                                    \
    ORVANE_CONTROL_IN(Class, #Class, folder, family, w, h, container, tip)

// Builds the rows by value without creating any widget: the lambda in a row runs new only when
// someone calls it. That lambda captures nothing, and the widget it returns belongs to the parent
// passed in; with a null parent the caller has to delete it. A class needs a constructor that
// accepts a QWidget pointer to be listed here. It also needs its own Q_OBJECT, since otherwise
// staticMetaObject would resolve to the base class and the row would carry the base class's name.
QList<ControlInfo> makeCatalog()
{
    // The order of the rows is the order callers see, and rows of one family stand together, so a
    // new row belongs inside its family's block. Folder and family are independent: the "buttons"
    // folder feeds three families and "valuebox" two. Sizes are stored unscaled and may differ
    // from a control's own hint, as with TitleLabel, listed at 160 x 22 while its sizeHint starts
    // from 80 x 22. WheelableNormalListBox needs the longer macro because it shares a header with
    // WheelableListBox. The container flag is true for SplitContainer and RadioGroupBox.
    return {
        ORVANE_CONTROL(FlatButton, "buttons", "Buttons", 75, 23, false, "Flat button with text, icon and check state"),
        ORVANE_CONTROL(
            SplitFlatButton, "buttons", "Buttons", 90, 23, false, "Flat button with a separate drop-down part"),
        ORVANE_CONTROL(CommandButton, "buttons", "Buttons", 75, 23, false, "Button that runs a host command"),
        ORVANE_CONTROL(
            CommandListButton, "buttons", "Buttons", 90, 23, false, "Button that offers a list of host commands"),
        ORVANE_CONTROL(CommandSplitButton, "buttons", "Buttons", 90, 23, false, "Split button bound to host commands"),
        ORVANE_CONTROL(
            AddinSettingButton, "buttons", "Buttons", 200, 64, false, "Add-in tile with icon, name and page link"),
        ORVANE_CONTROL(ArchiBaseLineBalloonButton, "buttons", "Buttons", 60, 40, false, "Balloon shape picker button"),
        ORVANE_CONTROL(ElectricCircuitNumberInfoButton, "buttons", "Buttons", 150, 23, false, "Circuit number button"),
        ORVANE_CONTROL(
            SelectPropertyButton, "buttons", "Buttons", 150, 23, false, "Property selection button with history"),
        ORVANE_CONTROL(
            ImageButton, "buttons", "Image-skinned controls", 80, 24, false, "Button drawn from skin images"),
        ORVANE_CONTROL(ImageCheckButton, "buttons", "Image-skinned controls", 80, 24, false,
            "Check button drawn from skin images"),
        ORVANE_CONTROL(
            ImageTrackBar, "buttons", "Image-skinned controls", 150, 24, false, "Track bar drawn from skin images"),

        ORVANE_CONTROL(Label, "buttons", "Labels and small buttons", 100, 15, false, "Label with a path ellipsis"),
        ORVANE_CONTROL(TitleLabel, "buttons", "Labels and small buttons", 160, 22, false, "Heading band"),
        ORVANE_CONTROL(
            MiniTitle, "buttons", "Labels and small buttons", 160, 18, false, "Caption strip of a tool window"),
        ORVANE_CONTROL(
            CaretLabel, "buttons", "Labels and small buttons", 100, 15, false, "Label with a blinking caret"),
        ORVANE_CONTROL(ScrollLabel, "buttons", "Labels and small buttons", 100, 15, false,
            "Label that scrolls a long text on hover"),
        ORVANE_CONTROL(ColorLabel, "buttons", "Labels and small buttons", 120, 21, false, "CAD colour swatch and name"),
        ORVANE_CONTROL(EdgeMarkLabel, "buttons", "Labels and small buttons", 120, 21, false, "Edge mark display"),
        ORVANE_CONTROL(
            RGBColorButton, "buttons", "Labels and small buttons", 40, 21, false, "True colour swatch button"),
        ORVANE_CONTROL(
            HelpIcon, "buttons", "Labels and small buttons", 16, 16, false, "Help icon that opens a help page"),
        ORVANE_CONTROL(
            CheckBox, "buttons", "Labels and small buttons", 100, 17, false, "Check box that takes no focus"),
        ORVANE_CONTROL(
            RadioButton, "buttons", "Labels and small buttons", 100, 17, false, "Radio button that takes no focus"),
        ORVANE_CONTROL(
            FlatRadioButton, "buttons", "Labels and small buttons", 75, 23, false, "Flat button in a radio group"),
        ORVANE_CONTROL(FlatComboBox, "buttons", "Labels and small buttons", 120, 22, false,
            "Flat button with a list, grid or menu of choices"),
        ORVANE_CONTROL(
            CloseButton, "buttons", "Labels and small buttons", 15, 15, false, "Close button for a caption strip"),
        ORVANE_CONTROL(DockingHideButton, "buttons", "Labels and small buttons", 15, 15, false,
            "Hide button of a docking caption"),
        ORVANE_CONTROL(
            FlatPinButton, "buttons", "Labels and small buttons", 15, 15, false, "Pin button of a tool window caption"),
        ORVANE_CONTROL(FlatOffsetButton, "buttons", "Labels and small buttons", 15, 15, false, "Arrow scroll button"),

        ORVANE_CONTROL(ValueBox, "valuebox", "Value boxes", 120, 21, false, "Value box with title, unit and drop-down"),
        ORVANE_CONTROL(ComboBox, "valuebox", "Value boxes", 120, 21, false, "Drop-down list value box"),
        ORVANE_CONTROL(
            ComboBoxWithHeadline, "valuebox", "Value boxes", 180, 21, false, "Drop-down list with a headline"),
        ORVANE_CONTROL(ComboBoxWithUnit, "valuebox", "Value boxes", 150, 21, false, "Drop-down list with a unit"),
        ORVANE_CONTROL(TextBox, "valuebox", "Value boxes", 120, 21, false, "Text value box"),
        ORVANE_CONTROL(
            TextBoxWithHeadline, "valuebox", "Value boxes", 180, 21, false, "Text value box with a headline"),
        ORVANE_CONTROL(TextBoxWithUnit, "valuebox", "Value boxes", 150, 21, false, "Text value box with a unit"),
        ORVANE_CONTROL(MultilineTextBox, "valuebox", "Value boxes", 200, 60, false, "Multi-line text box"),
        ORVANE_CONTROL(
            ShortcutKeyTextBox, "valuebox", "Value boxes", 150, 21, false, "Box that records a shortcut key"),

        ORVANE_CONTROL(ColorComboBox, "valuebox", "Attribute pickers", 150, 21, false, "CAD colour picker"),
        ORVANE_CONTROL(CGColorComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Rendering colour picker"),
        ORVANE_CONTROL(RGBColorComboBox, "valuebox", "Attribute pickers", 150, 21, false, "True colour picker"),
        ORVANE_CONTROL(WidthComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Line width picker"),
        ORVANE_CONTROL(PatternComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Line pattern picker"),
        ORVANE_CONTROL(HatchStyleComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Hatch style picker"),
        ORVANE_CONTROL(FontComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Font family picker"),
        ORVANE_CONTROL(ImageComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Picker of image items"),
        ORVANE_CONTROL(JointMarkComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Joint mark picker"),
        ORVANE_CONTROL(OmitMarkComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Omission mark picker"),
        ORVANE_CONTROL(EndOfUseComboBox, "valuebox", "Attribute pickers", 150, 21, false, "End-of-use mark picker"),
        ORVANE_CONTROL(EdgeMarkComboBox, "valuebox", "Attribute pickers", 150, 21, false, "Edge mark picker"),

        ORVANE_CONTROL(
            CheckedListComboBox, "pickers", "Tree and document pickers", 150, 21, false, "Picks several items at once"),
        ORVANE_CONTROL(ConstructDivisionComboBox, "pickers", "Tree and document pickers", 150, 21, false,
            "Construction division picker"),
        ORVANE_CONTROL(ExternalReferenceComboBox, "pickers", "Tree and document pickers", 150, 21, false,
            "External reference picker"),
        ORVANE_CONTROL(FireCompartmentPartsTreeComboBox, "pickers", "Tree and document pickers", 180, 21, false,
            "Fire compartment part picker from a tree"),
        ORVANE_CONTROL(ObjectTreeComboBox, "pickers", "Tree and document pickers", 180, 21, false,
            "Drawing object picker from a tree"),
        ORVANE_CONTROL(
            ViewportComboBox, "pickers", "Tree and document pickers", 180, 21, false, "Layout and viewport picker"),
        ORVANE_CONTROL(ZoneComboBox, "pickers", "Tree and document pickers", 150, 22, false, "Zone picker"),

        ORVANE_CONTROL(ListBox, "lists", "Lists", 120, 95, false, "List box with row moves"),
        ORVANE_CONTROL(CheckedListBox, "lists", "Lists", 120, 95, false, "List box with three-state check boxes"),
        ORVANE_CONTROL(FlatButtonListBox, "lists", "Lists", 120, 95, false, "List of flat buttons"),
        ORVANE_CONTROL(WheelableListBox, "lists", "Lists", 120, 95, false, "Button list that takes the wheel on hover"),
        ORVANE_CONTROL_IN(WheelableNormalListBox, "WheelableListBox", "lists", "Lists", 120, 95, false,
            "List box that takes the wheel on hover"),
        ORVANE_CONTROL(NormalListView, "lists", "Lists", 200, 120, false, "List view with columns"),
        ORVANE_CONTROL(ListView, "lists", "Lists", 200, 120, false, "List view with row moves"),
        ORVANE_CONTROL(LinkedListView, "lists", "Lists", 200, 120, false, "List view with linked texts"),
        ORVANE_CONTROL(LayerThumbnailListView, "lists", "Lists", 240, 160, false, "Layer thumbnails"),

        ORVANE_CONTROL(TreeView, "trees", "Trees", 160, 160, false, "Tree view with node moves"),
        ORVANE_CONTROL(CheckTreeView, "trees", "Trees", 160, 160, false, "Tree view with check boxes"),
        ORVANE_CONTROL(SelectTreeView, "trees", "Trees", 160, 160, false, "Tree view that selects on hover"),
        ORVANE_CONTROL(ThreeStateCheckTreeView, "trees", "Trees", 160, 160, false, "Tree with three-state check boxes"),
        ORVANE_CONTROL(
            ThreeStateCheckTreeViewEx, "trees", "Trees", 160, 160, false, "Three-state check tree with node moves"),
        ORVANE_CONTROL(LayerTreeView, "trees", "Trees", 180, 200, false, "Layer tree"),
        ORVANE_CONTROL(PartsTreeView, "trees", "Trees", 180, 200, false, "Parts tree"),
        ORVANE_CONTROL(SpotPartsTreeView, "trees", "Trees", 180, 200, false, "Spot parts tree"),
        ORVANE_CONTROL(ElectricBoardManagementTreeView, "trees", "Trees", 180, 200, false, "Electric board tree"),

        ORVANE_CONTROL(DataGridView, "grid", "Grids", 240, 150, false, "Data grid with row moves"),
        ORVANE_CONTROL(PartsListView, "grid", "Grids", 320, 200, false, "Parts list with pictures"),

        ORVANE_CONTROL(ColorPalette, "palettes", "Palettes", 260, 180, false, "Indexed CAD colour palette"),
        ORVANE_CONTROL(RGBColorPalette, "palettes", "Palettes", 260, 240, false, "True colour palette"),

        ORVANE_CONTROL(
            TextLinkBox, "richtext", "Rich text and tags", 200, 60, false, "Rich text box with property links"),
        ORVANE_CONTROL(TagEdit, "richtext", "Rich text and tags", 200, 24, false, "Tag editor"),

        ORVANE_CONTROL(TextFormatSettingButton, "textformat", "Text format", 260, 44, false,
            "Font, size and named text formats of the text to create"),
        ORVANE_CONTROL(MeasureStyleSettingButton, "textformat", "Text format", 260, 66, false,
            "Text format and measure style of the dimension to create"),

        ORVANE_CONTROL(WorkbookView, "report", "Report", 320, 200, false, "Workbook page view"),

        ORVANE_CONTROL(PaginationButtonsBar, "panels", "Panels", 240, 24, false, "Page number buttons"),
        ORVANE_CONTROL(SplitContainer, "panels", "Panels", 240, 160, true, "Two panels with a movable splitter"),
        ORVANE_CONTROL(RadioGroupBox, "panels", "Panels", 160, 80, true, "Group of radio buttons"),
        ORVANE_CONTROL(CheckBoxes, "panels", "Panels", 200, 60, false, "Check boxes in columns by key"),
        ORVANE_CONTROL(HeightComboBox, "panels", "Panels", 200, 21, false, "Height input with its reference"),
        ORVANE_CONTROL(FloorHeightComboBox, "panels", "Panels", 240, 21, false, "Height input with its floor"),
        ORVANE_CONTROL(RadiusTextBox, "panels", "Panels", 160, 21, false, "Radius or diameter input"),
        ORVANE_CONTROL(CustomComboBox, "panels", "Panels", 150, 21, false, "Owner-drawn combo box"),
        ORVANE_CONTROL(Wire, "panels", "Panels", 120, 40, false, "Wire drawing"),
        ORVANE_CONTROL(PartsSearchTargetGeneral, "panels", "Panels", 240, 24, false, "Parts search target"),
        ORVANE_CONTROL(
            PartsSearchTargetWithLabel, "panels", "Panels", 240, 24, false, "Parts search target with a label"),
        ORVANE_CONTROL(PartsSearchTargetWithRadioButton, "panels", "Panels", 240, 24, false,
            "Parts search target with a radio button"),
    };
}

#undef ORVANE_CONTROL
#undef ORVANE_CONTROL_IN

// Drops the namespaces, and an enclosing class if there is one, by keeping what follows the last
// "::". Working from the last separator makes the nesting depth irrelevant, so classes from the
// PartsSearchTarget namespace are shortened in the same way as the others.
QString shortName(const QString& qualified)
{
    // For "Orvane::Forms::Controls::TitleLabel" the last separator starts at index 23, so the text
    // from index 25 on, "TitleLabel", is the result.
    const qsizetype colon = qualified.lastIndexOf(QLatin1String("::"));
    // A negative index means there is no separator, and the name, even an empty one, is returned
    // as it came. The 2 skips both colons.
    return colon < 0 ? qualified : qualified.mid(colon + 2);
}

} // namespace

// Returns the name that Qt's meta-object compiler recorded, which includes the namespaces, for
// example "Orvane::Forms::Controls::TitleLabel". Because it is read from the class itself,
// renaming or moving a class changes the result without an edit to a stored name, but it also
// changes which strings Find accepts.
QString ControlInfo::ClassName() const
{
    // metaObject must not be null here; the catalogue's rows meet this by taking the address of a
    // static member. The conversion makes a new QString on each call.
    return QString::fromLatin1(metaObject->className());
}

// Derived from ClassName on each call, so the two names cannot drift apart. Two classes with the
// same name in different namespaces would give the same short name, and callers that need a unique
// key should use ClassName.
QString ControlInfo::ShortName() const
{
    return shortName(ClassName());
}

// Gives access to the one shared catalogue. The reference is const and the list is not changed
// after it is built, so references and pointers to its entries stay valid until static objects are
// destroyed at program exit. Code that runs during that shutdown must not rely on them.
const QList<ControlInfo>& ControlCatalog::Controls()
{
    // A function-local static is initialised on the first call, and C++ makes concurrent first
    // callers wait until it is complete. It also avoids depending on the order in which global
    // objects of different source files are initialised.
    static const QList<ControlInfo> catalog = makeCatalog();
    return catalog;
}

// Accepts either form of a class name and returns the matching row, or null when there is none, so
// callers must test the result. The returned entry belongs to the catalogue and must not be
// deleted. The search is linear and builds a name string for each row it visits, which matters if
// it is called in a tight loop.
const ControlInfo* ControlCatalog::Find(const QString& className)
{
    // One "::" anywhere selects comparison with the full name. "TitleLabel" and
    // "Orvane::Forms::Controls::TitleLabel" both find the row, whereas "Controls::TitleLabel"
    // counts as qualified, equals no full name and gives null.
    const bool qualified = className.contains(QLatin1String("::"));
    // The comparison is exact and case-sensitive. The first match wins, so if two rows ever shared
    // a short name, the later one could be reached only by its qualified name.
    for (const ControlInfo& info : Controls())
        if ((qualified ? info.ClassName() : info.ShortName()) == className)
            return &info;
    // An empty name also ends here, since it is treated as unqualified and no class has an empty
    // short name.
    return nullptr;
}

// Looks up a property's category in the class information of a meta-object, where it is stored as
// a Q_CLASSINFO entry whose key is the property's name. The class doesn't have to be in the
// catalogue. Class information is one flat set of keys, so an entry of that name made for another
// purpose would be returned as the category too.
QString ControlCatalog::Category(const QMetaObject& metaObject, const char* property)
{
    // Qt searches the class first and then its base classes. A derived control thus inherits the
    // category of an inherited property and can override it by declaring an entry with the same
    // key. The match is case-sensitive.
    const int index = metaObject.indexOfClassInfo(property);
    // The index counts entries of the base classes as well, which is what classInfo expects, so it
    // needs no adjusting. A missing entry gives a null string; an entry with an empty value also
    // tests as isEmpty, so callers can't tell the two apart that way.
    return index < 0 ? QString() : QString::fromUtf8(metaObject.classInfo(index).value());
}

// Classifies a category by its prefix alone and needs no meta-object, so it can be applied
// directly to what Category returns. A property without an entry yields a null string there and
// false here, which means that the lack of a category does not count as forbidden.
bool ControlCatalog::IsForbiddenCategory(const QString& category)
{
    // The dot is part of the test and case matters: "X.Data" is forbidden, while "X", "XData" and
    // "x.Data" are not. The prefix counts at the very start only, so "Data X." or a leading space
    // gives false.
    return category.startsWith(QLatin1String("X."));
}

} // namespace Orvane::Forms::Controls
