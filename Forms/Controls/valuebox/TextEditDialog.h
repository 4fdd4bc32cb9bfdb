#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QString>

class QLineEdit;

namespace Orvane::Forms::Controls {

// A borderless one-line editor the host places over what it edits. Enter
// closes it; Escape does not. Every close, a dismissal too, reports a changed
// text through EditTextChanged.
class TextEditDialog : public DropDownForm {
    Q_OBJECT
public:
    explicit TextEditDialog(QWidget* owner = nullptr);

    // The editor's text, and the text a change is measured against.
    void SetEditText(const QString& value);
    QLineEdit* TextBox() const { return textBoxEdit; }

signals:
    // Raised on close when the text changed, with the new text.
    void EditTextChanged(const QString& text);

protected:
    void OnShown() override;
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    QLineEdit* textBoxEdit = nullptr;
    QString editText;
};

} // namespace Orvane::Forms::Controls
