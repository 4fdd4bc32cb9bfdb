/*
 * Exercises the drop-down pickers for colours, widths, patterns, hatches, fonts, marks and images.
 * Most tests build pickers on the stack, hand them a table of the sample host, set a number, row
 * or name and read it back. The recurring theme is the mapping between a row index and the stored
 * number, which shifts when optional entries such as by-layer are switched on or off in front of
 * the table. Painting is checked by rendering a picker to an image and looking at its pixels.
 * Where the host itself must differ, a test copies the installed providers, exchanges one and
 * installs the copy before it renders.
 */
#include "Forms/ControlPaint.h"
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
#include "Forms/Controls/valuebox/WidthComboBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;

namespace {

using PickersTest = OrvaneTest;

TEST_F(PickersTest, ColorNumberStepsStopAtTheByLayerEntryAndTheTableEnd)
{
    ColorComboBox box;
    box.SetColors(&SampleHost::Colors());
    // Table colours are numbered from 1, so the count is also the last valid number. 0 stands for
    // the by-layer entry.
    const int last = SampleHost::Colors().Count();
    QSignalSpy changed(&box, &ColorComboBox::SelectedColorChanged);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Up); // previous: 1 -> 0 (by layer)
    EXPECT_EQ(box.ColorNo(), 0);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.ColorNo(), 0);
    // Two key presses but one signal: the second Up finds the box at 0 already and changes
    // nothing.
    EXPECT_EQ(changed.count(), 1);
    box.SetColorNo(static_cast<std::int16_t>(last));
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.ColorNo(), last);
    // Without the by-layer entry the lowest number is 1, so Up stops there instead of at 0.
    box.SetByLayer(false);
    box.SetColorNo(1);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.ColorNo(), 1);
    // Stepping with the arrow keys must not open the list.
    EXPECT_FALSE(box.DroppedDown());
}

TEST_F(PickersTest, PaletteChoicesTheBoxDoesNotOfferAreIgnored)
{
    ColorComboBox box;
    box.SetColors(&SampleHost::Colors());
    box.SetByLayer(false);
    // 999 is the paper entry and counts only while ByPaper is on. 0 is refused because by-layer is
    // off, and 40 is an ordinary table colour. 40000 does not fit the 16-bit colour number:
    // narrowed before the check it would turn into -25536, so the range has to be tested on the
    // int.
    const struct {
        bool byPaper;
        int chosen;
        int expected;
    } cases[] = {
        { false, 999, 1 },
        { true, 999, 999 },
        { false, 0, 1 },
        { false, 40, 40 },
        { false, -1, 1 },
        { false, 40000, 1 },
        { false, 1000, 1 },
    };
    for (const auto& c : cases) {
        // Starts each row from 1, so a refused choice shows up as an unchanged 1.
        box.SetColorNo(1);
        box.SetByPaper(c.byPaper);
        box.PaletteSelected(c.chosen);
        EXPECT_EQ(box.ColorNo(), c.expected) << c.chosen;
    }
    // Without a table nothing but the special entries can be chosen.
    box.SetColors(nullptr);
    // The box still holds 1 from the last row above. 5 is refused for lack of a table, while 0
    // needs none and is taken.
    box.SetByLayer(true);
    box.PaletteSelected(5);
    EXPECT_EQ(box.ColorNo(), 1);
    box.PaletteSelected(0);
    EXPECT_EQ(box.ColorNo(), 0);
}

// A host whose paper is black, so that the paper entry's two looks differ.
class BlackPaper final : public Application::IEnvironment {
public:
    // Paper and BlackBack are the answers this host exists for; the other overrides return plain
    // values to complete the interface.
    QColor Paper() const override { return Qt::black; }
    QColor RibonItemBorder() const override { return Qt::gray; }
    QColor RibonItemText() const override { return Qt::black; }
    bool BlackBack() const override { return true; }
    QString Templates() const override { return QString(); }
    QString Helps() const override { return QString(); }
    QString Temp() const override { return QString(); }
    bool IsDebugMode() const override { return false; }
    bool IsDebugSwitchOn(const QString&) const override { return false; }
    void DebugMessage(const QString&, const QString&) override { }
};

TEST_F(PickersTest, PaperColourShowsWhiteOnlyWithNotBlackBack)
{
    // Works on a copy of the installed set, so the other providers stay as they were when the
    // environment is exchanged.
    Application::Providers p = Application::InstalledProviders();
    p.environment = std::make_shared<BlackPaper>();
    Application::InstallProviders(p);

    ColorComboBox box;
    box.SetColors(&SampleHost::Colors());
    box.SetByPaper(true);
    box.SetColorNo(999);
    const QRect item = Forms::ControlPaint::GetComboBoxItemBounds(box.BoxBounds());
    // Ten pixels in from the left edge at half height, a point inside the colour swatch.
    const QPoint swatch(item.x() + 10, item.y() + item.height() / 2);
    // With the flag on, the black paper must be shown as white; with it off, the swatch shows the
    // paper's real colour.
    box.SetNotBlackBack(true);
    EXPECT_EQ(Orvane::Test::PixelAt(Orvane::Test::RenderWidget(box), swatch.x(), swatch.y()), QColor(Qt::white));
    box.SetNotBlackBack(false);
    box.update();
    EXPECT_EQ(Orvane::Test::PixelAt(Orvane::Test::RenderWidget(box), swatch.x(), swatch.y()), QColor(Qt::black));
}

TEST_F(PickersTest, PickersWithoutTablesOrWithNumbersOutOfRangePaintThePlainBackground)
{
    ColorComboBox color;
    WidthComboBox width;
    PatternComboBox pattern;
    HatchStyleComboBox hatch;
    CGColorComboBox cg;
    // This picker takes no table. Its flag puts it into the state without a colour, to match the
    // other four.
    cg.SetCGColorEmpty(true);
    // The list type is spelled out because the five pointers have different types and are wanted
    // as their common base.
    for (ValueBox* box : std::initializer_list<ValueBox*> { &color, &width, &pattern, &hatch, &cg }) {
        const QRect item = Forms::ControlPaint::GetComboBoxItemBounds(box->BoxBounds());
        const QImage image = Orvane::Test::RenderWidget(*box);
        EXPECT_EQ(
            Orvane::Test::PixelAt(image, item.x() + 10, item.y() + item.height() / 2), Platform::SystemColors::Window())
            << box->metaObject()->className();
    }
    color.SetColors(&SampleHost::Colors());
    // A negative number has no table entry either and must leave the same plain background as a
    // missing table.
    color.SetColorNo(-7);
    const QRect item = Forms::ControlPaint::GetComboBoxItemBounds(color.BoxBounds());
    EXPECT_EQ(Orvane::Test::PixelAt(Orvane::Test::RenderWidget(color), item.x() + 10, item.y() + item.height() / 2),
        Platform::SystemColors::Window());
    color.SetColorNo(30000); // no entry: the renderer's by-layer look, no crash
    // The image is dropped on purpose: the check is that painting gets through.
    Orvane::Test::RenderWidget(color);
}

// Every combination of the two flags, read and written.
TEST_F(PickersTest, WidthNumbersHoldInEveryFlagCombination)
{
    const Tools::Widths& widths = SampleHost::Widths();
    // The optional rows stand in front, -1 before 0, and push the table down. With both flags on,
    // rows 0, 1, 2 hold -1, 0, 1. With ByBarb alone they hold -1, 1, 2, so 0 is skipped and the
    // number cannot be had by subtracting a fixed offset from the row.
    const struct {
        bool byBarb, byLayer;
        QList<int> numbers; // WidthNo of rows 0, 1, 2
    } cases[] = {
        { false, false, { 1, 2, 3 } },
        { false, true, { 0, 1, 2 } },
        { true, false, { -1, 1, 2 } },
        { true, true, { -1, 0, 1 } },
    };
    for (const auto& c : cases) {
        WidthComboBox box;
        box.SetByBarb(c.byBarb);
        box.SetByLayer(c.byLayer);
        box.SetWidths(&widths);
        // Each flag that is on adds exactly one row to those of the table.
        ASSERT_EQ(box.Items().Count(), widths.Count() + int(c.byBarb) + int(c.byLayer));
        for (int row = 0; row < 3; ++row) {
            box.SetSelectedIndex(row);
            EXPECT_EQ(box.WidthNo(), c.numbers.at(row)) << c.byBarb << c.byLayer << " row " << row;
            // Deselects first, so the row found below can come only from the number written next.
            box.SetSelectedIndex(-1);
            box.SetWidthNo(static_cast<std::int16_t>(c.numbers.at(row)));
            EXPECT_EQ(box.SelectedIndex(), row) << c.byBarb << c.byLayer << " number " << c.numbers.at(row);
        }
        // Entries the box does not offer select nothing.
        if (!c.byBarb) {
            box.SetWidthNo(-1);
            EXPECT_EQ(box.SelectedIndex(), -1);
        }
        if (!c.byLayer) {
            box.SetWidthNo(0);
            EXPECT_EQ(box.SelectedIndex(), -1);
        }
        // One past the last width. WidthNo reads -1 when nothing is selected, the same number the
        // ByBarb row carries, so a caller who must tell the two apart has to look at
        // SelectedIndex.
        box.SetWidthNo(static_cast<std::int16_t>(widths.Count() + 1));
        EXPECT_EQ(box.WidthNo(), -1);
    }
    WidthComboBox empty;
    // There are no rows yet, so choosing row 0 selects nothing and the number reads -1.
    empty.SetSelectedIndex(0);
    EXPECT_EQ(empty.WidthNo(), -1);
    empty.SetWidths(nullptr);
    EXPECT_EQ(empty.Items().Count(), 0);
}

TEST_F(PickersTest, ByBarbAndByLayerSwitchedAfterTheTableAddAndRemoveTheirRows)
{
    WidthComboBox box;
    box.SetWidths(&SampleHost::Widths());
    // ByLayer is on from the start, so width 3 sits in row 3. Switching ByBarb on moves it to row
    // 4.
    box.SetWidthNo(3);
    box.SetByBarb(true);
    EXPECT_EQ(box.Items().Item(0).toString(), "No decoration line");
    EXPECT_EQ(box.Items().Item(1).toString(), "Layer thickness");
    box.SetWidthNo(-1);
    EXPECT_EQ(box.SelectedIndex(), 0);
    box.SetWidthNo(3);
    // The selection must follow the number, not the row: width 3 moves from row 4 back to row 3,
    // and to row 2 once ByLayer is off too.
    box.SetByBarb(false);
    EXPECT_EQ(box.Items().Item(0).toString(), "Layer thickness");
    EXPECT_EQ(box.WidthNo(), 3);
    box.SetByLayer(false);
    // The table counts from 1, so Item(1) is its first width and now heads the list.
    EXPECT_EQ(box.Items().Item(0).toString(), SampleHost::Widths().Item(1).Name);
    EXPECT_EQ(box.WidthNo(), 3);
}

TEST_F(PickersTest, PatternAndHatchNumbersNoRowHolds)
{
    PatternComboBox patterns;
    patterns.SetPatterns(&SampleHost::Patterns());
    EXPECT_EQ(patterns.NumberAt(0), 0); // by layer first
    // One by-layer row, then groups of twelve and four. The numbers do not run on between the
    // groups: the list has 17 rows, yet the last one holds 104.
    EXPECT_EQ(patterns.Items().Count(), 1 + 12 + 4);
    EXPECT_EQ(patterns.NumberAt(patterns.Items().Count() - 1), 104);
    patterns.SetPatternNo(102);
    EXPECT_EQ(patterns.PatternNo(), 102);
    EXPECT_EQ(patterns.Value(), "102");
    // No row holds 77, so the selection falls back to the by-layer row.
    patterns.SetPatternNo(77);
    EXPECT_EQ(patterns.SelectedIndex(), 0);
    patterns.SetByLayer(false);
    EXPECT_EQ(patterns.NumberAt(0), 1);
    // With the by-layer row gone, 0 has no row and there is nothing to fall back to, so the
    // selection is cleared.
    patterns.SetPatternNo(0);
    EXPECT_EQ(patterns.SelectedIndex(), -1);
    patterns.SetPatternNo(-3);
    EXPECT_EQ(patterns.PatternNo(), -1);

    HatchStyleComboBox hatches;
    Tools::HatchStyles none;
    // An empty table still leaves the by-layer row.
    hatches.SetHatchStyles(&none);
    ASSERT_EQ(hatches.Items().Count(), 1);
    EXPECT_EQ(hatches.NumberAt(0), 0);
    hatches.SetHatchStyles(&SampleHost::HatchStyles());
    EXPECT_EQ(hatches.NumberAt(0), 0);
    EXPECT_EQ(hatches.NumberAt(1), 1);
    hatches.SetHatchStyleIndex(5);
    EXPECT_EQ(hatches.HatchStyleIndex(), 5);
    // An unknown positive index falls back to by-layer as with the patterns, while -1 clears the
    // selection.
    hatches.SetHatchStyleIndex(99);
    EXPECT_EQ(hatches.SelectedIndex(), 0);
    hatches.SetHatchStyleIndex(-1);
    EXPECT_EQ(hatches.SelectedIndex(), -1);
}

// ByLayer and ByLayerText are declared once for both line pickers: a write
// through Qt's property system must still reach each picker's own row rule,
// and the designer categories must still be found on the pickers.
TEST_F(PickersTest, LinePickersSharedPropertiesWorkThroughQtProperties)
{
    PatternComboBox patterns;
    patterns.SetPatterns(&SampleHost::Patterns());
    WidthComboBox widths;
    widths.SetWidths(&SampleHost::Widths());
    // The two pickers name their row-to-number function differently, so each case brings its own
    // callable.
    struct Case {
        ValueBox* box;
        std::function<int()> firstNumber;
    };
    const Case cases[] = {
        { &patterns, [&] { return patterns.NumberAt(0); } },
        { &widths, [&] { return widths.WidthNoOfIndex(0); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->metaObject()->className());
        const int rows = c.box->Items().Count();
        EXPECT_EQ(c.firstNumber(), 0);
        // setProperty returns false when the class declares no such property and then merely
        // attaches a dynamic one. Asserting on the result proves that the declared property was
        // written.
        ASSERT_TRUE(c.box->setProperty("ByLayer", false));
        // One row fewer, with the first number going from 0 to 1, shows that the write rebuilt the
        // rows and did not just store a flag.
        EXPECT_EQ(c.box->Items().Count(), rows - 1);
        EXPECT_EQ(c.firstNumber(), 1);
        EXPECT_FALSE(c.box->property("ByLayer").toBool());
        ASSERT_TRUE(c.box->setProperty("ByLayerText", QStringLiteral("By layer")));
        EXPECT_EQ(c.box->property("ByLayerText").toString(), "By layer");
        // The lookup includes inherited class information, so the categories may be declared on a
        // shared base.
        const QMetaObject* meta = c.box->metaObject();
        for (const char* name : { "ByLayer", "ByLayerText" })
            EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo(name)).value(), "7.レイヤー") << name;
        EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo("BoxOnly")).value(), "2.スタイル");
    }
    EXPECT_EQ(patterns.ByLayerText(), "By layer");
    EXPECT_EQ(widths.ByLayerText(), "By layer");
}

TEST_F(PickersTest, FontNamesFallBackToCalibriThenSansSerifThenTheFirst)
{
    // An exact family is looked for first, without regard to case: beta finds Beta. Failing that,
    // Calibri is taken, then Microsoft Sans Serif, then the first family in the list. With no
    // families at all the name stays empty.
    const struct {
        QStringList families;
        QString asked;
        QString expected;
    } cases[] = {
        { { "Alpha", "Calibri", "Microsoft Sans Serif" }, "Nope", "Calibri" },
        { { "Alpha", "Microsoft Sans Serif" }, "Nope", "Microsoft Sans Serif" },
        { { "Alpha", "Beta" }, "Nope", "Alpha" },
        { { "Alpha", "Beta" }, "Calibri", "Alpha" },
        { { "Alpha", "Beta" }, "beta", "Beta" },
        { {}, "Alpha", "" },
    };
    for (const auto& c : cases) {
        FontComboBox box(c.families);
        box.SetFamilyName(c.asked);
        EXPECT_EQ(box.FamilyName(), c.expected)
            << c.asked.toStdString() << " in " << c.families.join(',').toStdString();
    }
    // Without a list passed in, the box has to fill itself.
    FontComboBox installed;
    EXPECT_GT(installed.Items().Count(), 0);
}

TEST_F(PickersTest, MarkNamesAreTheStoredValues)
{
    EdgeMarkComboBox edge;
    OmitMarkComboBox omit;
    EndOfUseComboBox end;
    EXPECT_TRUE(edge.BoxOnly());
    EXPECT_FALSE(end.BoxOnly());
    // The three pickers name their accessors differently, so each case wraps its own pair and the
    // loop can treat them alike.
    const struct {
        ValueBox* box;
        std::function<void(const QString&)> set;
        std::function<QString()> get;
        QString known;
    } cases[] = {
        { &edge, [&](const QString& n) { edge.SetSelectedEdgeMarkName(n); },
            [&] { return edge.SelectedEdgeMarkName(); }, "FillTriangle" },
        { &omit, [&](const QString& n) { omit.SetSelectedOmitMarkName(n); },
            [&] { return omit.SelectedOmitMarkName(); }, "Wave" },
        { &end, [&](const QString& n) { end.SetSelectedEndOfUseTypeName(n); },
            [&] { return end.SelectedEndOfUseTypeName(); }, "RectReverse" },
    };
    for (const auto& c : cases) {
        c.set(c.known);
        EXPECT_EQ(c.get(), c.known);
        EXPECT_EQ(c.box->Value(), c.known);
        // Follows a known name on purpose: an unknown one must clear the selection and the value,
        // not leave the previous mark standing.
        c.set("Unknown");
        EXPECT_EQ(c.box->SelectedIndex(), -1);
        EXPECT_EQ(c.get(), "");
        EXPECT_EQ(c.box->Value(), "");
    }
}

TEST_F(PickersTest, LabelledEdgeMarksNeedTheHostsValueList)
{
    EdgeMarkComboBox box;
    // Turns on the labelled look, whose drawing depends on the host's value lists.
    box.SetMarkVisible(true);
    box.SetSelectedEdgeMarkName("Arrow");
    const QRect item = Forms::ControlPaint::GetComboBoxItemBounds(box.BoxBounds());
    const QImage labelled = Orvane::Test::RenderWidget(box);
    EXPECT_FALSE(Orvane::Test::InkBounds(labelled.copy(item), Platform::SystemColors::Window()).isEmpty());

    Application::Providers p = Application::InstalledProviders();
    // A freshly made ValueLists takes the place of the host's filled one; the rest of the
    // providers are kept.
    p.valueLists = std::make_shared<Tools::ValueLists>();
    Application::InstallProviders(p);
    box.update();
    // The same box and the same mark are rendered again, so the exchanged lists are the one
    // difference. The area checked is a pixel smaller on each side to leave out the border.
    const QImage bare = Orvane::Test::RenderWidget(box);
    // Undrawn: the face keeps the frame's own fill.
    EXPECT_TRUE(
        Orvane::Test::InkBounds(bare.copy(item.adjusted(1, 1, -1, -1)), Platform::SystemColors::Control()).isEmpty());
}

TEST_F(PickersTest, TrueColourEventsFollowTheEmptyFlag)
{
    CGColorComboBox box;
    QSignalSpy changed(&box, &CGColorComboBox::SelectedCGColorChanged);
    // The box starts with 0 and is not empty, so this write changes nothing and stays silent.
    box.SetCGColor(0);
    EXPECT_EQ(changed.count(), 0);
    // Becoming empty is not announced.
    box.SetCGColorEmpty(true);
    EXPECT_EQ(changed.count(), 0);
    // The colour is 0 as before, yet the write ends the empty state, and that counts as a change.
    box.SetCGColor(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(box.CGColorEmpty());
    // Without the by-layer entry a 0 from the palette is no choice.
    box.SetCGColor(0xFF112233u);
    box.SetByLayer(false);
    // The box holds a colour other than 0, so an accepted 0 would show.
    box.PaletteSelected(0);
    EXPECT_EQ(box.CGColor(), 0xFF112233u);
}

TEST_F(PickersTest, PickersReadTheirAttributeAloud)
{
    ColorComboBox color;
    color.SetColors(&SampleHost::Colors());
    CGColorComboBox cg;
    WidthComboBox width;
    width.SetWidths(&SampleHost::Widths());
    width.SetWidthNo(2);
    // A name set by the application must win over the picker's built-in one; the two other pickers
    // are left with their defaults.
    width.setAccessibleName("Pipe width");
    // The colour picker is untouched and reads its starting number 1 together with the table's
    // name for it. The CG picker starts on its by-layer entry.
    const struct {
        QWidget* widget;
        QString name;
        QString value;
    } cases[] = {
        { &color, "Colour", "Colour 1 Red" },
        { &cg, "CG colour", "Layer CG color" },
        { &width, "Pipe width", SampleHost::Widths().Item(2).Name },
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(iface->text(QAccessible::Value), c.value);
    }
}

TEST_F(PickersTest, ImageRowsKeepTheirRecords)
{
    JointMarkComboBox joint;
    EXPECT_EQ(joint.AddItem(QStringLiteral("Duct 1"), "Folder", 7), 0);
    // A record without text is still a record: its image key can be read back, while its value is
    // an empty string.
    EXPECT_EQ(joint.AddItem(QVariant(), "File"), 1);
    // Added past AddItem, so this row carries no image record, and GetItem(2) gives an invalid
    // variant instead of the text.
    joint.Items().Add(QStringLiteral("plain"));
    EXPECT_EQ(joint.GetItem(0).toString(), "Duct 1");
    EXPECT_EQ(joint.GetItemImageKey(1), "File");
    EXPECT_EQ(joint.GetItemData(0).toInt(), 7);
    EXPECT_FALSE(joint.GetItem(2).isValid());
    // Row 5 does not exist; the answer is an invalid variant, not an error.
    EXPECT_FALSE(joint.GetItemData(5).isValid());
    EXPECT_EQ(joint.ItemValue(0), "Duct 1");
    EXPECT_EQ(joint.ItemValue(1), "");
    joint.SetSelectedIndex(0);
    EXPECT_EQ(joint.GetCurrentItemImageKey(), "Folder");
    EXPECT_TRUE(joint.OwnerDrawItem());

    ImageComboBox images;
    images.AddItem(QStringLiteral("Open"), "Folder");
    // The image list is built with the one key Folder, so any other key must give a null image.
    images.SetImageList(Application::SmallImages().CreateImageList(16, 16, { "Folder" }));
    EXPECT_FALSE(images.ImageOf("Folder").isNull());
    EXPECT_TRUE(images.ImageOf("Missing").isNull());
}

} // namespace
