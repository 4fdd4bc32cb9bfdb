/*
 * Checks the drop-down forms from sizing to destruction: how big they get and where they open, how
 * each fill mode numbers its rows, and what a choice or a dismissal reports. Most interactive
 * tests open a form through the fixture, which fills it, selects a row, computes its bounds,
 * attaches the shared recorder and shows it. They then send mouse or key events and compare the
 * recorded order. A choice raises Closed before Selected, while a dismissal raises Closed alone.
 * Forms belong to the fixture's owner widget or delete themselves after closing, so several tests
 * destroy the owner in the middle of a notification.
 */
#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::Hover;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::SendMouse;

namespace {

// The point is in the coordinates of the list's viewport, so mouse events using it must be sent to
// list->viewport() and not to the list or the form.
QPoint RowCenter(ListBox* list, int row)
{
    return list->GetItemRectangle(row).center();
}

// The events a form reports, in order: "Closed", "Selected:<index>".
struct Recorder {
    // Shared by every form a test opens. Tests that go through several rounds clear it first, or
    // the entries of the earlier round would still be there.
    QStringList events;
    // A template because the list forms are watched through their own Selected signal, while
    // Closed comes from the common base. The connections hold a bare this, so the recorder must
    // outlive the forms; as a fixture member it does, since TearDown destroys the owner and its
    // forms first.
    template <typename Form> void Watch(Form* form)
    {
        QObject::connect(form, &DropDownForm::Closed, [this] { events << QStringLiteral("Closed"); });
        QObject::connect(form, &Form::Selected,
            [this](const SelectedIndexEventArgs& e) { events << QStringLiteral("Selected:%1").arg(e.Index()); });
    }
};

class DropDownFormTest : public OrvaneTest {
protected:
    // The base set-up runs first, before any widget is made. The owner has a fixed place on
    // screen, which the outside press in a later test relies on.
    void SetUp() override
    {
        OrvaneTest::SetUp();
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 100, 300, 200);
        owner->show();
    }
    // Reverse order of SetUp: the owner goes first and takes any form still open with it, while
    // the base fixture is still in place.
    void TearDown() override
    {
        owner.reset();
        OrvaneTest::TearDown();
    }

    // An owner-drawn list form with `rows` rows of 16 pixels and content 100
    // pixels wide, shown under a 50 x 22 cell at (100, 100).
    DropDownFormListBox* OpenList(int rows, int selected = -1)
    {
        // The owner is the parent and a closed form deletes itself, so tests use the returned
        // pointer but never delete it.
        auto* form = new DropDownFormListBox(owner.get());
        // The order matters: the rows must exist before one can be selected, and the bounds are
        // computed from the rows. The recorder is attached before Show so that no event is missed.
        form->SetDropDownOwnerDrawItems(rows, 100, 16);
        form->SetSelectedIndex(selected);
        form->CalcBounds(QRect(100, 100, 50, 22));
        recorder.Watch(form);
        form->Show(owner.get());
        ProcessEvents();
        return form;
    }

    // A category form holding "category/item" entries, shown under a
    // 120 x 22 cell at (100, 100) and recorded.
    DropDownFormListBoxWithCategory* OpenCategories(const QStringList& entries, int selected)
    {
        auto* form = new DropDownFormListBoxWithCategory(owner.get());
        // Splits at the first slash: "A/x" becomes category "A" and item "x". Further slashes
        // would stay in the item.
        for (const QString& entry : entries)
            form->AddItem(entry.section(QLatin1Char('/'), 0, 0), entry.section(QLatin1Char('/'), 1));
        // The index is flat, counted through all categories in the order they were added, and not
        // a row of one category.
        form->SetSelectedIndex(selected);
        form->CalcBounds(QRect(100, 100, 120, 22));
        recorder.Watch(form);
        form->Show(owner.get());
        ProcessEvents();
        return form;
    }

    std::unique_ptr<QWidget> owner;
    Recorder recorder;
};

} // namespace

// --- Sizing and placement ---

TEST(DropDownFormSizing, CalcFormSizeKeepsTheHeightLimitsAndTheOpenerWidth)
{
    // Fixed frame lines and scroll bar width keep the expected sizes independent of the platform's
    // metrics.
    const QSize b(1, 1);
    const int sbw = 17;
    struct Case {
        const char* name;
        int contentWidth, rows, itemHeight, minimumHeight, maximumHeight, cellWidth;
        QSize expected;
    };
    // Five rows of 16 give 5 * 16 + 2 = 82 in height and 100 + 2 = 102 in width. The 150-pixel
    // opener beats 60 + 2 = 62, so it sets the width. Eighteen rows need 18 * 16 + 2 = 290,
    // exactly the maximum, so no scroll bar is added; forty need 642, so the height drops to whole
    // rows and the width grows by 17.
    const Case cases[] = {
        // 18 whole rows (288) fit under 300; the frame lines come on top.
        { "forty rows under a maximum of 300", 100, 40, 16, 0, 300, 50, QSize(2 + 100 + sbw, 18 * 16 + 2) },
        { "all rows fit", 100, 5, 16, 0, 300, 50, QSize(102, 82) },
        { "exactly at the maximum needs no scroll bar", 100, 18, 16, 0, 290, 0, QSize(102, 290) },
        { "narrower than the opener", 60, 5, 16, 0, 300, 150, QSize(150, 82) },
        { "raised to the minimum height", 100, 2, 16, 100, 300, 0, QSize(102, 100) },
        { "empty list", 100, 0, 16, 0, 300, 0, QSize(102, 2) },
        { "empty list with a minimum", 100, 0, 16, 40, 300, 0, QSize(102, 40) },
        { "a zero row height does not divide by zero", 100, 3, 0, 0, 2, 0, QSize(102 + sbw, 4) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropDownFormListBox::CalcFormSize(
                      c.contentWidth, c.rows, c.itemHeight, c.minimumHeight, c.maximumHeight, c.cellWidth, b, sbw),
            c.expected)
            << c.name;
}

// The forty-row case again, this time on a real form with the platform's own metrics. The viewport
// must keep the full 100 pixels beside the scroll bar; if the bar were not added to the form's
// width, it would cover content and call for a horizontal one.
TEST_F(DropDownFormTest, FortyRowsShowEighteenWithTheFrameAndAScrollBar)
{
    DropDownFormListBox* form = OpenList(40);
    const QSize b = Platform::SystemInformation::BorderSize();
    const int sbw = Platform::SystemInformation::VerticalScrollBarWidth();
    EXPECT_EQ(form->size(), QSize(2 * b.width() + 100 + sbw, 18 * 16 + 2 * b.height()));
    ListBox* list = form->List();
    EXPECT_EQ(list->viewport()->height(), 18 * 16);
    EXPECT_EQ(list->viewport()->width(), 100);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(DropDownFormTest, PlacedUnderTheCellOrAboveItNearTheBottom)
{
    // A fixed working area makes the choice between below and above independent of the machine's
    // screen.
    SampleHost::SetWorkingArea(QRect(0, 0, 800, 600));
    auto place = [this](const QRect& cell) {
        auto* form = new DropDownFormListBox(owner.get());
        form->SetDropDownOwnerDrawItems(5, 200, 16);
        form->CalcBounds(cell);
        const QRect g = form->geometry();
        // The form was never shown, so it does not go away by closing and is deleted here.
        delete form;
        return g;
    };
    // Content of 200 by 5 * 16 plus two frame lines each way. Under the first cell it starts at
    // 100 + 22 = 122. Under the second it would end at 560 + 22 + 82 = 664, past the area's bottom
    // at 600, so it moves up to 478.
    const QSize size(202, 82);
    EXPECT_EQ(place(QRect(100, 100, 120, 22)), QRect(QPoint(100, 122), size));
    // Near the bottom of the working area the list opens above the cell.
    EXPECT_EQ(place(QRect(100, 560, 120, 22)), QRect(QPoint(100, 560 - 82), size));
    // A list narrower than the cell is exactly as wide as the cell.
    EXPECT_EQ(place(QRect(100, 100, 300, 22)).width(), 300);
}

// --- Rows and the mode's numbering ---

TEST_F(DropDownFormTest, RowsPerMode)
{
    const Tools::Colors& colors = SampleHost::Colors();
    const Tools::PatternsEx& patterns = SampleHost::Patterns();
    const Tools::HatchStyles& hatches = SampleHost::HatchStyles();
    // Disabled patterns get no row, so the expected count takes only the enabled numbers. The
    // custom patterns are added on top of these.
    int enabledPatterns = 0;
    for (std::int16_t n : patterns.Patterns().GetSortedNumbers())
        enabledPatterns += patterns.Patterns().IsEnableIndex(n) ? 1 : 0;
    const int customPatterns = static_cast<int>(patterns.CustomPatterns().Values().size());

    struct Case {
        const char* name;
        std::function<void(DropDownFormListBox&)> fill;
        int rows;
    };
    // Each mode is filled into a fresh form. Passing a number after the table adds one by-layer
    // row, whatever the number is in these cases; hatches have their extra first row without being
    // asked.
    const Case cases[] = {
        { "colours", [&](auto& f) { f.SetDropDownItems(colors); }, colors.Count() },
        { "colours with a by-layer row", [&](auto& f) { f.SetDropDownItems(colors, 3); }, colors.Count() + 1 },
        { "true colours with a by-layer row and the closing row",
            [](auto& f) {
                // Two colours, the by-layer row and the closing row make four. The next case turns
                // the first flag off and has one colour, so 1 + 1 = 2.
                f.SetDropDownItems(QList<std::uint32_t> { 0xffff0000u, 0xff00ff00u }, true, false, 0u);
            },
            4 },
        { "true colours without a by-layer row",
            [](auto& f) { f.SetDropDownItems(QList<std::uint32_t> { 0xffff0000u }, false, false, 0u); }, 2 },
        { "patterns", [&](auto& f) { f.SetDropDownItems(patterns); }, enabledPatterns + customPatterns },
        { "patterns with a by-layer row", [&](auto& f) { f.SetDropDownItems(patterns, 2); },
            enabledPatterns + customPatterns + 1 },
        { "hatches start with nothing", [&](auto& f) { f.SetDropDownItems(hatches); }, hatches.Count() + 1 },
        { "data source",
            [](auto& f) {
                f.SetDropDownItems(QVariantList { "a", "b", "c" });
            },
            3 },
        { "icons",
            [](auto& f) {
                f.SetDropDownItems(QStringList { "k1", "k2" }, QStringList { "one", "two" });
            },
            2 },
        { "owner draw", [](auto& f) { f.SetDropDownOwnerDrawItems(7, 30, 0); }, 7 },
        { "owner draw with a negative count", [](auto& f) { f.SetDropDownOwnerDrawItems(-3, 30, 0); }, 0 },
    };
    for (const Case& c : cases) {
        DropDownFormListBox form;
        c.fill(form);
        EXPECT_EQ(form.RowCount(), c.rows) << c.name;
        EXPECT_GT(form.ContentWidth(), 0) << c.name;
    }

    // A display member shows that member of each item, the text form otherwise.
    DropDownFormListBox form;
    // The longer text decides the content width, so an exact match shows that the map was measured
    // by its "Name" member. The plain string beside it has no such member and falls back to its
    // own text, which is shorter.
    const QString wide = QStringLiteral("Stainless steel pipe");
    form.SetDropDownItems(QVariantList { QVariantMap { { "Name", wide }, { "Code", "x" } }, QStringLiteral("ab") },
        QStringLiteral("Name"));
    EXPECT_EQ(form.ContentWidth(), Forms::ControlPaint::MeasureTextItem(wide, form.ListFont()).width());
}

TEST_F(DropDownFormTest, SelectedIndexFollowsTheModesNumbering)
{
    // What SetSelectedIndex takes and SelectedIndex returns depends on how the form was filled: a
    // table number for colours, widths, patterns and hatches, a plain row for owner-drawn lists.
    // The test checks the list's row and the number read back separately, since the two often
    // differ.
    const Tools::PatternsEx& patterns = SampleHost::Patterns();
    const QList<std::int16_t> sorted = patterns.Patterns().GetSortedNumbers();
    // Three patterns are needed for the third number below. It is expected in row 2, which also
    // needs the first three to be enabled, as disabled ones have no row.
    ASSERT_GE(sorted.size(), 3);
    const int firstPattern = sorted.at(0);
    const int thirdPattern = sorted.at(2);

    struct Case {
        const char* name;
        std::function<void(DropDownFormListBox&)> fill;
        int written;
        int expectedRow; // the list's row afterwards
        int expectedRead;
    };
    auto colors = [](auto& f) { f.SetDropDownItems(SampleHost::Colors()); };
    auto colorsByLayer = [](auto& f) { f.SetDropDownItems(SampleHost::Colors(), 3); };
    auto widths = [](auto& f) { f.SetDropDownItems(SampleHost::Widths()); };
    auto pattern = [&](auto& f) { f.SetDropDownItems(patterns); };
    auto patternByLayer = [&](auto& f) { f.SetDropDownItems(patterns, 1); };
    auto hatch = [](auto& f) { f.SetDropDownItems(SampleHost::HatchStyles()); };
    auto rows = [](auto& f) { f.SetDropDownOwnerDrawItems(5, 0, 0); };
    // Table numbers start at 1, so without a by-layer row colour 5 is in row 4. With one, every
    // colour moves down by one and 0 means the by-layer row itself. An unknown pattern or hatch
    // falls back to row 0, whereas an owner-drawn index past the end changes nothing.
    const Case cases[] = {
        { "colour 5 is the fifth row", colors, 5, 4, 5 },
        // Without a by-layer row nothing selected must not read as the
        // by-layer number 0, which the list never offered.
        { "no colour selected reads -1", colors, -1, -1, -1 },
        { "colour 0 has no row without a by-layer row", colors, 0, -1, -1 },
        { "by-layer colour row", colorsByLayer, 0, 0, 0 },
        { "colour 5 after the by-layer row", colorsByLayer, 5, 5, 5 },
        { "width 1 is the first row", widths, 1, 0, 1 },
        { "no width selected reads -1", widths, -1, -1, -1 },
        { "pattern number finds its row", pattern, thirdPattern, 2, thirdPattern },
        { "unknown pattern number selects row 0", pattern, 30000, 0, firstPattern },
        { "by-layer pattern row holds 0", patternByLayer, 0, 0, 0 },
        { "hatch 0 is nothing, row 0", hatch, 0, 0, 0 },
        { "unknown hatch selects row 0", hatch, 12345, 0, 0 },
        { "row index", rows, 3, 3, 3 },
        { "index past the rows keeps the selection", rows, 9, 1, 1 },
        { "-1 clears", rows, -1, -1, -1 },
        { "any negative index clears", rows, -7, -1, -1 },
    };
    for (const Case& c : cases) {
        DropDownFormListBox form;
        c.fill(form);
        // Starting from row 1 makes the outcomes distinct: a write that is ignored leaves 1, a
        // fallback gives 0 and clearing gives -1. From an empty selection, ignoring and clearing
        // would look the same.
        form.List()->SetSelectedIndex(1);
        form.SetSelectedIndex(c.written);
        EXPECT_EQ(form.List()->SelectedIndex(), c.expectedRow) << c.name;
        EXPECT_EQ(form.SelectedIndex(), c.expectedRead) << c.name;
    }
}

TEST_F(DropDownFormTest, RowsAreDrawnByTheModeAndOwnerDrawRaisesDrawItem)
{
    DropDownFormListBox* form = OpenList(3);
    QList<int> drawn;
    // Connected after the form was shown, so the rows noted here come from the rendering below. A
    // row may be painted more than once, which is why the test looks for indexes and not for an
    // exact list.
    QObject::connect(form, &DropDownFormListBox::DrawItem, [&](Platform::DrawItemEventArgs& e) { drawn << e.Index(); });
    Orvane::Test::RenderWidget(*form);
    EXPECT_TRUE(drawn.contains(0));
    EXPECT_TRUE(drawn.contains(2));

    // A colour row shows the table's colour as its swatch.
    auto* colors = new DropDownFormListBox(owner.get());
    colors->SetDropDownItems(SampleHost::Colors());
    colors->SetSelectedIndex(-1);
    colors->CalcBounds(QRect(100, 100, 120, 22));
    colors->Show(owner.get());
    const QImage image = Orvane::Test::RenderWidget(*colors);
    const QColor first = SampleHost::Colors().Item(1).Color;
    // Colour numbers start at 1, so Item(1) is the colour of the first row. Requiring more than 20
    // pixels asks for a filled area and not a few chance matches.
    EXPECT_GT(Orvane::Test::CountColor(image, first), 20);
    colors->close();
}

// --- Choosing ---

TEST_F(DropDownFormTest, ClickOnARowClosesThenReports)
{
    // The order is part of the contract: a handler of Selected runs when the form has already
    // closed.
    DropDownFormListBox* form = OpenList(5);
    Click(form->List()->viewport(), RowCenter(form->List(), 3));
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:3" }));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DropDownFormTest, HoverThenEnterReportsTheHoveredRow)
{
    // The form opens on row 0, so the 2 can only come from the pointer. Hovering moves the
    // selection silently; it is Enter that closes and reports it.
    DropDownFormListBox* form = OpenList(5, 0);
    Hover(form->List()->viewport(), RowCenter(form->List(), 2));
    EXPECT_EQ(form->SelectedIndex(), 2);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:2" }));
}

TEST_F(DropDownFormTest, ArrowKeysMoveTheSelection)
{
    // The selection goes 1, 2, 3 and back to 2. Moving it must not raise anything until a key
    // confirms it.
    DropDownFormListBox* form = OpenList(5, 1);
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Up);
    EXPECT_EQ(form->SelectedIndex(), 2);
    EXPECT_TRUE(recorder.events.isEmpty());
    // The keypad's Enter is a different key code from Return, which the other tests press, so both
    // need to be accepted.
    QTest::keyClick(form->List(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:2" }));
}

TEST_F(DropDownFormTest, EnterWithoutASelectionReportsMinusOne)
{
    // An empty list as well as a list with nothing selected.
    for (int rows : { 0, 4 }) {
        recorder.events.clear();
        DropDownFormListBox* form = OpenList(rows);
        if (rows == 0) {
            // With no rows, only the top and bottom frame lines are left.
            EXPECT_EQ(form->height(), 2 * Platform::SystemInformation::BorderSize().height());
        }
        // Enter counts as a choice even with nothing selected, so Selected follows with -1.
        // Escape, by contrast, raises Closed alone.
        QTest::keyClick(form->List(), Qt::Key_Return);
        EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:-1" })) << rows;
    }
}

TEST_F(DropDownFormTest, EscapeAndDismissalCloseWithoutAReport)
{
    DropDownFormListBox* form = OpenList(5, 2);
    QTest::keyClick(form->List(), Qt::Key_Escape);
    EXPECT_EQ(recorder.events, QStringList { "Closed" });

    recorder.events.clear();
    form = OpenList(5, 2);
    // A press anywhere outside the form: the host's manager closes it.
    SendMouse(owner.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(recorder.events, QStringList { "Closed" });
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DropDownFormTest, RegisteredWhileShownAndGoneAfterClosing)
{
    DropDownFormListBox* form = OpenList(5);
    // Becomes null when the form is destroyed, which lets the last check see the deletion without
    // touching the form.
    QPointer<DropDownFormListBox> alive(form);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    bool registeredWhenClosedWasRaised = false;
    // Slots run in the order they were connected, so this one follows the recorder's. It asks the
    // manager while Closed is still being raised.
    QObject::connect(form, &DropDownForm::Closed,
        [&] { registeredWhenClosedWasRaised = Application::FormManager::IsRegistered(form); });
    form->close();
    EXPECT_TRUE(registeredWhenClosedWasRaised); // the base raises Closed, then unregisters
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    // A second close reports nothing more.
    form->close();
    EXPECT_EQ(recorder.events, QStringList { "Closed" });
    ProcessEvents();
    // Qt's processEvents() does not deliver deferred deletions, so they are sent explicitly;
    // without this the form would still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()); // a closed form goes away by itself
}

TEST_F(DropDownFormTest, FormDestroyedWithItsOwnerLeavesNoRegistration)
{
    DropDownFormListBox* form = OpenList(5);
    // The QPointer will be null after the owner is gone, so the plain address is kept to ask the
    // manager about. The test must not dereference it from then on.
    const QWidget* raw = form;
    QPointer<DropDownFormListBox> alive(form);
    ASSERT_TRUE(Application::FormManager::IsRegistered(raw));
    // Deleting the owner deletes the form as its child. This path does not go through close(), so
    // the entry in the manager has to be removed by the destruction itself.
    owner.reset();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(Application::FormManager::IsRegistered(raw));
    EXPECT_TRUE(recorder.events.isEmpty()); // the opener is gone: nobody to tell
}

TEST_F(DropDownFormTest, ClosedHandlerThatDestroysTheOwner)
{
    // By Enter and by a click: the form goes with its owner inside Closed and
    // must neither report nor touch itself afterwards.
    for (bool byClick : { false, true }) {
        // The first round destroyed the owner, so the second needs a new one. Its place does not
        // matter, because OpenList positions the form by the cell.
        if (!owner) {
            owner = std::make_unique<QWidget>();
            owner->show();
        }
        recorder.events.clear();
        DropDownFormListBox* form = OpenList(5, 1);
        const QWidget* raw = form;
        // Fetched while the form is alive; after the key or click below, both pointers dangle.
        ListBox* list = form->List();
        // The recorder was connected earlier, so "Closed" is already noted when the owner goes. A
        // "Selected" entry after it would mean that the form went on reporting after its own
        // destruction.
        QObject::connect(form, &DropDownForm::Closed, [this] { owner.reset(); });
        if (byClick)
            Click(list->viewport(), RowCenter(list, 3));
        else
            QTest::keyClick(list, Qt::Key_Return);
        // Shows that the handler really ran, since otherwise the checks after it would prove
        // little.
        EXPECT_FALSE(owner);
        EXPECT_EQ(recorder.events, QStringList { "Closed" }) << byClick;
        EXPECT_FALSE(Application::FormManager::IsRegistered(raw));
    }
}

// --- Categories ---

TEST_F(DropDownFormTest, CategoriesFollowTheOrderItemsWereAdded)
{
    // An item joins the last category only if the name is the same. The second "A" comes after
    // "B", so it opens a third category and is not merged into the first. The flat indexes are x
    // 0, y 1, z 2 and w 3.
    DropDownFormListBoxWithCategory form;
    form.AddItem("A", "x");
    form.AddItem("A", "y");
    form.AddItem("B", "z");
    form.AddItem("A", "w");
    EXPECT_EQ(form.Categories(), (QStringList { "A", "B", "A" }));
    EXPECT_EQ(form.ItemsList(), (QList<QStringList> { { "x", "y" }, { "z" }, { "w" } }));

    struct Case {
        int written;
        int category;
        int row;
        int read;
    };
    // Index 3 passes the two items of the first category and the one of B, which leaves row 0 of
    // category 2. With four items in all, 4 is the first index past the end.
    const Case cases[] = {
        { 3, 2, 0, 3 }, // the second A and its row 0
        { 1, 0, 1, 1 }, // inside the first category
        { 2, 1, 0, 2 }, // the first row of B
        { -1, 0, -1, -1 }, // a negative index chooses the first category, no row
        { 4, -1, -1, -1 }, // past the last category: none
    };
    for (const Case& c : cases) {
        form.SetSelectedIndex(c.written);
        EXPECT_EQ(form.CategoryBox()->SelectedIndex(), c.category) << c.written;
        EXPECT_EQ(form.List()->SelectedIndex(), c.row) << c.written;
        EXPECT_EQ(form.SelectedIndex(), c.read) << c.written;
    }
    // The list holds the chosen category's items.
    form.SetSelectedIndex(0);
    EXPECT_EQ(form.List()->Items().ToList(), (QVariantList { "x", "y" }));
    form.CategoryBox()->SetSelectedIndex(1);
    EXPECT_EQ(form.List()->Items().ToList(), QVariantList { "z" });
    // Changing the category refills the list and selects no row, so the flat index reads -1 and
    // not 2, the index of B's first item.
    EXPECT_EQ(form.SelectedIndex(), -1);
}

TEST_F(DropDownFormTest, CategoryFormChoosesAFlatIndex)
{
    // Index 2 is the first row of B. Down moves to its second row, and the report gives 3, the
    // flat index, where the list itself has row 1.
    auto* form = OpenCategories({ "A/x", "A/y", "B/z", "B/v" }, 2);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:3" }));
    // The form is closed but its deletion is deferred, so its address is still valid for the
    // query.
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
}

TEST_F(DropDownFormTest, CategoryFormGivesTheListTheKeys)
{
    auto* form = OpenCategories({ "A/x", "B/y" }, 0);
    EXPECT_EQ(QApplication::focusWidget(), form->List());
    // After the category box had the keys, the pointer over the list brings them back.
    form->CategoryBox()->setFocus();
    ProcessEvents();
    // Makes sure that the keys really left the list; otherwise the final check would pass even if
    // the pointer did nothing.
    ASSERT_NE(QApplication::focusWidget(), form->List());
    // An Enter event sent by hand stands in for the pointer moving over the list, and no click is
    // involved.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->List(), &enter);
    EXPECT_EQ(QApplication::focusWidget(), form->List());
}

TEST_F(DropDownFormTest, CategoryBoxOpensItsOwnListInsideTheForm)
{
    auto* form = OpenCategories({ "A/x", "B/y", "B/z" }, 0);
    ValueBox* categories = form->CategoryBox();
    Click(categories, categories->BoxBounds().center());
    ProcessEvents();
    // The nested form is a direct child of the category box, so the search does not need to go
    // deeper.
    auto* nested = categories->findChild<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(Application::FormManager::IsRegistered(nested));
    // A click in the nested list is inside the category form: both stay
    // until the choice, then the category form shows the new category.
    Click(nested->List()->viewport(), RowCenter(nested->List(), 1));
    EXPECT_FALSE(Application::FormManager::IsRegistered(nested));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_EQ(categories->SelectedIndex(), 1);
    EXPECT_EQ(form->List()->Items().ToList(), (QVariantList { "y", "z" }));
    // The new category starts with no row selected, so Down takes its row 0. One item of A comes
    // before it, which makes the flat index 1.
    QTest::keyClick(form->List(), Qt::Key_Down);
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:1" }));
}

TEST_F(DropDownFormTest, FrameAndScaledDefaults)
{
    struct Case {
        DropDownForm::BorderStyle style;
        int border;
    };
    // The border is added on both sides and also offsets the client area: with a border of 4, a 50
    // by 30 client makes a 58 by 38 form whose client starts at (4, 4).
    for (const Case& c :
        { Case { DropDownForm::BorderStyle::None, 0 }, Case { DropDownForm::BorderStyle::FixedToolWindow, 1 },
            Case { DropDownForm::BorderStyle::SizableToolWindow, 4 } }) {
        DropDownForm form;
        form.SetFormBorderStyle(c.style);
        form.SetClientSize(QSize(50, 30));
        EXPECT_EQ(form.size(), QSize(50 + 2 * c.border, 30 + 2 * c.border));
        EXPECT_EQ(form.ClientRectangle(), QRect(c.border, c.border, 50, 30));
    }
    // The scale is set before the forms are constructed, as their default sizes depend on it. The
    // maximum height of 600 is twice the 300 used in the sizing cases.
    SampleHost::SetScale(2.0);
    DropDownFormListBox list;
    EXPECT_EQ(list.MaximumHeight(), 600);
    DropDownFormListBoxWithCategory categories;
    EXPECT_EQ(categories.ClientRectangle().size(), QSize(400, 600));
    EXPECT_EQ(categories.CategoryBox()->height(), 44);
}

TEST_F(DropDownFormTest, CategoryFormSizing)
{
    const QSize b = Platform::SystemInformation::BorderSize();
    const int sbw = Platform::SystemInformation::VerticalScrollBarWidth();
    // Few items: the list area becomes n rows tall, the rest stays as laid out.
    {
        DropDownFormListBoxWithCategory form;
        form.AddItem("A", "x");
        form.AddItem("A", "y");
        form.AddItem("B", "z");
        // Everything in the form that is not list, measured before CalcBounds changes the sizes.
        // Adding two rows of 16 gives the expected height: category A has two items and B only
        // one.
        const int listChrome = form.height() - form.List()->height();
        form.CalcBounds(QRect(100, 100, 50, 22));
        EXPECT_EQ(form.height(), listChrome + 2 * 16);
    }
    // Many items: the whole form is capped at whole rows under the maximum,
    // and the scroll bar is added to the width.
    {
        DropDownFormListBoxWithCategory form;
        for (int i = 0; i < 40; ++i)
            form.AddItem("A", QString::number(i));
        // The form's width without the list, plus the list's own frame on both sides. It must also
        // be read before CalcBounds, which changes both widths.
        const int widthBefore = form.width() - form.List()->width() + 2 * form.List()->frameWidth();
        form.CalcBounds(QRect(100, 100, 10, 22));
        // The cap applies to the form as a whole, category box included, so 18 rows and the frame
        // lines come to 290 pixels and the list itself gets less.
        EXPECT_EQ(form.height(), 18 * 16 + 2 * b.height());
        // The widest item with the margins the list's rows keep round it.
        const int tw = Forms::ControlPaint::MeasureTextItem("39", form.List()->font()).width() + 2 * 5;
        // The opener is only 10 pixels wide here, so the content with its scroll bar sets the
        // width.
        EXPECT_EQ(form.width(), std::max(widthBefore + tw + sbw, 10));
    }
    // An item wider than the opener is shown whole.
    {
        DropDownFormListBoxWithCategory form;
        const QString item = QStringLiteral("Reducing tee, eccentric");
        form.AddItem("A", item);
        form.CalcBounds(QRect(100, 100, 10, 22));
        form.SetSelectedIndex(0);
        form.show();
        ProcessEvents();
        ListBox* list = form.List();
        const QRect row = list->GetItemRectangle(0);
        // Takes the 5-pixel margin off each side of the row and compares the rest with the
        // measured text. The + 1 tolerates a row one pixel short.
        EXPECT_GE(row.width() + 1 - 2 * 5, Platform::TextRenderer::MeasureText(item, list->font()).width());
    }
    // The width stays under its maximum even for a very long item.
    {
        DropDownFormListBoxWithCategory form;
        // Far wider than the limit in any usual font, so the result must be the maximum itself and
        // not a measured width.
        form.AddItem("A", QString(600, QLatin1Char('W')));
        form.CalcBounds(QRect(100, 100, 10, 22));
        EXPECT_EQ(form.width(), 1000);
    }
}

// --- The opener's button ---

TEST_F(DropDownFormTest, AButtonThatOpensAFormClosesItAgain)
{
    // Any control that opens a form on its click: by default the whole owner
    // is the opener's button.
    auto* button = new FlatButton(owner.get());
    button->setGeometry(10, 10, 80, 22);
    button->show();
    int opened = 0;
    QPointer<DropDownForm> form;
    // The lambda works on locals of the test by reference, so the button may only be clicked while
    // the test body runs. Passing the button as parent and to Show makes it the opener.
    QObject::connect(button, &FlatButton::ButtonClick, [&] {
        ++opened;
        form = new DropDownForm(button);
        form->setGeometry(QRect(button->mapToGlobal(QPoint(0, 22)), QSize(100, 60)));
        form->Show(button);
    });
    Click(button, QPoint(40, 11));
    ProcessEvents();
    ASSERT_EQ(opened, 1);
    ASSERT_TRUE(form && form->isVisible());
    // The press dismisses the form and the rest of the click reaches the button. If the button
    // raised ButtonClick now, a second form would open at once, so the count must stay at 1.
    Click(button, QPoint(40, 11));
    ProcessEvents();
    EXPECT_EQ(opened, 1);
    // Depending on whether the deferred deletion has run, the pointer is null or the form is still
    // there but closed; both are fine.
    EXPECT_TRUE(!form || form->IsClosed());
    // The click that closed the form is the only one held back, so the next one opens a form
    // again.
    Click(button, QPoint(40, 11));
    ProcessEvents();
    EXPECT_EQ(opened, 2);
}

TEST_F(DropDownFormTest, NestedListClosesWhenItsBoxIsPressedOrTheOuterFormIs)
{
    auto* form = OpenCategories({ "A/x", "B/y" }, 0);
    ValueBox* categories = form->CategoryBox();
    // Clicks the box and returns the list that is open afterwards, or null if there is none. A
    // closed list can remain a child until its deletion is delivered, so the loop skips those and
    // does not take the first child it finds.
    auto openNested = [&] {
        Click(categories, categories->BoxBounds().center());
        ProcessEvents();
        DropDownFormListBox* open = nullptr;
        for (auto* nested : categories->findChildren<DropDownFormListBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (!nested->IsClosed())
                open = nested;
        return open;
    };
    // The category box's own button closes its list and opens no second one.
    QPointer<DropDownFormListBox> nested = openNested();
    ASSERT_NE(nested, nullptr);
    Click(categories, categories->BoxBounds().center());
    ProcessEvents();
    EXPECT_TRUE(!nested || nested->IsClosed()); // closed forms go away by themselves
    // The box must notice that its list was dismissed; if it still counted as dropped down, its
    // state would no longer match the screen.
    EXPECT_FALSE(categories->DroppedDown());
    EXPECT_TRUE(form->isVisible());
    // A press on the outer form's list closes the nested list only.
    nested = openNested();
    ASSERT_NE(nested, nullptr);
    SendMouse(form->List()->viewport(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // Checked straight after the press, with no events run in between, so the closed list still
    // exists and can be asked.
    EXPECT_TRUE(nested->IsClosed());
    EXPECT_FALSE(form->IsClosed());
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(DropDownFormTest, LosingTheApplicationsActivationDismissesEveryForm)
{
    DropDownFormListBox* first = OpenList(5, 1);
    DropDownFormListBox* second = OpenList(3, 0);
    // Sent to the application object, as Qt does when the user turns to another program, and not
    // to either form.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_TRUE(second->IsClosed());
    // One recorder watches both forms, so each contributes one "Closed". Losing the activation is
    // a dismissal and reports no selection.
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Closed" }));
    // Turned to another application: the owner's window is not activated.
    EXPECT_NE(QApplication::activeWindow(), owner.get());
}

TEST_F(DropDownFormTest, ATapWithoutAMoveChoosesTheRow)
{
    // A touch tap, or a form opened under a resting pointer: no move first.
    DropDownFormListBox* form = OpenList(6, 0);
    QWidget* viewport = form->List()->viewport();
    const QPoint p = RowCenter(form->List(), 4);
    // The form opened with row 0 selected and no move is sent, so the press and release must find
    // row 4 from their own position. Relying on the hovered row would report 0.
    SendMouse(viewport, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    // The left button is named as the one that changed, but the set of buttons still held is
    // empty, as in a real release.
    SendMouse(viewport, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(recorder.events, (QStringList { "Closed", "Selected:4" }));
}

// The counterpart to destroying the owner inside Closed: here the form goes during its last
// notification, so nothing in the key or click handling may touch it once Selected returns.
TEST_F(DropDownFormTest, SelectedHandlerThatDestroysTheOwner)
{
    for (bool byClick : { false, true }) {
        if (!owner) {
            owner = std::make_unique<QWidget>();
            owner->show();
        }
        DropDownFormListBox* form = OpenList(5, 1);
        ListBox* list = form->List();
        // The handler deletes the form that is still raising the signal, as well as the list whose
        // event led to it. Either would be gone when control comes back.
        QObject::connect(form, &DropDownFormListBox::Selected, [this] { owner.reset(); });
        if (byClick)
            Click(list->viewport(), RowCenter(list, 3));
        else
            QTest::keyClick(list, Qt::Key_Return);
        // The owner is gone only if Selected was delivered, so this check also confirms that the
        // report arrived.
        EXPECT_FALSE(owner) << byClick;
    }
}
