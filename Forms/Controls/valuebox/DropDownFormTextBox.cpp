/*
 * Edits a cell's format string in a sizable drop-down whose rich text box fills the client area,
 * with the guide label raised over it. SetCellData loads the text, keeps the handler and places
 * the form, so it has to run before the form is shown. Keys then go through ProcessDialogKey,
 * which closes the form on a plain Enter or Escape. Closing leads to OnClosed, which hands the
 * edited string to the handler unless the escape flag is set.
 */
#include "Forms/Controls/valuebox/DropDownFormTextBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/richtext/TextLinkBox.h"
#include "host/DpiHelper.h"
#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
// Where the guide sits in the designed client area, and the left edge below
// which a narrowed form hides it.
const QPoint kGuideLocation(12, 75);
const QSize kClientSize(163, 111);
constexpr int kGuideMinimumLeft = 10;
} // namespace

DropDownFormTextBox::DropDownFormTextBox(QWidget* owner) : DropDownForm(owner)
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Platform::SystemColors::Window());
    client->setPalette(pal);

    richTextBox = new TextLinkBox(client);
    richTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richTextBox->setLineWrapMode(QTextEdit::NoWrap);
    richTextBox->setTabChangesFocus(false);
    richTextBox->SetAddBrace(false);
    richTextBox->SetNotLink(false);
    richTextBox->SetStringFormat(QStringLiteral(""));
    richTextBox->installEventFilter(this);
    richTextBox->viewport()->installEventFilter(this);

    guideLabel = new QLabel(QStringLiteral("Ctrl+Enterで改行します。"), client);
    QPalette guide = guideLabel->palette();
    guide.setColor(QPalette::WindowText, Platform::SystemColors::GrayText());
    guideLabel->setPalette(guide);
    guideLabel->setAlignment(Qt::AlignBottom | Qt::AlignRight);
    guideLabel->adjustSize();
    guideLabel->raise();
    guideLabel->installEventFilter(this);

    const QSize clientSize = DpiHelper::ToDevice(kClientSize);
    const QPoint at = DpiHelper::ToDevice(kGuideLocation);
    // Taken before SetClientSize, because placeGuide reads it on resize. At a scale of 1, a guide
    // of 140 by 20 leaves 163 - (12 + 140) = 11 at the right and 111 - (75 + 20) = 16 below.
    guideMargin = QSize(
        clientSize.width() - (at.x() + guideLabel->width()), clientSize.height() - (at.y() + guideLabel->height()));
    SetClientSize(clientSize);
}

void DropDownFormTextBox::SetCellData(
    const QRect& cellBounds, const QString& value, Forms::ValueChangedEventHandler handler)
{
    eventHandler = std::move(handler);
    richTextBox->SetStringFormat(value);
    // Widening comes first because GetDropDownBounds is given the form's size; a form already
    // wider than the cell keeps its width.
    if (cellBounds.width() > width())
        resize(cellBounds.width(), height());
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

bool DropDownFormTextBox::ProcessDialogKey(QKeyEvent& e)
{
    // Qt sets the keypad modifier for the numeric keypad's Enter, which would otherwise count as a
    // modified key and not close the form.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false; // Ctrl+Enter and the like reach the text box
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        close();
        return true;
    }
    if (e.key() == Qt::Key_Escape) {
        // Set before close, since OnClosed reads it to decide whether to report.
        escape = true;
        close();
        return true;
    }
    return false;
}

void DropDownFormTextBox::OnShown()
{
    DropDownForm::OnShown();
    // Loaded before the form had its size: scroll to show the caret as shown.
    richTextBox->horizontalScrollBar()->setValue(0);
    richTextBox->ensureCursorVisible();
}

void DropDownFormTextBox::OnClosed()
{
    // Guards against the base call deleting this form: the pointer is tested before any member is
    // read.
    QPointer<DropDownFormTextBox> self(this);
    DropDownForm::OnClosed();
    if (!self || escape || !eventHandler)
        return;
    const QString value = richTextBox->StringFormat();
    // The handler may be all that keeps its own state alive: call a copy.
    const Forms::ValueChangedEventHandler handler = eventHandler;
    handler(value);
}

void DropDownFormTextBox::resizeEvent(QResizeEvent* event)
{
    DropDownForm::resizeEvent(event);
    const QRect c = ClientRectangle();
    client->setGeometry(c);
    richTextBox->setGeometry(0, 0, c.width(), c.height());
    placeGuide();
}

bool DropDownFormTextBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Mouse presses in a text edit arrive at its viewport but keys at the edit itself, so both are
    // watched.
    if ((watched == richTextBox && event->type() == QEvent::KeyPress)
        || (press && (watched == guideLabel || watched == richTextBox->viewport())))
        guideLabel->hide();
    return DropDownForm::eventFilter(watched, event);
}

void DropDownFormTextBox::placeGuide()
{
    const QRect c = ClientRectangle();
    // With a margin of 11 and a guide of 140, a client 200 wide puts the guide at 49. One 155 wide
    // gives 4, which is below 10 at a scale of 1, so the guide is hidden.
    const int x = c.width() - guideMargin.width() - guideLabel->width();
    const int y = c.height() - guideMargin.height() - guideLabel->height();
    guideLabel->move(x, y);
    if (x < DpiHelper::ToDevice(kGuideMinimumLeft))
        guideLabel->hide();
}

} // namespace Orvane::Forms::Controls
