#include "Forms/Controls/valuebox/DropDownFormSingleLineTextBox.h"

#include "host/DpiHelper.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

DropDownFormSingleLineTextBox::DropDownFormSingleLineTextBox(QWidget* owner) : DropDownForm(owner)
{
    // The client area clips its children as a window's client area does.
    client = new QWidget(this);
    label = new QLabel(client);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    textBox = new QLineEdit(client);
    textBox->setFrame(true);
    textBox->setTextMargins(0, 0, 0, 0);
    // The label measures what the editor needs: its padding stands for the
    // editor's frame and inner text margin (2), beside a pixel of its own.
    const int frame = textBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, textBox);
    const int padding = DpiHelper::ToDevice(1) + frame + 2;
    label->setContentsMargins(padding, 0, padding, 0);
    label->move(0, 0);
    label->adjustSize();
    label->lower();
    connect(textBox, &QLineEdit::textChanged, this, [this](const QString& value) { onTextChanged(value); });
    SetClientSize(DpiHelper::ToDevice(QSize(18, 17)));
}

QString DropDownFormSingleLineTextBox::Text() const
{
    return textBox->text();
}

void DropDownFormSingleLineTextBox::SetText(const QString& value)
{
    text = value;
    textBox->setText(value);
    textBox->selectAll();
}

bool DropDownFormSingleLineTextBox::ProcessDialogKey(QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        close();
        return true;
    }
    if (e.key() == Qt::Key_Escape) {
        escape = true;
        textBox->setText(text);
        close();
        return true;
    }
    return false;
}

void DropDownFormSingleLineTextBox::OnClosed()
{
    QPointer<DropDownFormSingleLineTextBox> self(this);
    DropDownForm::OnClosed();
    if (self)
        emit EditEnd();
}

void DropDownFormSingleLineTextBox::resizeEvent(QResizeEvent* event)
{
    DropDownForm::resizeEvent(event);
    const QRect c = ClientRectangle();
    client->setGeometry(c);
    // One pixel over each edge: the editor's own border lies under the form's.
    textBox->setGeometry(-1, -1, c.width() + 2, DpiHelper::ToDevice(19));
}

void DropDownFormSingleLineTextBox::onTextChanged(const QString& value)
{
    const int before = label->width();
    label->setText(value);
    label->adjustSize();
    if (label->width() != before && label->width() > width())
        resize(label->width(), height());
    if (!escape)
        emit TextChanged();
}

} // namespace Orvane::Forms::Controls
