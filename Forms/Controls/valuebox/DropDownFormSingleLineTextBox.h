#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace Orvane::Forms::Controls {

// A one-line editor that drops down over a cell and grows to the right with
// its text (never shrinking). Enter closes it; Escape puts back the text it
// was given and closes it. EditEnd is raised once whenever it closes (a
// dismissal too): the opener reads Text then and decides what to keep. The
// opener places the form.
class DropDownFormSingleLineTextBox : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormSingleLineTextBox(QWidget* owner = nullptr);

    // The editor's text. Setting it remembers it as the text Escape puts
    // back, and selects it all.
    QString Text() const;
    void SetText(const QString& value);
    QLineEdit* TextBox() const { return textBox; }

signals:
    // The editor's text changed (not when Escape puts the old text back).
    void TextChanged();
    void EditEnd();

protected:
    bool ProcessDialogKey(QKeyEvent& e) override;
    void OnClosed() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTextChanged(const QString& value);

    QWidget* client = nullptr;
    QLineEdit* textBox = nullptr;
    // Measures the text as the editor shows it.
    QLabel* label = nullptr;
    bool escape = false;
    QString text;
};

} // namespace Orvane::Forms::Controls
