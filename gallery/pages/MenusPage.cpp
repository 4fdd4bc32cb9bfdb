// The library's menus and the command buttons: a toolbar of command
// buttons, split buttons in both directions, a command list button in each
// list style and a context menu with checked, disabled and split entries
// (shown open on the page; the button beside it pops up the real one).
#include "Gallery.h"

#include "Forms/Controls/buttons/CommandButton.h"
#include "Forms/Controls/buttons/CommandListButton.h"
#include "Forms/Controls/buttons/CommandSplitButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "Forms/Controls/menus/ToolStripSplitMenuItem.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Application::DpiHelper;

// The key is wrapped as Latin-1 without a copy, which suits the string literals passed here. Menu
// entries need the pixmap itself, while the buttons on the page are given an image key.
QPixmap Icon(const char* key)
{
    return Application::Images::GetSmallIcon(QLatin1String(key));
}

// Commands whose checked state the page flips when they run, as a host would.
const QSet<QString>& Toggles()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QSet<QString> toggles = { QStringLiteral("View.Grid"), QStringLiteral("View.Snap") };
    return toggles;
}

// Shows the command buttons and menus and reports what they do in one event line. Clicks and menu
// picks reach Log directly through connections. Commands take another way: a timer compares the
// host's command log with the part already seen, reports the new entries, flips the toggle
// commands and then has the buttons read their state again. The constructor must fill the button
// lists before Refresh and create the label before events are handled.
class MenusPage final : public QWidget {
public:
    MenusPage()
    {
        // The two flags are enabled and checked, in that order. They are set before the buttons
        // exist, and the Refresh near the end of the constructor brings them to the buttons: Paste
        // and Valve off, Grid checked, Snap unchecked.
        SampleHost::SetCommandState(QStringLiteral("Edit.Paste"), false, false);
        SampleHost::SetCommandState(QStringLiteral("View.Grid"), true, true);
        SampleHost::SetCommandState(QStringLiteral("View.Snap"), true, false);
        SampleHost::SetCommandState(QStringLiteral("Draw.Valve"), false, false);

        // The page follows the host scale like a dialog: its font and sizes.
        DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Command buttons run the sample host's commands (the event line shows them); Grid and Snap toggle. "
            "Split buttons open their menus from the drop part; the list buttons show a menu, a grid and a column."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        outer->addWidget(Heading("Toolbar of command buttons"));
        auto* toolbar = new QHBoxLayout;
        toolbar->setSpacing(2);
        for (const char* command : { "File.Open", "File.Save", "Edit.Cut", "Edit.Copy", "Edit.Paste", "View.Grid",
                 "View.Snap", "Tools.Settings" }) {
            auto* b = new CommandButton;
            b->SetCommand(QLatin1String(command));
            b->SetShowImage(true);
            // The first letter picks the width: the two "View." commands get 64, the others 76.
            // Another command starting with V would get the narrow size too.
            b->setFixedSize(DpiHelper::ToDevice(QSize(command[0] == 'V' ? 64 : 76, 24)));
            // Remembered so that Refresh can reach the button; the page owns it through the
            // layout.
            commandButtons << b;
            toolbar->addWidget(b);
        }
        toolbar->addStretch(1);
        outer->addLayout(toolbar);

        outer->addWidget(Heading("Split buttons"));
        auto* splits = new QHBoxLayout;
        splits->setSpacing(DpiHelper::ToDevice(12));
        auto* plain = new SplitFlatButton;
        // The object name doubles as the label in the event line. Watch reads it once, so it has
        // to be set before that call, here and for the buttons below.
        plain->setObjectName(QStringLiteral("Split at the right"));
        plain->SetShowImage(true);
        plain->SetButtonImageKey(QStringLiteral("Pipe"));
        plain->SetButtonText(QStringLiteral("配管"));
        plain->setFixedSize(DpiHelper::ToDevice(QSize(96, 24)));
        // Drop-down entries report through their own callbacks; Watch covers just the two clicks
        // on the button itself.
        plain->AddDropDownItem(QStringLiteral("Elbow"), QStringLiteral("Pipe"), [this] { Log("Split item: Elbow"); });
        plain->AddDropDownItem(QStringLiteral("Tee"), QString(), [this] { Log("Split item: Tee"); });
        plain->AddDropDownSeparator();
        plain->AddDropDownItem(
            QStringLiteral("Settings"), QStringLiteral("Settings"), [this] { Log("Split item: Settings"); });
        Watch(*plain);
        splits->addWidget(plain);

        auto* large = new SplitFlatButton;
        large->setObjectName(QStringLiteral("Split at the bottom"));
        large->SetShowImage(true);
        large->SetLargeImage(true);
        large->SetVertical(true);
        large->SetSplitVertical(true);
        large->SetTextInDropDown(true);
        large->SetVerticalSplitSize(DpiHelper::ToDevice(36));
        large->SetButtonImageKey(QStringLiteral("Duct"));
        large->SetButtonText(QStringLiteral("ダクト"));
        large->setFixedSize(DpiHelper::ToDevice(QSize(64, 78)));
        large->AddDropDownItem(
            QStringLiteral("Round duct"), QStringLiteral("Duct"), [this] { Log("Split item: Round duct"); });
        large->AddDropDownItem(QStringLiteral("Square duct"), QString(), [this] { Log("Split item: Square duct"); });
        Watch(*large);
        splits->addWidget(large);

        // Has no drop-down entries of its own, yet goes through Watch like the others, so a click
        // on either part can still be reported.
        auto* checkable = new SplitFlatButton;
        checkable->setObjectName(QStringLiteral("Checkable split"));
        checkable->SetButtonText(QStringLiteral("Snap"));
        checkable->SetCheckOnClick(true);
        checkable->SetChecked(true);
        checkable->setFixedSize(DpiHelper::ToDevice(QSize(80, 24)));
        Watch(*checkable);
        splits->addWidget(checkable);

        auto* halfOff = new SplitFlatButton;
        halfOff->setObjectName(QStringLiteral("Button part off"));
        halfOff->SetButtonText(QStringLiteral("Main off"));
        // Turns off the button part alone. Disabling the widget with setEnabled would shut the
        // drop-down part as well, and the entry below could no longer be reached.
        halfOff->SetButtonEnabled(false);
        halfOff->SetFlatStyle(false);
        halfOff->setFixedSize(DpiHelper::ToDevice(QSize(90, 24)));
        halfOff->AddDropDownItem(QStringLiteral("Still opens"), QString(), [this] { Log("Split item: Still opens"); });
        Watch(*halfOff);
        splits->addWidget(halfOff);

        auto* command = new CommandSplitButton;
        command->setObjectName(QStringLiteral("Command split (changes command)"));
        command->SetCommand(QStringLiteral("Draw.Pipe"));
        command->SetShowImage(true);
        command->SetChangeCommand(true);
        // The current command is also an entry of the drop-down, so the user can return to it
        // after picking another one. Draw.Valve was disabled at the top of the constructor, which
        // gives the list a disabled entry.
        command->Add(QStringLiteral("Draw.Pipe"));
        command->Add(QStringLiteral("Draw.Duct"));
        command->Add(QStringLiteral("Draw.Wire"));
        command->AddSeparator();
        command->Add(QStringLiteral("Draw.Valve"));
        command->setFixedSize(DpiHelper::ToDevice(QSize(96, 24)));
        Watch(*command);
        // Command split buttons need both registrations: Watch for their clicks and this list for
        // state updates.
        commandSplits << command;
        splits->addWidget(command);

        auto* hostDropDown = new CommandSplitButton;
        hostDropDown->setObjectName(QStringLiteral("Host drop-down"));
        hostDropDown->SetCommand(QStringLiteral("Draw.Fitting"));
        hostDropDown->SetShowImage(true);
        // No entries are added for this style, so what the page itself shows for the drop part is
        // the DropDownButtonClick line from Watch.
        hostDropDown->SetDropDownStyle(CommandSplitButton::DropDownStyleFlags::None);
        hostDropDown->setFixedSize(DpiHelper::ToDevice(QSize(90, 24)));
        Watch(*hostDropDown);
        commandSplits << hostDropDown;
        splits->addWidget(hostDropDown);
        splits->addStretch(1);
        outer->addLayout(splits);

        outer->addWidget(Heading("Command list buttons: menu, grid of buttons, menu-like column"));
        auto* lists = new QHBoxLayout;
        lists->setSpacing(DpiHelper::ToDevice(12));
        using Style = CommandListButton::DropDownStyleFlags;
        // Pairs a caption with a drop-down style. The captions are read as Latin-1, so other
        // characters would come out wrong.
        const struct {
            const char* text;
            Style style;
        } listStyles[] = {
            { "Menu", Style::Menu },
            { "Grid", Style::Button },
            { "Icons", Style::SmallImageButton },
            { "Column", Style::MenuButton },
        };
        // The four buttons get the same seven commands, separator and break, so they differ only
        // in caption and style and can be compared directly.
        for (const auto& s : listStyles) {
            auto* list = new CommandListButton;
            list->SetButtonText(QLatin1String(s.text));
            list->SetShowImage(true);
            list->SetButtonImageKey(QStringLiteral("Layer"));
            list->SetDropDownStyle(s.style);
            list->Add(QStringLiteral("Edit.Cut"));
            list->Add(QStringLiteral("Edit.Copy"));
            list->Add(QStringLiteral("Edit.Paste"));
            list->AddSeparator();
            list->Add(QStringLiteral("Edit.Delete"));
            list->AddBreak();
            list->Add(QStringLiteral("View.Grid"));
            list->Add(QStringLiteral("View.Snap"));
            list->Add(QStringLiteral("Tools.Settings"));
            list->setFixedSize(DpiHelper::ToDevice(QSize(88, 24)));
            // Reports the choice made in the drop-down. A command that also lands in the host's
            // log appears a second time as a "Command:" line, added by PollCommands.
            connect(list, &CommandListButton::DropDownButtonClick, this,
                [this](const DropDownFormCmdButtonClickEventArgs& e) { Log("Chosen: " + e.CmdItem().Command); });
            listButtons << list;
            lists->addWidget(list);
        }
        lists->addStretch(1);
        outer->addLayout(lists);

        outer->addWidget(Heading("Context menu (shown open: the pointer is over the split entry's main part)"));
        auto* menuRow = new QHBoxLayout;
        // Built without a parent; the layout makes it a child of the page. The pointer is kept
        // because HighlightPreview works on this menu later.
        preview = BuildMenu(nullptr);
        // On the page, not as a pop-up: a still picture of the open menu.
        preview->setWindowFlags(Qt::Widget);
        // Mouse events pass through the picture. Otherwise moving over it would change the
        // highlighted entry and a click would run it.
        preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The size is taken after BuildMenu has added the entries, so the hint covers them all.
        preview->setFixedSize(preview->sizeHint());
        menuRow->addWidget(preview, 0, Qt::AlignTop);
        auto* open = new FlatButton;
        open->SetButtonText(QStringLiteral("Open the menu"));
        open->SetFlatStyle(false);
        open->setFixedSize(DpiHelper::ToDevice(QSize(110, 24)));
        // Builds a fresh menu for each click, separate from the preview. Deletion waits for the
        // event loop because aboutToHide is emitted while the menu is still working; deleting it
        // there would destroy the sender in the middle of its own signal and the chosen entry with
        // it.
        connect(open, &FlatButton::ButtonClick, this, [this, open] {
            ContextMenuStrip* menu = BuildMenu(this);
            connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
            // The point is the lower left corner of the button in its own coordinates, so the menu
            // opens right below it.
            Application::ContextMenu::Show(menu, open, QPoint(0, open->height()));
        });
        menuRow->addWidget(open, 0, Qt::AlignTop);
        menuRow->addStretch(1);
        outer->addLayout(menuRow);

        // Log writes to this label without a null check, so it must exist before any of the
        // handlers connected above can run.
        log = new QLabel(QStringLiteral("Events: (none yet)"));
        log->setWordWrap(true);
        outer->addWidget(log);
        outer->addStretch(1);

        // Needs the three button lists complete; a button added after this would not show the
        // host's state until a command has run.
        Refresh();
        // The host's command log, as commands run.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &MenusPage::PollCommands);
        poll->start(150);
        // Skips commands that were logged before the page was opened. The timer cannot fire before
        // the constructor returns to the event loop, so setting this after start is early enough.
        seenCommands = SampleHost::CommandLog().size();
        // Runs from the event loop once the constructor has finished. With the page as receiver,
        // the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, &MenusPage::HighlightPreview);
    }

    QSize sizeHint() const override { return DpiHelper::ToDevice(QSize(820, 560)); }

private:
    // The text goes into rich text as it is, so characters such as "<" would be read as markup.
    // The label has no parent until the caller adds it to a layout.
    static QLabel* Heading(const char* text)
    {
        return new QLabel(QStringLiteral("<b>%1</b>").arg(QLatin1String(text)));
    }

    // Builds the same menu for the still preview and for the real pop-up. The entries and submenus
    // hang from the menu, so deleting it frees them all. With a null parent the caller has to take
    // ownership.
    ContextMenuStrip* BuildMenu(QWidget* parent)
    {
        auto* menu = new ContextMenuStrip(parent);
        // Adds an entry and logs its clicks, reading the text at the time of the click. It returns
        // the plain entry type, so the split entries are set up through their own pointers before
        // they are passed in. Submenu entries are added directly and get no connection here.
        auto add = [this, menu](ToolStripMenuItem* item) {
            connect(item, &ToolStripMenuItem::Click, this, [this, item] { Log("Menu: " + item->text()); });
            menu->addAction(item);
            return item;
        };
        // By Qt's convention, the ampersand marks the mnemonic and the text after the tab is shown
        // as the shortcut. That is display only: no key is bound here.
        auto* open = add(new ToolStripMenuItem(QStringLiteral("&Open\tCtrl+O"), menu));
        open->SetImage(Icon("Folder"));
        add(new ToolStripMenuItem(QStringLiteral("Grid"), menu))->SetChecked(true);
        auto* paste = add(new ToolStripMenuItem(QStringLiteral("Paste"), menu));
        paste->SetImage(Icon("Paste"));
        paste->setEnabled(false);
        menu->addAction(new ToolStripSeparator(menu));
        auto* split = new ToolStripSplitMenuItem(QStringLiteral("Pipe"), menu);
        split->SetImage(Icon("Pipe"));
        for (const char* kind : { "Elbow", "Tee" })
            split->DropDown()->addAction(new ToolStripMenuItem(QLatin1String(kind), split->DropDown()));
        add(split);
        auto* duct = new ToolStripSplitMenuItem(QStringLiteral("Duct (main part off)"), menu);
        duct->SetImage(Icon("Duct"));
        // Affects the main part only, unlike setEnabled on the Paste entry, so the submenu can
        // still be offered.
        duct->SetItemEnabled(false);
        duct->DropDown()->addAction(new ToolStripMenuItem(QStringLiteral("Round"), duct->DropDown()));
        add(duct);
        auto* more = add(new ToolStripMenuItem(QStringLiteral("More"), menu));
        more->DropDown()->addAction(new ToolStripMenuItem(QStringLiteral("Layers"), more->DropDown()));
        return menu;
    }

    // The preview shows the split entry under the pointer.
    void HighlightPreview()
    {
        // Takes the first split entry in menu order, which is "Pipe". If there is none, the last
        // failed cast leaves the pointer null and the method returns.
        ToolStripSplitMenuItem* entry = nullptr;
        for (QAction* action : preview->actions())
            if ((entry = qobject_cast<ToolStripSplitMenuItem*>(action)))
                break;
        if (!entry)
            return;
        preview->setActiveAction(entry);
        const QRect r = preview->actionGeometry(entry);
        // Feeds the entry a made-up pointer position, since the preview gets no mouse events. The
        // point is relative to the entry: for a row 24 high it is (24, 12), near the left end and
        // halfway down, away from the drop part.
        entry->OnMouseMove(QPoint(r.height(), r.height() / 2), r.size());
        preview->update();
    }

    void Watch(SplitFlatButton& b)
    {
        // Copied into both handlers, so later changes of the object name do not show in the event
        // line.
        const QString name = b.objectName();
        connect(&b, &SplitFlatButton::ButtonClick, this, [this, name] { Log("ButtonClick: " + name); });
        connect(&b, &SplitFlatButton::DropDownButtonClick, this, [this, name] { Log("DropDownButtonClick: " + name); });
    }

    void PollCommands()
    {
        // Works on one snapshot of the log. With 3 entries seen and 5 present, entries 3 and 4 are
        // handled and the count becomes 5. Should the log become shorter, the loop does nothing
        // and the count simply follows it down.
        const QStringList commands = SampleHost::CommandLog();
        if (commands.size() == seenCommands)
            return;
        for (qsizetype i = seenCommands; i < commands.size(); ++i) {
            const QString& command = commands.at(i);
            Log("Command: " + command);
            if (Toggles().contains(command)) {
                // Reads the current state first so that Enabled is passed back unchanged and only
                // Checked is flipped. The state is read again for each log entry, so two runs of
                // View.Grid within one poll count as two flips.
                Tools::CommandStatus status;
                Application::MainForm::OnCommandStatus(command, status);
                SampleHost::SetCommandState(command, status.Enabled, !status.Checked);
            }
        }
        seenCommands = commands.size();
        // Comes after the flips, so the buttons pick up the new checked state, and is skipped when
        // no command has run.
        Refresh();
    }

    // Buttons follow the host's state only when asked, as a host's panels do.
    void Refresh()
    {
        // as_const keeps the loop from detaching the Qt list, which could copy it just to read the
        // pointers.
        for (CommandButton* b : std::as_const(commandButtons))
            b->UpdateState();
        for (CommandSplitButton* b : std::as_const(commandSplits))
            b->UpdateState();
        for (CommandListButton* b : std::as_const(listButtons))
            b->UpdateState();
    }

    void Log(const QString& line)
    {
        // The newest entry goes first and at most four are kept: a fifth pushes out the oldest at
        // the end.
        lines.prepend(line);
        while (lines.size() > 4)
            lines.removeLast();
        log->setText(QStringLiteral("Events: ") + lines.join(QStringLiteral("  |  ")));
    }

    // These lists hold pointers for Refresh and own nothing; the buttons belong to the page and
    // live as long as it does.
    QList<CommandButton*> commandButtons;
    QList<CommandSplitButton*> commandSplits;
    QList<CommandListButton*> listButtons;
    ContextMenuStrip* preview = nullptr;
    QLabel* log = nullptr;
    QStringList lines;
    // Number of entries of the host's command log already handled, which is also the index of the
    // next new one.
    qsizetype seenCommands = 0;
};

} // namespace

ORVANE_GALLERY_PAGE(25, "Menus and command buttons", [] { return new MenusPage; });
