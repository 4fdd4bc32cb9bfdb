#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "host/Services.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Orvane::Forms::Controls;
using Orvane::Application::ModifierKeys;
using Orvane::Test::OrvaneTest;
using Orvane::Test::SendMouse;

namespace {

class CheckedListBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        list = std::make_unique<CheckedListBox>();
        list->resize(200, 120);
        for (const char* t : { "a", "", "b", "c", "d" })
            list->Add(QString::fromLatin1(t));
        list->show();
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        list.reset();
        OrvaneTest::TearDown();
    }
    QPoint CheckPoint(int row) const { return list->CheckBounds(row).center(); }
    QPoint TextPoint(int row) const { return list->GetItemRectangle(row).center() + QPoint(30, 0); }
    // The pointer arrives, presses and releases, as a user's click does.
    void Click(const QPoint& p) { Orvane::Test::Click(list->viewport(), p); }
    QList<bool> Checks() const
    {
        QList<bool> v;
        for (int i = 0; i < list->Items().Count(); ++i)
            v << list->ItemChecked(i);
        return v;
    }

    std::unique_ptr<CheckedListBox> list;
};

TEST_F(CheckedListBoxTest, AccessorsOutOfRangeReadAsNothing)
{
    list->Items().Add(QStringLiteral("not a record"));
    EXPECT_FALSE(list->Item(5).has_value());
    EXPECT_FALSE(list->Item(99).has_value());
    EXPECT_FALSE(list->ItemValue(-1).isValid());
    EXPECT_EQ(list->ItemCheckState(99), Qt::Unchecked);
    EXPECT_EQ(list->ItemText(99), "");
    EXPECT_FALSE(list->ItemDisabled(99));
    list->SetItemChecked(99, true);
    list->SetItemTag(-3, 1);
    list->SetItem(42, CheckedListBoxItem("x"));
    EXPECT_EQ(list->Items().Count(), 6);
    EXPECT_EQ(list->GetItemText(0), "a"); // the record's text form is its value's
}

TEST_F(CheckedListBoxTest, CheckedTextsAndSeparators)
{
    list->SetItemCheckState(3, Qt::PartiallyChecked); // counts as checked
    list->SetItemChecked(0, true);
    EXPECT_EQ(list->GetCheckedItemsText(", "), "a, c");
    EXPECT_EQ(list->GetCheckedItemList(), QStringList({ "a", "c" }));

    // Each separator character splits on its own, so "a, b" also names the
    // empty text between the comma and the blank.
    list->SetAllChecked(false);
    EXPECT_EQ(list->GetCheckedItemsText(", "), "");
    list->SetChecked("a, b", ", ", true);
    EXPECT_EQ(Checks(), QList<bool>({ true, true, true, false, false }));
    list->SetChecked(QStringList { "b", "zzz" }, false);
    EXPECT_EQ(Checks(), QList<bool>({ true, true, false, false, false }));
}

TEST_F(CheckedListBoxTest, ClickOnARowFlipsItsCheck)
{
    int clicks = 0;
    QObject::connect(list.get(), &CheckedListBox::CheckBoxClick, [&] { ++clicks; });
    Click(CheckPoint(2));
    EXPECT_TRUE(list->ItemChecked(2));
    Click(TextPoint(2)); // the whole row outside multi-select mode
    EXPECT_FALSE(list->ItemChecked(2));
    EXPECT_EQ(clicks, 2);

    // Disabled rows do not react.
    list->SetItemDisabled(3, true);
    Click(CheckPoint(3));
    EXPECT_FALSE(list->ItemChecked(3));
    EXPECT_EQ(clicks, 2);

    // Pressed on one row, released over another: nothing.
    QWidget* vp = list->viewport();
    SendMouse(vp, QEvent::MouseMove, CheckPoint(0), Qt::NoButton, Qt::NoButton);
    SendMouse(vp, QEvent::MouseButtonPress, CheckPoint(0), Qt::LeftButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseMove, CheckPoint(1), Qt::NoButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseButtonRelease, CheckPoint(1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Checks(), QList<bool>({ false, false, false, false, false }));
    EXPECT_EQ(clicks, 2);
}

TEST_F(CheckedListBoxTest, MultiSelectMarksRowsAndSetsThemTogether)
{
    list->SetMultiSelectMode(true);
    int clicks = 0;
    QObject::connect(list.get(), &CheckedListBox::CheckBoxClick, [&] { ++clicks; });

    Click(TextPoint(1)); // marks row 1 alone, row 1 is the anchor
    ModifierKeys::SetOverride(Qt::ShiftModifier);
    Click(TextPoint(3)); // range 1..3
    ModifierKeys::SetOverride(Qt::ControlModifier);
    Click(TextPoint(2)); // flips row 2 off
    ModifierKeys::ClearOverride();
    QList<bool> marks;
    for (int i = 0; i < 5; ++i)
        marks << list->ItemSelected(i);
    EXPECT_EQ(marks, QList<bool>({ false, true, false, true, false }));
    EXPECT_EQ(clicks, 0); // marking checks nothing

    // The check box of a marked row sets every marked row to its opposite.
    list->SetItemChecked(1, true);
    Click(CheckPoint(3));
    EXPECT_EQ(Checks(), QList<bool>({ false, true, false, true, false }));
    Click(CheckPoint(1));
    EXPECT_EQ(Checks(), QList<bool>({ false, false, false, false, false }));
    EXPECT_EQ(clicks, 2);

    // An unmarked row's check box changes that row alone.
    Click(CheckPoint(4));
    EXPECT_EQ(Checks(), QList<bool>({ false, false, false, false, true }));
}

TEST_F(CheckedListBoxTest, CheckAllButtonsRaiseNoCheckBoxClick)
{
    FlatButton all;
    FlatButton none;
    list->SetCheckAllButton(&all);
    list->SetUncheckAllButton(&none);
    int clicks = 0;
    QObject::connect(list.get(), &CheckedListBox::CheckBoxClick, [&] { ++clicks; });
    emit all.ButtonClick();
    EXPECT_EQ(Checks(), QList<bool>({ true, true, true, true, true }));
    emit none.ButtonClick();
    EXPECT_EQ(Checks(), QList<bool>({ false, false, false, false, false }));
    EXPECT_EQ(clicks, 0);
}

} // namespace
