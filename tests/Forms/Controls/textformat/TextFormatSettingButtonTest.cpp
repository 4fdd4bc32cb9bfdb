/*
 * Drives the text-format panel and the dimension-line panel through their child widgets, then
 * checks geometry, signals and the record read back from the panel. A test builds its panel inside
 * a plain window, sets values by code or by clicks, and compares signal counts before and after.
 * Dialogs do not wait for a user: the fixture installs a scripted provider, and a test sets its
 * answer, tick and callback before the click that opens the dialog. The callback runs inside that
 * click, so edits made there reach the panel before the click returns.
 */
#include "Forms/Controls/textformat/TextFormatSettingButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/textformat/MeasureStyleSettingButton.h"
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"
#include "tests/Forms/Controls/textformat/TextFormatTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::Format;
using Orvane::Test::kIgnoreScalingReal;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::ScriptedModalDialog;
using Orvane::Tools::MeasureStyleSetting;
using Orvane::Tools::TextFormatSetting;
using Page = TextFormatSettingDetailDialog::TabPageType;

namespace {

// The window owns the panels and the script answers their dialogs. Both are rebuilt for each test,
// so recorded dialog titles and answers do not carry over.
class SettingButtonTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        // Install copies the providers in place at this moment and swaps only the modal one, so it
        // follows the base set-up.
        modal = ScriptedModalDialog::Install();
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
    }
    void TearDown() override
    {
        // The panel is a child of the window and dies here, while the base fixture is still set
        // up.
        window.reset();
        OrvaneTest::TearDown();
    }

    // Returns a borrowed pointer: the window deletes the button, so it dangles after
    // window.reset() unless held in a QPointer. The window is shown and events are processed first
    // because isVisible() is false for a child of a hidden window.
    template <class Button> Button* Make()
    {
        auto* button = new Button(window.get());
        button->move(10, 10);
        window->show();
        ProcessEvents();
        return button;
    }

    // The names the size-set menu lists after a click on the drop-down button.
    static QStringList ListedSizeSets(TextFormatSettingButton& button)
    {
        // Leaves the menu open; a caller that goes on clicking hides it first.
        Click(button.FontDropDownButton(), QPoint(3, 3));
        QStringList names;
        for (QAction* a : button.LoadMenu()->actions())
            names << a->text();
        return names;
    }
    static void Choose(TextFormatSettingButton& button, int row)
    {
        // Called for its click, which fills and opens the menu; the returned names are dropped.
        ListedSizeSets(button);
        // Triggering an entry can run a dialog and signal handlers, so the menu is held weakly and
        // hidden only if it still exists. The row counts menu entries, which match the indexes of
        // the size sets only while no set is filtered out.
        QPointer<ContextMenuStrip> menu = button.LoadMenu();
        menu->actions().at(row)->trigger();
        if (menu)
            menu->hide();
    }

    std::shared_ptr<ScriptedModalDialog> modal;
    std::unique_ptr<QWidget> window;
};

} // namespace

// --- Layout ---

TEST_F(SettingButtonTest, RowsAndButtonsFollowTheLayoutRules)
{
    auto* button = Make<TextFormatSettingButton>();
    ASSERT_EQ(button->size(), QSize(260, 44));
    // W 260, D 22, L 22; the detail button ends row 2.
    EXPECT_EQ(button->FontDetailButton()->geometry(), QRect(212, 22, 26, 22));
    // It starts at 260 - 22 = 238 and spans both 22-pixel rows, hence the height of 44.
    EXPECT_EQ(button->FontDropDownButton()->geometry(), QRect(238, 0, 22, 44));
    EXPECT_EQ(button->findChild<QLabel*>("labelFont")->geometry(), QRect(4, 0, 46, 22));
    const QRect font = button->FontComboBox()->geometry();
    EXPECT_EQ(font.x(), 50);
    // Row 1 holds no detail button here, so the font box runs up to the drop-down button: 260 - 22
    // - 50 = 188.
    EXPECT_EQ(font.width(), 260 - 22 - 50);
    // Size box: (W - D - B) / 2 - 20 - x; the ratio box takes the rest.
    const QRect size = button->SizeComboBox()->geometry();
    EXPECT_EQ(size.x(), 50);
    // With these numbers 212 / 2 - 20 - 50 = 36, so the size box ends at x 86, the ratio label
    // starts at 90 and the ratio box at 136.
    EXPECT_EQ(size.width(), (260 - 22 - 26) / 2 - 20 - 50);
    EXPECT_EQ(button->findChild<QLabel*>("labelRatio")->x(), size.x() + size.width() + 4);
    const QRect ratio = button->RatioComboBox()->geometry();
    EXPECT_EQ(ratio.x(), size.x() + size.width() + 50);
    EXPECT_EQ(ratio.x() + ratio.width(), 260 - 22 - 26);
    // The box keeps its own height and is centred in the second row, so the expected y is derived
    // from that height.
    EXPECT_EQ(size.y(), 22 + (22 - size.height()) / 2);

    // The split dropper: the detail button moves up to row 1 and the
    // drop-down button reaches the dropper's bottom.
    button->SetEnabledSpuitButton(true);
    button->SetEnabledSpuitSelectButton(true);
    EXPECT_TRUE(button->FontSpuitSplitButton()->isVisible());
    EXPECT_FALSE(button->FontSpuitButton()->isVisible());
    EXPECT_EQ(button->FontDetailButton()->geometry(), QRect(212, 0, 26, 22));
    // The split button is 44 wide against 26 for the detail button it replaces in row 2. The size
    // box therefore shrinks to (260 - 22 - 44) / 2 - 70 = 27, and the font box gives up 26 for the
    // detail button now in row 1.
    EXPECT_EQ(button->FontSpuitSplitButton()->geometry(), QRect(260 - 22 - 44, 22, 44, 22));
    EXPECT_EQ(button->FontComboBox()->width(), 260 - 22 - 26 - 50);
    EXPECT_EQ(button->SizeComboBox()->width(), (260 - 22 - 44) / 2 - 20 - 50);
    EXPECT_EQ(button->FontDropDownButton()->geometry(), QRect(238, 0, 22, 44));

    // The headline columns follow the value and the scale factor.
    button->SetHeadlineWidth(70);
    EXPECT_EQ(button->HeadlineWidth(), 70);
    EXPECT_EQ(button->FontComboBox()->x(), 70);
    // Scaling multiplies the width already set, 70 * 1.5 = 105, and the getter returns the scaled
    // number, not the one passed in.
    button->ScaleControl(QSizeF(1.5, 1.5));
    EXPECT_EQ(button->HeadlineWidth(), 105);
    EXPECT_EQ(button->FontComboBox()->x(), 105);
}

TEST_F(SettingButtonTest, DropperButtonsByTheirTwoFlags)
{
    auto* button = Make<TextFormatSettingButton>();
    struct Case {
        bool spuit, select, plainShown, splitShown;
    };
    // The select flag alone shows nothing; it only decides which of the two buttons appears once
    // the dropper is enabled.
    const Case cases[] = { { false, false, false, false }, { false, true, false, false }, { true, false, true, false },
        { true, true, false, true } };
    for (const Case& c : cases) {
        // The two setters pass through a mixed state between cases, so visibility is checked only
        // after both have run.
        button->SetEnabledSpuitSelectButton(c.select);
        button->SetEnabledSpuitButton(c.spuit);
        EXPECT_EQ(button->FontSpuitButton()->isVisible(), c.plainShown) << c.spuit << c.select;
        EXPECT_EQ(button->FontSpuitSplitButton()->isVisible(), c.splitShown) << c.spuit << c.select;
    }
    QSignalSpy plain(button, &TextFormatSettingButton::TextFormatSpuitButtonClick);
    QSignalSpy select(button, &TextFormatSettingButton::TextFormatSpuitSelectButtonClick);
    SplitFlatButton* split = button->FontSpuitSplitButton();
    // The last case left both flags on, so the split button is the visible one. Its main part and
    // its drop part raise different signals, one each.
    Click(split, QPoint(3, 3));
    Click(split, split->GetBounds().dropDown.center());
    EXPECT_EQ(plain.count(), 1);
    EXPECT_EQ(select.count(), 1);
    // Without the select flag the plain button returns, and its click raises the same signal as
    // the main part of the split button, so that count goes to 2.
    button->SetEnabledSpuitSelectButton(false);
    Click(button->FontSpuitButton(), QPoint(3, 3));
    EXPECT_EQ(plain.count(), 2);
    button->SetTextFormatSpuitButtonChecked(true);
    EXPECT_TRUE(button->TextFormatSpuitButtonChecked());
}

// --- The format ---

TEST_F(SettingButtonTest, AssigningAFormatRaisesOneChangeAndShowsIt)
{
    auto* button = Make<TextFormatSettingButton>();
    QSignalSpy changed(button, &TextFormatSettingButton::TextFormatChanged);
    TextFormatSetting f = Format("表題 5mm", 5.0, true);
    f.Magnification = 0.8;
    f.Bold = true;
    button->SetTextFormat(f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button->FontComboBox()->FamilyName(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(button->SizeComboBox()->ValueDouble(), 5.0);
    // The record holds a factor and the box shows percent, so 0.8 appears as 80.
    EXPECT_DOUBLE_EQ(button->RatioComboBox()->ValueDouble(), 80.0);
    const TextFormatSetting read = button->TextFormat();
    EXPECT_EQ(read.FormatName, f.FormatName);
    EXPECT_TRUE(read.Bold);
    EXPECT_NEAR(read.Magnification, 0.8, 1e-12);
    EXPECT_FALSE(button->UndecidedTextSize());

    // An empty optional is ignored: it neither clears the format nor raises a change.
    button->SetTextFormat(std::nullopt);
    EXPECT_EQ(changed.count(), 1);

    // Sizes out of any range are shown and read back as they are.
    for (double odd : { -5.0, 0.0, 1e300 }) {
        f.TextSize = odd;
        f.Magnification = odd;
        button->SetTextFormat(f);
        EXPECT_DOUBLE_EQ(button->TextFormat().TextSize, odd);
    }
    // NaN is not equal to itself, so the value is not compared after reading; the assignment only
    // has to count as one change.
    f.TextSize = std::numeric_limits<double>::quiet_NaN();
    button->SetTextFormat(f);
    // One for the first format, three for the odd sizes and one for NaN; the empty optional added
    // none.
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(SettingButtonTest, UserEditsWriteTheRecordAndClearingTheSizeIsUndecided)
{
    auto* button = Make<TextFormatSettingButton>();
    window->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test stops here if activation
    // fails instead of failing later on lost keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy changed(button, &TextFormatSettingButton::TextFormatChanged);
    ValueBox* size = button->SizeComboBox();
    size->setFocus();
    ProcessEvents();
    size->Editor()->selectAll();
    QTest::keyClick(size->Editor(), Qt::Key_Delete);
    EXPECT_TRUE(button->UndecidedTextSize());
    // Clearing may report more than one change, so only a lower bound is checked and the later
    // counts start from the number reached here.
    EXPECT_GE(changed.count(), 1);
    const int before = changed.count();
    QTest::keyClicks(size->Editor(), QStringLiteral("7"));
    EXPECT_FALSE(button->UndecidedTextSize());
    EXPECT_DOUBLE_EQ(button->TextFormat().TextSize, 7.0);
    EXPECT_EQ(changed.count(), before + 1);

    button->RatioComboBox()->SetValueDouble(90.0);
    EXPECT_NEAR(button->TextFormat().Magnification, 0.9, 1e-12);
    button->FontComboBox()->SetFamilyName(QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(button->TextFormat().FamilyName, QStringLiteral("Noto Sans CJK JP"));
    // Typing one digit, setting the ratio and setting the family each add exactly one change.
    EXPECT_EQ(changed.count(), before + 3);

    // Set by code: the box empties, no change is reported.
    button->SetUndecidedTextSize(true);
    EXPECT_TRUE(size->Value().isEmpty());
    EXPECT_EQ(changed.count(), before + 3);
}

// --- Size sets and the large-text question ---

TEST_F(SettingButtonTest, SizeSetsAskTheLargeTextQuestionByItsRule)
{
    auto* button = Make<TextFormatSettingButton>();
    Tools::TextFormatSettings sets;
    // The two sizes lie on either side of the 50 mm limit, which itself counts as large.
    sets.Add(Format("50mm", 50.0, false));
    sets.Add(Format("49.9mm", 49.9, false));
    button->SetTextFormats(sets);
    QSignalSpy changed(button, &TextFormatSettingButton::TextFormatChanged);

    struct Case {
        int row;
        double scale;
        int asked;
    };
    // At 1/1 nothing is asked; below 50 mm nothing; 50 mm at 1/100 asks.
    const Case cases[] = { { 0, 1.0, 0 }, { 1, 100.0, 0 }, { 0, 100.0, 1 } };
    for (const Case& c : cases) {
        // The script keeps adding titles, so the list is emptied before each case to count that
        // case alone.
        modal->shown.clear();
        button->SetStandardScale(c.scale);
        Choose(*button, c.row);
        EXPECT_EQ(modal->shown.size(), c.asked) << c.row << " " << c.scale;
        // The set is applied even when the question is answered No, which is the script's default
        // answer.
        EXPECT_DOUBLE_EQ(button->TextFormat().TextSize, sets.Item(c.row).TextSize);
    }
    EXPECT_EQ(changed.count(), 3);
    EXPECT_DOUBLE_EQ(button->StandardScale(), 100.0) << "No keeps the scale";

    // Yes sets 1/1; a ticked box stops the question for good, across runs.
    modal->answer = QDialog::Accepted;
    // The script passes this on to the question's check box. The scale is still 100 from the last
    // case, so choosing row 0 asks again.
    modal->tickIsNext = true;
    Choose(*button, 0);
    EXPECT_DOUBLE_EQ(button->StandardScale(), 1.0);
    EXPECT_TRUE(Application::Parameters().GetBoolean(kIgnoreScalingReal, false));
    RestartHost();
    modal = ScriptedModalDialog::Install();
    // Yes left the scale at 1, where the question is not asked anyway. Going back to 100 makes the
    // stored setting the only reason for the silence, and the newly installed script starts with
    // an empty list.
    button->SetStandardScale(100.0);
    Choose(*button, 0);
    EXPECT_TRUE(modal->shown.isEmpty());
}

TEST_F(SettingButtonTest, WithoutAStandardScaleOnlyPaperSizeSetsAreListed)
{
    auto* button = Make<TextFormatSettingButton>();
    Tools::TextFormatSettings sets;
    sets.Add(Format("注記 2.5mm", 2.5, true));
    sets.Add(Format("看板 50mm", 50.0, false));
    sets.Add(Format("標準 3.5mm", 3.5, true));
    button->SetTextFormats(sets);
    EXPECT_EQ(ListedSizeSets(*button), (QStringList { "注記 2.5mm", "看板 50mm", "標準 3.5mm" }));
    button->LoadMenu()->hide();
    button->SetEnabledStandardScale(false);
    // The 50 mm set is the one built with Scaling false, so it drops out. The others keep their
    // order and move up, which makes row 1 the 3.5 mm set.
    EXPECT_EQ(ListedSizeSets(*button), (QStringList { "注記 2.5mm", "標準 3.5mm" }));
    button->LoadMenu()->hide();
    // Without a standard scale a large size set asks nothing.
    button->SetStandardScale(100.0);
    Choose(*button, 0);
    EXPECT_TRUE(modal->shown.isEmpty());
}

TEST_F(SettingButtonTest, MissingHostListsLeaveTheListAndBoxesEmpty)
{
    // Shows that a panel normally takes its formats from the host without any setter, so the zero
    // counts below come from the removed providers.
    EXPECT_GT(TextFormatSettingButton().TextFormats().Count(), 0) << "the sample host's formats";
    Application::Providers providers = Application::InstalledProviders();
    providers.valueLists.reset();
    providers.textFormatSettings.reset();
    providers.measureStyleSettings.reset();
    Application::InstallProviders(providers);
    // Built after the reduced providers are installed, so it finds none of the three lists. It
    // must still construct, and it falls back to a text size of 3.0.
    MeasureStyleSettingButton button;
    EXPECT_EQ(button.TextFormats().Count(), 0);
    EXPECT_EQ(button.MeasureStyles().Count(), 0);
    EXPECT_EQ(button.SizeComboBox()->Items().Count(), 0);
    EXPECT_EQ(button.RatioComboBox()->Items().Count(), 0);
    EXPECT_DOUBLE_EQ(button.TextFormat().TextSize, 3.0);
}

// --- The detail dialog ---

TEST_F(SettingButtonTest, DetailDialogGetsTheValuesAndGivesThemBackOnOK)
{
    auto* button = Make<TextFormatSettingButton>();
    button->SetStandardScale(100.0);
    button->SetBackground(true);
    button->SetEnabledBillboard(true);
    button->SetEnabledArchiYType(true);
    // Values are set before the handlers are connected, so the recorded events come from the
    // dialog alone.
    button->SetTextFormat(Format("標準 3.5mm", 3.5, true));
    QStringList events;
    QObject::connect(button, &TextFormatSettingButton::StyleDialogBeforeCreate,
        [&] { events << QStringLiteral("BeforeCreate:") + QString::number(button->findChildren<QDialog*>().size()); });
    QObject::connect(button, &TextFormatSettingButton::StyleDialogChanged, [&] { events << "Changed"; });
    QObject::connect(button, &TextFormatSettingButton::TextFormatChanged, [&] { events << "TextFormatChanged"; });

    TextFormatSettingDetailDialog* seen = nullptr;
    QList<Page> pages;
    modal->answer = QDialog::Accepted;
    modal->during = [&](QDialog* d) {
        seen = qobject_cast<TextFormatSettingDetailDialog*>(d);
        // A failed ASSERT in a lambda leaves only the lambda; the click and the checks after it
        // still run.
        ASSERT_TRUE(seen);
        pages = seen->TabPages();
        EXPECT_EQ(seen->TabPageIndex(), 0);
        EXPECT_DOUBLE_EQ(seen->StandardScale(), 100.0);
        EXPECT_TRUE(seen->Background());
        EXPECT_DOUBLE_EQ(seen->TextFormat().TextSize, 3.5);
        // Compares addresses: the dialog works on the panel's own collection, not on a copy, so
        // the panel has to outlive that use.
        EXPECT_EQ(seen->TextFormats(), &button->TextFormats());
        // The user's edits.
        seen->SetStandardScale(0.0);
        seen->SetBackground(false);
        seen->SetBillboard(true);
        seen->findChild<ValueBox*>(QStringLiteral("comboBoxSize"))->SetValueDouble(5.0);
    };
    Click(button->FontDetailButton(), QPoint(3, 3));
    EXPECT_EQ(pages, (QList<Page> { Page::Size, Page::Etc, Page::Symbol }));
    // On OK the format is reported first and the general change last, each once, although four
    // values were edited.
    EXPECT_EQ(events, (QStringList { "BeforeCreate:0", "TextFormatChanged", "Changed" }));
    EXPECT_DOUBLE_EQ(button->StandardScale(), 0.0);
    EXPECT_FALSE(button->Background());
    EXPECT_TRUE(button->Billboard());
    EXPECT_DOUBLE_EQ(button->TextFormat().TextSize, 5.0);
    EXPECT_TRUE(button->TextFormat().Custom);
    EXPECT_TRUE(button->findChildren<QDialog*>().isEmpty()) << "each showing is a new dialog";

    // Cancelled: nothing taken, nothing raised.
    events.clear();
    modal->answer = QDialog::Rejected;
    // The panel holds true, so finding true afterwards shows that the dialog's false was
    // discarded.
    modal->during = [](QDialog* d) { static_cast<TextFormatSettingDetailDialog*>(d)->SetBillboard(false); };
    Click(button->FontDetailButton(), QPoint(3, 3));
    EXPECT_EQ(events, QStringList { "BeforeCreate:0" });
    EXPECT_TRUE(button->Billboard());
}

TEST_F(SettingButtonTest, TheHostClosingThePanelWhileTheDialogIsUpDoesNoHarm)
{
    // A QPointer becomes null when the window deletes the button, which is how the test observes
    // the deletion.
    QPointer<TextFormatSettingButton> button = Make<TextFormatSettingButton>();
    modal->answer = QDialog::Accepted;
    // Deletes the panel while its own click handler is still waiting for the dialog. The answer is
    // then OK, so the handler has to notice that its panel is gone before writing anything back.
    modal->during = [&](QDialog*) { window.reset(); };
    Click(button->FontDetailButton(), QPoint(3, 3));
    EXPECT_FALSE(button);
    EXPECT_EQ(modal->shown.size(), 1);

    // And a StyleDialogChanged handler that deletes the panel.
    window = std::make_unique<QWidget>();
    button = Make<TextFormatSettingButton>();
    // The old callback would delete the window while the dialog is up, so it is removed to let the
    // panel live until the answer is taken over.
    modal->during = nullptr;
    // This signal comes before StyleDialogChanged, so the panel dies in the middle of taking the
    // values over. OK without an edit must still raise it, or the panel would survive.
    QObject::connect(button, &TextFormatSettingButton::TextFormatChanged, [&] { window.reset(); });
    Click(button->FontDetailButton(), QPoint(3, 3));
    EXPECT_FALSE(button);
}

// --- The dimension-line panel ---

TEST_F(SettingButtonTest, HidingTheArrowRowGivesTwoRowsOfHalfTheHeight)
{
    auto* button = Make<MeasureStyleSettingButton>();
    ASSERT_EQ(button->height(), 66);
    // Read before the row is hidden, as the later heights are computed from it.
    const int arrowRow = button->findChild<QLabel*>("labelArrow")->height();
    EXPECT_EQ(
        button->ArrowComboBox()->geometry().topLeft(), QPoint(50, 44 + (22 - button->ArrowComboBox()->height()) / 2));
    EXPECT_EQ(button->ArrowComboBox()->width(), 260 / 2 - 50);
    EXPECT_EQ(button->MeasureDetailButton()->x(), 130);
    // The drop-down button covers only the two text rows, 44 of the 66 pixels, and leaves the
    // arrow row free.
    EXPECT_EQ(button->FontDropDownButton()->geometry(), QRect(238, 0, 22, 44));

    button->SetEnableMeasureArrow(false);
    EXPECT_EQ(button->height(), 66 - arrowRow);
    EXPECT_FALSE(button->ArrowComboBox()->isVisible());
    const int half = button->height() / 2;
    // With a 22-pixel arrow row the panel is 44 high and half is 22, so the button sits at 22 + 0
    // = 22.
    EXPECT_EQ(button->FontDetailButton()->y(), half + (half - 22) / 2);
    EXPECT_EQ(button->findChild<QLabel*>("labelSize")->y(), half + (half - arrowRow) / 2);
    // The setter changes the height by one row, so a repeated call must not take the row off
    // twice.
    button->SetEnableMeasureArrow(false); // no change, no resize
    EXPECT_EQ(button->height(), 66 - arrowRow);
    button->SetEnableMeasureArrow(true);
    EXPECT_EQ(button->height(), 66);
    EXPECT_TRUE(button->MeasureDetailButton()->isVisible());
}

TEST_F(SettingButtonTest, ArrowAndStylesReportMeasureStyleChanged)
{
    auto* button = Make<MeasureStyleSettingButton>();
    QSignalSpy changed(button, &MeasureStyleSettingButton::MeasureStyleChanged);
    MeasureStyleSetting style;
    style.StyleName = QStringLiteral("建築 矢印");
    style.ArrowType1 = QStringLiteral("Arrow");
    style.ArrowType2 = QStringLiteral("Slash");
    button->SetMeasureStyle(style);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button->ArrowComboBox()->SelectedEdgeMarkName(), QStringLiteral("Arrow"));
    EXPECT_EQ(button->MeasureStyle().ArrowType2, QStringLiteral("Slash"));
    button->SetMeasureStyle(std::nullopt);
    EXPECT_EQ(changed.count(), 1);

    button->ArrowComboBox()->SetSelectedEdgeMarkName(QStringLiteral("Cross"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(button->MeasureStyle().ArrowType1, QStringLiteral("Cross"));
    // The arrow box shows the first end but writes both, so the Slash set earlier for the second
    // end is replaced.
    EXPECT_EQ(button->MeasureStyle().ArrowType2, QStringLiteral("Cross"));

    // The split button's drop part lists the held styles.
    Tools::MeasureStyleSettings styles;
    styles.Add(style);
    MeasureStyleSetting other = style;
    other.StyleName = QStringLiteral("詳細図");
    // The two styles share their arrows; the gap of 3.0 shows which entry was applied.
    other.Gap = 3.0;
    styles.Add(other);
    button->SetMeasureStyles(styles);
    SplitFlatButton* split = button->MeasureDetailButton();
    Click(split, split->GetBounds().dropDown.center());
    ContextMenuStrip* menu = button->LoadMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("詳細図"));
    menu->actions().at(1)->trigger();
    menu->hide();
    EXPECT_DOUBLE_EQ(button->MeasureStyle().Gap, 3.0);
    // Handing over the list raised nothing; only the chosen entry added to the count of 2.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SettingButtonTest, MeasureDetailOpensTheDimensionPageAndTakesTheStyle)
{
    auto* button = Make<MeasureStyleSettingButton>();
    button->SetWHNotation(true);
    button->SetVisiblenNoZeroInDecimalPart(false);
    button->SetUndecidedTextSize(true);
    QSignalSpy before(button, &TextFormatSettingButton::StyleDialogBeforeCreate);
    QSignalSpy styleChanged(button, &MeasureStyleSettingButton::MeasureStyleChanged);
    QSignalSpy dialogChanged(button, &TextFormatSettingButton::StyleDialogChanged);
    modal->answer = QDialog::Accepted;
    QList<Page> pages;
    // The start values are the opposite of what is expected, so the checks fail if the callback
    // never runs.
    int page = -1;
    bool undecided = true;
    bool noZeroHidden = false;
    modal->during = [&](QDialog* d) {
        auto* dialog = static_cast<TextFormatSettingDetailDialog*>(d);
        pages = dialog->TabPages();
        page = dialog->TabPageIndex();
        undecided = dialog->UndecidedTextSize();
        // The script never shows the dialog, so isVisible() would be false for any child.
        // isHidden() tells whether this box was hidden explicitly.
        noZeroHidden = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxNoZero"))->isHidden();
        dialog->findChild<ValueBox*>(QStringLiteral("textBoxGap"))->SetValueDouble(2.5);
        dialog->SetMeasureWHWordwrap(true);
    };
    Click(button->MeasureDetailButton(), QPoint(3, 3));
    EXPECT_EQ(pages, (QList<Page> { Page::Size, Page::Measure, Page::MeasureWH, Page::Etc }));
    // Index 1 is the Measure page in the list above, whereas the font detail button opens its
    // dialog at index 0.
    EXPECT_EQ(page, 1);
    EXPECT_FALSE(undecided) << "this path gives no undecided flags";
    EXPECT_TRUE(noZeroHidden);
    // Opening from the measure button does not announce the dialog beforehand, unlike the font
    // detail button.
    EXPECT_EQ(before.count(), 0);
    EXPECT_EQ(styleChanged.count(), 1);
    EXPECT_EQ(dialogChanged.count(), 1);
    EXPECT_DOUBLE_EQ(button->MeasureStyle().Gap, 2.5);
    EXPECT_TRUE(button->IsWordwrapWH());
}
