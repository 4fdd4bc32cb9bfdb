/*
 * Pins down how Enter moves the focus between input boxes, what an editor does when it overrides
 * almost nothing, and the exact wording of some user-visible texts. The focus tests build a shown
 * form, add its boxes to a list under group IDs and then ask for the box after a given one. Each
 * answer has two parts, the returned widget and the group ID written through the second argument,
 * so the tests preset that ID to see whether it was written. The form has to outlive the queries,
 * because it owns the boxes.
 */
#include "support/OrvaneTest.h"

#include "Forms/LanguageText.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "Forms/ValueEditor.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

using namespace Orvane::Forms;
using Orvane::Forms::Controls::LanguageText;
using Orvane::Test::OrvaneTest;

namespace {

// A shown form with named input boxes, so that Enabled and Visible mean what
// they mean on screen.
class FocusForm {
public:
    explicit FocusForm(int count)
    {
        for (int i = 0; i < count; ++i)
            boxes.push_back(new QLineEdit(&form));
        // Shown after the boxes are created: children present at that moment become visible with
        // the form, while ones added later would stay hidden and be skipped by the focus chain.
        form.show();
    }
    QWidget* operator[](int i) const { return boxes.at(i); }

    QWidget form;
    // Plain pointers to children of the form, which deletes them; a box deleted earlier by a test
    // detaches itself from the form first, so it is not deleted twice.
    std::vector<QLineEdit*> boxes;
};

// Unwraps the group's entries into plain pointers, keeping order and repeats, so that one
// comparison checks both membership and sequence.
QList<QWidget*> MembersOf(const MoveFocusByEnterKeyGroupList::FocusGroup& group)
{
    QList<QWidget*> out;
    for (const auto& c : group.ControlList)
        out.append(c.data());
    return out;
}

} // namespace

TEST_F(OrvaneTest, FocusGroupsKeepCreationOrderAndNeverChain)
{
    FocusForm f(4);
    QWidget *a = f[0], *b = f[1], *c = f[2], *d = f[3];
    MoveFocusByEnterKeyGroupList list;
    list.Add(a, 0);
    list.Add(b, 0);
    list.Add(c, 1);
    list.Add(d, 0);

    ASSERT_EQ(list.Groups().size(), 2);
    EXPECT_EQ(list.Groups()[0].ID, 0);
    EXPECT_EQ(MembersOf(list.Groups()[0]), (QList<QWidget*> { a, b, d }));
    EXPECT_EQ(list.Groups()[1].ID, 1);
    EXPECT_EQ(MembersOf(list.Groups()[1]), (QList<QWidget*> { c }));

    // No group here has ID 42, so reading 0 afterwards proves that GetNext wrote it. From b the
    // answer is d, since c, though added in between, belongs to group 1.
    int id = 42;
    EXPECT_EQ(list.GetNext(b, id), d);
    EXPECT_EQ(id, 0);
    id = 42;
    EXPECT_EQ(list.GetNext(c, id), nullptr);
    EXPECT_EQ(id, 1);
    // The end of group 0 does not run on into group 1.
    id = 42;
    EXPECT_EQ(list.GetNext(d, id), nullptr);
    EXPECT_EQ(id, 0);
}

TEST_F(OrvaneTest, FocusChainSkipsDisabledHiddenAndDeletedControls)
{
    const struct {
        const char* name;
        // Takes the pointer by reference so that the deleting case can also clear the entry in
        // boxes, leaving no dangling pointer behind.
        void (*spoil)(QLineEdit*&);
    } cases[] = {
        { "disabled", [](QLineEdit*& w) { w->setEnabled(false); } },
        { "hidden", [](QLineEdit*& w) { w->hide(); } },
        { "deleted",
            [](QLineEdit*& w) {
                delete w;
                w = nullptr;
            } },
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        FocusForm f(3);
        MoveFocusByEnterKeyGroupList list;
        for (QWidget* w : { f[0], f[1], f[2] })
            list.Add(w, 5);
        tc.spoil(f.boxes[1]);
        int id = 0;
        EXPECT_EQ(list.GetNext(f[0], id), f[2]);
        EXPECT_EQ(id, 5);
        // With the last one spoiled too, the chain ends.
        f.boxes[2]->setEnabled(false);
        EXPECT_EQ(list.GetNext(f[0], id), nullptr);
    }
}

TEST_F(OrvaneTest, FocusChainStopsInGroupMinusOneAndForUnknownControls)
{
    FocusForm f(3);
    MoveFocusByEnterKeyGroupList list;
    list.Add(f[0], -1);
    list.Add(f[1], -1);

    // The ID changes from 7 to -1 even though no control is returned; f[1] is visible and enabled,
    // so it is the group number that stops the chain.
    int id = 7;
    EXPECT_EQ(list.GetNext(f[0], id), nullptr);
    EXPECT_EQ(id, -1);

    // Never added, or no control at all: null and the group ID untouched.
    id = 7;
    EXPECT_EQ(list.GetNext(f[2], id), nullptr);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(list.GetNext(nullptr, id), nullptr);
    EXPECT_EQ(id, 7);
}

TEST_F(OrvaneTest, FocusChainCountsAControlsFirstOccurrence)
{
    FocusForm f(3);
    MoveFocusByEnterKeyGroupList list;
    list.Add(f[0], 0);
    list.Add(f[1], 0);
    list.Add(f[0], 0);
    list.Add(f[2], 0);
    int id = 0;
    // f[0] stands at positions 0 and 2. Counting from the first gives f[1]; counting from the
    // second would give f[2].
    EXPECT_EQ(list.GetNext(f[0], id), f[1]);

    EXPECT_EQ(list.GetEndFocusControl(), nullptr);
    list.SetEndFocusControl(f[2]);
    EXPECT_EQ(list.GetEndFocusControl(), f[2]);
}

TEST_F(OrvaneTest, ValueEditorBaseKeepsTheValueAndNeverReports)
{
    // Overrides just IsDialog, so the calls below reach the base class versions.
    class DropDownEditor : public ValueEditor {
    public:
        bool IsDialog() const override { return false; }
    } editor;
    QWidget owner;
    const QRect cell(10, 20, 100, 18);
    EXPECT_EQ(editor.ValueToDisplayText(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(editor.ShowDialog(&owner, cell, QStringLiteral("x")), QStringLiteral("x"));
    int calls = 0;
    editor.ShowDropDown(&owner, cell, QStringLiteral("x"), [&](const QString&) { ++calls; });
    // Lets queued events run before the count is checked, so a callback posted for later would be
    // caught too.
    Orvane::Test::ProcessEvents();
    EXPECT_EQ(calls, 0);
}

TEST(LanguageTextTest, TextsWhereASlipWouldShow)
{
    using Report = LanguageText::ExcelReportCtrl;
    // The first two report errors end with the full stop alone, all later ones
    // with the full stop and two spaces.
    EXPECT_EQ(Report::Error01, QStringLiteral("There is no error."));
    EXPECT_EQ(Report::Error02, QStringLiteral("A file cannot open."));
    EXPECT_EQ(Report::Error03, QStringLiteral("Be invalid file handles.  "));
    EXPECT_EQ(Report::Error22, QStringLiteral("Variable that I specified does not exist.  "));
    EXPECT_EQ(Report::Error43, QStringLiteral("Cannot use this property, method during Repeat,Next.  "));
    EXPECT_EQ(Report::Error60, QStringLiteral("Be unknown errors.  "));
    // The space after the bracket is part of the expected text, so trimming it would fail here.
    EXPECT_EQ(LanguageText::DropDownFormIfcEntityClass::Text01, QStringLiteral("Automatically ( "));
    EXPECT_EQ(LanguageText::DropDownFormListBox::Text01, QStringLiteral("Color selection..."));
    EXPECT_EQ(LanguageText::ControlPaint::Text01, QStringLiteral("Nothing"));
    EXPECT_EQ(LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text10,
        QStringLiteral("Lower right"));
    EXPECT_EQ(LanguageText::SelectPropertyButton::TextParentBoardManagementSecondaryTable,
        QStringLiteral("Parent board information (secondary side)"));
}
