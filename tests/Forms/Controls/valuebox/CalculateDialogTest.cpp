/*
 * Opens the calculator of a ValueBox with the events a user would cause and checks what comes back
 * into the box. The fixture owns a window with one box and records four of the box's signals by
 * name. Open puts a value in the box, sends a context menu event and finds the dialog among the
 * box's children. The tests then press buttons by name or send keys to the inner line edit, and
 * read the answer label, the box value and the order of the signals. The dialog can be destroyed
 * while it closes, so tests that open it hold it in a QPointer. The rounding choice is stored in
 * the application's parameters and carries over from one opening to the next.
 */
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/MiniTitle.h"
#include "Forms/Controls/valuebox/CalculateDialog.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "host/SettingsProvider.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;

class CalculateDialogTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window.resize(400, 300);
        box = new ValueBox(&window);
        box->setGeometry(20, 20, 120, 22);
        // Some tests expect fractions such as 12.5 back in the box.
        box->SetValueType(ValueType::Double);
        window.show();
        // hasFocus() is true only inside the active window, so the focus checks depend on this.
        QApplication::setActiveWindow(&window);
        for (const char* e : { "CalculateOpening", "CalculateClosed", "CalculateSelected", "ValueChanged" }) {
            const QString name = QLatin1String(e);
            // The lambda copies the name, because the loop variable is gone by the time a signal
            // arrives. It keeps a bare pointer to the fixture, and the connection ends when the
            // box is destroyed.
            const auto record = [this, name] { events << name; };
            if (name == u"CalculateOpening")
                QObject::connect(box, &ValueBox::CalculateOpening, record);
            else if (name == u"CalculateClosed")
                QObject::connect(box, &ValueBox::CalculateClosed, record);
            else if (name == u"CalculateSelected")
                QObject::connect(box, &ValueBox::CalculateSelected, record);
            else
                QObject::connect(box, &ValueBox::ValueChanged, record);
        }
    }

    // A right click in the box's editor, as a user opens the calculator.
    CalculateDialog* Open(const QString& value)
    {
        // The value is set before the list is cleared, so a ValueChanged from this line is not
        // counted among the calculator's own events.
        box->SetValue(value);
        events.clear();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->Editor()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->Editor(), &click);
        Fixture::ProcessEvents();
        // Null when no calculator opened, which is why callers assert on the result before they
        // use it.
        return box->findChild<CalculateDialog*>();
    }

    // A missing button ends this helper but not the calling test, since a fatal assertion returns
    // from the function it stands in. That is also why the helper returns void.
    static void Press(CalculateDialog& d, const char* name)
    {
        FlatButton* b = d.Button(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        Fixture::Click(b, b->rect().center());
    }

    // Answers are compared as text, so the number format counts too: 36 must not read 36.0.
    static QString Answer(const CalculateDialog& d) { return d.AnswerLabel()->text(); }

    QWidget window;
    // The window is the parent and owns the box. The QPointer turns null when a handler deletes
    // the box early, and the last test relies on that.
    QPointer<ValueBox> box;
    QStringList events;
};

TEST_F(CalculateDialogTest, KeypadExpressionIsEvaluatedAndConfirmedIntoTheBox)
{
    QPointer<CalculateDialog> d = Open(QStringLiteral("12"));
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(events, QStringList { "CalculateOpening" });
    EXPECT_TRUE(Application::FormManager::IsRegistered(d));
    EXPECT_EQ(Answer(*d), QStringLiteral("12"));
    EXPECT_EQ(d->Value, QStringLiteral("12"));
    EXPECT_TRUE(d->Editor()->Editor()->hasFocus()) << "the expression editor takes the keyboard";

    // Moves the caret to the end and drops any selection, so the keys append to 12 instead of
    // replacing it: 12, then 12*, then 12*3 = 36.
    d->Editor()->Editor()->end(false);
    Press(*d, "buttonKakeru");
    Press(*d, "button3");
    EXPECT_EQ(d->Editor()->Value(), QStringLiteral("12*3"));
    EXPECT_EQ(Answer(*d), QStringLiteral("36"));
    EXPECT_TRUE(d->Editor()->Editor()->hasFocus()) << "the keypad leaves the focus in the editor";

    Press(*d, "buttonOK");
    // Either state is accepted: the dialog may be destroyed already, or closed and still waiting
    // for its deletion.
    EXPECT_TRUE(d.isNull() || d->IsClosed());
    EXPECT_EQ(box->Value(), QStringLiteral("36"));
    // The order is part of the contract: CalculateClosed comes before the box announces its new
    // value, and CalculateSelected comes last, when a handler can read the result.
    EXPECT_EQ(events, (QStringList { "CalculateOpening", "CalculateClosed", "ValueChanged", "CalculateSelected" }));
}

TEST_F(CalculateDialogTest, KeyboardAloneTypesAndConfirms)
{
    QPointer<CalculateDialog> d = Open(QStringLiteral("12"));
    ASSERT_FALSE(d.isNull());
    QLineEdit* editor = d->Editor()->Editor();
    ASSERT_TRUE(editor->hasFocus());
    editor->end(false);
    // 12*3+1 gives 37. The two Backspaces below take away +1 and leave 12*3 = 36.
    QTest::keyClicks(editor, QStringLiteral("*3+1"));
    EXPECT_EQ(Answer(*d), QStringLiteral("37")) << "evaluated as it is typed";
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(Answer(*d), QStringLiteral("36"));
    // The Enter key of the number pad has a key code of its own, so it is tried here, while the
    // next test confirms with Return.
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box->Value(), QStringLiteral("36"));
}

TEST_F(CalculateDialogTest, RejectedExpressionsKeepTheLastValidResult)
{
    // The host evaluates expressions of up to a few thousand characters.
    const QString hugeSum = QStringLiteral("1") + QStringLiteral("+1").repeated(49999);
    // 1 plus 1999 further ones makes 2000, in 3999 characters. The huge sum above has 99999
    // characters and is refused.
    const QString longSum = QStringLiteral("1") + QStringLiteral("+1").repeated(1999);
    struct Case {
        QString typed;
        QString answer;
    };
    // The rows that answer 12 are refused and leave the result of the opening value in place. The
    // last two are accepted, which shows that the answer still moves after valid input.
    const Case cases[] = {
        { QStringLiteral("12*("), QStringLiteral("12") },
        { QStringLiteral("(12"), QStringLiteral("12") },
        { QStringLiteral("12)"), QStringLiteral("12") },
        { QStringLiteral("12/0"), QStringLiteral("12") },
        { QStringLiteral("١٢+٣"), QStringLiteral("12") }, // Arabic-Indic digits
        { QString(100000, QLatin1Char('(')), QStringLiteral("12") },
        { hugeSum, QStringLiteral("12") },
        { longSum, QStringLiteral("2000") },
        { QStringLiteral("12+0.5"), QStringLiteral("12.5") },
    };
    for (const Case& c : cases) {
        // The longest input has 100000 characters, so the trace shows just the first 20.
        SCOPED_TRACE(c.typed.left(20).toStdString());
        QPointer<CalculateDialog> d = Open(QStringLiteral("12"));
        ASSERT_FALSE(d.isNull());
        QElapsedTimer timer;
        timer.start();
        // The expression is evaluated inside this call, as the answer is read below without any
        // event processing. The time limit therefore covers the evaluation, including the run of
        // 100000 opening brackets.
        d->Editor()->SetValue(c.typed);
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(Answer(*d), c.answer);
        QTest::keyClick(d->Editor()->Editor(), Qt::Key_Return);
        EXPECT_EQ(box->Value(), c.answer) << "OK returns the last valid result";
        box->SetValue(QStringLiteral("12"));
    }
}

TEST_F(CalculateDialogTest, EmptyStartKeepsTheDesignTextAndReturnsEmpty)
{
    QPointer<CalculateDialog> d = Open(QString());
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(Answer(*d), QStringLiteral("000"));
    // An unfinished expression. With an empty start there is no earlier valid result to fall back
    // on, so the label stays at its initial 000.
    d->Editor()->SetValue(QStringLiteral("7+"));
    EXPECT_EQ(Answer(*d), QStringLiteral("000"));
    // Confirming without a valid result hands back an empty value, not the 000 on the label, and
    // still counts as a selection.
    Press(*d, "buttonOK");
    EXPECT_EQ(box->Value(), QString());
    EXPECT_TRUE(events.contains(QStringLiteral("CalculateSelected")));
}

TEST_F(CalculateDialogTest, StepButtonsRoundToWholeStepsOnlyWhenAsked)
{
    struct Case {
        QString value;
        const char* button;
        bool round;
        QString result;
    };
    // With rounding, the step is applied first and the sum is then cut towards zero to a multiple
    // of the step. 15.7 + 10 = 25.7 becomes 20, and -1250 - 100 = -1350 becomes -1300. The order
    // shows in 0.5 - 1 = -0.5, which becomes 0; cutting first would give -1.
    const Case cases[] = {
        { QStringLiteral("15.7"), "buttonAdd10", true, QStringLiteral("20") },
        { QStringLiteral("15.7"), "buttonAdd10", false, QStringLiteral("25.7") },
        { QStringLiteral("0.5"), "buttonMinus1", true, QStringLiteral("0") },
        { QStringLiteral("0.5"), "buttonMinus1", false, QStringLiteral("-0.5") },
        { QStringLiteral("-1234"), "buttonAdd1000", true, QStringLiteral("0") },
        { QStringLiteral("1234"), "buttonMinus100", true, QStringLiteral("1100") },
        { QStringLiteral("-1250"), "buttonMinus100", true, QStringLiteral("-1300") },
        // An invalid expression: the step adds to what the evaluator gave.
        { QStringLiteral("12*("), "buttonAdd10", false, QStringLiteral("10") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " " + c.button + (c.round ? " round" : ""));
        QPointer<CalculateDialog> d = Open(c.value);
        ASSERT_FALSE(d.isNull());
        // Set for each row, because the box starts from the stored choice, which the row before
        // may have changed.
        d->RoundCheckBox()->setChecked(c.round);
        Press(*d, c.button);
        EXPECT_EQ(d->Editor()->Value(), c.result);
        EXPECT_EQ(Answer(*d), c.result);
        EXPECT_EQ(d->Editor()->SelectionLength(), c.result.size()) << "the new value is selected";
        // Escape closes the calculator without a result, so the next row opens a fresh one.
        QTest::keyClick(d->Editor()->Editor(), Qt::Key_Escape);
    }
}

TEST_F(CalculateDialogTest, EditingKeysInsertPlainCharactersAndBackspaceDeletesBeforeTheCaret)
{
    QPointer<CalculateDialog> d = Open(QStringLiteral("12"));
    ASSERT_FALSE(d.isNull());
    ValueBox* e = d->Editor();

    // Backspace after the first character removes it; the caret goes to 0.
    e->SetSelectionStart(1);
    // The caret stands between 1 and 2 with nothing selected, so Backspace takes the 1.
    e->SetSelectionLength(0);
    Press(*d, "buttonBackSpace");
    EXPECT_EQ(e->Value(), QStringLiteral("2"));
    EXPECT_EQ(e->SelectionStart(), 0);
    EXPECT_EQ(e->SelectionLength(), 0);
    Press(*d, "buttonBackSpace");
    EXPECT_EQ(e->Value(), QStringLiteral("2")) << "nothing before the caret";

    // Keys replace the selection with their plain character.
    e->SelectAll();
    // The first key replaces the selected text and the others follow at the caret. The keys
    // produce ( 7 . 5 + 0 ) / 2 - 1 in this order, and 7.5 / 2 - 1 = 2.75.
    for (const char* key : { "buttonLeft", "button7", "buttonTen", "button5", "buttonTasu", "button0", "buttonRight",
             "buttonWaru", "button2", "buttonHiku", "button1" })
        Press(*d, key);
    EXPECT_EQ(e->Value(), QStringLiteral("(7.5+0)/2-1"));
    EXPECT_EQ(Answer(*d), QStringLiteral("2.75"));

    // A selection is deleted whole.
    e->SetSelectionStart(0);
    // Seven characters cover (7.5+0) exactly.
    e->SetSelectionLength(7);
    Press(*d, "buttonBackSpace");
    EXPECT_EQ(e->Value(), QStringLiteral("/2-1"));

    e->SelectAll();
    Press(*d, "buttonCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/2-1"));
    Press(*d, "buttonClear");
    EXPECT_EQ(e->Value(), QString());
    // Replaces the copied text, so the paste is proved with text from outside the calculator.
    // Pasting also evaluates: 6*7 gives 42.
    QGuiApplication::clipboard()->setText(QStringLiteral("6*7"));
    Press(*d, "buttonPaste");
    EXPECT_EQ(e->Value(), QStringLiteral("6*7"));
    EXPECT_EQ(Answer(*d), QStringLiteral("42"));
}

TEST_F(CalculateDialogTest, CancelEscapeOrDismissalReturnNothingButKeepTheRoundingChoice)
{
    enum class Way { Escape, CancelButton, Dismissal, TitleClose };
    // Four ways to leave without a result. Each pass must drop the typed 99 yet store the flipped
    // rounding choice.
    for (const Way way : { Way::Escape, Way::CancelButton, Way::Dismissal, Way::TitleClose }) {
        SCOPED_TRACE(static_cast<int>(way));
        // Read again in each pass, because the pass before has inverted the stored flag.
        const bool before = Application::Parameters().GetBoolean(CalculateDialog::SettingKey, false);
        QPointer<CalculateDialog> d = Open(QStringLiteral("12"));
        ASSERT_FALSE(d.isNull());
        EXPECT_EQ(d->RoundCheckBox()->isChecked(), before) << "loaded from the settings";
        QTest::mouseClick(d->RoundCheckBox(), Qt::LeftButton);
        EXPECT_NE(d->RoundCheckBox()->isChecked(), before);
        d->Editor()->SetValue(QStringLiteral("99"));
        switch (way) {
        case Way::Escape:
            QTest::keyClick(d->Editor()->Editor(), Qt::Key_Escape);
            break;
        case Way::CancelButton:
            Press(*d, "buttonCancel");
            break;
        case Way::Dismissal:
            // Reaches the calculator because it is registered with the form manager while it is
            // open.
            Application::FormManager::CloseAll();
            break;
        case Way::TitleClose: {
            MiniTitle* title = d->Title();
            // The close button is an area within the title widget, so the click goes to the title
            // at the centre of that area.
            Fixture::Click(title, title->GetButtonBounds().close.center());
            break;
        }
        }
        EXPECT_TRUE(d.isNull() || d->IsClosed());
        EXPECT_EQ(box->Value(), QStringLiteral("12"));
        EXPECT_EQ(events, (QStringList { "CalculateOpening", "CalculateClosed" }));
        EXPECT_EQ(Application::Parameters().GetBoolean(CalculateDialog::SettingKey, false), !before);
    }
}

TEST_F(CalculateDialogTest, LayoutFollowsTheDesignAtTheHostScale)
{
    for (const double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        // Set before the dialog is built. Sizes are then expected in scaled pixels: 301 x 187
        // becomes 602 x 374 at scale 2.
        SampleHost::SetScale(scale);
        CalculateDialog d;
        const auto s = [scale](int n) { return static_cast<int>(n * scale); };
        EXPECT_EQ(d.ClientRectangle().size(), QSize(s(301), s(187)));
        // Positions are measured from the client area's corner, which need not be the corner of
        // the widget.
        const QPoint o = d.ClientRectangle().topLeft();
        EXPECT_EQ(d.Editor()->geometry(), QRect(o + QPoint(s(3), s(14)), QSize(s(175), s(22))));
        EXPECT_EQ(d.AnswerLabel()->geometry(), QRect(o + QPoint(s(181), s(14)), QSize(s(117), s(22))));
        EXPECT_EQ(d.Button("buttonOK")->geometry(), QRect(o + QPoint(s(124), s(154)), QSize(s(115), s(28))));
        EXPECT_EQ(d.Button("buttonOK")->ButtonText(), QStringLiteral("＝"));
        EXPECT_FALSE(d.Button("buttonOK")->FlatStyle());
        // Given without the client offset, because geometry() is relative to the button's own
        // parent.
        EXPECT_EQ(d.Button("buttonMinus1")->geometry(), QRect(QPoint(s(58), s(81)), QSize(s(55), s(22))));
        EXPECT_EQ(d.Title()->geometry(), QRect(o, QSize(s(301), s(11))));
        EXPECT_EQ(d.findChild<QGroupBox*>()->title(), QStringLiteral("加算・減算"));
        EXPECT_TRUE(d.RoundCheckBox()->NoFocus());
        EXPECT_EQ(d.RoundCheckBox()->text(), QStringLiteral("値を丸める"));
        EXPECT_TRUE(d.AnswerLabel()->font().bold());
        EXPECT_NEAR(d.AnswerLabel()->font().pointSizeF(), 10 * scale, 0.01);
        EXPECT_NEAR(d.Editor()->font().pointSizeF(), 12 * scale, 0.01);
        EXPECT_EQ(d.AnswerLabel()->text(), QStringLiteral("000"));
    }
}

TEST_F(CalculateDialogTest, AHandlerMayDeleteTheBoxWhileTheCalculatorCloses)
{
    // The box is deleted from inside one of its own signals, first in CalculateClosed and then in
    // CalculateSelected. The closing code must not touch the box after either of them.
    for (const bool fromSelected : { false, true }) {
        SCOPED_TRACE(fromSelected);
        // The first pass destroyed the fixture's box. A child added to a window that is already
        // visible stays hidden until it is shown.
        if (!box) {
            box = new ValueBox(&window);
            box->SetValueType(ValueType::Integer);
            box->show();
        }
        if (fromSelected)
            QObject::connect(box, &ValueBox::CalculateSelected, [this] { delete box.data(); });
        else
            QObject::connect(box, &ValueBox::CalculateClosed, [this] { delete box.data(); });
        QPointer<CalculateDialog> d = Open(QStringLiteral("5"));
        ASSERT_FALSE(d.isNull());
        d->RoundCheckBox()->setChecked(true);
        Press(*d, "buttonOK");
        // Lets deferred deletions run before the pointers are checked.
        Fixture::ProcessEvents();
        EXPECT_TRUE(box.isNull());
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(Application::Parameters().GetBoolean(CalculateDialog::SettingKey, false))
            << "the choice is kept even so";
        // Cleared so that the second pass has to store the choice itself; a leftover true would
        // satisfy the check above.
        Application::Parameters().SetBoolean(CalculateDialog::SettingKey, false);
    }
}

} // namespace
