/*
 * Exercises the palette of full RGB colours, first on its own and then inside the drop-downs of
 * two combo boxes. Colours travel as 32-bit values with alpha on top, and cells are addressed by
 * kind, column and row. The palette reads and writes its recent and custom colours through the
 * application's parameters, so tests prepare stored values first, then set the recent key, which
 * loads them. The colour dialog is replaced through the application's providers. Drop-down tests
 * follow a choice from the palette through the form to the box and its change signal.
 */
#include "Forms/Controls/palettes/RGBColorPalette.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "Forms/Controls/valuebox/CGColorComboBox.h"
#include "Forms/Controls/valuebox/RGBColorComboBox.h"
#include "OrvaneSampleHost.h"
#include "PickerDropDownFixture.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"

#include <QAccessible>
#include <QColorDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using CellKind = RGBColorPalette::CellKind;
using CellId = RGBColorPalette::CellId;

namespace {

// Alpha is the top byte, so this is opaque RGB(0, 0, 128). Colours written without FF on top would
// not count as recent entries.
constexpr std::uint32_t kNavy = 0xFF000080u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Answers the colour dialog as a user would: picks a colour and a custom
// colour, then OK (or Cancel).
class FakeColorDialog final : public Application::IModalDialog {
public:
    // Stands in for running the dialog modally: it returns at once with the result a user would
    // have produced. The values the palette handed over are recorded before the answer overwrites
    // them. A form that is not a colour dialog is turned down as if cancelled.
    int Show(QDialog* form, QWidget*) override
    {
        ++shown;
        auto* dialog = qobject_cast<QColorDialog*>(form);
        if (!dialog)
            return QDialog::Rejected;
        initial = dialog->currentColor();
        initialCustom0 = QColorDialog::customColor(0);
        dialog->setCurrentColor(answer);
        // Custom colours are static in Qt, shared by all colour dialogs. This one is changed even
        // when the answer is Cancel, which lets a test prove that a cancelled dialog stores
        // nothing.
        QColorDialog::setCustomColor(0, QColor(0x12, 0x34, 0x56));
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
    QColor answer = QColor(10, 20, 30);
    bool accept = true;
    int shown = 0;
    QColor initial;
    QColor initialCustom0;
};

class RGBColorPaletteTest : public OrvaneTest {
protected:
    std::shared_ptr<FakeColorDialog> InstallDialog()
    {
        auto fake = std::make_shared<FakeColorDialog>();
        // Starting from the installed set keeps the other providers in place. The caller shares
        // ownership of the fake and can still change its answer after installation.
        Application::Providers p = Application::InstalledProviders();
        p.modalDialog = fake;
        Application::InstallProviders(p);
        return fake;
    }
    static QString Key(const QString& recentKey, int i)
    {
        // Gives for example "CGColor.RecentColor0"; the index counts from 0.
        return recentKey + QStringLiteral(".RecentColor") + QString::number(i);
    }
    static QList<std::uint32_t> StoredRecent(const QString& recentKey)
    {
        QList<std::uint32_t> list;
        // A missing entry reads as 0, which differs from the opaque white that the palette shows
        // for it.
        for (int i = 0; i < RGBColorPalette::RecentCount; ++i)
            list.append(Application::Parameters().GetUInt32(Key(recentKey, i), 0));
        return list;
    }
    static QList<std::uint32_t> RecentCells(const RGBColorPalette& palette)
    {
        QList<std::uint32_t> list;
        // Recent cells count columns from 1, so column i shows stored entry i - 1.
        for (int i = 1; i <= RGBColorPalette::RecentCount; ++i)
            list.append(palette.CellColor({ CellKind::Recent, i, 0 }).rgba());
        return list;
    }
};

TEST_F(RGBColorPaletteTest, SelectingAColourFindsItsCategoryPageAndCell)
{
    RGBColorPalette palette;
    QTabWidget* tabs = palette.TabControl();
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), "Basic");

    // The palette is never shown in this test, so selecting a colour must by itself switch the
    // page and load its category.
    palette.SetSelectedColor(kNavy);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Blues");
    EXPECT_EQ(palette.LoadedCategory(), "Blues");
    // Navy is the first colour of its category: column 1, row 0.
    EXPECT_EQ(palette.CellColor({ CellKind::Grid, 1, 0 }).rgba(), kNavy);
    EXPECT_EQ(palette.CellWidget({ CellKind::Grid, 1, 0 })->toolTip(), "Blues / Navy");

    // Zero: the zero box and the first page.
    palette.SetSelectedColor(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_TRUE(palette.HasSelectedCell());
    EXPECT_EQ(palette.SelectedCell().Kind, CellKind::Zero);

    // A colour in no category: the first page; found among the recent cells.
    palette.SetSelectedColor(kNavy);
    palette.SetSelectedColor(0xFFFF007Fu);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_TRUE(palette.HasSelectedCell());
    // A fresh palette has this same colour, RGB(255, 0, 127), in recent column 14 as well. Of
    // equal cells the one with the lower column is selected.
    EXPECT_EQ(palette.SelectedCell(), (CellId { CellKind::Recent, 10, 0 }));
    palette.SetSelectedColor(0xFF123456u);
    EXPECT_FALSE(palette.HasSelectedCell());
}

TEST_F(RGBColorPaletteTest, EveryCategoryFillsAllCellsAndTheFirstPageShowsWhenShown)
{
    // The palette is neither shown nor given a colour at first, because either would load a
    // category over the built-in grid colours.
    RGBColorPalette palette;
    // Before a category is loaded: the built-in colours.
    EXPECT_EQ(palette.CellColor({ CellKind::Grid, 2, 1 }), QColor(114, 114, 114));
    EXPECT_EQ(palette.CellColor({ CellKind::Grid, 4, 4 }), QColor(191, 95, 0));
    EXPECT_EQ(palette.CellColor({ CellKind::Grid, 14, 1 }), QColor(255, 191, 223));
    EXPECT_EQ(palette.CellColor({ CellKind::Recent, 1, 0 }), QColor(255, 255, 0));
    EXPECT_EQ(palette.CellColor({ CellKind::Recent, 14, 0 }), QColor(255, 0, 127));

    // Shown without a colour, the first tab's own colours appear.
    palette.show();
    ProcessEvents();
    EXPECT_EQ(palette.LoadedCategory(), "Basic");
    for (int page = 0; page < palette.TabControl()->count(); ++page) {
        // A cell id carries no page, so the page must be made current before its cells are read. A
        // cell the category did not fill would have an empty tooltip.
        palette.TabControl()->setCurrentIndex(page);
        for (int c = 1; c <= RGBColorPalette::GridColumns; ++c)
            for (int r = 0; r < RGBColorPalette::GridRows; ++r)
                EXPECT_FALSE(palette.CellWidget({ CellKind::Grid, c, r })->toolTip().isEmpty())
                    << "page " << page << " cell " << c << "," << r;
    }
}

TEST_F(RGBColorPaletteTest, WithoutColourNamesTheBuiltInColoursWork)
{
    Application::Providers p = Application::InstalledProviders();
    // The names are taken away before the palette is built; with no categories to show it has one
    // tab instead of five.
    p.rgbColorNames.reset();
    Application::InstallProviders(p);
    Application::Parameters().SetUInt32(Key("K", 0), kNavy);

    RGBColorPalette palette;
    palette.SetRecentKey("K");
    palette.SetSelectedColor(0xFF7FFF00u); // column 6, row 0
    palette.show();
    ProcessEvents();
    EXPECT_EQ(palette.TabControl()->count(), 1);
    EXPECT_EQ(palette.CellColor({ CellKind::Grid, 6, 0 }).rgba(), 0xFF7FFF00u);
    EXPECT_TRUE(palette.IsCellDrawnSelected({ CellKind::Grid, 6, 0 }));
    EXPECT_TRUE(palette.CellWidget({ CellKind::Grid, 6, 0 })->toolTip().isEmpty());
    // This cell holds the stored Navy. It would have a name to show if names were installed, so
    // the empty tooltip comes from their absence and not from the colour.
    EXPECT_TRUE(palette.CellWidget({ CellKind::Recent, 1, 0 })->toolTip().isEmpty());
}

TEST_F(RGBColorPaletteTest, WithoutAnyHostThePalettesKeepToTheirDefaults)
{
    // The host goes first, so everything below runs without parameters or colour names to ask.
    SampleHost::Uninstall();
    RGBColorPalette palette;
    palette.SetRecentKey("K");
    palette.SetSelectedColor(kNavy);
    // A click on a recent cell normally rewrites the stored list. With nowhere to store it, the
    // click must still select the cell's white.
    palette.ClickCell({ CellKind::Recent, 3, 0 });
    EXPECT_EQ(RecentCells(palette), QList<std::uint32_t>(14, kWhite));
    EXPECT_EQ(palette.SelectedColor(), kWhite);
    EXPECT_EQ(RGBColorPalette::LoadCustomColor(), QList<std::int32_t>(16, 0xFFFFFF));
    // Nothing is compared after drawing; painting without a host only has to run to its end.
    Orvane::Test::RenderWidget(palette);

    DropDownFormRGBColorPalette form;
    form.SetSelectedColor(0xFF00FF00u);
    Orvane::Test::RenderWidget(form);
}

TEST_F(RGBColorPaletteTest, RecentListKeepsTheNewestFirstWithoutDuplicates)
{
    const QString key = QStringLiteral("CGColor");
    RGBColorPalette palette;
    palette.SetRecentKey(key);
    // No stored values: 14 opaque white cells.
    EXPECT_EQ(RecentCells(palette), QList<std::uint32_t>(14, kWhite));

    QList<std::uint32_t> stored;
    // Fourteen distinct opaque colours, 0xFF000001 to 0xFF00000E, so that each move in the list
    // can be told apart.
    for (int i = 0; i < 14; ++i)
        stored.append(0xFF000000u | static_cast<std::uint32_t>(i + 1));
    for (int i = 0; i < 14; ++i)
        Application::Parameters().SetUInt32(Key(key, i), stored.at(i));
    // Setting the same key again must reload the list. A setter that returned early for an
    // unchanged key would leave the cells white.
    palette.SetRecentKey(key);
    EXPECT_EQ(RecentCells(palette), stored);

    // A grid click reports but stores nothing.
    QSignalSpy select(&palette, &RGBColorPalette::SelectColor);
    palette.SetSelectedColor(kNavy);
    Click(palette.CellWidget({ CellKind::Grid, 2, 0 }), QPoint(7, 7));
    EXPECT_EQ(select.count(), 1);
    EXPECT_EQ(palette.SelectedColor(), palette.CellColor({ CellKind::Grid, 2, 0 }).rgba());
    EXPECT_EQ(StoredRecent(key), stored);

    // A recent cell: moved to the front, the others keep their order.
    Click(palette.CellWidget({ CellKind::Recent, 5, 0 }), QPoint(7, 7));
    EXPECT_EQ(select.count(), 2);
    QList<std::uint32_t> expected = stored;
    // Column 5 is entry 4, so the stored order becomes 5, 1, 2, 3, 4, 6 and so on up to 14.
    expected.move(4, 0);
    EXPECT_EQ(StoredRecent(key), expected);
    // The cells on screen keep their colours until the list is loaded again.
    EXPECT_EQ(RecentCells(palette), stored);

    // The dialog's colour goes first and pushes the last one out.
    auto dialog = InstallDialog();
    Click(palette.CellWidget({ CellKind::Other, 0, 0 }), QPoint(10, 10));
    const std::uint32_t chosen = QColor(10, 20, 30).rgba();
    // The new list is built from the cells on screen, which still show the old order, and not from
    // what was stored last. The result is the chosen colour followed by 1 to 13: colour 5 is back
    // in its old place and 14 has dropped out.
    expected = stored;
    expected.prepend(chosen);
    expected.removeLast();
    EXPECT_EQ(StoredRecent(key), expected);

    // A later run of the application shows the stored order.
    RestartHost();
    // A new palette has no cells left from before, so what it shows can come only from the stored
    // values.
    RGBColorPalette later;
    later.SetRecentKey(key);
    EXPECT_EQ(RecentCells(later), expected);
}

TEST_F(RGBColorPaletteTest, OtherColorsAsksTheDialogAndKeepsItsCustomColours)
{
    auto dialog = InstallDialog();
    // Custom colours are stored with red in the lowest byte and without alpha, the reverse of the
    // palette's own order.
    RGBColorPalette::SaveCustomColor(QList<std::int32_t> { 0x0000FF });
    RGBColorPalette palette;
    palette.SetRecentKey("R");
    palette.SetSelectedColor(kNavy);
    // Both signals write to one list, so the test fixes their order as well as their number: the
    // dialog's signal comes before the general one.
    QStringList events;
    QObject::connect(&palette, &RGBColorPalette::SelectOtherColor, [&] { events << "other"; });
    QObject::connect(&palette, &RGBColorPalette::SelectColor, [&] { events << "select"; });

    // Cancelled: nothing changes, nothing is raised.
    dialog->accept = false;
    palette.ClickCell({ CellKind::Other, 0, 0 });
    EXPECT_EQ(dialog->initial, QColor::fromRgba(kNavy));
    EXPECT_EQ(dialog->initialCustom0, QColor(255, 0, 0)); // 0x0000FF is red in the dialog's form
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(palette.SelectedColor(), kNavy);
    // The fake changed custom colour 0 although it was cancelled, so the palette must save custom
    // colours only after OK.
    EXPECT_EQ(Application::Parameters().GetInt32("RGBColorPalette.CustomColor.0", 0), 0x0000FF);

    dialog->accept = true;
    palette.ClickCell({ CellKind::Other, 0, 0 });
    EXPECT_EQ(events, (QStringList { "other", "select" }));
    EXPECT_EQ(palette.SelectedColor(), QColor(10, 20, 30).rgba());
    // The fake's colour (0x12, 0x34, 0x56) with red lowest gives 0x563412.
    EXPECT_EQ(Application::Parameters().GetInt32("RGBColorPalette.CustomColor.0", 0), 0x563412);
}

TEST_F(RGBColorPaletteTest, CustomColoursDefaultToWhiteAndShortArraysResetTheRest)
{
    EXPECT_EQ(RGBColorPalette::LoadCustomColor(), QList<std::int32_t>(16, 0xFFFFFF));
    // All 16 entries are filled with 7 first. If a short list were written without resetting the
    // rest, entries 3 to 15 would still read 7.
    RGBColorPalette::SaveCustomColor(QList<std::int32_t>(16, 7));
    RGBColorPalette::SaveCustomColor(QList<std::int32_t> { 1, 2, 3 });
    QList<std::int32_t> expected(16, 0xFFFFFF);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    EXPECT_EQ(RGBColorPalette::LoadCustomColor(), expected);
    // Null means there is nothing to save and leaves the stored values alone, whereas a short list
    // resets the entries it lacks.
    RGBColorPalette::SaveCustomColor(nullptr);
    EXPECT_EQ(RGBColorPalette::LoadCustomColor(), expected);
}

TEST_F(RGBColorPaletteTest, GarbageInTheSettingsFileLoadsDefaultsAndSurvivesARestart)
{
    {
        Application::Parameters().SetUInt32(Key("G", 0), kNavy);
        // Text is written under keys that are read back as numbers. Entry 1 is no number, entry 2
        // is negative and entry 3 is above 4294967295, the largest 32-bit value. Each has to fall
        // back to white without disturbing the valid entry 0.
        Application::Parameters().SetString(Key("G", 1), "not a colour");
        Application::Parameters().SetString(Key("G", 2), "-5");
        Application::Parameters().SetString(Key("G", 3), "99999999999");
        Application::Parameters().SetUInt32(Key("G", 4), 0x00123456u); // not opaque: not an entry
        Application::Parameters().SetString("RGBColorPalette.CustomColor.5", "junk");
        // The values must be written out before the restart, since the new host has to read them
        // from the stored settings.
        Application::Parameters().Flush();
    }
    RestartHost();
    RGBColorPalette palette;
    palette.SetRecentKey("G");
    const QList<std::uint32_t> cells = RecentCells(palette);
    EXPECT_EQ(cells.at(0), kNavy);
    for (int i = 1; i < 14; ++i)
        EXPECT_EQ(cells.at(i), kWhite) << i;
    EXPECT_EQ(RGBColorPalette::LoadCustomColor().at(5), 0xFFFFFF);
}

TEST_F(RGBColorPaletteTest, HidingTheZeroRowTwiceShiftsOnceAndShowingRestores)
{
    RGBColorPalette palette;
    const QRect tab = palette.TabControl()->geometry();
    const int height = palette.height();
    // The second call changes nothing, so the shift of 23 must depend on the state really
    // changing; otherwise the height would drop by 46.
    palette.SetEnabledZeroColor(false);
    palette.SetEnabledZeroColor(false);
    EXPECT_EQ(palette.height(), height - 23);
    EXPECT_EQ(palette.TabControl()->geometry(), tab.translated(0, -23));
    // The palette is never shown, so plain visibility would be false in any case. Asking relative
    // to the palette tells whether the zero box itself is hidden.
    EXPECT_FALSE(palette.CellWidget({ CellKind::Zero, 0, 0 })->isVisibleTo(&palette));
    palette.SetEnabledZeroColor(true);
    EXPECT_EQ(palette.height(), height);
    EXPECT_EQ(palette.TabControl()->geometry(), tab);

    // The form grows and shrinks with it.
    DropDownFormRGBColorPalette form;
    const int formHeight = form.height();
    form.SetEnabledZeroColor(false);
    EXPECT_EQ(form.height(), formHeight - 23);
}

TEST_F(RGBColorPaletteTest, ZeroBoxTooltipNamesTheInheritedColour)
{
    RGBColorPalette palette;
    palette.SetZeroColorText("Layer color");
    palette.SetZeroColor(kNavy);
    // The tooltip is the zero box's text followed by the category and name of the colour it stands
    // for, in full-width brackets.
    EXPECT_EQ(palette.CellWidget({ CellKind::Zero, 0, 0 })->toolTip(), "Layer color （Blues / Navy）");
}

// Built on the palette tests' own fixture, so the helpers for the dialog and the recent list are
// available here too.
class RGBDropDownTest
    : public Orvane::Test::PickerDropDownFixture<RGBColorComboBox, DropDownFormRGBColorPalette, RGBColorPaletteTest> {
protected:
    void SetUp() override
    {
        // The box exists only once the base has run. The key has to be set before a form is
        // opened.
        PickerDropDownFixture::SetUp();
        box->SetRecentKey("Test");
    }
};

TEST_F(RGBDropDownTest, EnterReportsTheCallersColourAndEscapeNothing)
{
    box->SetSelectedColor(kNavy);
    QSignalSpy changed(box, &RGBColorComboBox::SelectedColorChanged);
    DropDownFormRGBColorPalette* form = Open();
    ASSERT_TRUE(form);
    QSignalSpy selected(form, &DropDownFormRGBColorPalette::Selected);
    QTest::keyClick(form->Palette(), Qt::Key_Escape);
    // A closed form is deleted later, not at once, so it can still be asked here.
    EXPECT_TRUE(form->IsClosed());
    EXPECT_EQ(selected.count(), 0);

    form = Open();
    ASSERT_TRUE(form);
    // Each opening gives a form to be watched anew; the spy on the first form would see nothing of
    // this one.
    QSignalSpy selected2(form, &DropDownFormRGBColorPalette::Selected);
    QTest::keyClick(form->Palette(), Qt::Key_Return);
    ASSERT_EQ(selected2.count(), 1);
    EXPECT_EQ(selected2.at(0).at(0).value<std::uint32_t>(), kNavy);
    EXPECT_EQ(box->SelectedColor(), kNavy);
    // Enter makes the form report even an unchanged colour. The box compares it with its own and
    // raises no change, neither here nor for the Escape before.
    EXPECT_EQ(changed.count(), 0);
}

// The CG picker opens the same palette on its own recent list, with the
// by-layer entry as the zero box, and stores what the palette sends back.
class CGDropDownTest
    : public Orvane::Test::PickerDropDownFixture<CGColorComboBox, DropDownFormRGBColorPalette, RGBColorPaletteTest> { };

TEST_F(CGDropDownTest, ThePaletteOpensOnTheCGListWithTheByLayerZeroBox)
{
    // The layer's colour differs from the selected one, so the zero box cannot pass by showing the
    // wrong one of the two.
    box->SetLayerCGColor(0xFF405060);
    box->SetCGColor(kNavy);
    const struct {
        bool byLayer;
        bool byLayerColor;
        const char* zeroText;
    } cases[] = {
        { true, false, "Layer CG color" },
        { true, true, "Layer color" },
        { false, false, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeroText ? c.zeroText : "no zero box");
        box->SetByLayer(c.byLayer);
        box->SetByLayerColor(c.byLayerColor);
        DropDownFormRGBColorPalette* form = Open();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->RecentKey(), CGColorComboBox::RecentKeyName);
        EXPECT_EQ(form->SelectedColor(), kNavy);
        EXPECT_EQ(form->EnabledZeroColor(), c.byLayer);
        if (c.zeroText) {
            EXPECT_EQ(form->ZeroColorText(), c.zeroText);
            EXPECT_EQ(form->ZeroColor(), 0xFF405060u);
        }
        // Created anew in each round, so the count starts at 0 and the resets to Navy are not
        // included.
        QSignalSpy changed(box, &CGColorComboBox::SelectedCGColorChanged);
        // Raising the form's signal directly tests only the box's side: it must take the colour
        // and report it once, whatever cell it came from.
        emit form->Selected(0xFF123456);
        EXPECT_EQ(box->CGColor(), 0xFF123456u);
        EXPECT_EQ(changed.count(), 1);
        // The signal was raised without a real choice, so the form is closed by hand. The colour
        // and focus are then restored to give the next case the same start.
        form->close();
        ProcessEvents();
        box->SetCGColor(kNavy);
        Focus(box);
    }
}

TEST_F(RGBDropDownTest, KeyboardAlonePicksAColour)
{
    box->SetSelectedColor(kNavy);
    QTest::keyClick(box, Qt::Key_F4);
    ProcessEvents();
    ASSERT_TRUE(OpenForm());
    RGBColorPalette* palette = OpenForm()->Palette();
    palette->setFocus();
    // From Navy (column 1, row 0): right twice, down once.
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Down);
    // Two steps right from column 1 give column 3, and one down from row 0 gives row 1. The colour
    // is read from that cell, so the test holds for any contents of the category.
    const QColor expected = palette->CellColor({ CellKind::Grid, 3, 1 });
    EXPECT_EQ(palette->SelectedColor(), expected.rgba());
    QTest::keyClick(palette, Qt::Key_Return);
    EXPECT_EQ(box->SelectedColor(), expected.rgba());

    // Up from the grid's top row reaches the zero box: 0 is the zero colour.
    Focus(box);
    QTest::keyClick(box, Qt::Key_F4);
    ProcessEvents();
    ASSERT_TRUE(OpenForm());
    // The earlier palette belonged to the form that has closed, so the pointer must be fetched
    // again.
    palette = OpenForm()->Palette();
    palette->setFocus();
    // The form opens on the colour just picked, in row 1. The first Up reaches row 0 and the
    // second the zero box.
    QTest::keyClick(palette, Qt::Key_Up);
    QTest::keyClick(palette, Qt::Key_Up);
    EXPECT_EQ(palette->SelectedColor(), 0u);
    QTest::keyClick(palette, Qt::Key_Space);
    EXPECT_EQ(box->SelectedColor(), 0u);
}

TEST_F(RGBDropDownTest, AZeroRowThePickerDoesNotOfferIsNeverReported)
{
    // The box is empty and its zero row is switched off, so Enter has no offered colour to report.
    // Passing on 0 would turn the empty box into one with a colour.
    box->SetEnabledZeroColor(false);
    box->SetSelectedEmpty(true);
    DropDownFormRGBColorPalette* form = Open();
    ASSERT_TRUE(form);
    QSignalSpy changed(box, &RGBColorComboBox::SelectedColorChanged);
    QTest::keyClick(form->Palette(), Qt::Key_Return);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(box->SelectedEmpty());
}

TEST_F(RGBDropDownTest, AHandlerClosingTheWindowFromSelectColorIsSafe)
{
    DropDownFormRGBColorPalette* form = Open();
    ASSERT_TRUE(form);
    // Watches the box from outside, since the window that owns it is destroyed in the middle of
    // the palette's click handling. The palette, form and box go together, so nothing may use them
    // once the signal has been raised.
    QPointer<RGBColorComboBox> guard(box);
    QObject::connect(form->Palette(), &RGBColorPalette::SelectColor, [this] { window.reset(); });
    Click(form->Palette()->CellWidget({ CellKind::Recent, 2, 0 }), QPoint(7, 7));
    ProcessEvents();
    EXPECT_FALSE(guard);

    // The same from the picker's own event, through the form's report.
    window = std::make_unique<QWidget>();
    // The fixture's pointer still names the destroyed box and must be replaced, because opening
    // the form goes through it.
    box = new RGBColorComboBox(window.get());
    window->show();
    // Here the window goes one level further out: the palette reports to the form, the form to the
    // box, and the box's signal destroys all three while those calls are still under way.
    QObject::connect(box, &RGBColorComboBox::SelectedColorChanged, [this] { window.reset(); });
    form = Open();
    ASSERT_TRUE(form);
    Click(form->Palette()->CellWidget({ CellKind::Grid, 3, 0 }), QPoint(7, 7));
    ProcessEvents();
    EXPECT_FALSE(window);
}

TEST_F(RGBColorPaletteTest, CellsReadTheirColourNames)
{
    RGBColorPalette palette;
    palette.SetSelectedColor(kNavy);
    // Each cell is a widget with an interface of its own, so it is queried directly and not as a
    // child of the palette.
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(palette.CellWidget({ CellKind::Grid, 1, 0 }));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "Colour Blues / Navy");
    EXPECT_EQ(cell->text(QAccessible::Value), "RGB(0, 0, 128)");
    EXPECT_TRUE(cell->state().selected);
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&palette);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->text(QAccessible::Name), "Colour palette");
    // The palette as a whole has the name of the selected colour as its value, while a single cell
    // gives its RGB numbers.
    EXPECT_EQ(whole->text(QAccessible::Value), "Blues / Navy");
    QAccessibleInterface* other = QAccessible::queryAccessibleInterface(palette.CellWidget({ CellKind::Other, 0, 0 }));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text(QAccessible::Name), "Other colors");
}

} // namespace
