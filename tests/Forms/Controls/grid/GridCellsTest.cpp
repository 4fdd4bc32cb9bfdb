/*
 * Drives custom grid cells with synthetic mouse and key input and checks their button geometry,
 * button states, signals, stored values and rendered pixels. The text-cell tests share one fixture
 * grid: they make a cell current, because a cell that is not current shows no buttons, and then
 * send input at points measured from that cell's corner. The slot positions checked for the layout
 * recur in the tests for hit testing, drawing and editor width. The combo and colour tests build
 * their own grid in the same fixture member, so teardown treats all grids alike.
 */
#include "GridTestSupport.h"

#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/grid/DataGridViewColorCell.h"
#include "Forms/Controls/grid/DataGridViewCustomComboBoxColumn.h"
#include "Forms/Controls/grid/DataGridViewCustomTextColumn.h"
#include "Forms/Controls/lists/ListBox.h"
#include "OrvaneSampleHost.h"
#include "host/Services.h"
#include "platform/Exceptions.h"
#include "platform/SystemColors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace GridTest;
using Orvane::Test::OrvaneTest;
using HitTestResult = DataGridViewCustomTextCell::HitTestResult;
using Orvane::Forms::ButtonState;

namespace {

// Holds the grid under test and the column that the text-cell tests configure. Tests of pure
// layout or of loose columns leave both empty; the combo and colour tests fill only the grid and
// keep their own column pointer.
class GridCellsTest : public OrvaneTest {
protected:
    // A grid whose column 1 is a custom text column with all three buttons,
    // rows of 21 pixels and cell selection.
    void MakeTextGrid(int buttonWidth = 0)
    {
        // The base grid brings one plain text column 80 pixels wide, so the custom column added
        // below gets index 1.
        grid = MakeGrid(4, 1);
        grid->SetSelectionMode(DataGridViewSelectionMode::CellSelect);
        column = new DataGridViewCustomTextColumn;
        column->SetName(QStringLiteral("custom"));
        column->SetWidth(120);
        column->SetShowTextButton(true);
        column->SetShowImageButton(true);
        column->SetShowDropDownButton(true);
        column->SetButtonText(QStringLiteral("..."));
        column->SetButtonImageKey(QStringLiteral("Search"));
        // Zero stands for no set width: each button is then as wide as it is high, 20 pixels in a
        // row of 21.
        column->SetButtonWidth(buttonWidth);
        grid->Columns().Add(column);
        grid->SetRowTemplateHeight(21);
        // The values v0 to v3 can be written only once the column has joined the grid, as column 1
        // does not exist before.
        for (int r = 0; r < grid->RowCount(); ++r)
            grid->SetValue(1, r, QStringLiteral("v%1").arg(r));
        Orvane::Test::ProcessEvents();
    }
    // Gives the cell object serving the row, or null if it is of another class. Methods called on
    // it still take the row, and handlers connected to it check or log the row they are called
    // for.
    DataGridViewCustomTextCell* Cell(int row)
    {
        return qobject_cast<DataGridViewCustomTextCell*>(grid->SharedCell(1, row));
    }
    // A point relative to cell (1, row) in client coordinates.
    QPoint At(int row, int x, int y) const { return grid->GetCellDisplayRectangle(1, row).topLeft() + QPoint(x, y); }
    // Destroys the grid before the base fixture tears down. Left to the member's own destructor,
    // it would outlive that step.
    void TearDown() override
    {
        grid.reset();
        OrvaneTest::TearDown();
    }
    std::unique_ptr<DataGridView> grid;
    // Set by MakeTextGrid and handed to the grid there; the tests use it only while the grid
    // exists and never delete it.
    DataGridViewCustomTextColumn* column = nullptr;
};

// ---------------------------------------------------------------- custom text cell

TEST_F(GridCellsTest, ButtonsAreSquareSlotsFromTheRightEdge)
{
    using L = DataGridViewCustomTextCell::ButtonLayout;
    // With no set width the side is the height less a gap of one pixel: 21 - 1 = 20. The slots
    // start at 99, 79 and 59, so the last column and row of pixels stay free for the grid line,
    // and the text keeps the 59 pixels to the left.
    const L all = DataGridViewCustomTextCell::LayoutButtons(QSize(120, 21), true, true, true, 0);
    EXPECT_EQ(all.TextButton, QRect(120 - 21, 0, 20, 20));
    EXPECT_EQ(all.ImageButton, QRect(120 - 41, 0, 20, 20));
    EXPECT_EQ(all.DropDownButton, QRect(120 - 61, 0, 20, 20));
    EXPECT_EQ(all.Content, QRect(0, 0, 120 - 61, 21));
    // Only a drop-down button takes the first slot; a set width is kept.
    const L drop = DataGridViewCustomTextCell::LayoutButtons(QSize(120, 21), false, false, true, 30);
    // The set width changes only the horizontal size: the slot starts at 120 - 1 - 30 = 89, while
    // its height stays 20.
    EXPECT_EQ(drop.DropDownButton, QRect(120 - 31, 0, 30, 20));
    EXPECT_TRUE(drop.TextButton.isEmpty());
    // At scale 2 the gap is 2 pixels.
    Orvane::SampleHost::SetScale(2.0);
    const L scaled = DataGridViewCustomTextCell::LayoutButtons(QSize(200, 42), true, false, false, 0);
    // The side is 42 - 2 = 40, and the slot starts at 200 - 2 - 40 = 158.
    EXPECT_EQ(scaled.TextButton, QRect(200 - 42, 0, 40, 40));
}

// Asks the cell directly what lies under a point given relative to the cell's own corner, so no
// mouse events are involved. The answer depends on the current cell, the buttons shown, the
// read-only flag and the host's handler.
TEST_F(GridCellsTest, HitTestFollowsTheButtonsShownAndReadOnlyCells)
{
    MakeTextGrid();
    DataGridViewCustomTextCell* cell = Cell(1);
    const int w = 120;
    // Not the current cell: no buttons, all text.
    EXPECT_EQ(cell->HitTest(1, 1, QPoint(w - 10, 5)), HitTestResult::Text);
    grid->SetCurrentCell(1, 1);
    struct Case {
        QPoint p;
        HitTestResult expected;
    };
    // The x values 110, 90 and 70 fall in the slots starting at 99, 79 and 59. The points at 123
    // and -1 lie outside the 120 pixels of the cell and must give None, not the nearest part.
    const Case cases[] = {
        { { w - 10, 5 }, HitTestResult::TextButton },
        { { w - 30, 5 }, HitTestResult::ImageButton },
        { { w - 50, 5 }, HitTestResult::DropDownButton },
        { { 10, 5 }, HitTestResult::Text },
        { { w + 3, 5 }, HitTestResult::None },
        { { -1, 5 }, HitTestResult::None },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell->HitTest(1, 1, c.p), c.expected) << c.p.x();

    // With only the drop-down button, a read-only cell answers it anywhere.
    column->SetShowTextButton(false);
    column->SetShowImageButton(false);
    grid->SetCellReadOnly(1, 1, true);
    EXPECT_EQ(cell->HitTest(1, 1, QPoint(5, 5)), HitTestResult::DropDownButton);

    // A host marking the cell read-only for its buttons: all text.
    int asked = 0;
    // The host's handler can overrule the cell: marking the event handled while its read-only flag
    // is still true takes the buttons away, so even a point in the rightmost slot counts as text.
    QObject::connect(column, &DataGridViewCustomTextColumn::CellIndividualAttribute,
        [&](DataGridViewCustomTextCell*, DataGridViewCellIndividualAttributeEventArgs& e) {
            ++asked;
            EXPECT_TRUE(e.ReadOnly()); // created with the cell's flag
            EXPECT_EQ(e.RowIndex(), 1);
            e.Handled = true;
        });
    EXPECT_EQ(cell->HitTest(1, 1, QPoint(w - 10, 5)), HitTestResult::Text);
    // One hit test asks the host exactly once.
    EXPECT_EQ(asked, 1);
}

TEST_F(GridCellsTest, ACellMarkedReadOnlyByTheHostDrawsNoButtons)
{
    MakeTextGrid();
    grid->SetCurrentCell(1, 1);
    // A selected cell would be painted in the selection colour, and the comparison with the plain
    // back colour further down would then fail.
    grid->ClearSelection();
    const QRect cell = grid->GetCellDisplayRectangle(1, 1);
    const QImage withButtons = Orvane::Test::RenderWidget(*grid).copy(cell);
    QObject::connect(column, &DataGridViewCustomTextColumn::CellIndividualAttribute,
        [](DataGridViewCustomTextCell*, DataGridViewCellIndividualAttributeEventArgs& e) {
            e.Handled = true;
            // Only row 1 is marked. The flag belongs to the event, so the cell's own read-only
            // setting is not touched.
            e.SetReadOnly(e.RowIndex() == 1);
        });
    // Connecting a handler does not by itself schedule a repaint.
    grid->viewport()->update();
    const QImage without = Orvane::Test::RenderWidget(*grid).copy(cell);
    // The button area now shows the cell's background.
    const QColor back = grid->InheritedStyle(1, 1).BackColor();
    // The samples are at x 108 and 68, inside the text button and the drop-down button. The first
    // image proves that a button was there to disappear.
    EXPECT_FALSE(Orvane::Test::IsColor(withButtons, cell.width() - 12, 10, back));
    EXPECT_TRUE(Orvane::Test::IsColor(without, cell.width() - 12, 10, back));
    EXPECT_TRUE(Orvane::Test::IsColor(without, cell.width() - 52, 10, back));
}

// The click goes to the button where the mouse is released, not to the one where it was pressed.
// The log records the order of the signals, the cell's before the column's.
TEST_F(GridCellsTest, TheButtonUnderThePointerAtReleaseIsClicked)
{
    MakeTextGrid();
    grid->SetCurrentCell(1, 2);
    QStringList log;
    DataGridViewCustomTextCell* cell = Cell(2);
    QObject::connect(cell, &DataGridViewCustomTextCell::ImageButtonClicked,
        [&](const DataGridViewCellEventArgs& e) { log << QStringLiteral("cell image %1").arg(e.RowIndex()); });
    QObject::connect(cell, &DataGridViewCustomTextCell::TextButtonClicked,
        [&](const DataGridViewCellEventArgs& e) { log << QStringLiteral("cell text %1").arg(e.RowIndex()); });
    QObject::connect(column, &DataGridViewCustomTextColumn::TextButtonClicked,
        [&](DataGridViewCustomTextCell*, const DataGridViewCellEventArgs&) { log << "column text"; });

    // Pressed on the image button, released over the text button.
    HoverAt(*grid, At(2, 120 - 30, 8));
    Press(*grid, At(2, 120 - 30, 8));
    EXPECT_EQ(cell->ImageButtonState(2), ButtonState::Pressed);
    // The pressed look moves with the pointer while the mouse button is held: the image button
    // returns to Normal as the text button takes over.
    DragTo(*grid, At(2, 120 - 10, 8));
    EXPECT_EQ(cell->TextButtonState(2), ButtonState::Pressed);
    EXPECT_EQ(cell->ImageButtonState(2), ButtonState::Normal);
    Release(*grid, At(2, 120 - 10, 8));
    EXPECT_EQ(log, QStringList({ "cell text 2", "column text" }));
    // After the release the pointer still rests on the text button, so its state falls back to Hot
    // rather than to Normal.
    EXPECT_EQ(cell->TextButtonState(2), ButtonState::Hot);
    EXPECT_FALSE(grid->IsCurrentCellInEditMode());

    // A double click on a button does not start editing either.
    MouseAt(*grid, QEvent::MouseButtonPress, At(2, 120 - 10, 8), Qt::LeftButton, Qt::LeftButton);
    // Qt delivers the second press of a double click as its own event type, so it reaches the grid
    // by another handler than a plain press and needs its own check.
    MouseAt(*grid, QEvent::MouseButtonDblClick, At(2, 120 - 10, 8), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(grid->IsCurrentCellInEditMode());
    Release(*grid, At(2, 120 - 10, 8));

    // Leaving the cell resets the buttons.
    HoverAt(*grid, CellCenter(*grid, 0, 0));
    EXPECT_EQ(cell->TextButtonState(2), ButtonState::Normal);

    // A press with no move before it (a touch) clicks as well.
    log.clear();
    Press(*grid, At(2, 120 - 30, 8));
    Release(*grid, At(2, 120 - 30, 8));
    // The column's image signal is not connected here, so the cell's entry stands alone.
    EXPECT_EQ(log, QStringList({ "cell image 2" }));
}

// Opens the list with a click on the drop-down button, picks an entry by keyboard and checks what
// lands in the cell. The second string of an entry is the stored value, the first its displayed
// name.
TEST_F(GridCellsTest, TheDropDownButtonOpensTheValueListAndStoresTheChoice)
{
    MakeTextGrid();
    column->ValueList = Orvane::Tools::ValueList({ { QStringLiteral("Carbon steel"), QStringLiteral("SGP") },
        { QStringLiteral("Stainless"), QStringLiteral("SUS") }, { QStringLiteral("Copper"), QStringLiteral("CU") } });
    grid->SetValue(1, 1, QStringLiteral("SUS"));
    grid->SetCurrentCell(1, 1);
    bool cancel = false;
    QList<int> selecting;
    QObject::connect(column, &DataGridViewCustomTextColumn::ValueListSelecting,
        [&](DataGridViewCustomTextCell*, SelectingIndexEventArgs& e) {
            selecting << e.Index();
            e.Cancel = cancel;
        });
    // Clicks at x 70, inside the drop-down slot, then selects the row and confirms it with Return.
    // If no list opened, it records a failure and leaves only the lambda, so the caller's later
    // checks still run.
    auto choose = [&](int row) {
        ClickAt(*grid, At(1, 120 - 50, 8));
        DropDownFormListBox* form = Cell(1)->OpenDropDown();
        EXPECT_NE(form, nullptr);
        if (!form)
            return;
        form->List()->SetSelectedIndex(row);
        QTest::keyClick(form->List(), Qt::Key_Return);
        Orvane::Test::ProcessEvents();
    };
    // The first opening is closed without a choice. It must raise no selecting event, which the
    // list holding just the 2 confirms later.
    ClickAt(*grid, At(1, 120 - 50, 8));
    ASSERT_NE(Cell(1)->OpenDropDown(), nullptr);
    EXPECT_EQ(Cell(1)->OpenDropDown()->SelectedIndex(), 1); // the cell's value
    Cell(1)->OpenDropDown()->close();
    Orvane::Test::ProcessEvents();

    choose(2);
    EXPECT_EQ(selecting, QList<int>({ 2 }));
    EXPECT_EQ(grid->Value(1, 1), QVariant("CU"));
    // From here on the handler cancels, so choosing entry 0 leaves CU in the cell instead of SGP.
    cancel = true;
    choose(0);
    EXPECT_EQ(grid->Value(1, 1), QVariant("CU"));
}

TEST_F(GridCellsTest, FormatStringAndValueListNamesShowInsteadOfTheValue)
{
    MakeTextGrid();
    column->SetFormatString(QStringLiteral("{0:0.00}"));
    DataGridViewCellStyle style = grid->InheritedStyle(1, 0);
    // The format applies to numbers: 3 becomes 3.00, while a text that is no number passes through
    // as it is.
    EXPECT_EQ(Cell(0)->GetFormattedValue(3, 0, style).toString(), "3.00");
    EXPECT_EQ(Cell(0)->GetFormattedValue(QStringLiteral("abc"), 0, style).toString(), "abc");

    // The content goes to the cell's handler, then the column's, then the
    // value list; the first that handles it ends the chain.
    column->SetFormatString(QString());
    column->ValueList = Orvane::Tools::ValueList({ { QStringLiteral("Carbon steel"), QStringLiteral("v0") } });
    QStringList log;
    bool cellHandles = true;
    QObject::connect(
        Cell(0), &DataGridViewCustomTextCell::CellContentPainting, [&](DataGridViewCellContentPaintingEventArgs& e) {
            // The handler may be called for other rows too, so only row 0 is logged and handled.
            if (e.RowIndex() == 0) {
                log << "cell";
                e.Handled = cellHandles;
            }
        });
    QObject::connect(column, &DataGridViewCustomTextColumn::CellContentPainting,
        [&](DataGridViewCustomTextCell*, DataGridViewCellContentPaintingEventArgs& e) {
            if (e.RowIndex() == 0)
                log << "column";
        });
    Orvane::Test::RenderWidget(*grid);
    EXPECT_TRUE(log.contains("cell"));
    EXPECT_FALSE(log.contains("column"));
    log.clear();
    cellHandles = false;
    grid->viewport()->update();
    const QImage image = Orvane::Test::RenderWidget(*grid);
    // Only the first two entries are compared, because one rendering may paint the cell more than
    // once.
    EXPECT_EQ(log.mid(0, 2), QStringList({ "cell", "column" }));
    // The name is wider than the value "v0": ink reaches further right.
    const QRect cell = grid->GetCellDisplayRectangle(1, 0);
    // The last column and row of pixels are cut off, as the grid line there would count as ink and
    // stretch the bounds over the full width.
    const QRect ink
        = Orvane::Test::InkBounds(image.copy(cell.adjusted(0, 0, -1, -1)), grid->InheritedStyle(1, 0).BackColor());
    EXPECT_GT(ink.width(), 40);
}

TEST_F(GridCellsTest, TheEditorLeavesTheButtonsFree)
{
    MakeTextGrid();
    grid->SetCurrentCell(1, 1);
    ASSERT_TRUE(grid->BeginEdit(true));
    const QRect cell = grid->GetCellDisplayRectangle(1, 1);
    // The editor's geometry is relative to the cell area, the cell rectangle to the whole grid;
    // the shift brings both into the same coordinates.
    const QRect editor = grid->EditingControl()->geometry().translated(grid->CellArea().topLeft());
    EXPECT_EQ(editor.x(), cell.x());
    // This gives 59 pixels, the content width that the layout leaves beside three buttons.
    EXPECT_EQ(editor.width(), 120 - 1 - 3 * 20);
}

// A cell's setting has two levels: its own value if one was set, otherwise the column's. Setting
// the column later reaches only cells without their own value.
TEST_F(GridCellsTest, SettingsReadTheColumnUntilTheCellHasItsOwn)
{
    MakeTextGrid();
    DataGridViewCustomTextCell* own = qobject_cast<DataGridViewCustomTextCell*>(grid->Cell(1, 3));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->ShowTextButton());
    column->SetShowTextButton(false);
    EXPECT_FALSE(own->ShowTextButton());
    own->SetShowTextButton(true);
    column->SetShowTextButton(false);
    EXPECT_TRUE(own->ShowTextButton());
    EXPECT_FALSE(Cell(2)->ShowTextButton()); // the others still follow the column
    own->SetButtonWidth(25);
    // The caller owns the clone. It stands in no column, where an unset flag reads false, so the
    // true below can only be the setting copied from the cell.
    std::unique_ptr<DataGridViewCell> clone(own->Clone());
    auto* copy = qobject_cast<DataGridViewCustomTextCell*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ShowTextButton());
    EXPECT_EQ(copy->ButtonWidth(), 25);
    // Outside a custom column: false, none, 0.
    DataGridViewCustomTextCell loose;
    EXPECT_FALSE(loose.ShowDropDownButton());
    EXPECT_TRUE(loose.ButtonText().isNull());
    EXPECT_EQ(loose.ButtonWidth(), 0);
}

TEST_F(GridCellsTest, ColumnsRefuseNegativeWidthsAndWrongTemplates)
{
    DataGridViewCustomTextColumn text;
    text.SetButtonWidth(12);
    // The refused value must not replace the 12 set before.
    EXPECT_THROW(text.SetButtonWidth(-1), Orvane::Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(text.ButtonWidth(), 12);
    DataGridViewCustomTextCell* kept = qobject_cast<DataGridViewCustomTextCell*>(text.CellTemplate());
    EXPECT_THROW(text.SetCellTemplate(new DataGridViewTextBoxCell), Orvane::Platform::InvalidCastException);
    EXPECT_THROW(text.SetCellTemplate(new DataGridViewColorCell), Orvane::Platform::InvalidCastException);
    EXPECT_EQ(text.CellTemplate(), kept);
    text.SetCellTemplate(new DataGridViewCustomTextCell);
    // The new template was allocated while the old one still existed, so the two addresses cannot
    // coincide. The old pointer is only compared from here on, not followed.
    EXPECT_NE(text.CellTemplate(), kept);

    DataGridViewCustomComboBoxColumn combo;
    EXPECT_EQ(combo.DropDownButtonWidth(), 18);
    // The exception is caught by hand because its message is checked too; EXPECT_THROW looks only
    // at the type.
    try {
        combo.SetCellTemplate(new DataGridViewTextBoxCell);
        ADD_FAILURE() << "accepted a text cell";
    } catch (const Orvane::Platform::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "DataGridViewCustomComboBoxCellオブジェクトを指定してください。)");
    }
    EXPECT_NE(qobject_cast<DataGridViewCustomComboBoxCell*>(combo.CellTemplate()), nullptr);
}

// ---------------------------------------------------------------- custom combo cell

TEST_F(GridCellsTest, TheComboButtonShowsAndClicksOnlyForTheSoleSelectedCell)
{
    grid = MakeGrid(3, 1);
    grid->SetSelectionMode(DataGridViewSelectionMode::CellSelect);
    auto* combo = new DataGridViewCustomComboBoxColumn;
    combo->SetWidth(100);
    grid->Columns().Add(combo);
    // The column's template serves the rows of this test, so signals and states for row 1 are
    // observed on it.
    auto* cell = qobject_cast<DataGridViewCustomComboBoxCell*>(combo->CellTemplate());
    QSignalSpy dropDowns(cell, &DataGridViewCustomComboBoxCell::DropDown);
    // This is x 92, well inside a drop-down button of the default width of 18 at the right edge.
    const QPoint onButton = grid->GetCellDisplayRectangle(1, 1).topLeft() + QPoint(100 - 8, 8);

    // One of two selected cells: no button, and a press on it raises no
    // drop-down (the press then selects it alone).
    grid->SetCellSelected(1, 1, true);
    grid->SetCellSelected(0, 0, true);
    EXPECT_FALSE(cell->IsButtonShown(1));
    Press(*grid, onButton);
    Release(*grid, onButton);
    EXPECT_EQ(dropDowns.count(), 0);

    // The sole selected cell: the press arms the button, editing is
    // refused meanwhile, the release raises DropDown.
    grid->ClearSelection();
    grid->SetCellSelected(1, 1, true);
    EXPECT_TRUE(cell->IsButtonShown(1));
    HoverAt(*grid, onButton);
    EXPECT_EQ(cell->GetButtonState(1), ButtonState::Hot);
    Press(*grid, onButton);
    EXPECT_TRUE(cell->ButtonClicking());
    EXPECT_EQ(cell->GetButtonState(1), ButtonState::Pressed);
    // While the button is held down, the grid must not open an editor over it.
    EXPECT_FALSE(grid->BeginEdit(false));
    Release(*grid, onButton);
    EXPECT_EQ(dropDowns.count(), 1);
    EXPECT_FALSE(cell->ButtonClicking());
    EXPECT_EQ(grid->CurrentCellAddress(), DataGridViewCellAddress({ 1, 1 }));

    // The host's drawing replaces the button.
    QObject::connect(cell, &DataGridViewCustomComboBoxCell::DrawItem, [](DataGridViewCellPaintingEventArgs& e) {
        e.Graphics().fillRect(e.CellBounds().adjusted(0, 0, -1, -1), Qt::magenta);
        e.Handled = true;
    });
    const QImage image = Orvane::Test::RenderWidget(*grid);
    EXPECT_TRUE(Orvane::Test::IsColor(image, onButton.x(), onButton.y(), Qt::magenta));
}

// ---------------------------------------------------------------- colour cell

TEST_F(GridCellsTest, TheColourCellDrawsItsValueAndSurvivesOtherValues)
{
    grid = MakeGrid(3, 0);
    auto* c = new DataGridViewTextBoxColumn;
    // A plain text column accepts the colour cell as its template, unlike the custom text column.
    c->SetCellTemplate(new DataGridViewColorCell);
    c->SetWidth(100);
    grid->Columns().Add(c);
    grid->SetValue(0, 0, QColor(10, 200, 30));
    grid->SetValue(0, 1, 12345); // not a colour
    grid->SetValue(0, 2, QStringLiteral("red"));
    grid->ClearSelection();
    // With neither a selection nor a current cell, no highlight can hide the colours.
    grid->SetCurrentCell(-1, -1);
    const QImage image = Orvane::Test::RenderWidget(*grid);
    auto has = [&](int row, const QColor& color) {
        const QRect r = grid->GetCellDisplayRectangle(0, row);
        // Asks for more than ten pixels of the exact colour, so a few stray ones do not count as a
        // drawn value.
        return Orvane::Test::CountColor(image.copy(r), color) > 10;
    };
    EXPECT_TRUE(has(0, QColor(10, 200, 30)));
    EXPECT_FALSE(has(1, QColor(10, 200, 30)));
    EXPECT_TRUE(has(2, QColor(Qt::red)));
    // A value that is no colour gives the invalid QColor, which is how the cell in row 1 comes to
    // draw none.
    EXPECT_EQ(DataGridViewColorCell::ColorOf(12345), QColor());
}

} // namespace
