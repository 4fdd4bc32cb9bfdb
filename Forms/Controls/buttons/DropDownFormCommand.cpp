#include "Forms/Controls/buttons/DropDownFormCommand.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CommandButton.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QKeyEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

// A button of the form: its own click handling (the command) runs first,
// then the form reports the item.
class DropDownFormCommandButton final : public CommandButton {
public:
    DropDownFormCommandButton(DropDownFormCommand* form, CommandItem item)
        : CommandButton(form), form_(form), item_(std::move(item))
    {
    }
    const CommandItem& Item() const { return item_; }

protected:
    void OnButtonClick() override
    {
        QPointer<DropDownFormCommandButton> self(this);
        CommandButton::OnButtonClick();
        if (self && form_)
            form_->OnCommandButtonClick(this);
    }

private:
    QPointer<DropDownFormCommand> form_;
    CommandItem item_;
};

namespace {

// A line of the layout: a plain filled rectangle.
class LineControl final : public QWidget {
public:
    LineControl(QWidget* parent, const QColor& color) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
        setAutoFillBackground(true);
    }
};

} // namespace

DropDownFormCommand::DropDownFormCommand(QWidget* owner) : DropDownForm(owner)
{
    setObjectName(QStringLiteral("DropDownFormCommand"));
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
}

void DropDownFormCommand::ClearContent()
{
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

CommandButton* DropDownFormCommand::AddButton(bool preview, const CommandItem& item)
{
    auto* button = new DropDownFormCommandButton(this, item);
    button->PreviewMode = preview;
    button->SetCommand(item);
    button->SetShowImage(true);
    if (!item.ToolTipInfoID.isEmpty())
        Application::ToolTip::Set(button, item.ToolTipInfoID, 1);
    return button;
}

QWidget* DropDownFormCommand::AddLine(const QString& name, const QRect& bounds, const QColor& color)
{
    auto* line = new LineControl(this, color);
    line->setObjectName(name);
    line->setGeometry(bounds);
    return line;
}

void DropDownFormCommand::SetCommands(bool preview, const QList<CommandItem>& items, bool largeImage, bool imageOnly)
{
    if (!largeImage && !imageOnly) {
        SetCommandsMenuStyle(preview, items, 0);
        return;
    }
    ClearContent();
    const QPoint origin = ClientRectangle().topLeft();
    const QSize cell = largeImage ? (imageOnly ? QSize(40, 40) : QSize(60, 66)) : QSize(24, 22);
    const int cellWidth = DpiHelper::ToDevice(cell.width());
    const int cellHeight = DpiHelper::ToDevice(cell.height());
    const int px1 = DpiHelper::ToDevice(1);
    QList<QWidget*> children;
    int x = 0;
    int y = 0;
    for (const CommandItem& item : items) {
        if (item.IsSeparator()) {
            children << AddLine(QStringLiteral("Separator"),
                QRect(origin + QPoint(x + px1, y + DpiHelper::ToDevice(2)),
                    QSize(px1, cellHeight - DpiHelper::ToDevice(4))),
                Platform::SystemColors::ControlText());
            x += DpiHelper::ToDevice(3);
        } else if (item.IsBreak()) {
            children << AddLine(QStringLiteral("Break"),
                QRect(origin + QPoint(DpiHelper::ToDevice(2), y + cellHeight + px1), QSize(px1, px1)),
                Platform::SystemColors::ControlText());
            x = 0;
            y += cellHeight + DpiHelper::ToDevice(3);
        } else {
            CommandButton* button = AddButton(preview, item);
            button->SetShowText(!imageOnly);
            button->SetLargeImage(largeImage);
            button->SetVertical(true);
            const int width = !imageOnly && item.ButtonWidth != 0 ? DpiHelper::ToDevice(item.ButtonWidth) : cellWidth;
            button->setGeometry(QRect(origin + QPoint(x, y), QSize(width, cellHeight)));
            children << button;
            x += width;
        }
    }
    FinishLayout(children);
    // The break lines run across the whole form.
    const int width = ClientRectangle().width() - DpiHelper::ToDevice(4);
    for (QWidget* child : std::as_const(children))
        if (child->objectName() == QLatin1String("Break"))
            child->resize(width, child->height());
    Application::DpiHelper::SetupDefaultFont(this);
}

void DropDownFormCommand::SetCommandsMenuStyle(bool preview, const QList<CommandItem>& items, int minimunWidth)
{
    ClearContent();
    Application::DpiHelper::SetupDefaultFont(this);
    const QPoint origin = ClientRectangle().topLeft();
    QRect r(QPoint(0, 0), DpiHelper::ToDevice(QSize(28, 22)));
    const int px1 = DpiHelper::ToDevice(1);
    const int px2 = DpiHelper::ToDevice(2);
    const int px4 = DpiHelper::ToDevice(4);
    auto extraFor = [&] { return std::max(0, minimunWidth - r.width()); };
    int e = extraFor();
    QList<QWidget*> children;
    QList<QWidget*> columnLines;
    QList<QWidget*> columnButtons;
    QList<QWidget*> breaks;
    // Every line and button of the finished column takes its full width.
    auto widenColumn = [&] {
        for (QWidget* line : std::as_const(columnLines))
            line->resize(r.width() + e - px4, line->height());
        for (QWidget* button : std::as_const(columnButtons))
            button->resize(r.width() + e, button->height());
        columnLines.clear();
        columnButtons.clear();
    };
    for (const CommandItem& item : items) {
        if (item.IsSeparator()) {
            QWidget* line = AddLine(QStringLiteral("Separator"),
                QRect(origin + QPoint(r.x() + px2, r.y() + px1), QSize(r.width(), px1)),
                Platform::SystemColors::ControlDark());
            children << line;
            columnLines << line;
            r.translate(0, DpiHelper::ToDevice(3));
        } else if (item.IsBreak()) {
            widenColumn();
            QWidget* line = AddLine(QStringLiteral("Break"),
                QRect(origin + QPoint(r.x() + r.width() + e + px1, px2), QSize(px1, px1)),
                Platform::SystemColors::ControlDark());
            children << line;
            breaks << line;
            r.moveTo(r.x() + r.width() + e + DpiHelper::ToDevice(3), 0);
            e = extraFor();
        } else {
            CommandButton* button = AddButton(preview, item);
            button->SetShowText(true);
            button->SetLargeImage(false);
            button->setGeometry(QRect(origin + r.topLeft(), r.size()));
            children << button;
            columnButtons << button;
            e = std::max(e, Platform::TextRenderer::MeasureText(button->GetButtonText(), button->font()).width());
            r.translate(0, r.height());
        }
    }
    widenColumn();
    FinishLayout(children);
    const int height = ClientRectangle().height() - px4;
    for (QWidget* line : std::as_const(breaks))
        line->resize(line->width(), height);
}

void DropDownFormCommand::FinishLayout(const QList<QWidget*>& children)
{
    const QPoint origin = ClientRectangle().topLeft();
    int right = 0;
    int bottom = 0;
    for (const QWidget* child : children) {
        right = std::max(right, Platform::Right(child->geometry()) - origin.x());
        bottom = std::max(bottom, Platform::Bottom(child->geometry()) - origin.y());
    }
    SetClientSize(QSize(right, bottom));
}

void DropDownFormCommand::CalcBounds(const QRect& cellBounds, bool dropup)
{
    const QRect bounds = dropup ? ControlPaint::GetDropUpBounds(cellBounds, size())
                                : ControlPaint::GetDropDownBounds(cellBounds, size());
    setGeometry(bounds);
}

QList<CommandButton*> DropDownFormCommand::CommandButtons() const
{
    return findChildren<CommandButton*>(QString(), Qt::FindDirectChildrenOnly);
}

CommandItem DropDownFormCommand::ItemOf(const CommandButton* button)
{
    const auto* own = dynamic_cast<const DropDownFormCommandButton*>(button);
    return own ? own->Item() : CommandItem();
}

void DropDownFormCommand::OnShown()
{
    DropDownForm::OnShown();
    QPointer<DropDownFormCommand> self(this);
    // The host may close (or destroy) the form from a status call.
    for (const QPointer<CommandButton> button : CommandButtons()) {
        if (!self)
            return;
        if (button)
            button->UpdateState();
    }
}

bool DropDownFormCommand::ProcessDialogKey(QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier
        && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Escape)) {
        close();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

void DropDownFormCommand::OnCommandButtonClick(CommandButton* button)
{
    QPointer<DropDownFormCommand> self(this);
    emit ButtonClick(DropDownFormCmdButtonClickEventArgs(ItemOf(button)));
    if (self && !IsClosed())
        close();
}

} // namespace Orvane::Forms::Controls
