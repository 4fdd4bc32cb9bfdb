#pragma once

#include "Forms/Controls/buttons/CommandItem.h"
#include "Forms/Controls/buttons/FlatButton.h"

#include <QPointer>

#include <cstdint>

namespace Orvane::Forms::Controls {

class ToolStripMenuItem;

// A flat button with a drop-down mark whose every click opens a list of
// host commands: a menu, a grid of icon buttons or a menu-like column of
// buttons (DropDownStyle). Choosing runs the command (unless PreviewMode);
// a choice on a drop-down form is also reported as DropDownButtonClick.
class CommandListButton : public FlatButton, public IContainsCommand, public CommandItemCollection {
    Q_OBJECT
    Q_PROPERTY(DropDownStyleFlags DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    Q_CLASSINFO("DropDownStyle", "CommandListButton")
    Q_PROPERTY(bool DropDownDirectionAbove READ DropDownDirectionAbove WRITE SetDropDownDirectionAbove)
    Q_CLASSINFO("DropDownDirectionAbove", "CommandListButton")
public:
    enum class DropDownStyleFlags : std::int32_t {
        Menu = 0,
        Button = 1,
        LargeImageButton = 2,
        SmallImageButton = 3,
        MenuButton = 4,
    };
    Q_ENUM(DropDownStyleFlags)

    explicit CommandListButton(QWidget* parent = nullptr);
    ~CommandListButton() override;

    // Choices raise their events, but run no command.
    bool PreviewMode = false;

    DropDownStyleFlags DropDownStyle() const { return dropDownStyle; }
    void SetDropDownStyle(DropDownStyleFlags value) { dropDownStyle = value; }
    // The menu opens upward from the button's top-left corner.
    bool DropDownDirectionAbove() const { return dropDownDirectionAbove; }
    void SetDropDownDirectionAbove(bool value) { dropDownDirectionAbove = value; }

    // Enabled exactly when the host reports some command item enabled.
    void UpdateState();
    bool ContainsCommand(const QString& command) const override;
    // Opens the list (nothing without items).
    void OpenCheckModeTypeMenu();
    // The menu or drop-down form the last opening showed, while it exists.
    QWidget* CurrentList() const { return currentList; }

signals:
    // A button of the drop-down form was chosen (after its command ran).
    void DropDownButtonClick(const DropDownFormCmdButtonClickEventArgs& e);

protected:
    // The flat button's handling, then the list opens.
    void OnButtonClick() override;
    virtual void OnMenuClick(ToolStripMenuItem* item);

private:
    DropDownStyleFlags dropDownStyle = DropDownStyleFlags::Menu;
    bool dropDownDirectionAbove = false;
    QPointer<QWidget> currentList;
};

} // namespace Orvane::Forms::Controls
