/*
 * Supplies the sample host's commands: their names, help keys and images, their icons, their
 * shortcut texts and one drop-down menu. The command name is the key that ties these together. An
 * icon lookup by command name relies on the image registered for it, and a choice in the menu goes
 * back to the main form as a command name with the kind appended.
 */
#include "host/sample/SampleCommands.h"

#include "host/Services.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace Orvane::SampleHost::Detail {

void AddSampleCommands(Tools::CommandInfos& infos)
{
    const struct {
        const char* command;
        const char* name; // UTF-8
        const char* help;
        const char* image;
    } commands[] = {
        { "File.Print", "Print", "file_print", "Print" },
        { "Edit.Delete", "Delete", "edit_delete", "Delete" },
        { "Edit.Add", "Add", "edit_add", "Add" },
        { "Edit.MoveUp", "Move up", "edit_move_up", "Up" },
        { "Edit.MoveDown", "Move down", "edit_move_down", "Down" },
        { "View.Snap", "Snap", "view_snap", "PinON" },
        { "View.Viewport", "Viewport", "view_viewport", "Viewport" },
        { "View.Picture", "Picture", "view_picture", "Picture" },
        { "View.HideLayer", "Hide layer", "view_hide_layer", "DisplayOff" },
        { "Draw.Valve", "バルブ", "draw_valve", "Valve" },
        { "Draw.Fitting", "継手", "draw_fitting", "Pipe" },
        { "Draw.Link", "Link", "draw_link", "Hyperlink" },
        { "Tools.Pick", "Pick colour", "tools_pick", "Dropper" },
        { "Tools.Settings", "設定", "tools_settings", "Settings" },
        { "Tools.Check", "Check", "tools_check", "Installed" },
    };
    // Names are read as UTF-8 because some are Japanese; the other columns hold plain ASCII.
    for (const auto& c : commands)
        infos.Add(QString::fromLatin1(c.command),
            { QString::fromUtf8(c.name), QString::fromLatin1(c.help), QString::fromLatin1(c.image) });
}

CommandIconStore::CommandIconStore(
    std::shared_ptr<Application::ImageStore> icons, std::shared_ptr<Tools::CommandInfos> commands)
    : icons_(std::move(icons)), commands_(std::move(commands))
{
}

const QPixmap* CommandIconStore::Item(const QString& key) const
{
    // An icon stored under the key itself wins. Otherwise "Edit.Delete", for example, leads
    // through its registration to the image "Delete". An image key equal to key is not looked up
    // again, as that lookup has just failed.
    if (const QPixmap* icon = icons_->Item(key))
        return icon;
    const Tools::CommandInfo* info = commands_ ? commands_->Item(key) : nullptr;
    return info && !info->ImageKey.isEmpty() && info->ImageKey != key ? icons_->Item(info->ImageKey) : nullptr;
}

const QPixmap* CommandIconStore::LayoutIcon(quint32 rgbColor) const
{
    return icons_->LayoutIcon(rgbColor);
}

QString SampleShortcutKeys::GetDisplayString(const QString& command) const
{
    // Built once, on the first call; a command that is not listed gets an empty string.
    static const QHash<QString, QString> keys = {
        { QStringLiteral("File.Open"), QStringLiteral("Ctrl+O") },
        { QStringLiteral("File.Save"), QStringLiteral("Ctrl+S") },
        { QStringLiteral("File.Print"), QStringLiteral("Ctrl+P") },
        { QStringLiteral("Edit.Cut"), QStringLiteral("Ctrl+X") },
        { QStringLiteral("Edit.Copy"), QStringLiteral("Ctrl+C") },
        { QStringLiteral("Edit.Paste"), QStringLiteral("Ctrl+V") },
        { QStringLiteral("Edit.Delete"), QStringLiteral("Del") },
        { QStringLiteral("View.Grid"), QStringLiteral("F7") },
        { QStringLiteral("View.Snap"), QStringLiteral("F9") },
    };
    return keys.value(command);
}

bool OpenCommandDropDown(const QString& command, const QRect& screenBounds, QWidget* owner, QWidget* commandForm)
{
    if (command != QLatin1String("Draw.Fitting"))
        return false;
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's actions run after this function has returned, so they hold copies, and the
    // guarded pointer reads as null if the form is gone by then.
    QPointer<QWidget> form(commandForm);
    for (const char* kind : { "Elbow", "Tee", "Reducer" }) {
        const QString name = QLatin1String(kind);
        menu->addAction(name, menu,
            [name, form] { Application::MainForm::OnCommand(QStringLiteral("Draw.Fitting|") + name, form); });
    }
    // bottomLeft is the last row inside the rectangle: with top 10 and height 20 it is 29, so the
    // menu opens at 30. popup does not wait for a choice.
    menu->popup(screenBounds.bottomLeft() + QPoint(0, 1));
    return true;
}

} // namespace Orvane::SampleHost::Detail
