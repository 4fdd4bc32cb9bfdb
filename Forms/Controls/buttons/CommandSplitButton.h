#pragma once

#include "Forms/Controls/buttons/CommandBinding.h"
#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"

#include <QPointer>

#include <cstdint>

namespace Orvane::Forms::Controls {

class ToolStripMenuItem;

// A split button whose button part runs its own host command and whose drop
// part opens a list of commands (a menu, a grid of icon buttons or a
// menu-like column; with style None, or without items, the host's own
// drop-down for the command). With ChangeCommand a chosen item becomes the
// button part's command, text and icon.
class CommandSplitButton : public SplitFlatButton,
                           public IContainsCommand,
                           public CommandItemCollection,
                           public CommandBinding<CommandSplitButton> {
    Q_OBJECT
    Q_PROPERTY(QString Command READ Command WRITE SetCommand)
    Q_CLASSINFO("Command", "CommandSplitButton")
    Q_PROPERTY(QString Argument READ Argument WRITE SetArgument)
    Q_CLASSINFO("Argument", "CommandSplitButton")
    Q_PROPERTY(bool CommandOnCurrentForm READ CommandOnCurrentForm WRITE SetCommandOnCurrentForm)
    Q_CLASSINFO("CommandOnCurrentForm", "CommandSplitButton")
    Q_PROPERTY(DropDownStyleFlags DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    Q_CLASSINFO("DropDownStyle", "CommandSplitButton")
    Q_PROPERTY(bool ChangeCommand READ ChangeCommand WRITE SetChangeCommand)
    Q_CLASSINFO("ChangeCommand", "CommandSplitButton")
    Q_PROPERTY(bool DropUp READ DropUp WRITE SetDropUp)
    Q_CLASSINFO("DropUp", "CommandSplitButton")
public:
    enum class DropDownStyleFlags : std::int32_t {
        Menu = 0,
        Button = 1,
        LargeImageButton = 2,
        SmallImageButton = 3,
        MenuButton = 4,
        None = 5,
    };
    Q_ENUM(DropDownStyleFlags)

    explicit CommandSplitButton(QWidget* parent = nullptr);
    ~CommandSplitButton() override;

    // Clicks and choices raise their events, but run no command.
    bool PreviewMode = false;

    DropDownStyleFlags DropDownStyle() const { return dropDownStyle; }
    void SetDropDownStyle(DropDownStyleFlags value) { dropDownStyle = value; }
    bool ChangeCommand() const { return changeCommand; }
    void SetChangeCommand(bool value) { changeCommand = value; }
    // The list opens above the button.
    bool DropUp() const { return dropUp; }
    void SetDropUp(bool value) { dropUp = value; }

    // The button part follows the host's state of the command (ButtonEnabled,
    // Checked). While it is disabled the control stays usable exactly when
    // some listed command is enabled (unless the style is None).
    void UpdateState();
    bool ContainsCommand(const QString& value) const override;

    QString GetHelpTopic() const override;
    QString GetButtonText() const override;
    QPixmap GetButtonImage() const override;

    // The menu or drop-down form the last drop click showed, while it exists.
    QWidget* CurrentList() const { return currentList; }

signals:
    // A button of the drop-down form was chosen (after ChangeCommand applied).
    void DropDownFormButtonClick(const DropDownFormCmdButtonClickEventArgs& e);

protected:
    // The split button's handling, then the command unless PreviewMode.
    void OnButtonClick() override;
    // The split button's handling (its event and its own items), then the
    // command list.
    void OnDropDownButtonClick() override;
    virtual void OnMenuClick(ToolStripMenuItem* item);

private:
    void OnFormButtonClick(const DropDownFormCmdButtonClickEventArgs& e);

    DropDownStyleFlags dropDownStyle = DropDownStyleFlags::Menu;
    bool changeCommand = false;
    bool dropUp = false;
    QPointer<QWidget> currentList;
};

} // namespace Orvane::Forms::Controls
