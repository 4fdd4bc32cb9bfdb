/*
 * Checks the drop-down forms for picking an alignment, and the value editors that open them,
 * through layout, pressed buttons, mouse, keys and reported results. Most editor tests follow one
 * path: a fixture helper opens an editor's form over a fixed cell, a click or key acts on the
 * form, and the callback appends the reported text to a list the test compares. The index form is
 * built directly instead and watched through its signals. Two numberings are in play: text
 * alignment forms number their buttons from the top row down, the index form from the bottom row
 * up. After a form closes, events must be processed before the next one is opened or looked up.
 */
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/textformat/DropDownFormAlignment.h"
#include "Forms/Controls/textformat/DropDownFormArticleMarkSubscriptAlignmentEditor.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignment.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignmentEditor.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignmentHideAutoEditor.h"
#include "OrvaneSampleHost.h"
#include "host/Services.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::SendMouse;

namespace {

// Grid positions in reading order; 9 is the automatic button.
enum Position { LeftTop, Top, RightTop, Left, Center, Right, LeftBottom, Bottom, RightBottom, Auto };

// Cell the drop-downs open for. Its bottom edge, y = 200 + 20 = 220, is where a form's top is
// expected.
const QRect kCell(200, 200, 80, 20);

// GoogleTest builds a new fixture object per test, so reports starts empty each time; within a
// test it accumulates until cleared.
class AlignmentDropDownsTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        // Base setup comes before any widget is made, and TearDown mirrors it: the widget goes
        // first, then the base.
        OrvaneTest::SetUp();
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 100, 400, 300);
        owner->show();
    }
    void TearDown() override
    {
        // Deletes the owner together with forms still parented to it, so a test may end with a
        // form open. A test whose handler already deleted the owner leaves null here, and reset is
        // then a no-op.
        owner.reset();
        OrvaneTest::TearDown();
    }

    // Opens the editor's form on `value` and records what it reports.
    DropDownFormTextAlignment* Open(Forms::ValueEditor& editor, const QString& value)
    {
        // The callback captures the fixture, so reports can arrive at any time up to the form's
        // close, long after this function has returned.
        editor.ShowDropDown(owner.get(), kCell, value, [this](const QString& v) { reports << v; });
        ProcessEvents();
        // findChild returns a single match, so a closed form that is still a child of owner could
        // be picked up in place of the new one. That is why tests call ProcessEvents between a
        // close and the next Open.
        auto* form = owner->findChild<DropDownFormTextAlignment*>();
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and can't be
        // used in a function that returns a pointer.
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }

    // The pressed buttons of a text alignment form, as positions.
    static QList<int> Pressed(const DropDownFormTextAlignment& form)
    {
        QList<int> pressed;
        // Asks hidden buttons too, so Button must return an object for all ten positions even when
        // the form leaves a row out. Comparing the result with a one-element list therefore also
        // proves that nothing else is pressed.
        for (int i = 0; i <= Auto; ++i)
            if (form.Button(i)->Checked())
                pressed << i;
        return pressed;
    }

    std::unique_ptr<QWidget> owner;
    QStringList reports;
};

} // namespace

// --- Layout ---

TEST_F(AlignmentDropDownsTest, FormsShrinkByWhatTheyLeaveOut)
{
    struct Case {
        bool autoButton, middleRow;
        QSize client;
        int topRowY, bottomRowY;
    };
    // Heights add up from margins of 9 and rows of 22: with everything shown, 9 + 4 * 22 + 9 =
    // 106. Dropping the automatic button or the middle row takes off 22 each, giving 84, and
    // dropping both gives 62. The width stays 9 + 3 * 24 + 9 = 90.
    const Case cases[] = {
        { true, true, QSize(90, 106), 31, 75 },
        { false, true, QSize(90, 84), 9, 53 },
        { true, false, QSize(90, 84), 31, 53 },
        // The article mark subscript form: top and bottom rows only.
        { false, false, QSize(90, 62), 9, 31 },
    };
    for (double scale : { 1.0, 2.0 }) {
        SampleHost::SetScale(scale);
        for (const Case& c : cases) {
            SCOPED_TRACE(
                testing::Message() << "auto " << c.autoButton << " middle " << c.middleRow << " scale " << scale);
            DropDownFormTextAlignment form(c.autoButton, c.middleRow);
            EXPECT_EQ(form.ClientRectangle().size(), c.client * scale);
            EXPECT_EQ(form.EnabledAuto(), c.autoButton);
            // Positions are measured from the client rectangle's corner, so the expectations don't
            // depend on what surrounds it.
            const QPoint origin = form.ClientRectangle().topLeft();
            EXPECT_EQ(
                form.Button(LeftTop)->geometry(), QRect(origin + QPoint(9, c.topRowY) * scale, QSize(24, 22) * scale));
            // The third column starts at 9 + 2 * 24 = 57.
            EXPECT_EQ(form.Button(RightBottom)->geometry().topLeft(), origin + QPoint(57, c.bottomRowY) * scale);
            // The form is never shown here, so isVisible would be false for all buttons;
            // isVisibleTo tells whether a button would appear along with the form.
            EXPECT_EQ(form.Button(Auto)->isVisibleTo(&form), c.autoButton);
            EXPECT_EQ(form.Button(Center)->isVisibleTo(&form), c.middleRow);
            if (c.autoButton) {
                // The automatic button spans the three columns: 3 * 24 = 72.
                EXPECT_EQ(form.Button(Auto)->geometry(), QRect(origin + QPoint(9, 9) * scale, QSize(72, 22) * scale));
            }
        }
    }
    // The scale belongs to the host, not to a form, so it is put back before the unscaled sizes
    // below are checked.
    SampleHost::SetScale(1.0);
    // The index form has the middle row always; without the automatic button
    // the grid follows the bottom up.
    DropDownFormAlignment withAuto(true), withoutAuto(false);
    EXPECT_EQ(withAuto.ClientRectangle().size(), QSize(90, 106));
    EXPECT_EQ(withoutAuto.ClientRectangle().size(), QSize(90, 84));
    // Index 6 is the left button of the top row, which moves up to y = 9 when there is no
    // automatic button above it.
    EXPECT_EQ(withoutAuto.Button(6)->geometry().topLeft(), withoutAuto.ClientRectangle().topLeft() + QPoint(9, 9));
}

TEST_F(AlignmentDropDownsTest, OpensUnderTheCell)
{
    // A local form with a parent is fine here: it is destroyed at the end of the test, before
    // TearDown deletes owner, and so leaves the parent's child list first.
    DropDownFormAlignment form(true, owner.get());
    form.CalcBounds(kCell);
    EXPECT_EQ(form.geometry().topLeft(), QPoint(kCell.x(), kCell.y() + kCell.height()));
}

// --- Names and the automatic button ---

TEST_F(AlignmentDropDownsTest, BaseAlignmentPressesOneNamedButton)
{
    DropDownFormTextAlignment form(true, true);
    // Starts from the automatic button pressed, so that the next call has something to release.
    form.SetBaseAlignmentManualed(false);
    form.SetBaseAlignment(QStringLiteral("Right"));
    EXPECT_EQ(Pressed(form), QList<int> { Right }); // the automatic button released too
    EXPECT_EQ(form.BaseAlignment(), QStringLiteral("Right"));
    EXPECT_TRUE(form.BaseAlignmentManualed());

    // No name, an unknown one, a different case: nothing pressed, read as
    // the left top.
    for (const QString& name : { QString(), QStringLiteral(""), QStringLiteral("Middle"), QStringLiteral("right") }) {
        form.SetBaseAlignment(name);
        EXPECT_TRUE(Pressed(form).isEmpty()) << qPrintable(name);
        EXPECT_EQ(form.BaseAlignment(), QStringLiteral("LeftTop"));
    }

    // Several pressed by hand: the first in reading order wins.
    form.Button(RightBottom)->SetChecked(true);
    // SetChecked on a button doesn't release the others, so positions 8 and 3 are now both pressed
    // and the lower one, Left, is read.
    form.Button(Left)->SetChecked(true);
    EXPECT_EQ(form.BaseAlignment(), QStringLiteral("Left"));
    // Turning the mark off clears the grid and presses the automatic button. Turning it on again
    // releases that button but brings no point back.
    form.SetBaseAlignmentManualed(false);
    EXPECT_EQ(Pressed(form), QList<int> { Auto });
    form.SetBaseAlignmentManualed(true);
    EXPECT_TRUE(Pressed(form).isEmpty());
}

// The value text is a point's name, followed by ":Manualed" when the point was placed by hand. The
// automatic choice is written as a bare "LeftTop", so the name in an unmarked value is lost on the
// way through: "Center" goes in and "LeftTop" comes out.
TEST_F(AlignmentDropDownsTest, TextAlignmentEditorReportsTheValueText)
{
    DropDownFormTextAlignmentEditor editor;
    EXPECT_FALSE(editor.IsDialog());

    // A point placed by hand opens pressed and comes back as it was.
    DropDownFormTextAlignment* form = Open(editor, QStringLiteral("Center:Manualed"));
    EXPECT_EQ(Pressed(*form), QList<int> { Center });
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(reports, QStringList { QStringLiteral("Center:Manualed") });
    ProcessEvents();

    // A bare name is an automatic choice: Enter reports the automatic value.
    reports.clear();
    form = Open(editor, QStringLiteral("Center"));
    EXPECT_EQ(Pressed(*form), QList<int> { Auto });
    // Qt has separate key codes for the main Return key and the keypad Enter, so both are tried.
    QTest::keyClick(form, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(reports, QStringList { QStringLiteral("LeftTop") });
    ProcessEvents();

    // Clicks choose and close.
    reports.clear();
    form = Open(editor, QStringLiteral("Center:Manualed"));
    Click(form->Button(Auto), QPoint(5, 5));
    EXPECT_FALSE(form->isVisible());
    ProcessEvents();
    form = Open(editor, QString());
    EXPECT_TRUE(Pressed(*form).isEmpty());
    Click(form->Button(RightTop), QPoint(5, 5));
    // Reports were not cleared between the two openings, so both are here in order. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(reports, (QStringList { QStringLiteral("LeftTop"), QStringLiteral("RightTop:Manualed") }));
    EXPECT_EQ(editor.ValueToDisplayText(reports.at(0)), QStringLiteral("Automatically"));
    ProcessEvents();

    // Only "Manualed" marks a point placed by hand.
    form = Open(editor, QStringLiteral("Right:Auto"));
    EXPECT_EQ(Pressed(*form), QList<int> { Auto });
    // Whatever this close may report is discarded by the clear that follows.
    form->close();
    ProcessEvents();

    // Escape reports nothing; a dismissal by a press elsewhere reports the
    // choice shown.
    reports.clear();
    form = Open(editor, QStringLiteral("Bottom:Manualed"));
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    ProcessEvents();
    EXPECT_TRUE(reports.isEmpty());
    form = Open(editor, QStringLiteral("Bottom:Manualed"));
    // The press goes to the owner, outside the form. Both the closing and the report must have
    // happened by the time the call returns, since no events are processed before the checks.
    SendMouse(owner.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(reports, QStringList { QStringLiteral("Bottom:Manualed") });
}

TEST_F(AlignmentDropDownsTest, EditorsWithoutTheAutomaticButtonReportBareNames)
{
    DropDownFormTextAlignmentHideAutoEditor hideAuto;
    DropDownFormTextAlignment* form = Open(hideAuto, QStringLiteral("Right:Manualed"));
    EXPECT_FALSE(form->EnabledAuto());
    // The whole text is the name: this one is none.
    EXPECT_TRUE(Pressed(*form).isEmpty());
    // The reported name carries no ":Manualed" suffix, unlike the report of the editor with the
    // automatic button.
    Click(form->Button(Left), QPoint(5, 5));
    EXPECT_EQ(reports, QStringList { QStringLiteral("Left") });
    ProcessEvents();

    reports.clear();
    DropDownFormArticleMarkSubscriptAlignmentEditor subscript;
    form = Open(subscript, QStringLiteral("LeftBottom"));
    EXPECT_EQ(form->ClientRectangle().size(), QSize(90, 62));
    EXPECT_EQ(Pressed(*form), QList<int> { LeftBottom });
    EXPECT_FALSE(form->Button(Center)->isVisible());
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(reports, QStringList { QStringLiteral("LeftBottom") });
}

TEST_F(AlignmentDropDownsTest, EditorsDisplayTexts)
{
    DropDownFormTextAlignmentEditor withAuto;
    DropDownFormTextAlignmentHideAutoEditor hideAuto;
    DropDownFormArticleMarkSubscriptAlignmentEditor subscript;
    struct Case {
        const char* value;
        const char* withAuto;
        const char* hideAuto;
        const char* subscript;
    };
    // With the automatic button, the suffix decides: "Left:Manualed" shows "Left", while a plain
    // "Left" shows "Automatically". The other two editors look up the whole text as a name, and
    // the subscript editor doesn't know names from the middle row.
    const Case cases[] = {
        { "Left:Manualed", "Left", "", "" },
        { "Center:Manualed", "Center", "", "" },
        { "RightTop:Manualed", "Upper right", "", "" },
        { "LeftBottom:Manualed", "Lower left", "", "" },
        { "Left", "Automatically", "Left", "" },
        { "Top", "Automatically", "Top", "Top" },
        { "LeftTop", "Automatically", "Upper left", "Upper left" },
        { "RightBottom", "Automatically", "Lower right", "Lower right" },
        { "Middle:Manualed", "Automatically", "", "" },
        { "Left:Auto", "Automatically", "", "" },
        { "", "Automatically", "", "" },
    };
    for (const Case& c : cases) {
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(withAuto.ValueToDisplayText(value), QString::fromLatin1(c.withAuto)) << c.value;
        EXPECT_EQ(hideAuto.ValueToDisplayText(value), QString::fromLatin1(c.hideAuto)) << c.value;
        EXPECT_EQ(subscript.ValueToDisplayText(value), QString::fromLatin1(c.subscript)) << c.value;
    }
}

TEST_F(AlignmentDropDownsTest, ArrowKeysMoveTheChoiceAndSpaceTakesIt)
{
    DropDownFormTextAlignmentEditor editor;
    DropDownFormTextAlignment* form = Open(editor, QStringLiteral("Center"));
    // From the automatic button down into the top row, then about the grid;
    // the edges hold.
    const struct {
        Qt::Key key;
        int pressed;
    } steps[] = { { Qt::Key_Down, Top }, { Qt::Key_Down, Center }, { Qt::Key_Left, Left }, { Qt::Key_Left, Left },
        { Qt::Key_Down, LeftBottom }, { Qt::Key_Down, LeftBottom }, { Qt::Key_Right, Bottom }, { Qt::Key_Up, Center },
        { Qt::Key_Up, Top }, { Qt::Key_Up, Auto }, { Qt::Key_Up, Auto }, { Qt::Key_Down, Top },
        { Qt::Key_Right, RightTop } };
    // Arrow keys change the pressed button without reporting, which is why the single entry after
    // Space is the whole list.
    for (const auto& step : steps) {
        QTest::keyClick(form, step.key);
        EXPECT_EQ(Pressed(*form), QList<int> { step.pressed }) << step.key;
    }
    QTest::keyClick(form, Qt::Key_Space);
    EXPECT_EQ(reports, QStringList { QStringLiteral("RightTop:Manualed") });
    ProcessEvents();

    // Without the middle row, up and down skip it.
    reports.clear();
    DropDownFormArticleMarkSubscriptAlignmentEditor subscript;
    form = Open(subscript, QString());
    QTest::keyClick(form, Qt::Key_Down); // from nowhere: the top centre
    EXPECT_EQ(Pressed(*form), QList<int> { Top });
    QTest::keyClick(form, Qt::Key_Down);
    EXPECT_EQ(Pressed(*form), QList<int> { Bottom });
    // The first Up goes from Bottom back to Top; the second stays there, as this form has no
    // automatic button above the row.
    QTest::keyClick(form, Qt::Key_Up);
    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(Pressed(*form), QList<int> { Top });
}

// --- The index form ---

TEST_F(AlignmentDropDownsTest, IndexFormReportsTheClickedButtonsIndex)
{
    // Counted from the bottom row up; the automatic button is 9.
    const int indexOfPosition[10] = { 6, 7, 8, 3, 4, 5, 0, 1, 2, 9 };
    // For row r and column c counted from the top left, the index is (2 - r) * 3 + c: position 2
    // gives 8 and position 6 gives 0.
    for (int position = 0; position <= Auto; ++position) {
        auto* form = new DropDownFormAlignment(true, owner.get());
        QSignalSpy selected(form, &DropDownFormAlignment::Selected);
        QSignalSpy closed(form, &DropDownForm::Closed);
        // The centre starts out pressed, so the pass that clicks index 4 also shows that clicking
        // the current choice still reports it.
        form->SetSelectedIndex(4);
        form->CalcBounds(kCell);
        form->Show(owner.get());
        ProcessEvents();
        // The buttons are reachable by index; find the one at this position.
        FlatButton* button = form->Button(indexOfPosition[position]);
        ASSERT_TRUE(button);
        // From here on the pass reads the spies and no longer touches the form or its button.
        Click(button, QPoint(5, 5));
        ASSERT_EQ(selected.count(), 1) << position;
        EXPECT_EQ(selected.at(0).at(0).toInt(), indexOfPosition[position]);
        EXPECT_EQ(closed.count(), 1); // closed before the report
        ProcessEvents();
    }
}

TEST_F(AlignmentDropDownsTest, IndexFormSelectedIndexAndKeys)
{
    DropDownFormAlignment form(false);
    EXPECT_EQ(form.SelectedIndex(), -1);
    // Index 9 is accepted even though this form was built without the automatic button.
    for (int index : { 0, 4, 8, 9 }) {
        form.SetSelectedIndex(index);
        EXPECT_EQ(form.SelectedIndex(), index);
    }
    // An index outside 0 to 9 releases the current choice instead of keeping it; the first pass
    // starts with 9 pressed.
    for (int index : { -1, 10, 42 }) {
        form.SetSelectedIndex(index);
        EXPECT_EQ(form.SelectedIndex(), -1) << index;
    }
    // The lowest pressed index wins.
    form.Button(7)->SetChecked(true);
    form.Button(2)->SetChecked(true);
    EXPECT_EQ(form.SelectedIndex(), 2);

    // Enter and Escape close without a choice; the arrows move it and Space
    // takes it.
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space }) {
        auto* open = new DropDownFormAlignment(true, owner.get());
        QSignalSpy selected(open, &DropDownFormAlignment::Selected);
        open->SetSelectedIndex(4);
        open->Show(owner.get());
        ProcessEvents();
        QTest::keyClick(open, Qt::Key_Up);
        EXPECT_EQ(open->SelectedIndex(), 7); // the top row is 6 to 8
        QTest::keyClick(open, Qt::Key_Right);
        EXPECT_EQ(open->SelectedIndex(), 8);
        QTest::keyClick(open, key);
        // The closed form is still read here, so it must stay alive until events are processed.
        EXPECT_FALSE(open->isVisible());
        EXPECT_EQ(selected.count(), key == Qt::Key_Space ? 1 : 0) << key;
        if (!selected.isEmpty()) {
            EXPECT_EQ(selected.at(0).at(0).toInt(), 8);
        }
        ProcessEvents();
    }
}

// --- Handlers that delete the owner ---

TEST_F(AlignmentDropDownsTest, HandlersMayDeleteTheOwner)
{
    DropDownFormTextAlignmentEditor editor;
    editor.ShowDropDown(owner.get(), kCell, QStringLiteral("Top:Manualed"), [this](const QString& v) {
        reports << v;
        // Deletes the owner while the click on one of its form's buttons is still being handled.
        // Code that runs after the callback must not use the form or the owner again, and the test
        // itself doesn't touch form after the click.
        owner.reset();
    });
    ProcessEvents();
    auto* form = owner->findChild<DropDownFormTextAlignment*>();
    ASSERT_TRUE(form);
    Click(form->Button(Bottom), QPoint(5, 5));
    ProcessEvents();
    EXPECT_EQ(reports, QStringList { QStringLiteral("Bottom:Manualed") });
    EXPECT_FALSE(owner);

    // The handler above deleted the first owner, so the second half needs a new one.
    owner = std::make_unique<QWidget>();
    owner->show();
    auto* indexForm = new DropDownFormAlignment(true, owner.get());
    int reported = -1;
    // No context object is given, so the connection lasts as long as indexForm does. The lambda
    // refers to the local variable reported, which outlives the click.
    QObject::connect(indexForm, &DropDownFormAlignment::Selected, [&](int index) {
        reported = index;
        owner.reset();
    });
    indexForm->Show(owner.get());
    ProcessEvents();
    Click(indexForm->Button(9), QPoint(5, 5));
    ProcessEvents();
    EXPECT_EQ(reported, 9);
    EXPECT_FALSE(owner);
}
