/*
 * Tests the buttons that send named commands to the host, the menus and drop-down forms they open,
 * and the state they copy back. The fixture's host records what reaches it: a test sets whether a
 * command is enabled and checked, clicks at a point, and reads the commands, status queries and
 * drop-down requests that arrived. Buttons are children of one shown window, which is also the
 * form named when a command is meant for the current form. The drop-down form paints its own
 * cells, so many tests cover their geometry, look, pointer handling and accessibility. Closed
 * forms are deleted later, so tests that check for deletion flush the deferred deletes first.
 */
#include "CommandHostFixture.h"

#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/CommandListButton.h"
#include "Forms/Controls/buttons/CommandSplitButton.h"
#include "Forms/Controls/buttons/DropDownFormCommand.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "OrvaneSampleHost.h"
#include "host/Images.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/TextRenderer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
namespace Fixture = Orvane::Test;
using Orvane::Test::OrvaneTest;

// A key the host does not know gives a null pixmap, which SameImage never accepts, so a mistyped
// key fails the test and does not pass by accident.
QPixmap SmallIcon(const char* key)
{
    const QPixmap* image = Application::SmallImages().Item(QLatin1String(key));
    return image ? *image : QPixmap();
}

bool SameImage(const QPixmap& a, const QPixmap& b)
{
    // Copies of a pixmap share their cache key until one is changed. This therefore asks whether
    // both come from the same stored image, which is stricter than equal pixels. Two null images
    // do not count as equal.
    return !a.isNull() && !b.isNull() && a.cacheKey() == b.cacheKey();
}

// Adds a visible top-level window to the recording host. The window owns the buttons made for a
// test and takes them with it when it is reset, before the host fixture is torn down.
class CommandButtonsTest : public Fixture::CommandHostTest {
protected:
    void SetUp() override
    {
        CommandHostTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 300);
        window->show();
        Fixture::ProcessEvents();
    }
    void TearDown() override
    {
        window.reset();
        CommandHostTest::TearDown();
    }

    // Makes a shown 120 x 24 button at a fixed place. The window owns it, but a test may delete it
    // earlier, and tests that loop do so because the next button takes the same place.
    template <class Button> Button* Make()
    {
        auto* b = new Button(window.get());
        b->setGeometry(10, 10, 120, 24);
        b->show();
        return b;
    }
    // The middle of the part that opens the list; MainPoint is the middle of the part that runs
    // the command. Both are asked of the button, so they follow its layout.
    static QPoint DropPoint(SplitFlatButton* b) { return b->GetDropDownButtonRectangle().center(); }
    static QPoint MainPoint(SplitFlatButton* b) { return b->GetBounds().button.center(); }

    // The visible library menu, if any.
    static ContextMenuStrip* OpenMenu() { return qobject_cast<ContextMenuStrip*>(QApplication::activePopupWidget()); }
    // Clicks the entry at that index among the menu's actions. Separators count too, and the menu
    // must be open so that its entries have a geometry.
    static void Choose(QMenu* menu, int index)
    {
        Fixture::Click(menu, menu->actionGeometry(menu->actions().at(index)).center());
        Fixture::ProcessEvents();
    }

    std::unique_ptr<QWidget> window;
};

// ---------------------------------------------------------------- command button

TEST_F(CommandButtonsTest, ClickSendsTheFullCommandName)
{
    struct Case {
        const char* name;
        QString argument;
        bool onCurrentForm;
        QString sent;
    };
    // The argument is joined with a bar when there is one, so "Draw.Fitting" with "Elbow" is sent
    // as "Draw.Fitting|Elbow". Null and empty arguments both leave the plain name, without a
    // trailing bar.
    const Case cases[] = {
        { "with argument", QStringLiteral("Elbow"), false, QStringLiteral("Draw.Fitting|Elbow") },
        { "empty argument", QStringLiteral(""), false, QStringLiteral("Draw.Fitting") },
        { "no argument", QString(), true, QStringLiteral("Draw.Fitting") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host outlives the cases, so its record is emptied for the index 0 below to be this
        // case's command.
        host->commands.clear();
        auto* b = Make<CommandButton>();
        b->SetCommand(QStringLiteral("Draw.Fitting"));
        b->SetArgument(c.argument);
        b->SetCommandOnCurrentForm(c.onCurrentForm);
        QSignalSpy clicks(b, &CommandButton::ButtonClick);
        Fixture::Click(b, b->rect().center());
        EXPECT_EQ(clicks.count(), 1);
        ASSERT_EQ(host->commands.size(), 1u);
        EXPECT_EQ(host->commands[0].command, c.sent);
        // A null form means the command is not tied to a form; the flag makes it the window that
        // holds the button.
        EXPECT_EQ(host->commands[0].form, c.onCurrentForm ? window.get() : nullptr);
        delete b;
    }
}

// Text, help topic and icon are looked up in three steps: the button's own value, then that of the
// registered command, then, for text and topic, the command name itself.
TEST_F(CommandButtonsTest, CaptionIconAndHelpFallBackToTheRegisteredCommand)
{
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("File.Open"));
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("Open"));
    EXPECT_EQ(b->GetHelpTopic(), QStringLiteral("file_open"));
    // The command itself is the icon key (ShowImage is not consulted).
    b->SetCommand(QStringLiteral("Grid"));
    EXPECT_TRUE(SameImage(b->GetButtonImage(), SmallIcon("Grid")));

    // An unregistered command still gets a readable text and a topic, both its own name, but no
    // icon.
    b->SetCommand(QStringLiteral("No.Such.Command"));
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("No.Such.Command"));
    EXPECT_EQ(b->GetHelpTopic(), QStringLiteral("No.Such.Command"));
    EXPECT_TRUE(b->GetButtonImage().isNull());

    // Own values win even though the command is still the unknown one.
    b->SetButtonText(QStringLiteral("開く"));
    b->SetHelpTopic(QStringLiteral("own_topic"));
    b->SetButtonImageKey(QStringLiteral("Folder"));
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("開く"));
    EXPECT_EQ(b->GetHelpTopic(), QStringLiteral("own_topic"));
    EXPECT_TRUE(SameImage(b->GetButtonImage(), SmallIcon("Folder")));
    Fixture::RenderWidget(*b); // an unknown command paints like any other button
}

TEST_F(CommandButtonsTest, SetCommandAndShortcutText)
{
    auto* b = Make<CommandButton>();
    // Sets the whole button from one item: command, argument, the current-form flag, text and icon
    // key all arrive together.
    b->SetCommand(CommandItem { QStringLiteral("File.Open"), QStringLiteral("recent"), true, QStringLiteral("Open"),
        QStringLiteral("Folder"), QString(), 0 });
    EXPECT_EQ(b->FullCommand(), QStringLiteral("File.Open|recent"));
    EXPECT_TRUE(b->CommandOnCurrentForm());
    EXPECT_EQ(b->ButtonImageKey(), QStringLiteral("Folder"));
    b->AddShortcutKeyText();
    EXPECT_EQ(b->ButtonText(), QStringLiteral("Open (Ctrl+O)"));
    b->SetCommand(QStringLiteral("View.Picture"));
    // This command adds no shortcut, so the text stays as it is. It also shows that a new command
    // does not clear a text the button was given.
    b->AddShortcutKeyText();
    EXPECT_EQ(b->ButtonText(), QStringLiteral("Open (Ctrl+O)"));
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("View.Picture")));
    EXPECT_FALSE(b->ContainsCommand(QStringLiteral("File.Open")));
}

// Two ways to hold a click back. Ignoring a checked button drops the click altogether, while
// preview mode still reports it and only keeps the command from the host.
TEST_F(CommandButtonsTest, IgnoreWhenCheckedAndPreviewMode)
{
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("View.Grid"));
    QSignalSpy clicks(b, &CommandButton::ButtonClick);

    b->SetIgnoreWhenChecked(true);
    // Both conditions are needed: once the check is taken away below, the same setting lets the
    // click through.
    b->SetChecked(true);
    Fixture::Click(b, b->rect().center());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(host->commands.empty());

    b->SetChecked(false);
    Fixture::Click(b, b->rect().center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(host->CommandNames(), QStringList { "View.Grid" });

    b->PreviewMode = true;
    Fixture::Click(b, b->rect().center());
    EXPECT_EQ(clicks.count(), 2);
    // Still the one command from before the preview.
    EXPECT_EQ(host->commands.size(), 1u);
}

// Enabled and checked are taken over from the host's answer. The query names the window because
// the command is meant for the current form.
TEST_F(CommandButtonsTest, UpdateStateCopiesTheHostState)
{
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("View.Grid"));
    b->SetCommandOnCurrentForm(true);
    QSignalSpy checked(b, &CommandButton::CheckedChange);
    host->Set(QStringLiteral("View.Grid"), false, true);
    b->UpdateState();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->Checked());
    ASSERT_FALSE(host->statusQueries.empty());
    EXPECT_EQ(host->statusQueries.back().form, window.get());
    // The same answer again must not raise CheckedChange, so a periodic update does not flood
    // listeners.
    b->UpdateState();
    EXPECT_EQ(checked.count(), 1);
    host->Set(QStringLiteral("View.Grid"), true, false);
    b->UpdateState();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(checked.count(), 2);
}

// ---------------------------------------------------------------- context menus

TEST_F(CommandButtonsTest, ContextMenuShowsTheHostStateAtTheMomentItIsBuilt)
{
    // Five items give five actions: a separator and a break both become separator actions, so
    // action indexes match item indexes.
    const QList<CommandItem> items = {
        { QStringLiteral("File.Open"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("Separator"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("View.Grid"), QStringLiteral("major"), false, QStringLiteral("Major grid"),
            QStringLiteral("Layer"), QString(), 0 },
        { QStringLiteral("Break"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("No.Such"), QString(), true, QStringLiteral(""), QStringLiteral("NoKey"), QString(), 0 },
    };
    host->Set(QStringLiteral("File.Open"), false);
    // The state is registered under the full name, because an item with an argument is asked about
    // as "View.Grid|major" and not as "View.Grid".
    host->Set(QStringLiteral("View.Grid|major"), true, true);
    QStringList clicked;
    // The callback gets the clicked entry, whose Name is the full command. The test owns the menu
    // and frees it before the window goes.
    std::unique_ptr<ContextMenuStrip> menu(CommandButton::CreateContextMenu(
        window.get(), items, [&](ToolStripMenuItem* item) { clicked << item->Name(); }));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    auto* open = qobject_cast<ToolStripMenuItem*>(actions[0]);
    auto* grid = qobject_cast<ToolStripMenuItem*>(actions[2]);
    auto* unknown = qobject_cast<ToolStripMenuItem*>(actions[4]);
    ASSERT_TRUE(open && grid && unknown);
    EXPECT_NE(qobject_cast<ToolStripSeparator*>(actions[1]), nullptr);
    EXPECT_NE(qobject_cast<ToolStripSeparator*>(actions[3]), nullptr);

    EXPECT_EQ(open->Name(), QStringLiteral("File.Open"));
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(open->Checked());
    EXPECT_EQ(grid->Name(), QStringLiteral("View.Grid|major"));
    EXPECT_EQ(grid->text(), QStringLiteral("Major grid"));
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(grid->Checked());
    EXPECT_TRUE(SameImage(grid->Image(), SmallIcon("Layer")));
    // The entry carries its whole item, so a handler can read the argument without splitting the
    // name.
    EXPECT_EQ(grid->Tag().value<CommandItem>().Argument, QStringLiteral("major"));
    // An empty (not null) text stays empty; an unknown key keeps "None".
    EXPECT_EQ(unknown->text(), QString());
    EXPECT_TRUE(SameImage(unknown->Image(), Application::Images::GetSmallIcon(QStringLiteral("None"))));
    ASSERT_FALSE(host->statusQueries.empty());
    EXPECT_EQ(host->statusQueries.back().form, window.get()); // on the owner's form

    // Activates the entry without opening the menu.
    grid->trigger();
    EXPECT_EQ(clicked, QStringList { "View.Grid|major" });

    // Built again, the menu follows the host's new answer.
    host->Set(QStringLiteral("File.Open"), true);
    // A null callback is accepted when just the contents matter. The first menu is not refreshed;
    // a new one has to be built to see a changed state.
    std::unique_ptr<ContextMenuStrip> again(CommandButton::CreateContextMenu(window.get(), items, nullptr));
    EXPECT_TRUE(again->actions()[0]->isEnabled());
}

// A list button has no command of its own: a click anywhere on it opens the menu, and the chosen
// entry runs.
TEST_F(CommandButtonsTest, ListButtonMenuRunsTheChosenCommand)
{
    auto* b = Make<CommandListButton>();
    EXPECT_TRUE(b->DropDownButton());
    Fixture::Click(b, b->rect().center()); // no items: nothing opens
    EXPECT_EQ(OpenMenu(), nullptr);

    b->Add(QStringLiteral("Edit.Cut"));
    b->Add(QStringLiteral("Edit.Copy"), QStringLiteral("all"), true);
    Fixture::Click(b, b->rect().center());
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The menu's top-left corner sits at the button's bottom-left.
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, b->height())));
    Choose(menu, 1);
    ASSERT_EQ(host->commands.size(), 1u);
    EXPECT_EQ(host->commands[0].command, QStringLiteral("Edit.Copy|all"));
    EXPECT_EQ(host->commands[0].form, window.get());

    // Upward: the menu's bottom-left corner at the button's top-left.
    b->SetDropDownDirectionAbove(true);
    // The menu still opens in preview; what stops is the running of the chosen entry.
    b->PreviewMode = true;
    Fixture::Click(b, b->rect().center());
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, -menu->height())));
    Choose(menu, 0);
    EXPECT_EQ(host->commands.size(), 1u); // preview: nothing runs
}

// The button is enabled when at least one of its commands is. With separators and breaks alone
// there is nothing to run, so it is disabled.
TEST_F(CommandButtonsTest, ListButtonIsEnabledByItsCommands)
{
    auto* b = Make<CommandListButton>();
    b->AddSeparator();
    b->AddBreak();
    b->UpdateState();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(host->statusQueries.empty()); // structure is never asked about

    b->Add(QStringLiteral("Edit.Cut"));
    b->Add(QStringLiteral("Edit.Copy"));
    b->Add(QStringLiteral("Edit.Paste"));
    host->Set(QStringLiteral("Edit.Cut"), false);
    // No query was made before this call, so the two counted below are Cut, which is disabled, and
    // Copy, which is enabled and ends the search. Paste is not asked about.
    b->UpdateState();
    EXPECT_TRUE(b->isEnabled());
    // Asked in order, up to the first enabled one.
    ASSERT_EQ(host->statusQueries.size(), 2u);
    EXPECT_EQ(host->statusQueries[1].command, QStringLiteral("Edit.Copy"));

    // Now no command is left enabled, and the button follows.
    host->Set(QStringLiteral("Edit.Copy"), false);
    host->Set(QStringLiteral("Edit.Paste"), false);
    b->UpdateState();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Edit.Paste")));
    EXPECT_FALSE(b->ContainsCommand(QStringLiteral("Edit.Delete")));

    b->Remove(0);
    // An index out of range is ignored. Five items less the leading separator leave four.
    b->Remove(99);
    EXPECT_EQ(b->Count(), 4);
    // Reading out of range gives an empty item rather than failing.
    EXPECT_EQ(b->Item(99).Command, QString());
    b->Clear();
    EXPECT_EQ(b->Count(), 0);
}

// The Add forms differ by argument types, so each call has to reach the intended one. Fields a
// form does not take stay null, which lets the registered command supply them later.
TEST_F(CommandButtonsTest, AddFormsFillTheirFieldsAndKeepTheRestNull)
{
    CommandListButton b;
    b.Add(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Text")); // a text, not a flag
    // The second argument is a flag here, so it must land in CommandOnCurrentForm and leave the
    // argument null.
    b.Add(QStringLiteral("B"), true);
    b.Add(QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("T"), 44);
    b.Add(QStringLiteral("D"), QStringLiteral("z"), false, QStringLiteral("T"), QStringLiteral("Key"),
        QStringLiteral("tip"));
    b.Add(QStringLiteral("E"), QStringLiteral(""), QStringLiteral("T"), QStringLiteral("K"), QStringLiteral("t"), 30);
    EXPECT_EQ(b.Item(0).Text, QStringLiteral("Text"));
    EXPECT_FALSE(b.Item(0).CommandOnCurrentForm);
    EXPECT_TRUE(b.Item(0).ImageKey.isNull());
    EXPECT_TRUE(b.Item(1).CommandOnCurrentForm);
    EXPECT_TRUE(b.Item(1).Argument.isNull());
    EXPECT_TRUE(b.Item(1).Text.isNull());
    EXPECT_EQ(b.Item(2).ButtonWidth, 44);
    EXPECT_EQ(b.Item(3).ToolTipInfoID, QStringLiteral("tip"));
    EXPECT_EQ(b.Item(4).ButtonWidth, 30);
    // An empty argument adds no bar to the full name.
    EXPECT_EQ(b.Item(4).FullCommand(), QStringLiteral("E"));
}

// ---------------------------------------------------------------- split button

TEST_F(CommandButtonsTest, SplitButtonRunsItsCommandAndListsOthers)
{
    // The main part runs the button's own command, and the drop part opens the list of the others.
    auto* b = Make<CommandSplitButton>();
    b->SetCommand(QStringLiteral("Draw.Pipe"));
    b->Add(QStringLiteral("Draw.Duct"));
    b->Add(QStringLiteral("Draw.Wire"), QStringLiteral("power"));
    Fixture::Click(b, MainPoint(b));
    EXPECT_EQ(host->CommandNames(), QStringList { "Draw.Pipe" });
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("Pipe"));

    // Connected after the click on the main part, so the count covers the drop part alone.
    QSignalSpy drops(b, &CommandSplitButton::DropDownButtonClick);
    Fixture::Click(b, DropPoint(b));
    EXPECT_EQ(drops.count(), 1);
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu, 1);
    EXPECT_EQ(host->CommandNames(), (QStringList { "Draw.Pipe", "Draw.Wire|power" }));
    EXPECT_EQ(b->Command(), QStringLiteral("Draw.Pipe")); // not adopted without ChangeCommand
    // Both the listed commands and the button's own are searched, and by plain name: "Draw.Wire"
    // is found although its item has an argument.
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Draw.Wire")));
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Draw.Pipe")));
}

// With ChangeCommand on, choosing an item runs it and makes it the button's own, so the next click
// on the main part repeats it. The result must not depend on whether the list was a menu or a
// form.
TEST_F(CommandButtonsTest, ChangeCommandAdoptsTheChosenItem)
{
    struct Case {
        const char* name;
        CommandSplitButton::DropDownStyleFlags style;
    };
    const Case cases[] = {
        { "menu", CommandSplitButton::DropDownStyleFlags::Menu },
        { "grid", CommandSplitButton::DropDownStyleFlags::Button },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->commands.clear();
        auto* b = Make<CommandSplitButton>();
        b->SetShowImage(true);
        b->SetCommand(QStringLiteral("Draw.Pipe"));
        b->SetChangeCommand(true);
        b->SetDropDownStyle(c.style);
        b->Add(
            QStringLiteral("Draw.Duct"), QStringLiteral("round"), QStringLiteral("Round duct"), QStringLiteral("Duct"));
        // Counts choices made in a form, so it stays at 0 for the menu and reaches 1 for the grid.
        QSignalSpy formClicks(b, &CommandSplitButton::DropDownFormButtonClick);
        Fixture::Click(b, DropPoint(b));
        if (c.style == CommandSplitButton::DropDownStyleFlags::Menu) {
            ContextMenuStrip* menu = OpenMenu();
            ASSERT_NE(menu, nullptr);
            Choose(menu, 0);
            EXPECT_EQ(formClicks.count(), 0);
        } else {
            // The cast shows that this style opens the command form, not some other list.
            auto* form = qobject_cast<DropDownFormCommand*>(b->CurrentList());
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(form->Cells().size(), 1);
            Fixture::Click(form, form->Cells()[0].Bounds.center());
            Fixture::ProcessEvents();
            EXPECT_EQ(formClicks.count(), 1);
        }
        // Chosen once, run once: adopting the item does not send its command again.
        EXPECT_EQ(host->CommandNames(), QStringList { "Draw.Duct|round" });
        EXPECT_EQ(b->GetButtonText(), QStringLiteral("Round duct"));
        EXPECT_TRUE(SameImage(b->GetButtonImage(), SmallIcon("Duct")));
        // The adopted argument goes along, so the full name is sent a second time.
        Fixture::Click(b, MainPoint(b));
        EXPECT_EQ(host->CommandNames(), (QStringList { "Draw.Duct|round", "Draw.Duct|round" }));
        delete b;
    }
}

// The main part follows the button's own command. The button as a whole stays enabled while either
// part has something to do.
TEST_F(CommandButtonsTest, SplitButtonStateFollowsItsCommandAndItsList)
{
    struct Case {
        const char* name;
        bool ownEnabled;
        bool listEnabled;
        CommandSplitButton::DropDownStyleFlags style;
        bool buttonEnabled;
        bool enabled;
    };
    using Style = CommandSplitButton::DropDownStyleFlags;
    // Read the last two columns as results. The main part is enabled exactly when the own command
    // is. The whole is enabled if the own command or the list is, or if the style is None, where
    // the drop part can still ask the host.
    const Case cases[] = {
        { "own enabled", true, false, Style::Menu, true, true },
        { "own disabled, list enabled", false, true, Style::Menu, false, true },
        { "own disabled, list disabled", false, false, Style::Menu, false, false },
        { "own disabled, no list style", false, false, Style::None, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = Make<CommandSplitButton>();
        b->SetCommand(QStringLiteral("Draw.Pipe"));
        b->SetDropDownStyle(c.style);
        b->AddSeparator();
        b->Add(QStringLiteral("Draw.Duct"));
        // Checked in each case, so Checked() below must be true even where the own command is
        // disabled.
        host->Set(QStringLiteral("Draw.Pipe"), c.ownEnabled, true);
        host->Set(QStringLiteral("Draw.Duct"), c.listEnabled);
        b->UpdateState();
        EXPECT_EQ(b->ButtonEnabled(), c.buttonEnabled);
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_TRUE(b->Checked());
        if (c.enabled && !c.buttonEnabled) {
            // The drop part still opens the list, the button part runs nothing.
            QSignalSpy drops(b, &CommandSplitButton::DropDownButtonClick);
            Fixture::Click(b, MainPoint(b));
            Fixture::Click(b, DropPoint(b));
            EXPECT_EQ(drops.count(), 1);
            EXPECT_TRUE(host->commands.empty());
            // An open popup would take the clicks of the next case, so it is closed before the
            // button goes.
            if (QWidget* menu = OpenMenu())
                menu->close();
        }
        delete b;
    }
}

// With no items, or with the None style, the drop part hands the request to the host, which can
// show whatever it likes near the button.
TEST_F(CommandButtonsTest, SplitButtonWithoutListAsksTheHostForItsDropDown)
{
    auto* b = Make<CommandSplitButton>();
    b->SetCommand(QStringLiteral("Draw.Fitting"));
    b->SetArgument(QStringLiteral("Elbow"));
    Fixture::Click(b, DropPoint(b));
    ASSERT_EQ(host->dropDowns.size(), 1u);
    EXPECT_EQ(host->dropDowns[0].command, QStringLiteral("Draw.Fitting")); // the plain command
    // The host gets the button's rectangle in screen coordinates, since it places its own window.
    EXPECT_EQ(host->dropDowns[0].screenBounds, QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    EXPECT_EQ(host->dropDowns[0].owner, window.get());
    // The owner is given in any case, but the command form only when the command is meant for the
    // current form.
    EXPECT_EQ(host->dropDowns[0].commandForm, nullptr);

    b->SetCommandOnCurrentForm(true);
    // An item is present now, and the None style still sends the request to the host and opens no
    // menu.
    b->Add(QStringLiteral("Draw.Duct"));
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::None);
    Fixture::Click(b, DropPoint(b));
    ASSERT_EQ(host->dropDowns.size(), 2u);
    EXPECT_EQ(host->dropDowns[1].commandForm, window.get());
    EXPECT_EQ(OpenMenu(), nullptr);

    b->PreviewMode = true;
    Fixture::Click(b, DropPoint(b));
    Fixture::Click(b, MainPoint(b));
    // Preview holds back both parts: the count stays at two and no command is sent.
    EXPECT_EQ(host->dropDowns.size(), 2u);
    EXPECT_TRUE(host->commands.empty());
}

TEST_F(CommandButtonsTest, SplitButtonDropsUp)
{
    auto* b = Make<CommandSplitButton>();
    // Moved down in the window to have room above it.
    b->move(10, 200);
    b->SetDropUp(true);
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::MenuButton);
    b->Add(QStringLiteral("Edit.Cut"));
    Fixture::Click(b, DropPoint(b));
    QWidget* form = b->CurrentList();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Platform::Bottom(form->geometry()), b->mapToGlobal(QPoint(0, 0)).y());
    // At least as wide as the button.
    EXPECT_GE(form->width(), b->width());
    // A press on the opener while its form is open only closes the form.
    Fixture::Click(b, DropPoint(b));
    // Gives the closing form time to finish before the button is asked about it.
    Fixture::ProcessEvents();
    EXPECT_EQ(b->CurrentList(), nullptr);

    // A menu opened upward is placed by its own height, so its bottom edge meets the button's top.
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::Menu);
    Fixture::Click(b, DropPoint(b));
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, -menu->height())));
}

// The sample host's own drop-down for a command, through a split button.
TEST_F(OrvaneTest, SampleHostOpensItsFittingDropDown)
{
    // Uses the sample host itself and not the recording one, so it needs a window of its own. The
    // button is its child and goes with it.
    QWidget window;
    window.setGeometry(100, 100, 300, 100);
    auto* b = new CommandSplitButton(&window);
    b->SetCommand(QStringLiteral("Draw.Fitting"));
    // This style sends the drop part's click to the host.
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::None);
    window.show();
    Fixture::ProcessEvents();
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("継手"));
    Fixture::Click(b, b->GetDropDownButtonRectangle().center());
    // Taken as a plain QMenu, since the host builds this menu and need not use the library's menu
    // class.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    Fixture::Click(menu, menu->actionGeometry(menu->actions().at(1)).center());
    Fixture::ProcessEvents();
    // The second entry adds its argument to the command, as a listed item would.
    EXPECT_EQ(SampleHost::CommandLog(), QStringList { "Draw.Fitting|Tee" });
}

// ---------------------------------------------------------------- drop-down form

QList<CommandItem> Items(const QStringList& commands)
{
    // The items carry a command and nothing else, so captions and icons come from the registered
    // commands. The names "Separator" and "Break" are structure, not commands, and give lines
    // instead of cells.
    QList<CommandItem> items;
    for (const QString& c : commands)
        items.append(CommandItem { c, QString(), false, QString(), QString(), QString(), 0 });
    return items;
}

// The one line of a form with that name.
std::optional<DropDownFormCommand::Line> LineNamed(const DropDownFormCommand& form, const char* name)
{
    for (const DropDownFormCommand::Line& line : form.Lines())
        if (line.Name == QLatin1String(name))
            return line;
    // Nothing of that name was laid out; callers assert on this before they read the bounds.
    return std::nullopt;
}

// Cells are 60 x 66. A break costs 3 in height, so the next row starts at 66 + 3 = 69 and the
// whole is 66 + 3 + 66 = 135 high. The line lies 1 below the first row, at 67, and is inset by 2
// at both ends: 120 - 4 = 116.
TEST_F(CommandButtonsTest, GridBreakStartsANewRowSpanningTheForm)
{
    DropDownFormCommand form(window.get());
    // The flags are preview, large icons and icons only; here large icons with captions.
    form.SetCommands(false, Items({ "Draw.Pipe", "Draw.Duct", "Break", "Draw.Wire" }), true, false);
    const QList<DropDownFormCommand::Cell>& cells = form.Cells();
    ASSERT_EQ(cells.size(), 3);
    // Positions are compared from the client corner, so they hold whatever frame the form has.
    const QPoint o = form.ClientRectangle().topLeft();
    EXPECT_EQ(cells[0].Bounds, QRect(o, QSize(60, 66)));
    EXPECT_EQ(cells[1].Bounds, QRect(o + QPoint(60, 0), QSize(60, 66)));
    EXPECT_EQ(cells[2].Bounds, QRect(o + QPoint(0, 69), QSize(60, 66)));
    EXPECT_EQ(form.ClientRectangle().size(), QSize(120, 135));
    const auto line = LineNamed(form, "Break");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Bounds, QRect(o + QPoint(2, 67), QSize(120 - 4, 1)));
    const FlatButton::Face face = form.CellFace(0);
    EXPECT_TRUE(face.layout.vertical);
    EXPECT_TRUE(face.layout.largeImage);
    EXPECT_TRUE(face.layout.showText);
    EXPECT_EQ(face.text, QStringLiteral("Pipe"));
}

// Without captions the cell size depends on the icon size alone. A separator adds 3 in width:
// small cells are 24 wide, so the next starts at 27, with the line at 25 and 22 - 4 = 18 high.
TEST_F(CommandButtonsTest, GridCellsAndSeparatorsByStyle)
{
    struct Case {
        const char* name;
        bool largeImage;
        bool imageOnly;
        QSize cell;
    };
    const Case cases[] = {
        { "large icons", true, true, QSize(40, 40) },
        { "small icons", false, true, QSize(24, 22) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropDownFormCommand form(window.get());
        QList<CommandItem> items = Items({ "Draw.Pipe", "Separator", "Draw.Duct" });
        items[2].ButtonWidth = 90; // ignored without text
        form.SetCommands(true, items, c.largeImage, c.imageOnly);
        const QPoint o = form.ClientRectangle().topLeft();
        const QList<DropDownFormCommand::Cell>& cells = form.Cells();
        ASSERT_EQ(cells.size(), 2);
        EXPECT_FALSE(form.CellFace(0).layout.showText);
        EXPECT_EQ(form.CellFace(0).layout.largeImage, c.largeImage);
        EXPECT_TRUE(form.PreviewMode());
        EXPECT_EQ(cells[1].Bounds, QRect(o + QPoint(c.cell.width() + 3, 0), c.cell));
        const auto separator = LineNamed(form, "Separator");
        ASSERT_TRUE(separator);
        EXPECT_EQ(separator->Bounds, QRect(o + QPoint(c.cell.width() + 1, 2), QSize(1, c.cell.height() - 4)));
    }
    // With text, a button width of its own.
    DropDownFormCommand form(window.get());
    QList<CommandItem> items = Items({ "Draw.Pipe", "Draw.Duct" });
    items[0].ButtonWidth = 90;
    form.SetCommands(false, items, true, false);
    // The own width replaces 60; the height stays that of a captioned cell.
    EXPECT_EQ(form.Cells().value(0).Bounds.size(), QSize(90, 66));
}

// The first pixel where two images differ, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b)
{
    // Different sizes are reported first, since the scan below reads both images at the same
    // coordinates.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toStdString();
    // An empty text means the images are equal, so callers compare the result with an empty string
    // and get the pixel in the message otherwise.
    return {};
}

// The cells are painted by the form; a CommandButton laid in a cell's place,
// as the form used to make them, must show the very same pixels in every
// state, style and kind of caption.
TEST_F(CommandButtonsTest, CellsPaintAsCommandButtonsInTheirPlace)
{
    // How far the pointer gets: not at all, over the cell, pressed on it, or pressed and then
    // dragged off with the button held.
    enum class Pointer { None, Hover, Press, PressAndLeave };
    struct State {
        const char* name;
        bool enabled;
        bool checked;
        Pointer pointer;
    };
    // The disabled state is tried with a hover as well, since a disabled cell must not light up.
    const State states[] = {
        { "normal", true, false, Pointer::None },
        { "hot", true, false, Pointer::Hover },
        { "pressed", true, false, Pointer::Press },
        { "pressed, pointer gone", true, false, Pointer::PressAndLeave },
        { "checked", true, true, Pointer::None },
        { "disabled", false, false, Pointer::Hover },
        { "disabled, checked", false, true, Pointer::None },
    };
    struct Style {
        const char* name;
        int style; // 0: column, else grid with (largeImage, imageOnly)
        bool largeImage;
        bool imageOnly;
    };
    const Style styles[] = {
        { "grid with captions", 1, true, false },
        { "grid of large icons", 1, true, true },
        { "grid of small icons", 1, false, true },
        { "column", 0, false, false },
    };
    // A plain caption, one that wraps, a Japanese one, an unknown command
    // (no icon), and a text and icon key of the item's own.
    QList<CommandItem> items = Items({ "File.Open", "Tools.Pick", "Draw.Valve", "No.Such.Command", "Edit.Cut" });
    items[4].Text = QStringLiteral("Cut &it");
    items[4].ImageKey = QStringLiteral("Folder");

    // Two scales, four styles, seven states and five captions give 280 comparisons. The traces
    // name the failing one.
    for (const double scale : { 1.0, 2.0 }) {
        for (const Style& style : styles) {
            for (const State& state : states) {
                SCOPED_TRACE(std::string(style.name) + ", " + state.name + ", scale " + std::to_string(scale));
                // Set before the form is made, so that form and reference button are both laid out
                // at this scale.
                SampleHost::SetScale(scale);
                for (const CommandItem& item : items)
                    host->Set(item.Command, state.enabled, state.checked);
                auto* form = new DropDownFormCommand(window.get());
                if (style.style == 0)
                    form->SetCommandsMenuStyle(false, items, 0);
                else
                    form->SetCommands(false, items, style.largeImage, style.imageOnly);
                form->move(window->mapToGlobal(QPoint(0, 0)));
                form->Show(window.get());
                Fixture::ProcessEvents();
                ASSERT_EQ(form->Cells().size(), items.size());
                for (int i = 0; i < items.size(); ++i) {
                    SCOPED_TRACE(items[i].Command.toStdString());
                    const QRect cell = form->Cells()[i].Bounds;
                    // Runs the same gesture on either target and stops at the stage the state asks
                    // for. The point is in the target's own coordinates.
                    auto applyPointer = [&](QWidget* target, const QPoint& at) {
                        if (state.pointer == Pointer::None)
                            return;
                        Fixture::Hover(target, at);
                        if (state.pointer == Pointer::Hover)
                            return;
                        Fixture::SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                        if (state.pointer == Pointer::PressAndLeave)
                            Fixture::SendMouse(
                                target, QEvent::MouseMove, at + QPoint(0, 200), Qt::NoButton, Qt::LeftButton);
                    };
                    applyPointer(form, cell.center());
                    // Drawn before the button exists, so this image shows the form's own painting.
                    const QImage drawn = Fixture::RenderWidget(*form);

                    // A child of the form, so rendering the form again shows the button over the
                    // cell, on the same background.
                    auto* button = new CommandButton(form);
                    button->SetCommand(items[i]);
                    button->SetShowImage(true);
                    // The next three settings translate the form's style into the button's: a
                    // column has small icons beside text, a grid has vertical cells.
                    button->SetShowText(style.style == 0 || !style.imageOnly);
                    button->SetLargeImage(style.style != 0 && style.largeImage);
                    button->SetVertical(style.style != 0);
                    button->setGeometry(cell);
                    button->setEnabled(state.enabled);
                    button->SetChecked(state.checked);
                    button->show();
                    // The cell's centre is shifted into the button's coordinates, so both are hit
                    // at the same spot.
                    applyPointer(button, cell.center() - cell.topLeft());
                    const QImage reference = Fixture::RenderWidget(*form);
                    // Cut to the cell, because that is the one place where the two renderings
                    // should show the same thing.
                    EXPECT_EQ(FirstDifference(drawn.copy(cell), reference.copy(cell)), std::string());
                    delete button;
                    // Let go of the form's press (off the cell) before the next one.
                    Fixture::SendMouse(form, QEvent::MouseMove, QPoint(-5, -5), Qt::NoButton, Qt::LeftButton);
                    Fixture::SendMouse(form, QEvent::MouseButtonRelease, QPoint(-5, -5), Qt::LeftButton, Qt::NoButton);
                    // If the release had counted as a click, the form would have closed and the
                    // remaining captions would be drawn on a dead form.
                    ASSERT_FALSE(form->IsClosed());
                    // Clears what the pointer left behind, so the next caption starts from a
                    // neutral form.
                    QEvent leave(QEvent::Leave);
                    QApplication::sendEvent(form, &leave);
                }
                delete form;
            }
        }
    }
}

TEST_F(CommandButtonsTest, CellsShowTheHostsToolTipOfTheirOwn)
{
    auto* form = new DropDownFormCommand(window.get());
    QList<CommandItem> items = Items({ "Draw.Pipe", "Draw.Duct" });
    items[1].ToolTipInfoID = QStringLiteral("Draws a duct run");
    form->SetCommands(false, items, true, false);
    form->Show(window.get());
    Fixture::ProcessEvents();
    // Sends the tooltip request that resting the pointer would cause, and gives the text on show
    // or an empty one. The event needs the point in both form and screen coordinates.
    auto tipAt = [&](int cell) {
        const QPoint p = form->Cells()[cell].Bounds.center();
        QHelpEvent help(QEvent::ToolTip, p, form->mapToGlobal(p));
        QApplication::sendEvent(form, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_TRUE(tipAt(0).isEmpty());
    EXPECT_TRUE(tipAt(1).contains(QStringLiteral("Draws a duct run")));
    // Over a cell without one, the tip goes.
    tipAt(0);
    // A tooltip does not vanish at once when told to hide, so the check polls for up to two
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // The tip belongs to the cell; the form keeps none of its own.
    EXPECT_TRUE(form->toolTip().isEmpty());
    form->close();
}

// In columns a cell is 22 high, and a separator or break adds 3. The second row starts at 22 + 3 =
// 25 and the second column at 150 + 3 = 153. The taller column sets the height, 25 + 22 = 47, and
// the break line runs its length less 2 at both ends, 43.
TEST_F(CommandButtonsTest, MenuStyleColumnsAreAtLeastTheMinimumWidth)
{
    DropDownFormCommand form(window.get());
    form.SetCommandsMenuStyle(false, Items({ "File.Open", "Separator", "File.Save", "Break", "Edit.Cut" }), 150);
    const QPoint o = form.ClientRectangle().topLeft();
    const QList<DropDownFormCommand::Cell>& cells = form.Cells();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].Bounds, QRect(o, QSize(150, 22)));
    EXPECT_EQ(cells[1].Bounds, QRect(o + QPoint(0, 25), QSize(150, 22)));
    EXPECT_EQ(cells[2].Bounds, QRect(o + QPoint(153, 0), QSize(150, 22)));
    EXPECT_FALSE(form.CellFace(0).layout.vertical);
    EXPECT_FALSE(form.CellFace(0).layout.largeImage);
    const auto separator = LineNamed(form, "Separator");
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->Bounds, QRect(o + QPoint(2, 23), QSize(150 - 4, 1)));
    const auto line = LineNamed(form, "Break");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Bounds, QRect(o + QPoint(151, 2), QSize(1, 47 - 4)));
    EXPECT_EQ(form.ClientRectangle().size(), QSize(303, 47));

    // Without a minimum the column is as wide as its widest caption needs.
    DropDownFormCommand narrow(window.get());
    narrow.SetCommandsMenuStyle(false, Items({ "File.Open", "Tools.Settings" }), 0);
    const int widest = narrow.Cells().value(0).Bounds.width();
    EXPECT_GT(widest, 28);
    // The cells of a column share one width, so the shorter caption gets that of the longer.
    EXPECT_EQ(narrow.Cells().value(1).Bounds.width(), widest);
    const FlatButton::Face face = narrow.CellFace(1);
    // Lays out a cell of that width as a flat button would and checks that the caption fits in the
    // room left for text.
    const QRect text = FlatButton::GetBounds(QRect(QPoint(0, 0), QSize(widest, 22)), face.layout).text;
    EXPECT_LE(Platform::TextRenderer::MeasureText(face.text, narrow.font()).width(), text.width());
}

// The order matters to listeners: the host has run the command before the button reports the
// choice, and by then the form is on its way out.
TEST_F(CommandButtonsTest, FormRunsTheCommandThenReportsAndCloses)
{
    auto* b = Make<CommandListButton>();
    b->SetDropDownStyle(CommandListButton::DropDownStyleFlags::SmallImageButton);
    b->Add(QStringLiteral("Edit.Cut"));
    b->Add(QStringLiteral("Edit.Copy"));
    host->Set(QStringLiteral("Edit.Cut"), false);
    std::vector<std::string> order;
    // Both callbacks write to one list, which makes the order between them visible.
    host->onCommand = [&](const QString& c) { order.push_back("command " + c.toStdString()); };
    QObject::connect(b, &CommandListButton::DropDownButtonClick, [&](const DropDownFormCmdButtonClickEventArgs& e) {
        order.push_back("chosen " + e.CmdItem().Command.toStdString());
    });

    Fixture::Click(b, b->rect().center());
    // A guarded pointer, since the end of the test checks that the closed form is really gone.
    QPointer<DropDownFormCommand> form = qobject_cast<DropDownFormCommand*>(b->CurrentList());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    EXPECT_EQ(form->objectName(), QStringLiteral("DropDownFormCommand"));
    // Under the button (right edges aligned, being narrower); the host's
    // state asked when shown.
    EXPECT_EQ(form->pos(), b->mapToGlobal(QPoint(b->width() - form->width(), b->height())));
    // Refers to the form's own list, so it must not be used once the form is deleted.
    const QList<DropDownFormCommand::Cell>& cells = form->Cells();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_FALSE(cells[0].Enabled);
    EXPECT_TRUE(cells[1].Enabled);

    // A disabled cell takes no click.
    Fixture::Click(form, cells[0].Bounds.center());
    EXPECT_TRUE(order.empty());
    Fixture::Click(form, cells[1].Bounds.center());
    EXPECT_EQ(order, (std::vector<std::string> { "command Edit.Copy", "chosen Edit.Copy" }));
    // The form leaves the manager at once, although the object itself lives until its deferred
    // delete.
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    Fixture::ProcessEvents();
    // Ordinary event processing leaves deferred deletes alone, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(CommandButtonsTest, CellsFollowTheFlatButtonPointerRules)
{
    using Fixture::SendMouse;
    // The gesture gets the centres of the first and second cell; run lists the commands it should
    // cause.
    struct Case {
        const char* name;
        std::function<void(DropDownFormCommand*, const QPoint& a, const QPoint& b)> gesture;
        QStringList run;
    };
    // A click needs a left press and a release on the same enabled cell. What happens in between
    // does not matter, so dragging off and back still counts, and a press without an earlier move,
    // as from touch, works too.
    const Case cases[] = {
        { "a tap with no move before it",
            [](DropDownFormCommand* f, const QPoint& a, const QPoint&) {
                SendMouse(f, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
            },
            { "Edit.Cut" } },
        { "pressed on one cell, released on another",
            [](DropDownFormCommand* f, const QPoint& a, const QPoint& b) {
                Fixture::Hover(f, a);
                SendMouse(f, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
            },
            {} },
        { "moved off and back before the release",
            [](DropDownFormCommand* f, const QPoint& a, const QPoint& b) {
                Fixture::Hover(f, a);
                SendMouse(f, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
                SendMouse(f, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
            },
            { "Edit.Cut" } },
        { "the right button",
            [](DropDownFormCommand* f, const QPoint& a, const QPoint&) {
                Fixture::Hover(f, a);
                SendMouse(f, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
                SendMouse(f, QEvent::MouseButtonRelease, a, Qt::RightButton, Qt::NoButton);
            },
            {} },
        { "a press on a disabled cell",
            [](DropDownFormCommand* f, const QPoint&, const QPoint& b) { Fixture::Click(f, b); }, {} },
    };
    // Makes the second cell the disabled one for all the gestures.
    host->Set(QStringLiteral("Edit.Copy"), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->commands.clear();
        QPointer<DropDownFormCommand> form = new DropDownFormCommand(window.get());
        form->SetCommands(false, Items({ "Edit.Cut", "Edit.Copy" }), true, false);
        form->Show(window.get());
        Fixture::ProcessEvents();
        QSignalSpy chosen(form.data(), &DropDownFormCommand::ButtonClick);
        c.gesture(form, form->Cells()[0].Bounds.center(), form->Cells()[1].Bounds.center());
        EXPECT_EQ(host->CommandNames(), c.run);
        EXPECT_EQ(chosen.count(), c.run.size());
        // The form closes exactly when a command ran; a failed gesture leaves it open.
        EXPECT_EQ(form->IsClosed(), !c.run.isEmpty());
        // Whatever happened, no cell is left hot or pressed.
        if (!form->IsClosed()) {
            Fixture::SendMouse(form, QEvent::MouseMove, QPoint(-5, -5), Qt::NoButton, Qt::NoButton);
            EXPECT_EQ(form->CellState(0), FlatButton::ButtonState::Normal);
            // The second cell goes back to disabled, not to normal, as the host still disables its
            // command.
            EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Disabled);
            form->close();
        }
        Fixture::ProcessEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
    }

    // In preview the click is reported and the form closes, but nothing runs.
    host->commands.clear();
    auto* preview = new DropDownFormCommand(window.get());
    preview->SetCommands(true, Items({ "Edit.Cut" }), true, true);
    preview->Show(window.get());
    // The form can still be asked after the click, because closing only schedules its deletion.
    QSignalSpy chosen(preview, &DropDownFormCommand::ButtonClick);
    Fixture::Click(preview, preview->Cells()[0].Bounds.center());
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(preview->IsClosed());
    EXPECT_TRUE(host->commands.empty());
}

TEST_F(CommandButtonsTest, CellStateFollowsTheHostAndThePointer)
{
    auto* form = new DropDownFormCommand(window.get());
    form->SetCommands(false, Items({ "View.Grid", "View.Snap" }), true, false);
    // Set before the form is shown, as showing it is when the host is asked.
    host->Set(QStringLiteral("View.Grid"), true, true);
    form->Show(window.get());
    Fixture::ProcessEvents();
    const QPoint grid = form->Cells()[0].Bounds.center();
    const QPoint snap = form->Cells()[1].Bounds.center();
    EXPECT_EQ(form->CellState(0), FlatButton::ButtonState::Pressed); // checked
    Fixture::Hover(form, snap);
    EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Hot);
    Fixture::SendMouse(form, QEvent::MouseButtonPress, snap, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Pressed);
    // The host disables the pressed cell: the press is dropped, the release
    // clicks nothing.
    host->Set(QStringLiteral("View.Snap"), false);
    host->Set(QStringLiteral("View.Grid"), true, false);
    // The form does not notice a change at the host by itself; this call fetches it.
    form->UpdateState();
    EXPECT_EQ(form->CellState(0), FlatButton::ButtonState::Normal);
    EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Disabled);
    // Enabled again before the release, it does not come back pressed.
    host->Set(QStringLiteral("View.Snap"), true);
    form->UpdateState();
    EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Normal);
    Fixture::SendMouse(form, QEvent::MouseMove, snap, Qt::NoButton, Qt::LeftButton);
    // The mouse button is still held, yet the cell is hot and not pressed: the dropped press is
    // not taken up again.
    EXPECT_EQ(form->CellState(1), FlatButton::ButtonState::Hot);
    Fixture::SendMouse(form, QEvent::MouseButtonRelease, snap, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(host->commands.empty());
    // With no press to complete, the release neither ran the command nor closed the form.
    EXPECT_FALSE(form->IsClosed());
    // A checked cell still runs its command when clicked.
    Fixture::Click(form, grid);
    EXPECT_EQ(host->CommandNames(), QStringList { "View.Grid" });
}

// The region the form repainted, gathered from its paint events.
class RepaintRecorder final : public QObject {
public:
    // Starts recording on construction. Being a QObject, it drops out of the widget's filters when
    // destroyed, so its scope limits what is recorded.
    explicit RepaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // The event goes on to the form, which still has to paint.
        return false;
    }
};

// The cells are not widgets: whatever changes a cell's look must repaint it
// (the cell it leaves too), and only the cells it changes.
TEST_F(CommandButtonsTest, CellsRepaintWhenTheirLookChanges)
{
    auto* form = new DropDownFormCommand(window.get());
    form->SetCommands(false, Items({ "Edit.Cut", "Edit.Copy", "Edit.Paste" }), true, false);
    form->Show(window.get());
    // Gets the first full painting out of the way, as it would mark every cell.
    Fixture::ProcessEvents();
    const auto cell = [&](int i) { return form->Cells()[i].Bounds; };
    struct Step {
        const char* name;
        std::function<void()> act;
        QList<int> repainted;
    };
    // The steps build on each other and must run in this order: each starts with the pointer and
    // press state that the last one left. Moving to the next cell touches two cells, the one left
    // and the one entered.
    const Step steps[] = {
        { "pointer onto a cell", [&] { Fixture::Hover(form, cell(0).center()); }, { 0 } },
        { "pointer onto the next", [&] { Fixture::Hover(form, cell(1).center()); }, { 0, 1 } },
        { "press",
            [&] {
                Fixture::SendMouse(form, QEvent::MouseButtonPress, cell(1).center(), Qt::LeftButton, Qt::LeftButton);
            },
            { 1 } },
        { "held press leaves",
            [&] {
                Fixture::SendMouse(form, QEvent::MouseMove, cell(2).center(), Qt::NoButton, Qt::LeftButton);
                Fixture::SendMouse(form, QEvent::MouseButtonRelease, cell(2).center(), Qt::LeftButton, Qt::NoButton);
            },
            { 1 } },
        { "host checks a cell",
            [&] {
                // The pointer was released over this cell in the step before, without repainting
                // it; the change of state is what does so here.
                host->Set(QStringLiteral("Edit.Paste"), true, true);
                form->UpdateState();
            },
            { 2 } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A new recorder for each step, so the region holds that step's painting alone.
        RepaintRecorder recorder(form);
        step.act();
        // Updates are queued and merged, so the paint events arrive here and not during the step.
        Fixture::ProcessEvents();
        for (int i = 0; i < 3; ++i) {
            // A changed cell must be covered completely, and an unchanged one must not be touched
            // even at an edge.
            if (step.repainted.contains(i))
                EXPECT_EQ(recorder.region.intersected(cell(i)), QRegion(cell(i))) << "cell " << i << " repainted whole";
            else
                EXPECT_FALSE(recorder.region.intersects(cell(i))) << "cell " << i << " left alone";
        }
    }
}

// The cells are not widgets, so the form has to describe them to accessibility itself. Child
// indexes are cell indexes, which skip the separator: the item at 2 is child 1.
TEST_F(CommandButtonsTest, CellsAreButtonsToAccessibility)
{
    auto* form = new DropDownFormCommand(window.get());
    QList<CommandItem> items = Items({ "File.Open", "Separator", "View.Grid", "Edit.Cut" });
    items[0].CommandOnCurrentForm = true;
    form->SetCommands(false, items, true, false);
    host->Set(QStringLiteral("View.Grid"), true, true);
    host->Set(QStringLiteral("Edit.Cut"), false);
    form->Show(window.get());
    Fixture::ProcessEvents();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form);
    ASSERT_NE(iface, nullptr);
    ASSERT_EQ(iface->childCount(), 3); // the lines are no buttons
    QAccessibleInterface* open = iface->child(0);
    QAccessibleInterface* grid = iface->child(1);
    QAccessibleInterface* cut = iface->child(2);
    ASSERT_TRUE(open && grid && cut);
    EXPECT_EQ(open->role(), QAccessible::Button);
    EXPECT_EQ(open->text(QAccessible::Name), QStringLiteral("Open"));
    EXPECT_EQ(open->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(grid), 1);
    // Accessible rectangles are in screen coordinates, and so are the points given to childAt.
    EXPECT_EQ(open->rect(), QRect(form->mapToGlobal(form->Cells()[0].Bounds.topLeft()), QSize(60, 66)));
    EXPECT_EQ(iface->childAt(open->rect().center().x(), open->rect().center().y()), open);
    EXPECT_TRUE(grid->state().checked);
    EXPECT_TRUE(cut->state().disabled);
    EXPECT_FALSE(open->state().disabled);
    // Pressing through accessibility is a click: the command on this form,
    // the report, the closing; a disabled cell does nothing.
    QSignalSpy chosen(form, &DropDownFormCommand::ButtonClick);
    ASSERT_NE(cut->actionInterface(), nullptr);
    // The action exists on a disabled cell too, but pressing it must do nothing.
    cut->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(host->commands.empty());
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(host->commands.size(), 1u);
    EXPECT_EQ(host->commands[0].command, QStringLiteral("File.Open"));
    // Here the form the command is sent on is the drop-down itself.
    EXPECT_EQ(host->commands[0].form, form);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(form->IsClosed());
}

// Enter closes the form just as Escape does; it does not choose a cell, so no command is sent.
TEST_F(CommandButtonsTest, EnterAndEscapeCloseTheForm)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        SCOPED_TRACE(key);
        auto* form = new DropDownFormCommand(window.get());
        form->SetCommands(false, Items({ "Edit.Cut" }), true, true);
        form->Show(window.get());
        Fixture::ProcessEvents();
        // Checked before the key, so that being unregistered afterwards is a real change.
        ASSERT_TRUE(Application::FormManager::IsRegistered(form));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form, &press);
        EXPECT_TRUE(form->IsClosed());
        EXPECT_FALSE(Application::FormManager::IsRegistered(form));
        EXPECT_TRUE(host->commands.empty());
    }
}

// ---------------------------------------------------------------- bad input

TEST_F(CommandButtonsTest, FailingHostIsNoCrash)
{
    // The host throws from now on. The test passes if no exception gets out of the buttons and
    // their state falls back to enabled and unchecked.
    host->throwOnStatus = true;
    host->throwOnCommand = true;
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("Edit.Cut"));
    // Disabled by hand, so that the reset to enabled can be seen.
    b->setEnabled(false);
    b->UpdateState(); // a failed query reads as the reset status
    EXPECT_TRUE(b->isEnabled());
    Fixture::Click(b, b->rect().center());

    auto* split = Make<CommandSplitButton>();
    split->SetCommand(QStringLiteral("Draw.Fitting"));
    // Leaves both parts usable despite the failed query, so that the clicks below reach the host.
    split->UpdateState();
    Fixture::Click(split, DropPoint(split)); // the host's drop-down throws
    Fixture::Click(split, MainPoint(split));

    auto* list = Make<CommandListButton>();
    list->Add(QStringLiteral("Edit.Copy"));
    list->UpdateState();
    EXPECT_TRUE(list->isEnabled());
    Fixture::Click(list, list->rect().center());
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The throwing command is now run from a menu entry, a different path from a direct click.
    Choose(menu, 0);

    // A host that answers nothing leaves the reset status.
    host->throwOnStatus = false;
    host->silentStatus = true;
    // Checked by hand, so that the reset to unchecked can be seen.
    b->SetChecked(true);
    b->UpdateState();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(host->commands.empty());
}

// Handlers run in the middle of a click, a choice or a command. After each such call the caller
// has to check that the button, form or menu it was using is still there.
TEST_F(CommandButtonsTest, HandlersMayDeleteTheButtonOrCloseTheList)
{
    // ButtonClick deletes the command button: the command is not run after.
    QPointer<CommandButton> b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("Edit.Cut"));
    // The button reports the click before it sends the command, so deleting it here also cancels
    // the command.
    QObject::connect(b, &CommandButton::ButtonClick, b, [&] { delete b.data(); });
    Fixture::Click(b, QPoint(10, 10));
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(host->commands.empty());

    // The host closes every drop-down from inside the chosen command.
    auto* list = Make<CommandListButton>();
    list->SetDropDownStyle(CommandListButton::DropDownStyleFlags::MenuButton);
    list->Add(QStringLiteral("Edit.Copy"));
    // Closes the form whose cell is being clicked. The choice must still be reported once, though
    // the form was closed before the report.
    host->onCommand = [](const QString&) { Application::FormManager::CloseAll(); };
    QSignalSpy chosen(list, &CommandListButton::DropDownButtonClick);
    Fixture::Click(list, list->rect().center());
    QPointer<DropDownFormCommand> form = qobject_cast<DropDownFormCommand*>(list->CurrentList());
    ASSERT_NE(form, nullptr);
    Fixture::Click(form, form->Cells().value(0).Bounds.center());
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));

    // The list button deleted from its own DropDownButtonClick.
    host->onCommand = nullptr;
    QPointer<CommandListButton> doomed = Make<CommandListButton>();
    doomed->SetDropDownStyle(CommandListButton::DropDownStyleFlags::Button);
    doomed->Add(QStringLiteral("Edit.Paste"));
    // The report comes after the command, so the form has to finish closing without the button
    // that opened it.
    QObject::connect(doomed, &CommandListButton::DropDownButtonClick, doomed, [&] { delete doomed.data(); });
    Fixture::Click(doomed, doomed->rect().center());
    form = qobject_cast<DropDownFormCommand*>(doomed->CurrentList());
    ASSERT_NE(form, nullptr);
    Fixture::Click(form, form->Cells().value(0).Bounds.center());
    EXPECT_TRUE(doomed.isNull());
    // The button is gone, yet the form must still leave the manager and be deleted below.
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    Fixture::ProcessEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());

    // A split button deleted by the command of a menu entry.
    QPointer<CommandSplitButton> split = Make<CommandSplitButton>();
    // A choice would now also change the button, so the adoption meets a button that its own
    // command has deleted.
    split->SetChangeCommand(true);
    split->Add(QStringLiteral("Draw.Duct"));
    host->onCommand = [&](const QString&) { delete split.data(); };
    Fixture::Click(split, DropPoint(split));
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu, 0);
    EXPECT_TRUE(split.isNull());
    // No menu may stay open once its button is gone.
    EXPECT_EQ(OpenMenu(), nullptr);
}

} // namespace
