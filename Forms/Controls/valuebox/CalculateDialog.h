#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QList>
#include <QString>

#include <cstdint>

class QGroupBox;
class QLabel;

namespace Orvane::Forms::Controls {

class CheckBox;
class FlatButton;
class MiniTitle;
class ValueBox;

// The pop-up calculator of numeric value boxes: an expression editor with
// an on-screen keypad, the last valid result beside it, step buttons that
// add or subtract 1, 10, 100 or 1000 (optionally rounding to whole steps)
// and "＝" to confirm.
//
// Value goes in as the box's text and comes out as the last valid result:
// an expression the host's evaluator rejects keeps the result before it.
// "＝" and Enter close with OK and then report Value through Selected;
// "キャンセル", Escape, the strip's close button or a dismissal by the host
// close without a report. The rounding choice is kept in the host settings
// under SettingKey, read when the dialog opens and written whenever it
// closes.
class CalculateDialog : public DropDownForm {
    Q_OBJECT
public:
    enum class DialogResult : std::int32_t { None = 0, OK = 1, Cancel = 2 };

    static const QString SettingKey;

    explicit CalculateDialog(QWidget* owner = nullptr);
    ~CalculateDialog() override;

    // In: the value box's text before showing. Out: the last valid result.
    QString Value;

    DialogResult Result() const { return dialogResult; }

    // The parts, for the opener's fine tuning and for tests.
    ValueBox* Editor() const { return valueBox; }
    QLabel* AnswerLabel() const { return labelAns; }
    CheckBox* RoundCheckBox() const { return checkBoxRound; }
    MiniTitle* Title() const { return miniTitle; }
    // A button by its name ("button7", "buttonKakeru", "buttonAdd10", "buttonOK", ...).
    FlatButton* Button(const QString& name) const;

    // What the buttons do.
    void InsertKey(const QString& text);
    void BackSpace();
    // v = the editor's value (as evaluated, error or not) + step, rounded to
    // whole steps when the rounding box is checked.
    void Step(int step);
    void Confirm();
    void Cancel();

    // The rounding rule of the step buttons.
    static double StepValue(double value, int step, bool round);

signals:
    void Selected(const Orvane::Forms::Controls::SelectedValueEventArgs& e);

protected:
    // The form's load, once before it is first shown: the rounding box from
    // the settings, the editor from Value.
    virtual void OnLoad();
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void showEvent(QShowEvent* event) override;
    virtual void OnSelected(const SelectedValueEventArgs& e);

private:
    FlatButton* AddButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption);
    void Evaluate();

    QList<FlatButton*> buttons;
    QLabel* labelAns = nullptr;
    ValueBox* valueBox = nullptr;
    QGroupBox* groupBox1 = nullptr;
    CheckBox* checkBoxRound = nullptr;
    MiniTitle* miniTitle = nullptr;
    bool loaded = false;
    DialogResult dialogResult = DialogResult::None;
};

} // namespace Orvane::Forms::Controls
