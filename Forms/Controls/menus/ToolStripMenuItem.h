#pragma once

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QWidget>

namespace Orvane::Forms::Controls {

class ContextMenuStrip;

// A menu entry of the library's menus: an action whose image column always
// holds an image (the host's empty "None" icon when it has none of its own)
// and whose check mark is the host's "MenuCheck" icon in that column.
//
// `Checked` is the entry's own state, not the action's checkable state: a
// click does not toggle it (the window system's items do not check on click
// unless told), and the renderer draws it, not the style's indicator.
class ToolStripMenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked NOTIFY CheckedChanged)
public:
    explicit ToolStripMenuItem(QObject* parent = nullptr);
    explicit ToolStripMenuItem(const QString& text, QObject* parent = nullptr);
    ~ToolStripMenuItem() override;

    // The image drawn in the image column at its natural size; null for none.
    QPixmap Image() const { return image; }
    void SetImage(const QPixmap& value);

    bool Checked() const { return checked; }
    // Raises CheckedChanged when the value changes; see OnCheckedChanged.
    void SetChecked(bool value);

    // The entry's name (the object name), e.g. the full command it runs.
    QString Name() const { return objectName(); }
    void SetName(const QString& value) { setObjectName(value); }
    // Data the entry carries for its owner (the action's data).
    QVariant Tag() const { return data(); }
    void SetTag(const QVariant& value) { setData(value); }

    // The form a host command of this entry runs on; none by default.
    QWidget* CommandTargetForm() const { return commandTargetForm; }
    void SetCommandTargetForm(QWidget* form) { commandTargetForm = form; }

    // The sub-menu, created on first use; the entry owns it.
    ContextMenuStrip* DropDown();
    bool HasDropDownItems() const;

signals:
    // The entry was chosen (clicked, or Enter on it).
    void Click();
    void CheckedChanged();

protected:
    // After a change of Checked: an entry showing the "None" icon (or none)
    // takes the "MenuCheck" icon when checked, and one showing "MenuCheck"
    // (or none) goes back to "None" when unchecked. An image of the entry's
    // own stays in both states. Then CheckedChanged is raised.
    virtual void OnCheckedChanged();
    virtual void OnClick();

private:
    QPixmap image;
    bool checked = false;
    QPointer<QWidget> commandTargetForm;
    QPointer<ContextMenuStrip> dropDown;
};

} // namespace Orvane::Forms::Controls
