/*
 * Adds a prompt and an edit menu to Qt's plain text editor. The constructor builds the menu
 * entries once and ties them to the editor's own cut, copy and paste slots. Each opening emits
 * aboutToShow, where prepareMenu fits the entries to the selection, the read-only state and the
 * clipboard. A right-button release and the keyboard's menu key both end in openMenu. The prompt
 * is painted over the empty viewport and does not enter the document.
 */
#include "Forms/Controls/valuebox/MultilineTextBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "host/Services.h"
#include "platform/FocusKeys.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

MultilineTextBox::MultilineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    Platform::LeaveWithControlTab(this);
    menu = new ContextMenuStrip(this);
    const struct {
        const char* text;
        const char* name;
        void (QPlainTextEdit::*run)();
    } entries[] = {
        { "Cut", "cut", &QPlainTextEdit::cut },
        { "Copy", "copy", &QPlainTextEdit::copy },
        { "Paste", "paste", &QPlainTextEdit::paste },
    };
    for (const auto& entry : entries) {
        auto* item = new ToolStripMenuItem(QString::fromLatin1(entry.text), menu);
        // prepareMenu tells the items apart by objectName(), so these names must stay equal to the
        // ones it compares.
        item->SetName(QString::fromLatin1(entry.name));
        connect(item, &ToolStripMenuItem::Click, this, entry.run);
        menu->addAction(item);
    }
    connect(menu, &QMenu::aboutToShow, this, [this] { prepareMenu(); });
}

void MultilineTextBox::SetPrompt(const QString& value)
{
    if (prompt == value)
        return;
    prompt = value;
    viewport()->update();
}

void MultilineTextBox::paintEvent(QPaintEvent* event)
{
    // The base paints first; the prompt then goes on top and is not covered by the editor's own
    // background.
    QPlainTextEdit::paintEvent(event);
    if (prompt.isEmpty() || !document()->isEmpty())
        return;
    TextFormatFlags flags = TextFormatFlags::NoPrefix | TextFormatFlags::PreserveGraphicsClipping
        | TextFormatFlags::PreserveGraphicsTranslateTransform;
    const Qt::Alignment align = document()->defaultTextOption().alignment();
    if (align & Qt::AlignHCenter)
        flags |= TextFormatFlags::HorizontalCenter;
    else if (align & Qt::AlignRight)
        flags |= TextFormatFlags::Right;
    // The prompt wraps only when the text would, so with NoWrap a long prompt is not broken at
    // words.
    if (lineWrapMode() != QPlainTextEdit::NoWrap)
        flags |= TextFormatFlags::WordBreak;
    QPainter painter(viewport());
    Platform::TextRenderer::DrawText(painter, prompt, font(), ControlPaint::GetTextBoxItemBounds(viewport()->rect()),
        Platform::SystemColors::GrayText(), flags);
}

void MultilineTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    // Released outside the text area (after a press dragged out): no menu.
    event->accept();
    // Mouse events of a scroll area come from its viewport, so the position is already in viewport
    // coordinates, as openMenu expects.
    if (viewport()->rect().contains(event->position().toPoint()))
        openMenu(event->position().toPoint());
}

void MultilineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted whatever the reason: the editor's standard menu does not open, and the event does
    // not travel on to the parent.
    event->accept();
    // The pointer's menu opens on the release (above), the keyboard's here.
    if (event->reason() != QContextMenuEvent::Mouse)
        openMenu(cursorRect().center());
}

void MultilineTextBox::prepareMenu()
{
    if (!hasFocus())
        setFocus(Qt::PopupFocusReason);
    // Cut and Paste are hidden in a read-only box, while Copy stays visible and is greyed without
    // a selection. A read-only box with a word selected therefore offers just Copy.
    const bool selected = textCursor().hasSelection();
    const bool writable = !isReadOnly();
    for (QAction* item : menu->actions()) {
        const QString name = item->objectName();
        if (name == QLatin1String("copy")) {
            item->setEnabled(selected);
        } else if (name == QLatin1String("cut")) {
            item->setEnabled(selected);
            item->setVisible(writable);
        } else if (name == QLatin1String("paste")) {
            item->setEnabled(Application::Clipboard::IsEnableText());
            item->setVisible(writable);
        }
    }
}

void MultilineTextBox::openMenu(const QPoint& viewportPoint)
{
    menu->SetOpener(this);
    Application::ContextMenu::Show(menu, viewport(), viewportPoint);
}

} // namespace Orvane::Forms::Controls
