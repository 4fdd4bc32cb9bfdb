/*
 * Drives a combo-style ValueBox and the drop-down forms it opens with synthetic mouse and key
 * input, then checks event order, the stored value, the form's size and place, and where the
 * keyboard goes afterwards. The fixture builds a window with a five-item box and a bystander
 * widget, and records four of the box's signals by name in one shared list. A typical test picks a
 * starting row, clears that list so the set-up leaves no trace in it, opens the form with a click,
 * acts on the form's list and compares the recorded names. Later tests add subclasses that alter
 * row measuring, other display scales, and handlers that destroy the box or hide its window in the
 * middle of a call.
 */
#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"
#include "Forms/Controls/dropdown/ValueBoxListDropDown.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/SystemInformation.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Platform::MeasureItemEventArgs;
using Orvane::Test::Click;
using Orvane::Test::Hover;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::SendMouse;

namespace {

// The window owns both child widgets through Qt parenting, so a test may delete the box early: a
// destroyed child removes itself from its parent and is not deleted again in TearDown.
class DropDownValueBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 300);
        box = new ValueBox(window.get());
        box->setGeometry(10, 10, 120, 22);
        box->SetStyle(ValueBoxStyle::ListComboBox);
        for (const char* item : { "a", "b", "c", "d", "e" })
            box->Items().Add(QString::fromLatin1(item));
        // Sits at y 200, well clear of the box. Five 16-pixel rows opened below the box's lower
        // edge at y 32 end near y 112, so a press here lands outside both the box and its list.
        other = new QWidget(window.get());
        other->setGeometry(10, 200, 100, 50);
        window->show();
        ProcessEvents();
        Watch(box);
    }
    void TearDown() override
    {
        // Destroys the box and its connections while events still exists. Members die in reverse
        // order of declaration, so without this reset events would go before the window whose
        // child's handlers append to it.
        window.reset();
        OrvaneTest::TearDown();
    }

    // The lambdas are connected without a context object, so they last as long as the sender b.
    // The fixture must therefore outlive every box passed here.
    void Watch(ValueBox* b)
    {
        QObject::connect(b, &ValueBox::DropDownClosed, [this] { events << "DropDownClosed"; });
        QObject::connect(b, &ValueBox::ValueChanged, [this] { events << "ValueChanged"; });
        QObject::connect(b, &ValueBox::SelectedIndexChanged, [this] { events << "SelectedIndexChanged"; });
        QObject::connect(b, &ValueBox::DropDownSelected, [this] { events << "DropDownSelected"; });
    }

    // Presses and releases the box's button part (a list combo box is all button).
    template <typename Form = DropDownFormListBox> Form* Open(ValueBox* b = nullptr)
    {
        // A default argument cannot name a non-static member, so null stands for the fixture's own
        // box.
        b = b ? b : box;
        Click(b, b->BoxBounds().center());
        ProcessEvents();
        // A form closed earlier may still wait for its deferred deletion.
        for (Form* form : b->findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly))
            if (!form->IsClosed())
                return form;
        // Reached when the click opened nothing or when each form found is already closed; most
        // callers turn this into a test failure with ASSERT_NE.
        return nullptr;
    }

    // The rectangle is used as viewport coordinates, so callers send the resulting point to
    // list->viewport() and not to the list itself.
    static QPoint RowCenter(ListBox* list, int row) { return list->GetItemRectangle(row).center(); }

    std::unique_ptr<QWidget> window;
    // Not an owner. Tests that delete the box set this to null so that no dangling pointer stays
    // behind.
    ValueBox* box = nullptr;
    QWidget* other = nullptr;
    QStringList events;
};

// The order for a choice that changes both value and index. When one of them stays the same its
// signal is absent, as the tests with an unselected or an empty list show.
const QStringList kChoiceOrder { "DropDownClosed", "ValueChanged", "SelectedIndexChanged", "DropDownSelected" };

} // namespace

TEST_F(DropDownValueBoxTest, ButtonOpensTheListWithTheBoxAsOwner)
{
    // Row 1 and not row 0, so that the form's selection checked below cannot be mistaken for a
    // default first row.
    box->SetSelectedIndex(1);
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(box->DroppedDown());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Owner(), box);
    EXPECT_EQ(QApplication::focusWidget(), form->List()); // the form takes the keyboard
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    EXPECT_EQ(form->GetItemsMode(), DropDownFormListBox::ItemsMode::OwnerDraw);
    EXPECT_EQ(form->RowCount(), 5);
    EXPECT_EQ(form->SelectedIndex(), 1);
    // Placed under the box's frame, in screen coordinates.
    const QRect frame(box->mapToGlobal(box->BoxBounds().topLeft()), box->BoxBounds().size());
    // The sum is used because QRect::bottom() is top + height - 1. The form's first pixel row is
    // the one directly after the box's last.
    EXPECT_EQ(form->geometry().top(), frame.y() + frame.height());
    // Five rows of 16 pixels plus the upper and lower border: with a one-pixel border, 80 + 2 =
    // 82.
    EXPECT_EQ(form->height(), 5 * 16 + 2 * Platform::SystemInformation::BorderSize().height());
    EXPECT_GE(form->width(), frame.width());
}

TEST_F(DropDownValueBoxTest, ChoiceByPointerRaisesTheEventsInOrder)
{
    box->SetSelectedIndex(0);
    events.clear();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList valueSeenAtClosed;
    // Reads the value from inside the signal. It still gives "a" there although row 2 has been
    // clicked, which proves that the form closes before the new value is written.
    QObject::connect(box, &ValueBox::DropDownClosed, [&] { valueSeenAtClosed << box->Value(); });
    Click(form->List()->viewport(), RowCenter(form->List(), 2));
    EXPECT_EQ(events, kChoiceOrder);
    EXPECT_EQ(valueSeenAtClosed, QStringList { "a" }); // closed before the choice is stored
    EXPECT_EQ(box->Value(), "c");
    EXPECT_EQ(box->SelectedIndex(), 2);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
}

TEST_F(DropDownValueBoxTest, ChoiceByKeyboardRaisesTheEventsInOrder)
{
    box->SetSelectedIndex(0);
    events.clear();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    // The list opens on the box's current row 0, so one Down reaches row 1, "b", and Enter takes
    // it.
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(events, kChoiceOrder);
    EXPECT_EQ(box->Value(), "b");

    // Hovering a row and pressing Enter takes the hovered row.
    events.clear();
    form = Open();
    // The form opens with "b" selected, so ending up with "e" shows that the pointer's row wins
    // over the row selected at opening.
    Hover(form->List()->viewport(), RowCenter(form->List(), 4));
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(events, kChoiceOrder);
    EXPECT_EQ(box->Value(), "e");
}

TEST_F(DropDownValueBoxTest, EscapeAndOutsideClickGiveDropDownClosedAlone)
{
    box->SetSelectedIndex(3);
    events.clear();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form->List(), Qt::Key_Escape);
    EXPECT_EQ(events, QStringList { "DropDownClosed" });
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));

    events.clear();
    form = Open();
    ASSERT_NE(form, nullptr);
    // Puts the pointer on row 0 before the outside press. The value must stay "d", so a row that
    // is merely hovered is not taken when the list is dismissed.
    Hover(form->List()->viewport(), RowCenter(form->List(), 0));
    SendMouse(other, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(events, QStringList { "DropDownClosed" });
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    EXPECT_EQ(box->Value(), "d");
}

TEST_F(DropDownValueBoxTest, EnterWithNothingSelectedEmptiesTheValue)
{
    // In this style the button is just a part of the box, so the test clicks the button's own
    // bounds instead of using Open, which clicks the centre of the box.
    box->SetStyle(ValueBoxStyle::ComboBox);
    box->SetValue("zzz"); // no item begins with it: the list starts without a selection
    events.clear();
    auto* form = box->findChild<DropDownFormListBox*>();
    EXPECT_EQ(form, nullptr);
    Click(box, Forms::ControlPaint::GetComboBoxButtonBounds(box->BoxBounds()).center());
    ProcessEvents();
    form = box->findChild<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SelectedIndex(), -1);
    QTest::keyClick(form->List(), Qt::Key_Return);
    // SelectedIndexChanged is missing because the index was -1 before and stays -1; the value does
    // change, from "zzz" to an empty string.
    EXPECT_EQ(events, (QStringList { "DropDownClosed", "ValueChanged", "DropDownSelected" }));
    EXPECT_EQ(box->Value(), "");
    EXPECT_EQ(box->SelectedIndex(), -1);
}

TEST_F(DropDownValueBoxTest, EmptyBoxOpensAnEmptyList)
{
    box->Items().Clear();
    events.clear();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RowCount(), 0);
    // With no rows the height is the two borders alone.
    EXPECT_EQ(form->height(), 2 * Platform::SystemInformation::BorderSize().height());
    QTest::keyClick(form->List(), Qt::Key_Return);
    // Enter still counts as a choice and raises DropDownSelected, but value and index were already
    // empty and -1, so neither change signal appears.
    EXPECT_EQ(events, (QStringList { "DropDownClosed", "DropDownSelected" }));
}

TEST_F(DropDownValueBoxTest, ListWidthComesFromTheMeasuredItems)
{
    const QString wide = QString(40, QLatin1Char('M'));
    box->Items().Add(wide);
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    // The widest item sets the width: its text plus 4 pixels, then both side borders. A text of
    // 400 pixels with a one-pixel border gives 400 + 4 + 2 = 406.
    const int itemWidth = Forms::ControlPaint::MeasureTextItem(wide, box->font()).width() + 2 * 2;
    EXPECT_EQ(form->width(), itemWidth + 2 * Platform::SystemInformation::BorderSize().width());
    form->close();

    // DropDownWidth replaces the measure; a list narrower than the box is as
    // wide as the box.
    box->SetDropDownWidth(30);
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), box->BoxBounds().width());
}

namespace {
// A picker that draws an icon before each item's text.
class IconValueBox : public ValueBox {
public:
    using ValueBox::ValueBox;

protected:
    // The base runs first so that the 30 pixels are added to the width it leaves in the arguments.
    void OnMeasureItem(MeasureItemEventArgs& e) override
    {
        ValueBox::OnMeasureItem(e);
        e.SetItemWidth(e.ItemWidth() + 30);
    }
};
} // namespace

TEST_F(DropDownValueBoxTest, ListWidthFromHandlersAndSubclasses)
{
    const int frame = 2 * Platform::SystemInformation::BorderSize().width();
    // Owner-drawn items: the MeasureItem handler's widths alone.
    box->SetOwnerDrawItem(true);
    // The five rows report 200 to 204, so the expected 204 is the largest over the rows and not
    // the first one's width. The item texts play no part in it.
    QObject::connect(box, &ValueBox::MeasureItem, [](MeasureItemEventArgs& e) { e.SetItemWidth(200 + e.Index()); });
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), 204 + 2 * 2 + frame);
    form->close();

    // A subclass widening the measured text: its width counts (the text part
    // of it may be read up to a pixel wide while the rows are measured together).
    auto* icons = new IconValueBox(window.get());
    // Just 60 pixels wide, so that the measured rows decide the form's width and not the lower
    // limit set by the box.
    icons->setGeometry(10, 40, 60, 22);
    icons->SetStyle(ValueBoxStyle::ListComboBox);
    const QString longest = QStringLiteral("Supply air duct");
    icons->Items().AddRange(QStringList { "a", longest, "bb" });
    icons->show();
    ProcessEvents();
    form = Open(icons);
    ASSERT_NE(form, nullptr);
    const int text = Forms::ControlPaint::MeasureTextItem(longest, icons->font()).width();
    // With a text of 90 pixels and a one-pixel border the accepted widths are 90 + 30 + 4 + 2 =
    // 126 and 127.
    EXPECT_GE(form->width(), text + 30 + 2 * 2 + frame);
    EXPECT_LE(form->width(), text + 31 + 2 * 2 + frame);
}

TEST_F(DropDownValueBoxTest, ListOpensAboveABoxNearTheBottom)
{
    SampleHost::SetWorkingArea(QRect(0, 0, 800, 600));
    // The box's top comes to screen y 520 + 10 = 530 and its lower edge to about 552. A list of
    // about 82 pixels would end near 634, past the working area's end at 600.
    window->setGeometry(100, 520, 300, 60);
    ProcessEvents();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    const QRect frame(box->mapToGlobal(box->BoxBounds().topLeft()), box->BoxBounds().size());
    // Checks the premise first: if the list did fit below, the position tested next would say
    // nothing about opening upwards.
    ASSERT_GT(frame.y() + frame.height() + form->height(), 600); // it would not fit below
    // The form's lower edge touches the box's top edge: with a form 82 pixels high and the box at
    // 530, the form starts at 448.
    EXPECT_EQ(form->geometry().y() + form->height(), frame.y());
}

TEST_F(DropDownValueBoxTest, CategoryItemsOpenTheCategoryForm)
{
    box->Items().Clear();
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "x", "vx")));
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "y", "vy")));
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("B", "z", "vz")));
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "w", "vw")));
    box->SetSelectedIndex(3);
    events.clear();
    auto* form = Open<DropDownFormListBoxWithCategory>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(box->findChild<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_TRUE(box->DroppedDown());
    // Groups follow runs of neighbouring items, so the last "A" is a group of its own and is not
    // merged with the first. Item 3 therefore belongs to group 2, as the next check expects.
    EXPECT_EQ(form->Categories(), (QStringList { "A", "B", "A" }));
    EXPECT_EQ(form->CategoryBox()->SelectedIndex(), 2);
    EXPECT_EQ(form->SelectedIndex(), 3);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));

    // Another category, then its row by the pointer.
    form->CategoryBox()->SetSelectedIndex(1);
    Click(form->List()->viewport(), RowCenter(form->List(), 0));
    EXPECT_EQ(events, kChoiceOrder);
    // Row 0 of "B" maps back to the box's item 2, because the first group holds items 0 and 1. The
    // value is the item's third argument, not its shown text "z".
    EXPECT_EQ(box->SelectedIndex(), 2);
    EXPECT_EQ(box->Value(), "vz");
    EXPECT_FALSE(box->DroppedDown());
}

TEST_F(DropDownValueBoxTest, MixedItemsInACategoryListKeepTheirIndexes)
{
    box->Items().Clear();
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "x", "vx")));
    box->Items().Add(QString("plain"));
    box->Items().Add(QVariant());
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("B", "z", "vz")));
    box->SetSelectedIndex(0);
    auto* form = Open<DropDownFormListBoxWithCategory>();
    ASSERT_NE(form, nullptr);
    // Items without a category join the group before them, and a null item shows as an empty text.
    // Each still takes up a row, so "z" remains item 3 of the box.
    EXPECT_EQ(form->ItemsList(), (QList<QStringList> { { "x", "plain", "" }, { "z" } }));
    // The index counts over the whole box and not within the group: 3 selects the first row of the
    // second group.
    form->SetSelectedIndex(3);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(box->SelectedIndex(), 3);
    EXPECT_EQ(box->Value(), "vz");
}

TEST_F(DropDownValueBoxTest, OwnerDestroyedWhileTheListIsOpen)
{
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    QPointer<DropDownFormListBox> alive(form);
    // Kept as a bare address for the lookup in the manager after the form is gone; it must not be
    // dereferenced after the delete.
    const QWidget* raw = form;
    // The form is a direct child of the box, so Qt destroys it here while it is still open. Its
    // entry in the manager has to go with it.
    delete box;
    box = nullptr;
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(Application::FormManager::IsRegistered(raw));
    // The manager has nothing left to dismiss.
    SendMouse(other, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    ProcessEvents();
}

TEST_F(DropDownValueBoxTest, DropDownClosedHandlerThatDestroysTheBox)
{
    // Enter on the plain list, a click on the plain list, Enter on the category list.
    for (int variant = 0; variant < 3; ++variant) {
        // Each variant needs a box of its own because its handler deletes it.
        auto* b = new ValueBox(window.get());
        b->setGeometry(10, 40, 120, 22);
        b->SetStyle(ValueBoxStyle::ListComboBox);
        if (variant == 2) {
            b->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "x", "vx")));
            b->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("A", "y", "vy")));
        } else {
            for (const char* item : { "a", "b", "c" })
                b->Items().Add(QString::fromLatin1(item));
        }
        b->SetSelectedIndex(0);
        b->show();
        ProcessEvents();
        QPointer<ValueBox> alive(b);
        bool selected = false;
        // Deletes the sender while its own signal is being emitted. Whatever code in the box or
        // the form runs after that signal must first find out that the box is gone.
        QObject::connect(b, &ValueBox::DropDownClosed, [b] { delete b; });
        QObject::connect(b, &ValueBox::DropDownSelected, [&] { selected = true; });
        Click(b, b->BoxBounds().center());
        ProcessEvents();
        // Searching for the base type finds the plain form and the category form alike, so the
        // three variants can share the rest of the loop.
        DropDownForm* form = b->findChild<DropDownForm*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(form, nullptr) << variant;
        const QWidget* raw = form;
        ListBox* list = form->findChild<ListBox*>();
        if (variant == 1)
            Click(list->viewport(), RowCenter(list, 1));
        else
            QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(alive.isNull()) << variant;
        // DropDownSelected comes after DropDownClosed in a normal choice, so it must not be raised
        // once the closing handler has destroyed the box.
        EXPECT_FALSE(selected) << variant;
        EXPECT_FALSE(Application::FormManager::IsRegistered(raw)) << variant;
    }
}

TEST_F(DropDownValueBoxTest, DropDownClosedHandlerThatClosesTheBoxWindowStillStoresTheChoice)
{
    box->SetSelectedIndex(0);
    // close() hides this window but does not delete it, since Qt deletes on close just for widgets
    // with WA_DeleteOnClose set. The box is still alive and must receive the choice.
    QObject::connect(box, &ValueBox::DropDownClosed, [this] { window->close(); });
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(box->Value(), "b");
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
}

// --- The opener's button and the keyboard after closing ---

namespace {
// Counts the presses that reach a widget past the application's filters.
struct PressCounter : QObject {
    int count = 0;
    // Returning false lets the box handle the event as usual. Qt runs filters on the application
    // object before those on a widget, so a press swallowed there does not reach this count.
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};
} // namespace

TEST_F(DropDownValueBoxTest, ClickOnTheOpenersButtonClosesTheListAndDoesNotReopenIt)
{
    struct Case {
        const char* name;
        ValueBoxStyle style;
        bool onButtonPart; // false: the text part of an editable box
        bool pressGoesOn; // the box itself sees the press
    };
    const Case cases[] = {
        { "list combo box, anywhere on the box", ValueBoxStyle::ListComboBox, false, false },
        { "combo box, its button", ValueBoxStyle::ComboBox, true, false },
        // Outside the button the press is the box's own: the list closes and
        // the press goes on to the box.
        { "combo box, its text", ValueBoxStyle::ComboBox, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetStyle(c.style);
        const QRect button = Forms::ControlPaint::GetComboBoxButtonBounds(box->BoxBounds());
        // The second point lies 8 pixels from the left edge. In a list combo box that is still
        // button, in an editable one it is the text, so the same point gives different results in
        // the first and third case.
        const QPoint at = c.onButtonPart ? button.center() : QPoint(box->BoxBounds().x() + 8, button.center().y());
        Click(box, button.center());
        ProcessEvents();
        ASSERT_TRUE(box->DroppedDown());
        events.clear();
        int opened = 0;
        // Connected after the first opening, so any count above zero means that the closing click
        // opened the list again.
        auto c1 = QObject::connect(box, &ValueBox::DropDown, [&] { ++opened; });
        PressCounter presses;
        box->installEventFilter(&presses);
        // Through the window, as a user's click comes (it gives the focus).
        QTest::mouseMove(box, at);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
        ProcessEvents();
        // The handler holds a reference to a variable local to this pass, so it must be
        // disconnected before the pass ends, and before the wanted opening below.
        QObject::disconnect(c1);
        box->removeEventFilter(&presses);
        EXPECT_EQ(events, QStringList { "DropDownClosed" });
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(box->DroppedDown());
        // Both kinds of click close the list; this count tells a press swallowed on the button
        // from one passed on to the text part.
        EXPECT_EQ(presses.count, c.pressGoesOn ? 1 : 0);
        // The next click opens it again.
        Click(box, button.center());
        ProcessEvents();
        EXPECT_TRUE(box->DroppedDown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ProcessEvents();
        // Takes the focus off the box so that the next style does not start with the focus left
        // over from this one.
        other->setFocus();
    }
}

TEST_F(DropDownValueBoxTest, ClosingGivesTheKeyboardBackToTheOpenersWindow)
{
    // The window must be active before the list opens, or there would be no activation to hand
    // back.
    window->activateWindow();
    ProcessEvents();
    // A choice by Enter, a choice by a click, Escape: each returns the keys.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        DropDownFormListBox* form = Open();
        ASSERT_NE(form, nullptr);
        // The open form is a top-level window and holds the activation itself, so the return
        // checked below is a real change and not the state left from the start.
        ASSERT_EQ(QApplication::activeWindow(), form);
        if (way == 0)
            QTest::keyClick(form->List(), Qt::Key_Return);
        else if (way == 1)
            Click(form->List()->viewport(), RowCenter(form->List(), 1));
        else
            QTest::keyClick(form->List(), Qt::Key_Escape);
        ProcessEvents();
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    // In an editable box whose editor went away while the list was open,
    // the box itself takes the keys and edits again.
    box->SetStyle(ValueBoxStyle::ComboBox);
    Click(box, Forms::ControlPaint::GetComboBoxButtonBounds(box->BoxBounds()).center());
    ProcessEvents();
    auto* form = box->findChild<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(form, nullptr);
    // Confirms the premise that the editor is gone while the list is open; otherwise the later
    // check on editing would prove nothing.
    ASSERT_FALSE(box->IsEditing());
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_TRUE(box->IsEditing());
    // The focus belongs to the inner editor and not to the box, unlike the list combo style
    // checked in the loop above.
    EXPECT_EQ(QApplication::focusWidget(), qobject_cast<QWidget*>(box->Editor()));
}

TEST_F(DropDownValueBoxTest, DismissalTowardAnotherWindowDoesNotTakeTheActivationBack)
{
    QWidget second;
    second.setGeometry(600, 100, 200, 100);
    second.show();
    window->activateWindow();
    ProcessEvents();
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    // The user presses in another window (the window system activates it
    // on its own): the box's window must not take the activation back.
    SendMouse(&second, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_NE(QApplication::activeWindow(), window.get());
}

// --- Rows at every scale ---

TEST_F(DropDownValueBoxTest, RowsFitTheListFontAtEveryScale)
{
    const QString longest = QStringLiteral("Supply air duct, insulated");
    for (double scale : { 1.0, 1.5, 2.0 }) {
        SCOPED_TRACE(scale);
        // Set before the box is made, so that both the box and its form are built at this scale.
        SampleHost::SetScale(scale);
        auto* b = new ValueBox(window.get());
        b->setGeometry(10, 40, 120, 22);
        b->SetStyle(ValueBoxStyle::ListComboBox);
        b->Items().AddRange(QStringList { "a", longest, "bb" });
        b->show();
        ProcessEvents();
        auto* plain = Open(b);
        ASSERT_NE(plain, nullptr);
        const QFont font = plain->ListFont();
        const int line = QFontMetrics(font).height();
        const int rowHeight = plain->List()->ItemHeight();
        EXPECT_GE(rowHeight, line);
        if (scale == 1.0) {
            EXPECT_EQ(rowHeight, 16); // the design height where the font allows it
        }
        // The rows are as wide as the longest text in the font they are drawn in.
        const int text = Forms::ControlPaint::MeasureTextItem(longest, font).width();
        // The viewport is the area inside the borders, so this makes sure that the longest row is
        // not cut off, whatever the border's size.
        EXPECT_GE(plain->List()->viewport()->width(), text);
        plain->close();

        // Built without a box to show that the category form fits its rows to the font by itself.
        DropDownFormListBoxWithCategory categories;
        categories.AddItem("A", "x");
        EXPECT_GE(categories.List()->ItemHeight(), QFontMetrics(categories.List()->font()).height());
        // A host font change keeps the rows fitting.
        QFont large = font;
        large.setPointSizeF(font.pointSizeF() * 2);
        categories.List()->setFont(large);
        EXPECT_GE(categories.List()->ItemHeight(), QFontMetrics(large).height());
        // Removes this scale's box together with its closed form, so the next one can take the
        // same place in the window.
        delete b;
    }
}

TEST_F(DropDownValueBoxTest, OwnerMeasuredWidthsFollowTheListFont)
{
    // A MeasureItem handler measures in the box's font; at scale 2 the list
    // draws in a font twice as large.
    SampleHost::SetScale(2.0);
    const QString text = QStringLiteral("Return air grille");
    box->SetOwnerDrawItem(true);
    QObject::connect(box, &ValueBox::MeasureItem, [this, text](MeasureItemEventArgs& e) {
        // The width is right for the box's font but too small for the list's: a text of 100 pixels
        // in the box needs about 200 in the list at this scale. The form has to scale up what the
        // handler reports.
        e.SetItemWidth(Forms::ControlPaint::MeasureTextItem(text, box->font()).width());
    });
    DropDownFormListBox* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_GE(form->List()->viewport()->width(), Forms::ControlPaint::MeasureTextItem(text, form->ListFont()).width());
}

namespace {
// Counts the measuring of its rows and leaves the widths as they are, or
// widens them.
class CountingValueBox : public ValueBox {
public:
    using ValueBox::ValueBox;
    int measured = 0;
    // At 0 the width stays as the base class left it and may be reused at the next opening; any
    // other value makes it the subclass's own.
    int widen = 0;

protected:
    void OnMeasureItem(MeasureItemEventArgs& e) override
    {
        ++measured;
        ValueBox::OnMeasureItem(e);
        e.SetItemWidth(e.ItemWidth() + widen);
    }
};
} // namespace

TEST_F(DropDownValueBoxTest, RowsAreMeasuredOncePerChange)
{
    auto* b = new CountingValueBox(window.get());
    b->setGeometry(10, 40, 60, 22);
    b->SetStyle(ValueBoxStyle::ListComboBox);
    b->Items().AddRange(QStringList { "a", "Exhaust fan", "bb" });
    b->show();
    ProcessEvents();
    // Opens and closes the list once and returns the form's width, or -1 if no form came. The
    // counter is reset first, so measured afterwards tells how many rows this one opening
    // measured.
    auto openWidth = [&] {
        b->measured = 0;
        DropDownFormListBox* form = Open(b);
        const int width = form ? form->width() : -1;
        if (form)
            form->close();
        ProcessEvents();
        return width;
    };
    const int first = openWidth();
    EXPECT_EQ(b->measured, 3);
    EXPECT_EQ(openWidth(), first);
    EXPECT_EQ(b->measured, 0); // unchanged: the width is kept

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on each other. The first adds a fourth item, which is why the suffix and
    // display lists have four entries, with the long text in the last to alter the widest row.
    const Change changes[] = {
        { "an item added", [&] { b->Items().Add(QStringLiteral("Supply air handling unit")); } },
        { "a format", [&] { b->SetFormatString(QStringLiteral("{0} mm")); } },
        { "suffix texts",
            [&] {
                b->SetSuffixTexts(QStringList { "", "", "", " (spare)" });
            } },
        { "display texts",
            [&] {
                b->SetDispleyTexts(QStringList { "a", "b", "c", "A much longer display text" });
            } },
        { "the scale", [&] { SampleHost::SetScale(1.5); } },
    };
    int previous = first;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        const int width = openWidth();
        EXPECT_EQ(b->measured, b->Items().Count());
        // Compared with the step before and not with the first opening, since each change must
        // alter the width by itself. A stale width would come out equal here.
        EXPECT_NE(width, previous);
        previous = width;
        // A second opening without a change must measure nothing, so each change causes one new
        // measuring and not one at every opening.
        openWidth();
        EXPECT_EQ(b->measured, 0);
    }

    // Rows that a subclass widens are its own: measured on every opening.
    b->hide();
    auto* wide = new CountingValueBox(window.get());
    wide->setGeometry(10, 40, 60, 22);
    wide->SetStyle(ValueBoxStyle::ListComboBox);
    wide->Items().AddRange(QStringList { "a", "Exhaust fan", "bb" });
    wide->widen = 30;
    wide->show();
    ProcessEvents();
    for (int opening = 0; opening < 2; ++opening) {
        wide->measured = 0;
        DropDownFormListBox* form = Open(wide);
        ASSERT_NE(form, nullptr);
        // Three rows on both openings, whereas the unwidened box above measured none on its
        // second.
        EXPECT_EQ(wide->measured, 3);
        form->close();
        ProcessEvents();
    }
}

TEST_F(DropDownValueBoxTest, MeasureItemHandlerThatDeletesTheBox)
{
    // The opening stops at once: no form, nothing of the box touched.
    box->SetOwnerDrawItem(true);
    QPointer<ValueBox> alive(box);
    // Runs for the first measured row and destroys the box while the opening is still working on
    // it, so the loop over the remaining rows must end there.
    QObject::connect(box, &ValueBox::MeasureItem, [this](MeasureItemEventArgs&) {
        delete box;
        box = nullptr;
    });
    // Called directly and not through a click, so that the result can be checked. The reference is
    // valid on entry but dangles by the time the call returns.
    EXPECT_EQ(ValueBoxListDropDown::Open(*alive), nullptr);
    EXPECT_TRUE(alive.isNull());
}
