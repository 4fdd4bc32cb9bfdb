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

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
namespace Fixture = Orvane::Test;
using Orvane::Test::OrvaneTest;

QPixmap SmallIcon(const char* key)
{
    const QPixmap* image = Application::SmallImages().Item(QLatin1String(key));
    return image ? *image : QPixmap();
}

bool SameImage(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && !b.isNull() && a.cacheKey() == b.cacheKey();
}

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

    template <class Button> Button* Make()
    {
        auto* b = new Button(window.get());
        b->setGeometry(10, 10, 120, 24);
        b->show();
        return b;
    }
    static QPoint DropPoint(SplitFlatButton* b) { return b->GetDropDownButtonRectangle().center(); }
    static QPoint MainPoint(SplitFlatButton* b) { return b->GetBounds().button.center(); }

    // The visible library menu, if any.
    static ContextMenuStrip* OpenMenu() { return qobject_cast<ContextMenuStrip*>(QApplication::activePopupWidget()); }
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
    const Case cases[] = {
        { "with argument", QStringLiteral("Elbow"), false, QStringLiteral("Draw.Fitting|Elbow") },
        { "empty argument", QStringLiteral(""), false, QStringLiteral("Draw.Fitting") },
        { "no argument", QString(), true, QStringLiteral("Draw.Fitting") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(host->commands[0].form, c.onCurrentForm ? window.get() : nullptr);
        delete b;
    }
}

TEST_F(CommandButtonsTest, CaptionIconAndHelpFallBackToTheRegisteredCommand)
{
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("File.Open"));
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("Open"));
    EXPECT_EQ(b->GetHelpTopic(), QStringLiteral("file_open"));
    // The command itself is the icon key (ShowImage is not consulted).
    b->SetCommand(QStringLiteral("Grid"));
    EXPECT_TRUE(SameImage(b->GetButtonImage(), SmallIcon("Grid")));

    b->SetCommand(QStringLiteral("No.Such.Command"));
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("No.Such.Command"));
    EXPECT_EQ(b->GetHelpTopic(), QStringLiteral("No.Such.Command"));
    EXPECT_TRUE(b->GetButtonImage().isNull());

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
    b->SetCommand(CommandItem { QStringLiteral("File.Open"), QStringLiteral("recent"), true, QStringLiteral("Open"),
        QStringLiteral("Folder"), QString(), 0 });
    EXPECT_EQ(b->FullCommand(), QStringLiteral("File.Open|recent"));
    EXPECT_TRUE(b->CommandOnCurrentForm());
    EXPECT_EQ(b->ButtonImageKey(), QStringLiteral("Folder"));
    b->AddShortcutKeyText();
    EXPECT_EQ(b->ButtonText(), QStringLiteral("Open (Ctrl+O)"));
    b->SetCommand(QStringLiteral("View.Picture"));
    b->AddShortcutKeyText();
    EXPECT_EQ(b->ButtonText(), QStringLiteral("Open (Ctrl+O)"));
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("View.Picture")));
    EXPECT_FALSE(b->ContainsCommand(QStringLiteral("File.Open")));
}

TEST_F(CommandButtonsTest, IgnoreWhenCheckedAndPreviewMode)
{
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("View.Grid"));
    QSignalSpy clicks(b, &CommandButton::ButtonClick);

    b->SetIgnoreWhenChecked(true);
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
    EXPECT_EQ(host->commands.size(), 1u);
}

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
    const QList<CommandItem> items = {
        { QStringLiteral("File.Open"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("Separator"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("View.Grid"), QStringLiteral("major"), false, QStringLiteral("Major grid"),
            QStringLiteral("Layer"), QString(), 0 },
        { QStringLiteral("Break"), QString(), false, QString(), QString(), QString(), 0 },
        { QStringLiteral("No.Such"), QString(), true, QStringLiteral(""), QStringLiteral("NoKey"), QString(), 0 },
    };
    host->Set(QStringLiteral("File.Open"), false);
    host->Set(QStringLiteral("View.Grid|major"), true, true);
    QStringList clicked;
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
    EXPECT_EQ(grid->Tag().value<CommandItem>().Argument, QStringLiteral("major"));
    // An empty (not null) text stays empty; an unknown key keeps "None".
    EXPECT_EQ(unknown->text(), QString());
    EXPECT_TRUE(SameImage(unknown->Image(), Application::Images::GetSmallIcon(QStringLiteral("None"))));
    ASSERT_FALSE(host->statusQueries.empty());
    EXPECT_EQ(host->statusQueries.back().form, window.get()); // on the owner's form

    grid->trigger();
    EXPECT_EQ(clicked, QStringList { "View.Grid|major" });

    // Built again, the menu follows the host's new answer.
    host->Set(QStringLiteral("File.Open"), true);
    std::unique_ptr<ContextMenuStrip> again(CommandButton::CreateContextMenu(window.get(), items, nullptr));
    EXPECT_TRUE(again->actions()[0]->isEnabled());
}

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
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, b->height())));
    Choose(menu, 1);
    ASSERT_EQ(host->commands.size(), 1u);
    EXPECT_EQ(host->commands[0].command, QStringLiteral("Edit.Copy|all"));
    EXPECT_EQ(host->commands[0].form, window.get());

    // Upward: the menu's bottom-left corner at the button's top-left.
    b->SetDropDownDirectionAbove(true);
    b->PreviewMode = true;
    Fixture::Click(b, b->rect().center());
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, -menu->height())));
    Choose(menu, 0);
    EXPECT_EQ(host->commands.size(), 1u); // preview: nothing runs
}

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
    b->UpdateState();
    EXPECT_TRUE(b->isEnabled());
    // Asked in order, up to the first enabled one.
    ASSERT_EQ(host->statusQueries.size(), 2u);
    EXPECT_EQ(host->statusQueries[1].command, QStringLiteral("Edit.Copy"));

    host->Set(QStringLiteral("Edit.Copy"), false);
    host->Set(QStringLiteral("Edit.Paste"), false);
    b->UpdateState();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Edit.Paste")));
    EXPECT_FALSE(b->ContainsCommand(QStringLiteral("Edit.Delete")));

    b->Remove(0);
    b->Remove(99);
    EXPECT_EQ(b->Count(), 4);
    EXPECT_EQ(b->Item(99).Command, QString());
    b->Clear();
    EXPECT_EQ(b->Count(), 0);
}

TEST_F(CommandButtonsTest, AddFormsFillTheirFieldsAndKeepTheRestNull)
{
    CommandListButton b;
    b.Add(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Text")); // a text, not a flag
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
    EXPECT_EQ(b.Item(4).FullCommand(), QStringLiteral("E"));
}

// ---------------------------------------------------------------- split button

TEST_F(CommandButtonsTest, SplitButtonRunsItsCommandAndListsOthers)
{
    auto* b = Make<CommandSplitButton>();
    b->SetCommand(QStringLiteral("Draw.Pipe"));
    b->Add(QStringLiteral("Draw.Duct"));
    b->Add(QStringLiteral("Draw.Wire"), QStringLiteral("power"));
    Fixture::Click(b, MainPoint(b));
    EXPECT_EQ(host->CommandNames(), QStringList { "Draw.Pipe" });
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("Pipe"));

    QSignalSpy drops(b, &CommandSplitButton::DropDownButtonClick);
    Fixture::Click(b, DropPoint(b));
    EXPECT_EQ(drops.count(), 1);
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu, 1);
    EXPECT_EQ(host->CommandNames(), (QStringList { "Draw.Pipe", "Draw.Wire|power" }));
    EXPECT_EQ(b->Command(), QStringLiteral("Draw.Pipe")); // not adopted without ChangeCommand
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Draw.Wire")));
    EXPECT_TRUE(b->ContainsCommand(QStringLiteral("Draw.Pipe")));
}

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
        QSignalSpy formClicks(b, &CommandSplitButton::DropDownFormButtonClick);
        Fixture::Click(b, DropPoint(b));
        if (c.style == CommandSplitButton::DropDownStyleFlags::Menu) {
            ContextMenuStrip* menu = OpenMenu();
            ASSERT_NE(menu, nullptr);
            Choose(menu, 0);
            EXPECT_EQ(formClicks.count(), 0);
        } else {
            auto* form = qobject_cast<DropDownFormCommand*>(b->CurrentList());
            ASSERT_NE(form, nullptr);
            CommandButton* choice = form->CommandButtons().value(0);
            ASSERT_NE(choice, nullptr);
            Fixture::Click(choice, choice->rect().center());
            Fixture::ProcessEvents();
            EXPECT_EQ(formClicks.count(), 1);
        }
        EXPECT_EQ(host->CommandNames(), QStringList { "Draw.Duct|round" });
        EXPECT_EQ(b->GetButtonText(), QStringLiteral("Round duct"));
        EXPECT_TRUE(SameImage(b->GetButtonImage(), SmallIcon("Duct")));
        Fixture::Click(b, MainPoint(b));
        EXPECT_EQ(host->CommandNames(), (QStringList { "Draw.Duct|round", "Draw.Duct|round" }));
        delete b;
    }
}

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
            if (QWidget* menu = OpenMenu())
                menu->close();
        }
        delete b;
    }
}

TEST_F(CommandButtonsTest, SplitButtonWithoutListAsksTheHostForItsDropDown)
{
    auto* b = Make<CommandSplitButton>();
    b->SetCommand(QStringLiteral("Draw.Fitting"));
    b->SetArgument(QStringLiteral("Elbow"));
    Fixture::Click(b, DropPoint(b));
    ASSERT_EQ(host->dropDowns.size(), 1u);
    EXPECT_EQ(host->dropDowns[0].command, QStringLiteral("Draw.Fitting")); // the plain command
    EXPECT_EQ(host->dropDowns[0].screenBounds, QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    EXPECT_EQ(host->dropDowns[0].owner, window.get());
    EXPECT_EQ(host->dropDowns[0].commandForm, nullptr);

    b->SetCommandOnCurrentForm(true);
    b->Add(QStringLiteral("Draw.Duct"));
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::None);
    Fixture::Click(b, DropPoint(b));
    ASSERT_EQ(host->dropDowns.size(), 2u);
    EXPECT_EQ(host->dropDowns[1].commandForm, window.get());
    EXPECT_EQ(OpenMenu(), nullptr);

    b->PreviewMode = true;
    Fixture::Click(b, DropPoint(b));
    Fixture::Click(b, MainPoint(b));
    EXPECT_EQ(host->dropDowns.size(), 2u);
    EXPECT_TRUE(host->commands.empty());
}

TEST_F(CommandButtonsTest, SplitButtonDropsUp)
{
    auto* b = Make<CommandSplitButton>();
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
    Fixture::ProcessEvents();
    EXPECT_EQ(b->CurrentList(), nullptr);

    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::Menu);
    Fixture::Click(b, DropPoint(b));
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, -menu->height())));
}

// The sample host's own drop-down for a command, through a split button.
TEST_F(OrvaneTest, SampleHostOpensItsFittingDropDown)
{
    QWidget window;
    window.setGeometry(100, 100, 300, 100);
    auto* b = new CommandSplitButton(&window);
    b->SetCommand(QStringLiteral("Draw.Fitting"));
    b->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::None);
    window.show();
    Fixture::ProcessEvents();
    EXPECT_EQ(b->GetButtonText(), QStringLiteral("継手"));
    Fixture::Click(b, b->GetDropDownButtonRectangle().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    Fixture::Click(menu, menu->actionGeometry(menu->actions().at(1)).center());
    Fixture::ProcessEvents();
    EXPECT_EQ(SampleHost::CommandLog(), QStringList { "Draw.Fitting|Tee" });
}

// ---------------------------------------------------------------- drop-down form

QList<CommandItem> Items(const QStringList& commands)
{
    QList<CommandItem> items;
    for (const QString& c : commands)
        items.append(CommandItem { c, QString(), false, QString(), QString(), QString(), 0 });
    return items;
}

TEST_F(CommandButtonsTest, GridBreakStartsANewRowSpanningTheForm)
{
    DropDownFormCommand form(window.get());
    form.SetCommands(false, Items({ "Draw.Pipe", "Draw.Duct", "Break", "Draw.Wire" }), true, false);
    const QList<CommandButton*> buttons = form.CommandButtons();
    ASSERT_EQ(buttons.size(), 3);
    const QPoint o = form.ClientRectangle().topLeft();
    EXPECT_EQ(buttons[0]->geometry(), QRect(o, QSize(60, 66)));
    EXPECT_EQ(buttons[1]->geometry(), QRect(o + QPoint(60, 0), QSize(60, 66)));
    EXPECT_EQ(buttons[2]->geometry(), QRect(o + QPoint(0, 69), QSize(60, 66)));
    EXPECT_EQ(form.ClientRectangle().size(), QSize(120, 135));
    QWidget* line = form.findChild<QWidget*>(QStringLiteral("Break"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), QRect(o + QPoint(2, 67), QSize(120 - 4, 1)));
    EXPECT_TRUE(buttons[0]->Vertical());
    EXPECT_TRUE(buttons[0]->LargeImage());
    EXPECT_TRUE(buttons[0]->ShowText());
}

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
        const QList<CommandButton*> buttons = form.CommandButtons();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_FALSE(buttons[0]->ShowText());
        EXPECT_TRUE(buttons[0]->PreviewMode);
        EXPECT_EQ(buttons[1]->geometry(), QRect(o + QPoint(c.cell.width() + 3, 0), c.cell));
        QWidget* separator = form.findChild<QWidget*>(QStringLiteral("Separator"));
        ASSERT_NE(separator, nullptr);
        EXPECT_EQ(separator->geometry(), QRect(o + QPoint(c.cell.width() + 1, 2), QSize(1, c.cell.height() - 4)));
    }
    // With text, a button width of its own; the host's tooltip when asked for.
    DropDownFormCommand form(window.get());
    QList<CommandItem> items = Items({ "Draw.Pipe", "Draw.Duct" });
    items[0].ButtonWidth = 90;
    items[1].ToolTipInfoID = QStringLiteral("Draws a duct run");
    form.SetCommands(false, items, true, false);
    EXPECT_EQ(form.CommandButtons().value(0)->size(), QSize(90, 66));
    EXPECT_TRUE(form.CommandButtons().value(0)->toolTip().isEmpty());
    EXPECT_TRUE(form.CommandButtons().value(1)->toolTip().contains(QStringLiteral("Draws a duct run")));
}

TEST_F(CommandButtonsTest, MenuStyleColumnsAreAtLeastTheMinimumWidth)
{
    DropDownFormCommand form(window.get());
    form.SetCommandsMenuStyle(false, Items({ "File.Open", "Separator", "File.Save", "Break", "Edit.Cut" }), 150);
    const QPoint o = form.ClientRectangle().topLeft();
    const QList<CommandButton*> buttons = form.CommandButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->geometry(), QRect(o, QSize(150, 22)));
    EXPECT_EQ(buttons[1]->geometry(), QRect(o + QPoint(0, 25), QSize(150, 22)));
    EXPECT_EQ(buttons[2]->geometry(), QRect(o + QPoint(153, 0), QSize(150, 22)));
    EXPECT_FALSE(buttons[0]->Vertical());
    EXPECT_FALSE(buttons[0]->LargeImage());
    QWidget* separator = form.findChild<QWidget*>(QStringLiteral("Separator"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->geometry(), QRect(o + QPoint(2, 23), QSize(150 - 4, 1)));
    QWidget* line = form.findChild<QWidget*>(QStringLiteral("Break"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), QRect(o + QPoint(151, 2), QSize(1, 47 - 4)));
    EXPECT_EQ(form.ClientRectangle().size(), QSize(303, 47));

    // Without a minimum the column is as wide as its widest caption needs.
    DropDownFormCommand narrow(window.get());
    narrow.SetCommandsMenuStyle(false, Items({ "File.Open", "Tools.Settings" }), 0);
    const int widest = narrow.CommandButtons().value(0)->width();
    EXPECT_GT(widest, 28);
    EXPECT_EQ(narrow.CommandButtons().value(1)->width(), widest);
    EXPECT_EQ(narrow.CommandButtons().value(0)->GetTextOverLength(), 0);
}

TEST_F(CommandButtonsTest, FormRunsTheCommandThenReportsAndCloses)
{
    auto* b = Make<CommandListButton>();
    b->SetDropDownStyle(CommandListButton::DropDownStyleFlags::SmallImageButton);
    b->Add(QStringLiteral("Edit.Cut"));
    b->Add(QStringLiteral("Edit.Copy"));
    host->Set(QStringLiteral("Edit.Cut"), false);
    std::vector<std::string> order;
    host->onCommand = [&](const QString& c) { order.push_back("command " + c.toStdString()); };
    QObject::connect(b, &CommandListButton::DropDownButtonClick, [&](const DropDownFormCmdButtonClickEventArgs& e) {
        order.push_back("chosen " + e.CmdItem().Command.toStdString());
    });

    Fixture::Click(b, b->rect().center());
    QPointer<DropDownFormCommand> form = qobject_cast<DropDownFormCommand*>(b->CurrentList());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    EXPECT_EQ(form->objectName(), QStringLiteral("DropDownFormCommand"));
    // Under the button (right edges aligned, being narrower); the host's
    // state asked when shown.
    EXPECT_EQ(form->pos(), b->mapToGlobal(QPoint(b->width() - form->width(), b->height())));
    const QList<CommandButton*> buttons = form->CommandButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_TRUE(buttons[1]->isEnabled());

    Fixture::Click(buttons[1], buttons[1]->rect().center());
    EXPECT_EQ(order, (std::vector<std::string> { "command Edit.Copy", "chosen Edit.Copy" }));
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    Fixture::ProcessEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(CommandButtonsTest, EnterAndEscapeCloseTheForm)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        SCOPED_TRACE(key);
        auto* form = new DropDownFormCommand(window.get());
        form->SetCommands(false, Items({ "Edit.Cut" }), true, true);
        form->Show(window.get());
        Fixture::ProcessEvents();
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
    host->throwOnStatus = true;
    host->throwOnCommand = true;
    auto* b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("Edit.Cut"));
    b->setEnabled(false);
    b->UpdateState(); // a failed query reads as the reset status
    EXPECT_TRUE(b->isEnabled());
    Fixture::Click(b, b->rect().center());

    auto* split = Make<CommandSplitButton>();
    split->SetCommand(QStringLiteral("Draw.Fitting"));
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
    Choose(menu, 0);

    // A host that answers nothing leaves the reset status.
    host->throwOnStatus = false;
    host->silentStatus = true;
    b->SetChecked(true);
    b->UpdateState();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(host->commands.empty());
}

TEST_F(CommandButtonsTest, HandlersMayDeleteTheButtonOrCloseTheList)
{
    // ButtonClick deletes the command button: the command is not run after.
    QPointer<CommandButton> b = Make<CommandButton>();
    b->SetCommand(QStringLiteral("Edit.Cut"));
    QObject::connect(b, &CommandButton::ButtonClick, b, [&] { delete b.data(); });
    Fixture::Click(b, QPoint(10, 10));
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(host->commands.empty());

    // The host closes every drop-down from inside the chosen command.
    auto* list = Make<CommandListButton>();
    list->SetDropDownStyle(CommandListButton::DropDownStyleFlags::MenuButton);
    list->Add(QStringLiteral("Edit.Copy"));
    host->onCommand = [](const QString&) { Application::FormManager::CloseAll(); };
    QSignalSpy chosen(list, &CommandListButton::DropDownButtonClick);
    Fixture::Click(list, list->rect().center());
    QPointer<DropDownFormCommand> form = qobject_cast<DropDownFormCommand*>(list->CurrentList());
    ASSERT_NE(form, nullptr);
    CommandButton* choice = form->CommandButtons().value(0);
    Fixture::Click(choice, choice->rect().center());
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));

    // The list button deleted from its own DropDownButtonClick.
    host->onCommand = nullptr;
    QPointer<CommandListButton> doomed = Make<CommandListButton>();
    doomed->SetDropDownStyle(CommandListButton::DropDownStyleFlags::Button);
    doomed->Add(QStringLiteral("Edit.Paste"));
    QObject::connect(doomed, &CommandListButton::DropDownButtonClick, doomed, [&] { delete doomed.data(); });
    Fixture::Click(doomed, doomed->rect().center());
    form = qobject_cast<DropDownFormCommand*>(doomed->CurrentList());
    ASSERT_NE(form, nullptr);
    choice = form->CommandButtons().value(0);
    Fixture::Click(choice, choice->rect().center());
    EXPECT_TRUE(doomed.isNull());
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    Fixture::ProcessEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());

    // A split button deleted by the command of a menu entry.
    QPointer<CommandSplitButton> split = Make<CommandSplitButton>();
    split->SetChangeCommand(true);
    split->Add(QStringLiteral("Draw.Duct"));
    host->onCommand = [&](const QString&) { delete split.data(); };
    Fixture::Click(split, DropPoint(split));
    ContextMenuStrip* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Choose(menu, 0);
    EXPECT_TRUE(split.isNull());
    EXPECT_EQ(OpenMenu(), nullptr);
}

} // namespace
