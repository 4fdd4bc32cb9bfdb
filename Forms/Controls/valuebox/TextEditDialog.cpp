/*
 * Wraps one line edit in a borderless drop-down: SetEditText sets both the text and the baseline,
 * and OnClosed compares the two to decide whether a change is reported.
 */
#include "Forms/Controls/valuebox/TextEditDialog.h"

#include "host/DpiHelper.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
const QSize kClientSize(177, 21);
const QRect kTextBoxBounds(1, 1, 175, 19);
} // namespace

TextEditDialog::TextEditDialog(QWidget* owner) : DropDownForm(owner)
{
    SetFormBorderStyle(BorderStyle::None);
    textBoxEdit = new QLineEdit(this);
    textBoxEdit->setGeometry(DpiHelper::ToDevice(kTextBoxBounds));
    SetClientSize(DpiHelper::ToDevice(kClientSize));
}

void TextEditDialog::SetEditText(const QString& value)
{
    editText = value;
    textBoxEdit->setText(value);
}

void TextEditDialog::OnShown()
{
    DropDownForm::OnShown();
    resize(DpiHelper::ToDevice(kClientSize));
}

void TextEditDialog::OnClosed()
{
    // A handler of EditTextChanged may delete the dialog, so the guard is tested before the base
    // class runs.
    QPointer<TextEditDialog> self(this);
    const QString text = textBoxEdit->text();
    if (text != editText) {
        editText = text;
        emit EditTextChanged(text);
        if (!self)
            return;
    }
    DropDownForm::OnClosed();
}

bool TextEditDialog::ProcessDialogKey(QKeyEvent& e)
{
    // The keypad flag is masked out, so the keypad's Enter counts as unmodified; Shift+Enter still
    // falls through.
    if ((e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        && (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return true;
    }
    // Escape and the rest are the editor's.
    return false;
}

} // namespace Orvane::Forms::Controls
