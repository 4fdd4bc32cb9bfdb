/*
 * Exercises the ValueBox control in a real, shown window: text, selection, formatting, stepping,
 * drop-down, context menu, layout and painting, and above all the order in which its events
 * arrive. The fixture builds a window holding the box and a plain line edit, and tests move the
 * focus between the two to start and end edit mode. The box is a subclass that makes protected
 * handlers callable and logs requests to open the list or the calculator, so popups can be
 * simulated by calling those handlers in order. A recorder turns signals into a list of names that
 * is compared whole, which checks order and absence alike. Painting is compared with a second
 * rendering built from the drawing primitives, and a closing table deletes the box inside its own
 * event handlers. Host scale and application palette are process-wide, so the tests that change
 * them set them back at their end.
 */
#include "support/OrvaneTest.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/ValueLists.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMetaClassInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <ostream>

// googletest finds PrintTo by argument-dependent lookup, so these overloads must sit in the
// namespace of QString itself. The two Qt macros open that namespace when Qt is built inside one
// and expand to nothing otherwise. Outside it, failures would fall back to a generic dump of the
// string.
QT_BEGIN_NAMESPACE
// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
// Prints a whole event list on one line, for example [ValueChanged@0, SelectedIndexChanged], so a
// wrong order can be read straight off the failure message.
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(", ").toStdString() << ']';
}
QT_END_NAMESPACE

namespace {

using namespace Orvane;
using Forms::ControlPaint;
using Forms::Controls::ValueBox;
using Forms::Controls::ValueBoxItemWithCategory;
using Forms::Controls::ValueBoxStyle;
using Forms::Controls::ValueMaxLength;
using Forms::Controls::ValueType;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;

// Opens the protected plumbing and records what the seams were asked to open.
class TestBox : public ValueBox {
public:
    using ValueBox::CalculatorClosed;
    using ValueBox::CalculatorSelected;
    using ValueBox::ContextMenuOpening;
    using ValueBox::DropDownListClosed;
    using ValueBox::DropDownListItemWidth;
    using ValueBox::DropDownListSelected;
    using ValueBox::DropDownListSelectedIndex;
    using ValueBox::DropDownListShown;
    using ValueBox::IsUpDownTimerActive;
    using ValueBox::OnDrawItem;
    using ValueBox::UpDownTimerTick;
    using ValueBox::UpDownTimerTickCounter;
    using ValueBox::ValueBox;

    // Requests in the order they came in: "list" for the drop-down, or "calculator:" followed by
    // the text handed over. Nothing empties it automatically, so a test with several phases clears
    // it between them.
    QStringList opened;
    bool realDropDown = false; // open the real list form too

protected:
    // Stands in for the real opening. By default the request is only logged and no list form
    // appears, which leaves the focus and the window activation alone; tests then call
    // DropDownListShown, DropDownListClosed and DropDownListSelected to play the form's part.
    void OpenDropDownList() override
    {
        // Logged before the base call, because opening the real form may run other code and the
        // request should be on record first.
        opened << QStringLiteral("list");
        if (realDropDown)
            ValueBox::OpenDropDownList();
    }
    // Does not call the base class, so no calculator ever appears from a TestBox. Tests act as the
    // calculator by calling CalculatorClosed and then CalculatorSelected.
    void OpenCalculator(const QString& value) override { opened << QStringLiteral("calculator:") + value; }
};

// Every event of a box, in order; ValueChanged notes the index it saw.
class Recorder {
public:
    // Connects at once and hears everything from then on, so a test creates the recorder after its
    // setup calls; otherwise the setup's own events would show up in the first Take.
    explicit Recorder(ValueBox& box) : box_(box)
    {
        // The index is read while the signal is being delivered, not afterwards. "ValueChanged@0"
        // for a value that belongs to item 2 therefore proves that the selection had not moved yet
        // when handlers ran.
        QObject::connect(&box, &ValueBox::ValueChanged, &context_,
            [this] { log << QStringLiteral("ValueChanged@%1").arg(box_.SelectedIndex()); });
        // Builds one logging handler per signal. The lambda keeps the bare pointer, which stays
        // valid because each call below passes a string literal.
        auto note = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        QObject::connect(&box, &ValueBox::SelectedIndexChanged, &context_, note("SelectedIndexChanged"));
        QObject::connect(&box, &ValueBox::ValueEditEnd, &context_, note("ValueEditEnd"));
        QObject::connect(&box, &ValueBox::DropDown, &context_, note("DropDown"));
        QObject::connect(&box, &ValueBox::DropDownClosed, &context_, note("DropDownClosed"));
        QObject::connect(&box, &ValueBox::DropDownSelected, &context_, note("DropDownSelected"));
        QObject::connect(&box, &ValueBox::NextItem, &context_, note("NextItem"));
        QObject::connect(&box, &ValueBox::PrevItem, &context_, note("PrevItem"));
        QObject::connect(&box, &ValueBox::CalculateOpening, &context_, note("CalculateOpening"));
        QObject::connect(&box, &ValueBox::CalculateClosed, &context_, note("CalculateClosed"));
        QObject::connect(&box, &ValueBox::CalculateSelected, &context_, note("CalculateSelected"));
    }
    // Returns what was logged since the last call and starts afresh, so each phase of a test is
    // compared on its own. Tests that only want to look without clearing read log directly.
    QStringList Take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
    // Declared before context_, so it is destroyed after it: the connections are gone before the
    // list they write to.
    QStringList log;

private:
    ValueBox& box_;
    QObject context_; // the connections end with the recorder
};

// A shown, active window with the box and a second widget to move the
// focus to.
class ValueBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the widgets live entirely inside
        // its lifetime.
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(320, 120);
        box = new TestBox(window.get());
        box->setGeometry(10, 10, 200, 22);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 60, 100, 22);
        window->show();
        window->activateWindow();
        // Focus events reach a widget only while its window is active, and nearly every test here
        // depends on them. Failing at this point stops the test before it can report misleading
        // focus errors.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Parks the focus outside the box, so that the first Enter is a real change of focus and
        // starts edit mode.
        other->setFocus();
    }
    void TearDown() override
    {
        // Deleting the window deletes the box and the line edit with it, as they are its children.
        // This has to happen before the base fixture goes.
        window.reset();
        OrvaneTest::TearDown();
    }

    void AddItems(const QStringList& values) { box->Items().AddRange(values); }
    // Gives the box the focus as the Tab key would. In the editable styles this hands the focus on
    // to the editor and selects the whole text, so keys typed next replace the old value instead
    // of adding to it. The event loop is run once so that focus changes have settled before the
    // test looks.
    void Enter()
    {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Ends edit mode by moving the focus to the line edit. It does not touch the box, so it can
    // also be used when an event handler may delete the box on the way.
    void Leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // A point in the upper or lower half of the button area, at a quarter or three quarters of its
    // height. For a button 20 high starting at y 1 these are y 6 and y 16, well inside the two
    // halves of an up-down button. For a combo box button either point will do.
    QPoint ButtonCenter(bool upper = true) const
    {
        const QRect b = ControlPaint::GetComboBoxButtonBounds(box->BoxBounds());
        return QPoint(b.x() + b.width() / 2, upper ? b.y() + b.height() / 4 : b.y() + (3 * b.height()) / 4);
    }
    // Sends the event straight to the box, with no hit testing by the window system, so the box
    // sees exactly the given point. A press carries its button as held, a release names the button
    // but holds none, and a move carries neither, even between a press and a release.
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(
            type, p, box->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }
    // Sends one wheel event with the given angle, where 120 is one notch of an ordinary wheel, and
    // returns whether it was consumed.
    bool Wheel(QPoint p, int delta)
    {
        QWheelEvent e(
            p, box->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Starts the event off as ignored, so that the flag read after delivery reflects what a
        // receiver did with it and not the default state of a new event.
        e.ignore();
        QApplication::sendEvent(box, &e);
        return e.isAccepted();
    }

    // Owns every widget of the test; the two raw pointers below point at its children.
    std::unique_ptr<QWidget> window;
    // Owned by the window, not by the fixture. The test on deleting handlers points it at one new
    // box after another and leaves it null at the end.
    TestBox* box = nullptr;
    QLineEdit* other = nullptr;
};

// --- Value, selection and their event order ---

TEST_F(ValueBoxTest, ValueChangedComesBeforeSelectedIndexChangedAndSeesTheOldIndex)
{
    AddItems({ "a", "b", "c" });
    box->SetSelectedIndex(0);
    Recorder r(*box);

    // The text belongs to item 2, but ValueChanged is raised first and still sees index 0; the
    // index moves afterwards and has its own event. A ValueChanged handler that needs the new item
    // must therefore look it up with IndexOfValue.
    box->SetValue("c");
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@0", "SelectedIndexChanged" }));
    EXPECT_EQ(box->SelectedIndex(), 2);

    box->SetValue("c");
    EXPECT_TRUE(r.Take().isEmpty()) << "the same text again raises nothing";

    // Text that matches no item takes the same path: the value changes while index 2 is still in
    // place, then the selection falls to -1.
    box->SetValue("zzz");
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@2", "SelectedIndexChanged" }));
    EXPECT_EQ(box->SelectedIndex(), -1);

    box->SetValue(QString());
    EXPECT_FALSE(box->Value().isNull()) << "null is stored as the empty text";
    EXPECT_EQ(box->Value(), "");
}

// Checks the path from index to value. Choosing an item takes over its value, and an index outside
// the list counts as no selection and empties the value. With equal values in the list the index
// carries more than the text does, so moving between them changes the selection alone.
TEST_F(ValueBoxTest, SelectedIndexSetsTheItemValueAndOutOfRangeEmptiesIt)
{
    AddItems({ "x", "dup", "dup" });
    Recorder r(*box);

    box->SetValue("dup");
    EXPECT_EQ(box->SelectedIndex(), 1) << "the first of two equal values";
    r.Take();

    // Moves from the first "dup" to the second. An implementation that looked the index up again
    // from the value would fall back to item 1 here.
    box->SetSelectedIndex(2);
    EXPECT_EQ(box->SelectedIndex(), 2);
    EXPECT_EQ(r.Take(), QStringList({ "SelectedIndexChanged" })) << "same text, so no ValueChanged";

    box->SetSelectedIndex(7);
    EXPECT_EQ(box->SelectedIndex(), -1);
    EXPECT_EQ(box->Value(), "");
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@2", "SelectedIndexChanged" }));

    // Selecting by item works through the same rule: an item that is in the list gives its index,
    // one that is not gives -1.
    box->SetSelectedItem(QVariant(QStringLiteral("x")));
    EXPECT_EQ(box->SelectedIndex(), 0);
    box->SetSelectedItem(QVariant(QStringLiteral("absent")));
    EXPECT_EQ(box->SelectedIndex(), -1);
}

// Clear is the one list change that resets the selection, and it does so without any event and
// without touching the value. The other changes leave the stored index as it is, while lookups by
// value must always reflect the list as it stands.
TEST_F(ValueBoxTest, ClearingItemsDropsTheSelectionQuietlyAndKeepsTheValue)
{
    AddItems({ "a", "b" });
    box->SetValue("b");
    Recorder r(*box);

    box->Items().Clear();
    EXPECT_EQ(box->SelectedIndex(), -1);
    EXPECT_EQ(box->Value(), "b");
    EXPECT_TRUE(r.Take().isEmpty());

    // Other changes of the list do not touch the selection.
    AddItems({ "b", "c" });
    box->SetValue("c");
    // One item is left after this, yet SelectedIndex still reads 1, because indexes are not
    // renumbered when items move. IndexOfValue gives the current place, 0.
    box->Items().RemoveAt(0);
    EXPECT_EQ(box->SelectedIndex(), 1);

    // Lookups follow every change of the list.
    EXPECT_EQ(box->IndexOfValue("c"), 0);
    box->Items().Insert(0, QStringLiteral("c"));
    EXPECT_EQ(box->IndexOfValue("c"), 0);
    // Each kind of change is followed by a lookup, since a lookup table kept from before any one
    // of them would give a stale answer: replacing the first "c" with "d" must send "c" on to
    // index 1.
    box->Items().SetItem(0, QStringLiteral("d"));
    EXPECT_EQ(box->IndexOfValue("c"), 1);
    EXPECT_EQ(box->IndexOfValue("d"), 0);
    box->Items().Remove(QStringLiteral("d"));
    EXPECT_EQ(box->IndexOfValue("d"), -1);
}

// An item can be null, a pair of shown text and stored value, a value with a category, or a plain
// variant. The two lists below state for each of them what is stored and what is shown, and the
// lookups afterwards must work on the matching side.
TEST_F(ValueBoxTest, ItemValuesOfEveryKindOfItem)
{
    box->Items().Add(QVariant());
    box->Items().Add(QVariant::fromValue(Tools::ValueListItem { "Shown", "stored" }));
    // Without a text of its own such an item is shown as name and category joined, "Name(Cat)".
    // The next item passes a fourth argument, which replaces that text completely.
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("Cat", "Name", "v1")));
    box->Items().Add(QVariant::fromValue(ValueBoxItemWithCategory("Cat", "Name", "v2", "Custom")));
    box->Items().Add(QVariant(42));

    const QStringList values = { "", "stored", "v1", "v2", "42" };
    const QStringList texts = { "", "Shown", "Name(Cat)", "Custom", "42" };
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_EQ(box->ItemValue(i), values[i]) << i;
        EXPECT_EQ(box->GetDisplayText(i), texts[i]) << i;
    }
    EXPECT_EQ(box->ItemValue(99), "");
    EXPECT_EQ(box->ItemValueInteger(4), 42);
    EXPECT_EQ(box->IndexOfValue(""), 0) << "a null item has the empty value";
    // Empty and null differ here: the empty text is a value and finds the null item at index 0,
    // while a null string finds nothing.
    EXPECT_EQ(box->IndexOfValue(QString()), -1);
    EXPECT_EQ(box->IndexOfDisplayText("Name(Cat)"), 2);

    // SetText goes from shown text to stored value: "Shown" selects item 1 and stores "stored".
    // Text that no item shows is stored as it is, with no selection.
    box->SetText("Shown");
    EXPECT_EQ(box->SelectedIndex(), 1);
    EXPECT_EQ(box->Value(), "stored");
    EXPECT_EQ(box->Text(), "Shown");
    box->SetText("free text");
    EXPECT_EQ(box->Value(), "free text");
    EXPECT_EQ(box->SelectedIndex(), -1);
}

// Checks the search used to place the list on typed text. An exact value is taken where there is
// one, otherwise the first item that begins with the text: "ap" is no item, and both "apple" and
// "ape" begin with it, so index 0 wins.
TEST_F(ValueBoxTest, FindNearItemPrefersExactThenPrefix)
{
    EXPECT_EQ(box->FindNearItem(""), -1) << "nothing in an empty list";
    AddItems({ "apple", "ape", "banana" });
    EXPECT_EQ(box->FindNearItem("ape"), 1);
    EXPECT_EQ(box->FindNearItem("ap"), 0);
    EXPECT_EQ(box->FindNearItem("b"), 2);
    EXPECT_EQ(box->FindNearItem("Ap"), -1) << "case-sensitive";
    EXPECT_EQ(box->FindNearItem(""), 0) << "an empty value finds item 0";
    // Every text begins with the empty text, which is why the line above finds item 0; a null
    // string is kept apart and finds nothing, as in IndexOfValue.
    EXPECT_EQ(box->FindNearItem(QString()), -1);
}

// --- Display texts and formatting ---

TEST_F(ValueBoxTest, DisplayTextRules)
{
    // Each row sets type and format before the value and then asks for index -1, which shows the
    // box's own value and not an item. A number that cannot be read as its type is shown
    // unformatted: "12.5" stays "12.5" in an Integer box. The last row shows that an empty value
    // stays empty and does not turn into a lone unit.
    struct Case {
        ValueType type;
        QString format;
        QString value;
        QString shown;
    } cases[] = {
        { ValueType::Integer, "{0} mm", "12", "12 mm" },
        { ValueType::Integer, "{0} mm", "12.5", "12.5" }, // not an integer: unformatted
        { ValueType::Integer, "1/{0}", "50", "1/50" },
        { ValueType::Double, "{0:0.##} ％", "3.14159", "3.14 ％" },
        { ValueType::Double, "{0:0.##} ％", "abc", "abc" },
        { ValueType::Text, "[{0}]", "t", "[t]" },
        { ValueType::Text, "", "plain", "plain" },
        { ValueType::Double, "{0} mm", "", "" },
    };
    for (const Case& c : cases) {
        box->SetValueType(c.type);
        box->SetFormatString(c.format);
        box->SetValue(c.value);
        EXPECT_EQ(box->GetDisplayText(-1), c.shown) << c.format.toStdString() << " " << c.value.toStdString();
    }

    box->SetValueType(ValueType::Text);
    box->SetFormatString("");
    box->SetValue("");
    box->SetEmptyValueDispleyText("(none)");
    EXPECT_EQ(box->GetDisplayText(-1), "(none)");

    AddItems({ "a", "b", "c" });
    // Display texts and suffixes are matched to items by index and may be shorter than the list.
    // Item 1 gives "Beta" plus " *", and item 2, which has neither, falls back to its own value.
    box->SetDispleyTexts({ "Alpha", "Beta" });
    box->SetSuffixTexts({ "", " *" });
    EXPECT_EQ(box->GetDisplayText(0), "Alpha");
    EXPECT_EQ(box->GetDisplayItemText(1), "Beta *");
    EXPECT_EQ(box->GetDisplayItemText(2), "c") << "beyond both arrays";
}

// The replacement text for an empty value is drawn in the normal colour unless grey is asked for.
// The test counts grey pixels in renderings, so it checks what is painted and not only the
// setting.
TEST_F(ValueBoxTest, EmptyValueTextIsGreyOnlyWhenAsked)
{
    QFont big = box->font();
    // Thick strokes give the letters solid pixels of their own colour. With thin, smoothed text
    // few pixels would carry the exact grey and the count would prove little.
    big.setPixelSize(16);
    big.setBold(true);
    box->setFont(big);
    box->SetEmptyValueDispleyText("WWWW");
    const QColor grey = Platform::SystemColors::GrayText();

    const QImage plain = Fixture::RenderWidget(*box);
    box->SetEmptyValueDispleyGrayText(true);
    const QImage greyed = Fixture::RenderWidget(*box);
    EXPECT_EQ(Fixture::CountColor(plain, grey), 0);
    EXPECT_GT(Fixture::CountColor(greyed, grey), 10);

    // The same letters, this time as a real value: grey must depend on the value being empty, not
    // on the text being shown.
    box->SetValue("WWWW");
    EXPECT_EQ(Fixture::CountColor(Fixture::RenderWidget(*box), grey), 0) << "a real value is never grey";

    // While editing the editor holds the (empty) value, not the empty-value text.
    box->SetValue("");
    Enter();
    EXPECT_EQ(box->Editor()->text(), "");
}

// A password box never paints a value or item text in clear.
TEST_F(ValueBoxTest, PasswordBoxPaintsOnlyMaskCharacters)
{
    // Renders a box of its own with the same size and the value "abc", with or without a mask and
    // a matching item. The local box is destroyed before the window, so it takes itself off the
    // window's list of children.
    auto render = [&](bool password, bool withItem) {
        TestBox b(window.get());
        b.setGeometry(0, 0, 200, 22);
        if (withItem) {
            b.Items().Add(QStringLiteral("abc"));
            b.SetDispleyTexts({ "Secret text" });
        }
        if (password)
            b.SetPasswordChar(u'*');
        b.SetValue("abc");
        b.show();
        return Fixture::RenderWidget(b);
    };
    const QImage maskedNoItem = render(true, false);
    // With an item present the box has a display text it could paint. Equal images show that it
    // painted the mask just as it does without an item. The next check shows that the comparison
    // would notice: without a mask the images differ.
    EXPECT_EQ(render(true, true), maskedNoItem) << "the item's display text must not show";
    EXPECT_NE(render(false, true), maskedNoItem);

    box->SetPasswordChar(u'*');
    box->SetValue("abc");
    EXPECT_EQ(box->GetDisplayText(-1), "***");
    EXPECT_EQ(box->Editor()->echoMode(), QLineEdit::Password);

    // The list rows of a password box show the mask too.
    box->Items().Add(QStringLiteral("abc"));
    box->SetDispleyTexts({ "Secret text" });
    const QRect row(0, 0, 120, 16);
    auto paintRow = [&](const std::function<void(QPainter&)>& paint) { return Fixture::Paint(row.size(), paint); };
    // Calls the row painting directly, so the list form need not be open. The expected row is
    // built with the same font, rectangle and colours from the mask alone, one character for each
    // of the three in "abc".
    const QImage drawn = paintRow([&](QPainter& g) {
        Platform::DrawItemEventArgs e(g, box->font(), row, 0, Platform::DrawItemState::None, Qt::black, Qt::white);
        box->OnDrawItem(e);
    });
    const QImage mask = paintRow([&](QPainter& g) {
        ControlPaint::DrawTextItem(
            g, "***", box->font(), row, Qt::black, Qt::white, ControlPaint::HorizontalAlignment::Left);
    });
    EXPECT_EQ(drawn, mask);
}

// --- Typed views and limits ---

TEST_F(ValueBoxTest, UpDownClampsTheTypedViewsAndTheTextWhenEditingEnds)
{
    // Sets the limits, types a text, reads the integer view during edit mode and the stored text
    // after it. Limits apply only when the maximum lies above the minimum. With 5 and 0 the lower
    // one alone counts: "3" becomes 5, but "12" is not pulled down. In the last row "abc" reads as
    // 0, which is then raised to 3, while the text itself stays.
    struct Case {
        int minimum, maximum;
        QString typed;
        int integer; // ValueInteger while the text is as typed
        QString afterEnd; // the text once edit mode ended
    } cases[] = {
        { 0, 10, "12", 10, "10" },
        { 5, 5, "12", 12, "12" }, // equal limits clamp nothing
        { 5, 5, "-3", -3, "-3" },
        { 5, 0, "3", 5, "5" }, // only the lower limit applies
        { 5, 0, "12", 12, "12" },
        { 0, 0, "-99", -99, "-99" },
        { 0, 10, "007", 7, "7" }, // standard form
        { 0, 10, "abc", 0, "abc" }, // not a number: kept as typed
        { 3, 10, "abc", 3, "abc" },
    };
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    for (const Case& c : cases) {
        box->SetUpDownMinimum(c.minimum);
        box->SetUpDownMaximum(c.maximum);
        Enter();
        box->Editor()->setText(c.typed);
        // Read before Leave on purpose: the typed view is already clamped while the editor still
        // holds the text as typed. Only the end of edit mode writes the clamped number back.
        EXPECT_EQ(box->ValueInteger(), c.integer) << c.typed.toStdString();
        Leave();
        EXPECT_EQ(box->Value(), c.afterEnd) << c.minimum << ".." << c.maximum << " " << c.typed.toStdString();
    }

    // Outside the up-down style nothing is clamped.
    box->SetStyle(ValueBoxStyle::TextBox);
    box->SetUpDownMinimum(0);
    box->SetUpDownMaximum(10);
    box->SetValueInteger(12);
    EXPECT_EQ(box->Value(), "12");
}

// The typed setters store a standard text, not every digit of the binary number. 0.1 + 0.2 is
// slightly more than 0.3 as a double, yet "0.3" is stored; minus zero loses its sign, and a float
// third keeps seven digits.
TEST_F(ValueBoxTest, TypedSettersWriteTheStandardText)
{
    box->SetValueDouble(0.1 + 0.2);
    EXPECT_EQ(box->Value(), "0.3");
    box->SetValueDouble(-0.0);
    EXPECT_EQ(box->Value(), "0");
    box->SetValueSingle(1.0f / 3.0f);
    EXPECT_EQ(box->Value(), "0.3333333");
    box->SetValueInteger(-42);
    EXPECT_EQ(box->Value(), "-42");

    box->SetValue("not a number");
    EXPECT_EQ(box->ValueInteger(), 0);
    EXPECT_EQ(box->ValueDouble(), 0.0);
    EXPECT_EQ(box->Value(), "not a number") << "reading never rewrites the text";
}

// The limit follows the value type and is passed on to the editor. It binds what the user types or
// pastes, whereas a value set by code may be longer and must survive a visit to edit mode uncut.
TEST_F(ValueBoxTest, MaximumLengthPerValueType)
{
    struct Case {
        ValueType type;
        int limit;
    } cases[] = { { ValueType::Integer, ValueMaxLength::Integer }, { ValueType::Double, ValueMaxLength::Double },
        { ValueType::Text, ValueMaxLength::Text } };
    for (const Case& c : cases) {
        box->SetValueType(c.type);
        EXPECT_EQ(box->MaxLength(), c.limit);
        EXPECT_EQ(box->Editor()->maxLength(), c.limit);
    }
    EXPECT_EQ(ValueMaxLength::Integer, 11);
    EXPECT_EQ(ValueMaxLength::Double, 23);
    EXPECT_EQ(ValueMaxLength::Text, 32766);

    // Typing and pasting stop at the limit.
    box->SetValueType(ValueType::Integer);
    box->SetValue("");
    Enter();
    // Forty keys are sent and eleven stay. The paste below goes through another path and must stop
    // at the same length.
    QTest::keyClicks(box->Editor(), QString(40, u'7'));
    EXPECT_EQ(box->Value(), QString(11, u'7'));
    QGuiApplication::clipboard()->setText(QString(1000, u'9'));
    box->SelectAll();
    box->Paste();
    EXPECT_EQ(box->Value(), QString(11, u'9'));
    Leave();

    // A value set by code is kept whole, also across edit mode.
    const QString longText(60, u'5');
    box->SetValue(longText);
    Enter();
    Leave();
    EXPECT_EQ(box->Value(), longText);
}

// The editor has a single line, so pasted line breaks turn into spaces, and a "\r\n" pair counts
// as one break. Text set by code is not converted.
TEST_F(ValueBoxTest, LineBreaksTypedOrPastedBecomeSpaces)
{
    QGuiApplication::clipboard()->setText("first\r\nsecond\nthird");
    Enter();
    box->Paste();
    EXPECT_EQ(box->Value(), "first second third");
    Leave();

    box->SetValue("kept\nby code");
    EXPECT_EQ(box->Value(), "kept\nby code");
}

// --- Edit mode ---

TEST_F(ValueBoxTest, EditModeShowsTheEditorOnlyInEditableStyles)
{
    box->SetValue("hello");
    Enter();
    EXPECT_TRUE(box->IsEditing());
    EXPECT_TRUE(box->Editor()->hasFocus());
    // The keyboard focus sits in the editor here, so Focused has to count the editor as part of
    // the box.
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(box->SelectedText(), "hello");
    EXPECT_TRUE(box->BoxBounds().contains(box->Editor()->geometry()));
    Leave();
    EXPECT_FALSE(box->IsEditing());
    EXPECT_FALSE(box->Editor()->isVisible());

    // A list box takes the focus itself and has no text to edit, so the editor stays hidden and
    // edit mode does not start.
    box->SetStyle(ValueBoxStyle::ListComboBox);
    Enter();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->IsEditing());
    EXPECT_FALSE(box->Editor()->isVisible());
}

// Pins down the events around edit mode. Typing never moves the selection; leaving brings it into
// line with the text first, and ValueEditEnd always comes last. The deferral setting only decides
// whether ValueChanged comes at each key or once on leaving.
TEST_F(ValueBoxTest, EditEndOrderWithAndWithoutDeferral)
{
    AddItems({ "a", "b" });
    box->SetStyle(ValueBoxStyle::ComboBox);
    Recorder r(*box);

    // Deferred: typing is silent; leaving brings the selection into line,
    // then reports the change once, then the end.
    box->SetDisabledValueChangedEventsWhileEditing(true);
    Enter();
    QTest::keyClicks(box->Editor(), "b");
    EXPECT_TRUE(r.log.isEmpty());
    Leave();
    // ValueChanged already sees index 1 here, the reverse of SetValue: when edit mode ends, the
    // selection is brought into line before the deferred event goes out.
    EXPECT_EQ(r.Take(), QStringList({ "SelectedIndexChanged", "ValueChanged@1", "ValueEditEnd" }));

    // Deferred and unchanged: only the end.
    Enter();
    Leave();
    EXPECT_EQ(r.Take(), QStringList({ "ValueEditEnd" }));

    // Not deferred: each keystroke reports, the index stays until the end.
    box->SetDisabledValueChangedEventsWhileEditing(false);
    Enter();
    // Enter selected the whole "b", so this key replaces it. The event notes index 1 because "b"
    // is still the selected item although the text now reads "a".
    QTest::keyClicks(box->Editor(), "a");
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@1" }));
    EXPECT_EQ(box->SelectedIndex(), 1) << "typing does not move the selection";
    Leave();
    EXPECT_EQ(r.Take(), QStringList({ "SelectedIndexChanged", "ValueEditEnd" }));
    EXPECT_EQ(box->SelectedIndex(), 0);
}

// The text is clamped before the deferred event is raised, so handlers never see a number outside
// the limits. The typed "12" becomes "10", which selects item 0, and only then does ValueChanged
// report, once, with index 0.
TEST_F(ValueBoxTest, EditEndClampsBeforeTheDeferredEvent)
{
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    box->SetUpDownMaximum(10);
    box->Items().AddRange(QStringList { "10" });
    box->SetDisabledValueChangedEventsWhileEditing(true);
    Recorder r(*box);
    Enter();
    QTest::keyClicks(box->Editor(), "12");
    Leave();
    // The clamp stores "10" (selecting its item), then the deferred change.
    EXPECT_EQ(r.Take(), QStringList({ "SelectedIndexChanged", "ValueChanged@0", "ValueEditEnd" }));
    EXPECT_EQ(box->Value(), "10");
}

// Losing the window's activation counts as leaving the box and ends edit mode with its event. When
// the window becomes active again editing resumes by itself, without the user tabbing back in.
TEST_F(ValueBoxTest, AnotherWindowEndsEditingAndComingBackResumesIt)
{
    box->SetValue("abc");
    Enter();
    Recorder r(*box);
    QWidget second;
    second.resize(50, 50);
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_FALSE(box->IsEditing());
    EXPECT_EQ(r.Take(), QStringList({ "ValueEditEnd" }));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(box->IsEditing());
    EXPECT_TRUE(box->Editor()->hasFocus());
}

// The editor comes right after the box in the tab order, so a plain step back from it would land
// on the box, which would hand the focus straight to the editor again. The box has to pass over
// itself for Shift+Tab to get out.
TEST_F(ValueBoxTest, ShiftTabFromTheEditorLeavesTheBox)
{
    auto* before = new QLineEdit(window.get());
    before->setGeometry(220, 10, 80, 22);
    before->show();
    QWidget::setTabOrder(before, box);
    QWidget::setTabOrder(box, box->Editor());
    QWidget::setTabOrder(box->Editor(), other);
    Enter();
    QTest::keyClick(box->Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(box->Focused());
    EXPECT_FALSE(box->IsEditing());
    EXPECT_TRUE(before->hasFocus());
}

// --- Stepping values ---

TEST_F(ValueBoxTest, StepsStopAtTheLimitsAndOnlySelectAll)
{
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    box->SetUpDownMinimum(0);
    box->SetUpDownMaximum(3);
    box->SetUpDownPitch(2);
    box->SetValue("2");
    Recorder r(*box);

    // From 2 with a pitch of 2 the step asks for 4, and the limit of 3 makes it 3. At the limit a
    // further step changes nothing and raises nothing, but it still selects the editor's text.
    box->UpButton();
    EXPECT_EQ(box->Value(), "3") << "the setter clamps 4 to the maximum";
    r.Take();
    box->Editor()->deselect();
    box->UpButton();
    EXPECT_EQ(box->Value(), "3");
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_EQ(box->Editor()->selectedText(), "3");

    box->SetValue("0");
    r.Take();
    box->DownButton();
    EXPECT_EQ(box->Value(), "0");
    EXPECT_TRUE(r.log.isEmpty());

    // A negative pitch turns the directions round; the limits still hold.
    box->SetUpDownPitch(-1);
    box->SetValue("2");
    box->UpButton();
    EXPECT_EQ(box->Value(), "1");
    box->DownButton();
    EXPECT_EQ(box->Value(), "2");
    box->SetValue("0");
    box->UpButton();
    EXPECT_EQ(box->Value(), "0");

    // A text box steps too, without clamping; text boxes do not step.
    box->SetStyle(ValueBoxStyle::ComboBox);
    box->SetUpDownMinimum(0);
    box->SetUpDownMaximum(0);
    box->SetUpDownPitch(5);
    // One below the largest 32-bit integer with a pitch of 5: a plain addition would overflow, so
    // the step has to stop at the largest value.
    box->SetValue(QString::number(std::numeric_limits<std::int32_t>::max() - 1));
    box->UpButton();
    EXPECT_EQ(box->ValueInteger(), std::numeric_limits<std::int32_t>::max()) << "saturates, no overflow";
    box->SetValueType(ValueType::Double);
    box->SetValue("1.5");
    box->DownButton();
    EXPECT_EQ(box->Value(), "-3.5");
    box->SetValueType(ValueType::Text);
    box->UpButton();
    EXPECT_EQ(box->Value(), "-3.5");
}

// Deferral silences typing, not stepping. Each step reports at once, and leaving reports once more
// because 3 differs from the 1 that edit mode began with. The index is -1 throughout, since the
// list is empty.
TEST_F(ValueBoxTest, StepsWhileDeferredReportEachStepOnce)
{
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    box->SetDisabledValueChangedEventsWhileEditing(true);
    box->SetValue("1");
    Recorder r(*box);

    Enter();
    QTest::keyClick(box->Editor(), Qt::Key_Up);
    QTest::keyClick(box->Editor(), Qt::Key_Up);
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@-1", "ValueChanged@-1" }));
    EXPECT_EQ(box->Value(), "3");
    Leave();
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@-1", "ValueEditEnd" })) << "changed since edit mode began";

    box->DownButton(); // outside edit mode the setter's own event is the only one
    EXPECT_EQ(r.Take(), QStringList({ "ValueChanged@-1" }));
}

// Holding a step button: the timer is driven by hand, one call per 10 ms tick.
TEST_F(ValueBoxTest, RepeatTimerTickRule)
{
    // Holding the button waits 50 ticks for the first step, then steps at every fifth tick, and
    // from tick 200 on at every tick. Ticks 50, 55 and so on to 195 make 30 steps, tick 200 makes
    // 31, and the ten ticks up to 210 bring the value to 41. Calling the tick by hand keeps the
    // test free of real time.
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    box->SetValue("0");
    const QPoint up = ButtonCenter(true);

    Mouse(QEvent::MouseMove, up);
    Mouse(QEvent::MouseButtonPress, up);
    ASSERT_TRUE(box->IsUpDownTimerActive());
    struct Step {
        int tick;
        int value;
    } expected[] = { { 49, 0 }, { 50, 1 }, { 54, 1 }, { 55, 2 }, { 195, 30 }, { 199, 30 }, { 200, 31 }, { 201, 32 },
        { 210, 41 } };
    int tick = 0;
    for (const Step& s : expected) {
        // The counter runs on from row to row, so the ticks in the table are totals since the
        // press and have to rise.
        while (tick < s.tick) {
            box->UpDownTimerTick();
            ++tick;
        }
        EXPECT_EQ(box->ValueInteger(), s.value) << "tick " << s.tick;
    }
    Mouse(QEvent::MouseButtonRelease, up);
    EXPECT_EQ(box->ValueInteger(), 41) << "a press that repeated adds no step on release";
    EXPECT_FALSE(box->IsUpDownTimerActive());

    // A short press steps once on release.
    Mouse(QEvent::MouseButtonPress, up);
    // 49 ticks are one short of the first repeat, so nothing has stepped yet and the release makes
    // the single step of an ordinary click.
    for (int i = 0; i < 49; ++i)
        box->UpDownTimerTick();
    Mouse(QEvent::MouseButtonRelease, up);
    EXPECT_EQ(box->ValueInteger(), 42);

    // Off the pressed button the ticks do not count; released over the other
    // button nothing steps.
    const QPoint down = ButtonCenter(false);
    Mouse(QEvent::MouseButtonPress, up);
    Mouse(QEvent::MouseMove, down);
    // 300 ticks would be enough for the fastest repeat, but the pointer is over the other half of
    // the button, so the counter stays at 0 and the value at 42.
    for (int i = 0; i < 300; ++i)
        box->UpDownTimerTick();
    EXPECT_EQ(box->UpDownTimerTickCounter(), 0);
    Mouse(QEvent::MouseButtonRelease, down);
    EXPECT_EQ(box->ValueInteger(), 42);

    // The lower button steps down.
    Mouse(QEvent::MouseButtonPress, down);
    Mouse(QEvent::MouseButtonRelease, down);
    EXPECT_EQ(box->ValueInteger(), 41);

    // Leaving the control stops the repeat.
    Mouse(QEvent::MouseButtonPress, down);
    // Stepping must not go on once the pointer has left, even though no release was ever
    // delivered.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    EXPECT_FALSE(box->IsUpDownTimerActive());
}

// The buttons belong to the box and not to the editor, so a click on them could take the focus
// away and end edit mode. Two clicks must step from 1 to 3 with the editor still focused and no
// ValueEditEnd.
TEST_F(ValueBoxTest, ClickingTheStepButtonsKeepsEditing)
{
    box->SetStyle(ValueBoxStyle::UpDownBox);
    box->SetValueType(ValueType::Integer);
    box->SetValue("1");
    Enter();
    Recorder r(*box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, ButtonCenter(true));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, ButtonCenter(true));
    EXPECT_EQ(box->Value(), "3");
    EXPECT_TRUE(box->Editor()->hasFocus());
    EXPECT_FALSE(r.log.contains("ValueEditEnd"));
    Leave();
    // Whatever the box does to keep the focus during the clicks, its focus policy must read the
    // default again afterwards.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

// --- Stepping items ---

TEST_F(ValueBoxTest, ItemSteppingInComboBoxStyle)
{
    box->SetStyle(ValueBoxStyle::ComboBox);
    AddItems({ "red", "green", "blue" });
    Enter();

    box->SetSelectedIndex(2);
    QTest::keyClick(box->Editor(), Qt::Key_Down);
    EXPECT_EQ(box->SelectedIndex(), 2) << "no wrap at the end";

    // With nothing selected, an arrow key first looks for the typed text and does not step from
    // it: "gr" gives "green" for Down. Only when nothing matches do the two keys differ, Down
    // taking the first item and Up the last.
    struct Case {
        QString typed;
        Qt::Key key;
        int selected;
    } cases[] = {
        { "gr", Qt::Key_Down, 1 }, // first value beginning with the text
        { "zzz", Qt::Key_Down, 0 }, // no match: first item
        { "blue", Qt::Key_Up, 2 }, // exact match
        { "zzz", Qt::Key_Up, 2 }, // no match: last item
    };
    for (const Case& c : cases) {
        // Clears the selection and the value, so that each row starts from the typed text alone.
        box->SetSelectedIndex(-1);
        box->Editor()->setText(c.typed);
        QTest::keyClick(box->Editor(), c.key);
        EXPECT_EQ(box->SelectedIndex(), c.selected) << c.typed.toStdString();
        EXPECT_EQ(box->Editor()->selectedText(), box->Value()) << "the editor text is selected";
    }

    // The owner takes the stepping over.
    box->SetOwnerDropDown(true);
    box->SetSelectedIndex(0);
    Recorder r(*box);
    QTest::keyClick(box->Editor(), Qt::Key_Down);
    EXPECT_EQ(r.Take(), QStringList({ "NextItem" }));
    EXPECT_EQ(box->SelectedIndex(), 0);
}

// Up means a higher index here and down a lower one. Without looping the ends hold. From no
// selection both directions go to item 0, so stepping down never ends in "nothing selected".
TEST_F(ValueBoxTest, UpAndDownSelectedIndexWithLoop)
{
    box->UpSelectedIndex(true);
    box->DownSelectedIndex(true);
    EXPECT_EQ(box->SelectedIndex(), -1) << "nothing happens on an empty list";

    AddItems({ "a", "b", "c" });
    // With three items, looping takes index 2 up to 0 and index 0 down to 2; the same starting
    // points without looping stay put.
    struct Case {
        int from;
        bool up, loop;
        int to;
    } cases[] = {
        { 0, true, false, 1 },
        { 2, true, false, 2 },
        { 2, true, true, 0 },
        { -1, true, false, 0 },
        { 1, false, false, 0 },
        { 0, false, false, 0 },
        { 0, false, true, 2 },
        { -1, false, false, 0 },
    };
    for (const Case& c : cases) {
        box->SetSelectedIndex(c.from);
        c.up ? box->UpSelectedIndex(c.loop) : box->DownSelectedIndex(c.loop);
        EXPECT_EQ(box->SelectedIndex(), c.to) << c.from << (c.up ? " up" : " down") << (c.loop ? " loop" : "");
    }
}

// --- Keys and wheel per style ---

TEST_F(ValueBoxTest, KeysPerStyle)
{
    // What each key does, by style: +1/-1 item, U/D value step, 0 nothing.
    struct Case {
        // The numbers are chosen so that item steps and value steps cannot be confused: from 20 an
        // item step gives 10 or 30, a value step 19 or 21.
        ValueBoxStyle style;
        Qt::Key key;
        char effect;
    } cases[] = {
        { ValueBoxStyle::TextBox, Qt::Key_Down, '0' },
        { ValueBoxStyle::TextBox, Qt::Key_Up, '0' },
        { ValueBoxStyle::TextBox, Qt::Key_Right, '0' },
        { ValueBoxStyle::ComboBox, Qt::Key_Down, '+' },
        { ValueBoxStyle::ComboBox, Qt::Key_Up, '-' },
        { ValueBoxStyle::ComboBox, Qt::Key_Right, '0' },
        { ValueBoxStyle::ComboBox, Qt::Key_Left, '0' },
        { ValueBoxStyle::ListComboBox, Qt::Key_Down, '+' },
        { ValueBoxStyle::ListComboBox, Qt::Key_Up, '-' },
        { ValueBoxStyle::ListComboBox, Qt::Key_Right, '+' },
        { ValueBoxStyle::ListComboBox, Qt::Key_Left, '-' },
        { ValueBoxStyle::UpDownBox, Qt::Key_Down, 'D' },
        { ValueBoxStyle::UpDownBox, Qt::Key_Up, 'U' },
        { ValueBoxStyle::UpDownBox, Qt::Key_Left, '0' },
    };
    box->SetValueType(ValueType::Integer);
    AddItems({ "10", "20", "30" });
    for (const Case& c : cases) {
        // Edit mode is ended before the style changes, so each row enters the new style from
        // outside and the editor holds nothing from the row before.
        Leave();
        box->SetStyle(c.style);
        box->SetValue("20");
        Enter();
        // The keyboard target depends on the style: the editor in the editable ones, the box
        // itself in ListComboBox.
        QWidget* target = QApplication::focusWidget();
        if (c.style != ValueBoxStyle::ListComboBox)
            box->Editor()->setCursorPosition(1);
        QTest::keyClick(target, c.key);
        const QString expected = c.effect == '+' ? "30"
            : c.effect == '-'                    ? "10"
            : c.effect == 'U'                    ? "21"
            : c.effect == 'D'                    ? "19"
                                                 : "20";
        EXPECT_EQ(box->Value(), expected) << int(c.style) << " key " << c.key;
        // A key the box does not use has to reach the editor. The caret was placed between the two
        // digits, so Left or Right must move it away from position 1.
        if (c.effect == '0' && (c.key == Qt::Key_Left || c.key == Qt::Key_Right)) {
            EXPECT_NE(box->Editor()->cursorPosition(), 1) << "the caret moved";
        }
    }

    // Read-only boxes and keys with modifiers do nothing.
    Leave();
    box->SetStyle(ValueBoxStyle::ComboBox);
    box->SetValue("20");
    Enter();
    QTest::keyClick(box->Editor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(box->Value(), "20");
    box->SetReadOnly(true);
    QTest::keyClick(box->Editor(), Qt::Key_Down);
    EXPECT_EQ(box->Value(), "20");
}

// The size of the wheel angle does not matter, only its sign: -480, four notches, lowers an
// up-down box from 20 to 19, and an angle of 1 is enough to raise it to 21. A negative angle moves
// to the next item but steps a value down.
TEST_F(ValueBoxTest, WheelPerStyleOneStepPerEvent)
{
    box->SetTitle("Title");
    box->SetValueType(ValueType::Integer);
    AddItems({ "10", "20", "30" });
    const QPoint inFrame = box->BoxBounds().center();
    const QPoint onTitle(box->TitleBounds().x() + 2, box->height() / 2);

    struct Case {
        ValueBoxStyle style;
        int delta;
        QString result;
    } cases[] = {
        { ValueBoxStyle::TextBox, -120, "20" },
        { ValueBoxStyle::ComboBox, -360, "30" },
        { ValueBoxStyle::ComboBox, 120, "10" },
        { ValueBoxStyle::ListComboBox, -120, "30" },
        { ValueBoxStyle::UpDownBox, -480, "19" },
        { ValueBoxStyle::UpDownBox, 1, "21" },
    };
    for (const Case& c : cases) {
        box->SetStyle(c.style);
        box->SetValue("20");
        // The text box consumes the event too although it does nothing with it. Over the title, or
        // in a read-only box, the event is left for others.
        EXPECT_TRUE(Wheel(inFrame, c.delta)) << "consumed in every style";
        EXPECT_EQ(box->Value(), c.result) << int(c.style) << " " << c.delta;
    }

    box->SetValue("20");
    EXPECT_FALSE(Wheel(onTitle, -120));
    EXPECT_EQ(box->Value(), "20") << "the title does nothing";
    box->SetReadOnly(true);
    EXPECT_FALSE(Wheel(inFrame, -120));
    EXPECT_EQ(box->Value(), "20");
}

// --- Drop-down ---

TEST_F(ValueBoxTest, ReleasingTheButtonOpensTheDropDownUnlessTheOwnerDoes)
{
    box->SetStyle(ValueBoxStyle::ComboBox);
    Recorder r(*box);
    const QPoint button = ButtonCenter();
    // The move comes first so that the box knows the pointer is over its button. The list is asked
    // for once the button has been released.
    Mouse(QEvent::MouseMove, button);
    Mouse(QEvent::MouseButtonPress, button);
    Mouse(QEvent::MouseButtonRelease, button);
    EXPECT_EQ(r.Take(), QStringList({ "DropDown" }));
    EXPECT_EQ(box->opened, QStringList({ "list" }));

    box->opened.clear();
    // DropDown is still raised, as the owner's cue to open a list of its own, but the box makes no
    // request to open one.
    box->SetOwnerDropDown(true);
    Mouse(QEvent::MouseButtonPress, button);
    Mouse(QEvent::MouseButtonRelease, button);
    EXPECT_EQ(r.Take(), QStringList({ "DropDown" }));
    EXPECT_TRUE(box->opened.isEmpty());

    // A press on the text part of a combo box opens nothing; in ListComboBox
    // style the whole box is the button.
    box->SetOwnerDropDown(false);
    // A point near the left edge of the frame: text in ComboBox style, part of the button in
    // ListComboBox style. The same press and release is tried in both.
    const QPoint text(box->BoxBounds().x() + 5, box->BoxBounds().center().y());
    Mouse(QEvent::MouseMove, text);
    Mouse(QEvent::MouseButtonPress, text);
    Mouse(QEvent::MouseButtonRelease, text);
    EXPECT_TRUE(box->opened.isEmpty());
    Leave();
    box->SetStyle(ValueBoxStyle::ListComboBox);
    Mouse(QEvent::MouseMove, text + QPoint(1, 0));
    Mouse(QEvent::MouseButtonPress, text);
    Mouse(QEvent::MouseButtonRelease, text);
    EXPECT_EQ(box->opened, QStringList({ "list" }));

    // Read-only boxes ignore presses.
    box->opened.clear();
    box->SetReadOnly(true);
    Mouse(QEvent::MouseButtonPress, text);
    Mouse(QEvent::MouseButtonRelease, text);
    EXPECT_TRUE(box->opened.isEmpty());
}

// Plays a choice from the list. The form closes first, so DroppedDown is already false when the
// value events run; then come value, index and finally DropDownSelected, whose handler can rely on
// both being up to date.
TEST_F(ValueBoxTest, ListChoiceReportsClosedValueIndexThenSelected)
{
    AddItems({ "a", "b" });
    box->SetValue("a");
    Recorder r(*box);

    box->DropDownListShown();
    EXPECT_TRUE(box->DroppedDown());
    box->DropDownListClosed(); // the list closes before it reports
    box->DropDownListSelected(1);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(
        r.Take(), QStringList({ "DropDownClosed", "ValueChanged@0", "SelectedIndexChanged", "DropDownSelected" }));

    box->DropDownListSelected(-1); // Enter with nothing chosen
    EXPECT_EQ(box->Value(), "");
    EXPECT_EQ(box->SelectedIndex(), -1);
}

// Without a fixed width the list is as wide as its widest row plus a margin on each side. The rows
// are measured with their suffixes, or by the MeasureItem event when the owner draws the items.
TEST_F(ValueBoxTest, DropDownListWidthAndStartRow)
{
    AddItems({ "a", "a much longer item", "b" });
    const int margins = 2 * Application::DpiHelper::ToDevice(2);
    EXPECT_EQ(box->DropDownListItemWidth(),
        ControlPaint::MeasureTextItem("a much longer item", box->font()).width() + margins);
    box->SetSuffixTexts({ "", " and its suffix" });
    EXPECT_EQ(box->DropDownListItemWidth(),
        ControlPaint::MeasureTextItem("a much longer item and its suffix", box->font()).width() + margins);

    box->SetOwnerDrawItem(true);
    // The widths are 10, 20 and 30 for items 0 to 2, so the widest is 30. A fixed drop-down width,
    // set below, is taken as it is, with no margins added.
    QObject::connect(
        box, &ValueBox::MeasureItem, [](Platform::MeasureItemEventArgs& e) { e.SetItemWidth(10 * (e.Index() + 1)); });
    EXPECT_EQ(box->DropDownListItemWidth(), 30 + margins);
    box->SetDropDownWidth(77);
    EXPECT_EQ(box->DropDownListItemWidth(), 77);

    box->SetValue("b");
    // Typed text and selection disagree at this point. ComboBox style starts the list at the
    // nearest match for "a m", item 1, while ListComboBox, which has no typing, starts at the
    // selected item 2.
    box->Editor()->setText("a m"); // typed, selection not yet in line
    box->SetStyle(ValueBoxStyle::ComboBox);
    EXPECT_EQ(box->DropDownListSelectedIndex(), 1);
    box->SetStyle(ValueBoxStyle::ListComboBox);
    EXPECT_EQ(box->DropDownListSelectedIndex(), 2);
}

// --- Context menu and calculator ---

TEST_F(ValueBoxTest, ContextMenuEnablingRules)
{
    QMenu* menu = box->ContextMenuStrip();
    ASSERT_NE(menu, nullptr);
    QStringList names, texts;
    for (QAction* a : menu->actions()) {
        names << a->objectName();
        texts << a->text();
    }
    EXPECT_EQ(names, QStringList({ "cut", "copy", "paste", "delete" }));
    EXPECT_EQ(texts, QStringList({ "Cut", "Copy", "Paste", "Delete" }));

    // Packs the state of the four entries into one string, a capital letter for an enabled entry
    // and a dash for a disabled one, so "--PD" means that only Paste and Delete can be used.
    auto enabled = [&] {
        QString s;
        for (QAction* a : menu->actions())
            s += a->isEnabled() ? a->objectName().left(1).toUpper() : QStringLiteral("-");
        return s;
    };
    // Cut and Delete need a selection and a box that can be changed, Copy a selection, Paste some
    // text in the clipboard. A password bars Cut and Copy, as both would put the value on the
    // clipboard, and read-only together with a password leaves nothing.
    struct Case {
        bool readOnly, password, selection, clipboard;
        QString expected; // Cut Copy Paste Delete
    } cases[] = {
        { false, false, true, true, "CCPD" },
        { false, false, false, true, "--P-" },
        { false, false, true, false, "CC-D" },
        { true, false, true, true, "-C--" },
        { false, true, true, true, "--PD" },
        { true, true, true, true, "----" },
    };
    box->SetValue("secret");
    for (const Case& c : cases) {
        box->SetReadOnly(c.readOnly);
        box->SetPasswordChar(c.password ? QChar(u'*') : QChar());
        if (c.clipboard)
            QGuiApplication::clipboard()->setText("clip");
        else
            QGuiApplication::clipboard()->clear();
        // The first call puts the box into edit mode, the selection is arranged after that, and
        // the second call works the entries out again from it. With a single call they would
        // reflect the selection from before.
        EXPECT_TRUE(box->ContextMenuOpening()); // also takes the focus
        EXPECT_TRUE(box->IsEditing());
        if (c.selection)
            box->SelectAll();
        else
            box->Editor()->deselect();
        EXPECT_TRUE(box->ContextMenuOpening());
        EXPECT_EQ(enabled(), c.expected) << c.readOnly << c.password << c.selection << c.clipboard;
        Leave();
    }

    // A right click in a text box's editor opens the menu.
    Enter();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->Editor()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->Editor(), &click);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    Leave();

    // Delete empties the selection; the box follows.
    box->SetReadOnly(false);
    box->SetPasswordChar(QChar());
    Enter();
    // Selects "sec" of "secret", so the Delete entry, the fourth in the menu, leaves "ret". The
    // value must follow the editor.
    box->Editor()->setSelection(0, 3);
    ASSERT_TRUE(box->ContextMenuOpening());
    menu->actions().at(3)->trigger();
    EXPECT_EQ(box->Value(), "ret");
}

// SelectAll and Copy must also work in ListComboBox style, where no editor is shown. With a
// password the clipboard keeps the text put there beforehand, which shows that Copy did nothing
// rather than copy an empty text.
TEST_F(ValueBoxTest, CopyTakesTheSelectedValueInEveryStyleButNeverAPassword)
{
    for (const ValueBoxStyle style : { ValueBoxStyle::TextBox, ValueBoxStyle::ListComboBox }) {
        for (const bool password : { false, true }) {
            box->SetStyle(style);
            box->SetPasswordChar(password ? QChar(u'*') : QChar());
            box->SetValue("abc");
            QGuiApplication::clipboard()->setText("before");
            box->SelectAll();
            box->Copy();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), password ? "before" : "abc")
                << int(style) << " " << password;
        }
    }
}

// The return value of ContextMenuOpening says whether the menu should appear. An editable numeric
// box answers false and asks for the calculator with its current text; a read-only one answers
// true. A list box answers false and opens neither.
TEST_F(ValueBoxTest, NumericBoxesOpenTheCalculatorInsteadOfTheMenu)
{
    box->SetValueType(ValueType::Double);
    box->SetValue("1.5");
    Recorder r(*box);
    EXPECT_FALSE(box->ContextMenuOpening());
    EXPECT_EQ(r.Take(), QStringList({ "CalculateOpening" }));
    EXPECT_EQ(box->opened, QStringList({ "calculator:1.5" }));

    // A right click in the editor reaches the box the same way.
    box->opened.clear();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->Editor()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->Editor(), &click);
    EXPECT_EQ(r.Take(), QStringList({ "CalculateOpening" }));
    EXPECT_EQ(box->opened, QStringList({ "calculator:1.5" }));
    EXPECT_FALSE(box->ContextMenuStrip()->isVisible());

    // The calculator closes before it reports its result.
    box->CalculatorClosed();
    // The result arrives after the calculator has closed: the value changes first, then
    // CalculateSelected tells handlers that it came from the calculator.
    box->CalculatorSelected("3");
    EXPECT_EQ(r.Take(), QStringList({ "CalculateClosed", "ValueChanged@-1", "CalculateSelected" }));
    EXPECT_EQ(box->Value(), "3");

    // A read-only numeric box shows the menu; a list box opens nothing.
    box->opened.clear();
    box->SetReadOnly(true);
    EXPECT_TRUE(box->ContextMenuOpening());
    box->SetReadOnly(false);
    box->SetStyle(ValueBoxStyle::ListComboBox);
    EXPECT_FALSE(box->ContextMenuOpening());
    EXPECT_TRUE(box->opened.isEmpty());
    EXPECT_FALSE(r.log.contains("CalculateOpening"));
}

// --- Layout ---

TEST_F(ValueBoxTest, LayoutOfTitleFrameAndEditor)
{
    const QFont font = box->font();
    // Taken at scale 1, where the second row below uses it. A title 30 wide would give a column of
    // 31 starting at x 4, so the frame begins at 35 and is 200 - 1 - 35 = 164 wide.
    const int measured = ControlPaint::MeasureTextItem("Width", font).width();
    // A fixed title width counts from the left edge of the box: with 60 the title starts at 4 and
    // is 56 wide, so the frame begins at 60 and is 139 wide, one pixel short of the right edge. At
    // scale 2 both margins double: the title starts at 8 and the frame is 138 wide and 18 high. A
    // box-only box gives its whole area to the frame.
    struct Case {
        double scale;
        bool boxOnly;
        QString title;
        int titleWidth;
        QRect titleRect, frame;
    } cases[] = {
        { 1, true, "Width", -1, { 0, 0, 0, 22 }, { 0, 0, 200, 22 } },
        { 1, false, "Width", -1, { 4, 0, measured + 1, 22 }, { 4 + measured + 1, 1, 200 - 1 - (5 + measured), 20 } },
        { 1, false, "Width", 60, { 4, 0, 56, 22 }, { 60, 1, 139, 20 } },
        { 1, false, "Width", 0, { 1, 0, 0, 22 }, { 1, 1, 198, 20 } },
        { 1, false, "", -1, { 1, 0, 0, 22 }, { 1, 1, 198, 20 } },
        { 2, false, "Width", 60, { 8, 0, 52, 22 }, { 60, 2, 138, 18 } },
        { 2, false, "", -1, { 2, 0, 0, 22 }, { 2, 2, 196, 18 } },
    };
    for (const Case& c : cases) {
        SampleHost::SetScale(c.scale);
        const int m = ControlPaint::MeasureTextItem(c.title, font).width();
        QRect expectedTitle = c.titleRect;
        QRect expectedFrame = c.frame;
        if (c.titleWidth < 0 && !c.title.isEmpty() && !c.boxOnly && c.scale == 2) {
            expectedTitle = QRect(8, 0, m + 2, 22);
            expectedFrame = QRect(8 + m + 2, 2, 200 - 2 - (10 + m), 18);
        }
        const auto layout = ValueBox::CalcLayout(QRect(0, 0, 200, 22), c.boxOnly, c.title, c.titleWidth, font);
        EXPECT_EQ(layout.Title, expectedTitle) << c.scale << " " << c.titleWidth << " " << c.title.toStdString();
        EXPECT_EQ(layout.Frame, expectedFrame) << c.scale << " " << c.titleWidth << " " << c.title.toStdString();
    }
    SampleHost::SetScale(1);

    // A box's own layout follows its title, font and scale.
    box->SetTitle("Width");
    // Computed anew at every call from the current title, font and scale. A box that kept its old
    // layout after one of these changes would no longer agree with it.
    auto expectedFrame = [&] { return ValueBox::CalcLayout(box->rect(), false, box->Title(), -1, box->font()).Frame; };
    EXPECT_EQ(box->BoxBounds(), expectedFrame());
    QFont larger = box->font();
    larger.setPointSize(larger.pointSize() + 4);
    box->setFont(larger);
    EXPECT_EQ(box->BoxBounds(), expectedFrame());
    box->SetTitle("Nominal width");
    EXPECT_EQ(box->BoxBounds(), expectedFrame());
    SampleHost::SetScale(2);
    EXPECT_EQ(box->BoxBounds(), expectedFrame());
    SampleHost::SetScale(1);

    // The editor sits in the item area, 2 pixels in, centred vertically.
    const QRect frame(10, 1, 150, 20);
    const QRect item = ControlPaint::GetComboBoxItemBounds(frame);
    // The combo box item area stops short of the button while the text box area does not, so the
    // same frame gives the two styles editors of different width.
    const QRect editor = ValueBox::CalcEditorBounds(frame, ValueBoxStyle::ComboBox, 14);
    EXPECT_EQ(editor, QRect(item.x() + 2, item.y() + (item.height() - 14) / 2, item.width() - 2, 14));
    const QRect textItem = ControlPaint::GetTextBoxItemBounds(frame);
    EXPECT_EQ(ValueBox::CalcEditorBounds(frame, ValueBoxStyle::TextBox, 14).width(), textItem.width() - 2);
}

TEST_F(ValueBoxTest, DefaultsCategoriesAndScaling)
{
    // The default size follows the host scale, like every other length.
    SampleHost::SetScale(2);
    // Temporaries built while the scale is 2 show that the default size of 120 by 22 is scaled at
    // construction.
    EXPECT_EQ(ValueBox().size(), QSize(240, 44));
    EXPECT_EQ(ValueBox().sizeHint(), QSize(240, 44));
    SampleHost::SetScale(1);

    ValueBox fresh;
    EXPECT_EQ(fresh.size(), QSize(120, 22));
    EXPECT_EQ(fresh.contentsMargins(), QMargins());
    EXPECT_EQ(fresh.Style(), ValueBoxStyle::TextBox);
    EXPECT_EQ(fresh.TitleWidth(), -1);
    EXPECT_EQ(fresh.DropDownMaximumHeight(), 300);
    EXPECT_EQ(fresh.ItemHeight(), 16);
    EXPECT_EQ(fresh.UpDownPitch(), 1);
    EXPECT_EQ(fresh.SelectedIndex(), -1);
    EXPECT_EQ(fresh.MaxLength(), 32766);
    EXPECT_TRUE(fresh.PasswordChar().isNull());
    EXPECT_FALSE(fresh.IsEditing());

    const QMetaObject* meta = fresh.metaObject();
    // Categories are stored in the meta-object as class info under the property's name. An unknown
    // name gives a null string, which fails the comparison and leaves the class info untouched.
    auto category = [&](const char* property) {
        const int i = meta->indexOfClassInfo(property);
        return i < 0 ? QString() : QString::fromUtf8(meta->classInfo(i).value());
    };
    EXPECT_EQ(category("Style"), "2.スタイル");
    EXPECT_EQ(category("Title"), "3.タイトル");
    EXPECT_EQ(category("Value"), "4.値");
    EXPECT_EQ(category("OwnerDropDown"), "5.ドロップダウン");
    EXPECT_EQ(category("ItemHeight"), "6.アイテム");
    EXPECT_EQ(category("HelpTopic"), "8.ヘルプ");

    fresh.SetTitleWidth(101);
    fresh.SetDropDownWidth(15);
    // Scaling also covers the stored lengths. Halves are rounded to the even neighbour, which is
    // why 101 goes up to 152 and 15 goes down to 22.
    fresh.ScaleControl(QSizeF(1.5, 1.5));
    EXPECT_EQ(fresh.TitleWidth(), 152); // 151.5 to even
    EXPECT_EQ(fresh.DropDownWidth(), 22); // 22.5 to even
    EXPECT_EQ(fresh.ItemHeight(), 24);
    EXPECT_EQ(fresh.DropDownMaximumHeight(), 450);
    EXPECT_EQ(fresh.size(), QSize(180, 33));
}

// The box is rendered after each change of value, before the tip is read, so that the check covers
// the text as it was last painted.
TEST_F(ValueBoxTest, ToolTipShowsTheTextOnlyWhenItOverflows)
{
    box->SetShowToolTipWhenOverflow(true);
    box->SetValue("short");
    Fixture::RenderWidget(*box);
    EXPECT_TRUE(box->toolTip().isEmpty());

    const QString longText = QString("a rather long value ").repeated(5);
    box->SetValue(longText);
    Fixture::RenderWidget(*box);
    EXPECT_EQ(box->toolTip(), longText);

    box->SetValue("short");
    Fixture::RenderWidget(*box);
    EXPECT_TRUE(box->toolTip().isEmpty());

    // A tip the host gives the box is not lost to the overflow text: it is
    // back once the text fits, and the overflow text wins while it does not.
    box->setToolTip("Pipe material");
    box->SetValue(longText);
    Fixture::RenderWidget(*box);
    EXPECT_EQ(box->toolTip(), longText);
    // Set while the overflow text is showing: the new tip must be remembered, not shown. Once the
    // text fits, the latest host tip comes back and not the earlier one.
    box->setToolTip("Duct material");
    EXPECT_EQ(box->toolTip(), longText);
    box->SetValue("short");
    Fixture::RenderWidget(*box);
    EXPECT_EQ(box->toolTip(), "Duct material");
}

// Qt's own setters of the box say what the box does.
TEST_F(ValueBoxTest, InheritedFocusAndDropSettersStayInStep)
{
    // Edit mode leaves the focus policy as the host set it, also when the
    // host changes it meanwhile.
    Enter();
    ASSERT_TRUE(box->IsEditing());
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(box->hasFocus()) << "the editor stands in for the box";
    // A box that saved its policy on entry and restored it on leaving would bring StrongFocus back
    // and lose this change.
    box->setFocusPolicy(Qt::TabFocus);
    Leave();
    EXPECT_EQ(box->focusPolicy(), Qt::TabFocus);

    // Whether text can be dropped is the box's choice alone: the editor
    // never takes a drop itself.
    for (const bool allowDrop : { false, true }) {
        box->setAcceptDrops(allowDrop);
        Enter();
        EXPECT_FALSE(box->Editor()->acceptDrops()) << allowDrop;
        Leave();
    }
}

// --- Painting ---

// What the paint hands to the item and title drawers in each look.
TEST_F(ValueBoxTest, PaintPassesTheStateAndColoursOfEachLook)
{
    using Platform::DrawItemState;
    using Platform::DrawItemStates;
    using SC = Platform::SystemColors;
    struct Seen {
        int calls = 0;
        QRect bounds;
        // Starts at -2 because -1 is a real answer, the index handed over for the title, so a
        // record that was never written can be told apart.
        int index = -2;
        DrawItemStates state;
        QColor fore, back;
    } item, title;
    // Makes a handler that copies the event's data into the given record. The arguments are valid
    // only during the paint, so nothing but plain values is kept.
    auto record = [](Seen& s) {
        return [&s](Platform::DrawItemEventArgs& e) {
            ++s.calls;
            s.bounds = e.Bounds();
            s.index = e.Index();
            s.state = e.State();
            s.fore = e.ForeColor();
            s.back = e.BackColor();
        };
    };
    QObject::connect(box, &ValueBox::DrawItem, box, record(item));
    QObject::connect(box, &ValueBox::DrawTitle, box, record(title));
    box->SetOwnerDrawItem(true);
    box->SetOwnerDrawTitle(true);
    box->SetTitle("T");
    box->SetTitleWidth(50);
    AddItems({ "a", "b" });
    box->SetSelectedIndex(1);
    const QColor foreColor = box->palette().color(box->foregroundRole());
    const QColor backColor = box->palette().color(box->backgroundRole());

    enum class Look { Normal, Disabled, DisabledTitleAlwaysEnabled, ReadOnly, FocusedList, Editing };
    struct Case {
        Look look;
        ValueBoxStyle style;
        // Read-only has no state flag of its own and differs from the normal look only in its
        // colours. Disabled and focused differ in both.
        DrawItemStates state;
        QColor fore, back, titleFore;
    } cases[] = {
        { Look::Normal, ValueBoxStyle::ComboBox, DrawItemState::ComboBoxEdit, SC::WindowText(), SC::Window(),
            foreColor },
        { Look::Disabled, ValueBoxStyle::ComboBox, DrawItemState::ComboBoxEdit | DrawItemState::Disabled,
            SC::GrayText(), SC::Control(), SC::GrayText() },
        { Look::DisabledTitleAlwaysEnabled, ValueBoxStyle::ComboBox,
            DrawItemState::ComboBoxEdit | DrawItemState::Disabled, SC::GrayText(), SC::Control(), foreColor },
        { Look::ReadOnly, ValueBoxStyle::ComboBox, DrawItemState::ComboBoxEdit, SC::ControlText(), SC::Control(),
            foreColor },
        { Look::FocusedList, ValueBoxStyle::ListComboBox, DrawItemState::ComboBoxEdit | DrawItemState::Focus,
            SC::HighlightText(), SC::Highlight(), foreColor },
        { Look::Editing, ValueBoxStyle::TextBox, DrawItemState::ComboBoxEdit, SC::WindowText(), SC::Window(),
            foreColor },
    };
    for (const Case& c : cases) {
        const int look = static_cast<int>(c.look);
        box->SetStyle(c.style);
        box->setEnabled(c.look != Look::Disabled && c.look != Look::DisabledTitleAlwaysEnabled);
        box->SetTitleAlwaysEnabled(c.look == Look::DisabledTitleAlwaysEnabled);
        box->SetReadOnly(c.look == Look::ReadOnly);
        if (c.look == Look::FocusedList || c.look == Look::Editing)
            Enter();
        QApplication::processEvents(); // the window's own pending paint
        // Emptied after the pending paints have run, so that the call count covers just the one
        // rendering below.
        item = {};
        title = {};
        Fixture::RenderWidget(*box);
        ASSERT_EQ(item.calls, 1) << look;
        EXPECT_EQ(item.state, c.state) << look;
        EXPECT_EQ(item.fore, c.fore) << look;
        EXPECT_EQ(item.back, c.back) << look;
        EXPECT_EQ(item.index, 1) << look;
        const QRect frame = box->BoxBounds();
        EXPECT_EQ(item.bounds,
            c.style == ValueBoxStyle::TextBox ? ControlPaint::GetTextBoxItemBounds(frame)
                                              : ControlPaint::GetComboBoxItemBounds(frame))
            << look;
        ASSERT_EQ(title.calls, 1) << look;
        EXPECT_EQ(title.fore, c.titleFore) << look;
        EXPECT_EQ(title.back, backColor) << look;
        EXPECT_EQ(title.index, -1) << look;
        EXPECT_EQ(title.state, DrawItemStates(DrawItemState::None)) << look;
        EXPECT_EQ(title.bounds, box->TitleBounds()) << look;
        Leave();
    }

    // The owner is asked for the title even when the column has no width;
    // a box-only box has no title at all.
    box->SetTitleWidth(0);
    QApplication::processEvents();
    title = {};
    Fixture::RenderWidget(*box);
    EXPECT_EQ(title.calls, 1);
    EXPECT_EQ(title.bounds.width(), 0);
    box->SetBoxOnly(true);
    QApplication::processEvents();
    title = {};
    Fixture::RenderWidget(*box);
    EXPECT_EQ(title.calls, 0);
}

// --- Painting through pictures ---

// The box's paint step by step, straight through the painting core, for the
// states a look should show. The box paints an unchanged frame and face from
// pictures; they must give exactly these pixels.
struct Look {
    using OwnerTitle = std::function<void(QPainter&, const QRect&)>;
    // The defaults describe a box at rest, so a step in the table below names only what differs:
    // {} is the plain look and { TS::Hot } one with the pointer over it.
    Look(Forms::TextBoxState box = Forms::TextBoxState::Normal, Forms::ButtonState button = Forms::ButtonState::Normal,
        bool hotUp = false, bool focus = false, OwnerTitle ownerTitle = {})
        : box(box), button(button), hotUp(hotUp), focus(focus), ownerTitle(std::move(ownerTitle))
    {
    }
    Forms::TextBoxState box;
    Forms::ButtonState button;
    bool hotUp;
    bool focus; // the face shows the highlight and the focus rectangle
    // Paints what an owner-drawn title paints (nothing when empty).
    OwnerTitle ownerTitle;
};

// Builds the expected image in the order background, title, frame, button, face, text, focus
// rectangle. The order matters: the frame goes over anything a title paints past its column, and
// the face goes over the grey item area. Colours and texts come from the box, while hot, pressed
// and focused come from the look, as they cannot be read off the box here.
QImage PaintedByPrimitives(ValueBox& b, const Look& look, int ratio, QImage::Format format, QPoint offset)
{
    using SC = Platform::SystemColors;
    QImage image((b.size() + QSize(offset.x(), offset.y())) * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter g(&image);
    g.translate(offset);
    const QColor back = b.palette().color(QPalette::Active, b.backgroundRole());
    ControlPaint::FillRectangle(g, b.rect(), back);
    if (look.ownerTitle) {
        look.ownerTitle(g, b.TitleBounds());
    } else if (!b.Title().isEmpty() && !b.BoxOnly()) {
        QRect title = b.TitleBounds();
        title.setWidth(title.width() + Application::DpiHelper::ToDevice(1));
        ControlPaint::DrawTextItem(g, b.Title(), b.font(), title,
            b.isEnabled() ? b.palette().color(QPalette::Active, b.foregroundRole()) : SC::GrayText());
    }
    const QRect frame = b.BoxBounds();
    ControlPaint::DrawTextBox(g, frame, look.box);
    QRect item = ControlPaint::GetTextBoxItemBounds(frame);
    ControlPaint::FillRectangle(g, item, SC::Control());
    if (b.Style() != ValueBoxStyle::TextBox) {
        const QRect button = ControlPaint::GetComboBoxButtonBounds(frame);
        if (b.Style() == ValueBoxStyle::UpDownBox)
            ControlPaint::DrawUpDownBoxButton(g, button, look.button, look.hotUp);
        else
            ControlPaint::DrawComboBoxButton(g, button, look.button);
        item = ControlPaint::GetComboBoxItemBounds(frame);
    }
    // Keeps long text from running into the button or the frame's edge.
    g.setClipRect(item);
    QColor fore = SC::WindowText(), face = SC::Window();
    // Disabled wins over read-only, and read-only over focus, so a box in several of these states
    // at once gets the colours of the first that applies.
    if (!b.isEnabled()) {
        fore = SC::GrayText();
        face = SC::Control();
    } else if (b.ReadOnly()) {
        fore = SC::ControlText();
        face = SC::Control();
    } else if (look.focus) {
        fore = SC::HighlightText();
        face = SC::Highlight();
    }
    ControlPaint::DrawTextItem(g, b.GetDisplayText(b.SelectedIndex()), b.font(), item, fore, face, b.TextAlign());
    Platform::DrawItemEventArgs e(g, b.font(), item, b.SelectedIndex(),
        look.focus ? Platform::DrawItemStates(Platform::DrawItemState::Focus) : Platform::DrawItemState::None, fore,
        face);
    e.DrawFocusRectangle();
    return image;
}

QImage PaintedByTheBox(ValueBox& b, int ratio, QImage::Format format, QPoint offset)
{
    // Same size, pixel ratio and black filling as in PaintedByPrimitives. The strip left free by
    // the offset is painted by neither side, so it stays black in both and does not count as a
    // difference.
    QImage image((b.size() + QSize(offset.x(), offset.y())) * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    b.render(&image, offset);
    return image;
}

// How many pixels two images differ in (all when their sizes differ).
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    // Both are brought to one format, so that only colours are compared and not the way they are
    // stored.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

TEST_F(ValueBoxTest, RepaintsFromPicturesLookExactlyLikePaintingAnew)
{
    using TS = Forms::TextBoxState;
    using BS = Forms::ButtonState;
    AddItems({ "SGP", "SUS", "VP" });
    box->SetSelectedIndex(1);
    box->SetTitle("Material");
    box->SetTitleWidth(70);
    auto move = [this](QPoint p) { Mouse(QEvent::MouseMove, p); };
    // Taking the pointer away ends the hot look, and also a press that a step left without its
    // release.
    auto away = [this] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
    };
    auto text = [this] { return QPoint(box->BoxBounds().x() + 8, box->BoxBounds().center().y()); };
    const QColor ownerInk(200, 30, 30);
    // An owner title that paints past its column into the frame's edge.
    auto ownerTitle
        = [ownerInk](QPainter& g, const QRect& t) { g.fillRect(QRect(t.x(), 0, t.width() + 3, t.height()), ownerInk); };
    QObject::connect(
        box, &ValueBox::DrawTitle, box, [&](Platform::DrawItemEventArgs& e) { ownerTitle(e.Graphics(), e.Bounds()); });

    struct Step {
        const char* name;
        ValueBoxStyle style;
        std::function<void()> set;
        Look look;
    };
    // The steps form a chain: each starts from the state the one before it left, and several first
    // undo their predecessor. Their order is part of the test, since each change must be noticed
    // by a box that has just painted the previous look from its pictures.
    const Step steps[] = {
        { "text box", ValueBoxStyle::TextBox, [] {}, {} },
        { "text box, hot", ValueBoxStyle::TextBox, [&] { move(text()); }, { TS::Hot } },
        { "combo box", ValueBoxStyle::ComboBox, away, {} },
        { "combo box, hot frame", ValueBoxStyle::ComboBox, [&] { move(text()); }, { TS::Hot } },
        { "combo box, hot button", ValueBoxStyle::ComboBox, [&] { move(ButtonCenter()); }, { TS::Hot, BS::Hot } },
        { "combo box, pressed button", ValueBoxStyle::ComboBox,
            [&] { Mouse(QEvent::MouseButtonPress, ButtonCenter()); }, { TS::Hot, BS::Pressed } },
        { "combo box, another value", ValueBoxStyle::ComboBox,
            [&] {
                away();
                box->SetValue("VP");
            },
            {} },
        { "combo box, larger font", ValueBoxStyle::ComboBox,
            [&] {
                QFont f = box->font(); // the frame stays where it is
                f.setPointSize(f.pointSize() + 3);
                box->setFont(f);
            },
            {} },
        { "combo box, wider", ValueBoxStyle::ComboBox, [&] { box->resize(box->width() + 30, box->height()); }, {} },
        { "combo box, read-only", ValueBoxStyle::ComboBox,
            [&] {
                box->resize(box->width() - 30, box->height());
                box->setFont(QFont());
                box->SetReadOnly(true);
            },
            { TS::Readonly, BS::Disabled } },
        { "combo box, disabled", ValueBoxStyle::ComboBox,
            [&] {
                box->SetReadOnly(false);
                box->setEnabled(false);
            },
            { TS::Disabled, BS::Disabled } },
        { "up-down, hot upper button", ValueBoxStyle::UpDownBox,
            [&] {
                box->setEnabled(true);
                move(ButtonCenter(true));
            },
            { TS::Hot, BS::Hot, true } },
        { "up-down, hot lower button", ValueBoxStyle::UpDownBox, [&] { move(ButtonCenter(false)); },
            { TS::Hot, BS::Hot } },
        { "up-down, pressed lower button", ValueBoxStyle::UpDownBox,
            [&] { Mouse(QEvent::MouseButtonPress, ButtonCenter(false)); }, { TS::Hot, BS::Pressed } },
        { "list box", ValueBoxStyle::ListComboBox, away, {} },
        { "list box, focused", ValueBoxStyle::ListComboBox, [&] { Enter(); },
            { TS::Selected, BS::Normal, false, true } },
        { "list box, other colours", ValueBoxStyle::ListComboBox,
            [&] {
                Leave();
                QPalette p = QApplication::palette();
                p.setColor(QPalette::Base, QColor(255, 250, 220));
                p.setColor(QPalette::Button, QColor(200, 220, 240));
                QApplication::setPalette(p);
            },
            {} },
        { "combo box, owner-drawn title", ValueBoxStyle::ComboBox,
            [&] {
                QApplication::setPalette(QPalette());
                box->SetOwnerDrawTitle(true);
            },
            { TS::Normal, BS::Normal, false, false, ownerTitle } },
        { "combo box, title again", ValueBoxStyle::ComboBox, [&] { box->SetOwnerDrawTitle(false); }, {} },
    };
    const QPalette original = QApplication::palette();
    for (const double scale : { 1.0, 2.0 }) {
        SampleHost::SetScale(scale);
        // Two scales, two pixel ratios and two pairs of format and offset make eight rounds
        // through the whole chain. The offset places the box away from the image's corner, so a
        // picture put at a wrong position would be found.
        for (const int ratio : { 1, 2 }) {
            for (const auto& [format, offset] : { std::pair { QImage::Format_ARGB32_Premultiplied, QPoint() },
                     std::pair { QImage::Format_RGB32, QPoint(3, 5) } }) {
                for (const Step& step : steps) {
                    SCOPED_TRACE(::testing::Message()
                        << step.name << ", scale " << scale << ", ratio " << ratio << ", offset " << offset.x());
                    box->SetStyle(step.style);
                    step.set();
                    Fixture::ProcessEvents();
                    // Twice: once drawing the picture, once from it.
                    for (int pass = 0; pass < 2; ++pass) {
                        const QImage painted = PaintedByTheBox(*box, ratio, format, offset);
                        const QImage expected = PaintedByPrimitives(*box, step.look, ratio, format, offset);
                        ASSERT_EQ(DifferingPixels(painted, expected), 0) << "pass " << pass;
                    }
                }
                // Brings the box back to an unhovered text box, which is what the first step of
                // the next round expects.
                box->SetStyle(ValueBoxStyle::TextBox);
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(box, &leave);
            }
        }
    }
    QApplication::setPalette(original);

    // The host scale alone changes the button part of a frame of the same size.
    SampleHost::SetScale(1);
    box->SetBoxOnly(true);
    box->SetStyle(ValueBoxStyle::ComboBox);
    // Each scale comes twice, so the first paint after a change has to notice it and the second
    // may use the picture. Box-only keeps the frame's size the same, so a picture recognised by
    // size alone would show the old button at scale 2.
    for (const double scale : { 1.0, 1.0, 2.0, 2.0 }) {
        SampleHost::SetScale(scale);
        EXPECT_EQ(DifferingPixels(PaintedByTheBox(*box, 1, QImage::Format_ARGB32_Premultiplied, QPoint()),
                      PaintedByPrimitives(*box, {}, 1, QImage::Format_ARGB32_Premultiplied, QPoint())),
            0)
            << "scale " << scale;
    }
    SampleHost::SetScale(1);
}

// --- Handlers that delete the box ---

// The box's events without arguments (the drawing and measuring events are
// raised while the box paints or measures and must leave it alone).
struct BoxEvent {
    const char* name;
    // The common type of signals without arguments, which lets one loop connect all of them.
    void (ValueBox::*signal)();
};
const BoxEvent kBoxEvents[] = {
    { "ValueChanged", &ValueBox::ValueChanged },
    { "TextChanged", &ValueBox::TextChanged },
    { "SelectedIndexChanged", &ValueBox::SelectedIndexChanged },
    { "ValueEditEnd", &ValueBox::ValueEditEnd },
    { "DropDown", &ValueBox::DropDown },
    { "DropDownClosed", &ValueBox::DropDownClosed },
    { "DropDownSelected", &ValueBox::DropDownSelected },
    { "NextItem", &ValueBox::NextItem },
    { "PrevItem", &ValueBox::PrevItem },
    { "CalculateOpening", &ValueBox::CalculateOpening },
    { "CalculateClosed", &ValueBox::CalculateClosed },
    { "CalculateSelected", &ValueBox::CalculateSelected },
    { "Click", &ValueBox::Click },
};

// Each trigger is run once to see which events it raises, then once for each
// of those events with a handler on it that deletes the box. The box, its
// editor, its timer and its drop-down must not be touched afterwards (the
// sanitizer build reports any use after free) and no later event may follow.
TEST_F(ValueBoxTest, AHandlerMayDeleteTheBoxInEveryEvent)
{
    using Box = QPointer<TestBox>;
    // A case is one way to make the box raise events. The event list gives the exact order of a
    // complete run and also supplies the events at which the box is then deleted, so it has to be
    // complete.
    struct Case {
        const char* name;
        std::function<void()> setup; // on `box`, before the handlers are connected
        std::function<void(const Box&)> trigger;
        QStringList events;
    };
    const QStringList valueEvents { "ValueChanged", "TextChanged", "SelectedIndexChanged" };
    auto items = [this](ValueBoxStyle style) {
        box->SetStyle(style);
        AddItems({ "a", "b", "c" });
        box->SetSelectedIndex(1);
    };
    auto upDown = [this] {
        box->SetStyle(ValueBoxStyle::UpDownBox);
        box->SetValueType(ValueType::Integer);
        box->SetValue("1");
    };
    // Opens the list with a click at the centre of the box, which is button in ListComboBox style.
    // The DropDown event may already have deleted the box, so the pointer is tested before the
    // form is looked up, and a null result means there is nothing left to drive.
    auto openList = [this](const Box& b) -> Forms::Controls::DropDownFormListBox* {
        const QPoint p = b->BoxBounds().center();
        Mouse(QEvent::MouseMove, p);
        Mouse(QEvent::MouseButtonPress, p);
        Mouse(QEvent::MouseButtonRelease, p);
        return b ? b->findChild<Forms::Controls::DropDownFormListBox*>() : nullptr;
    };
    const Case cases[] = {
        { "SetValue", [&] { items(ValueBoxStyle::ComboBox); }, [](const Box& b) { b->SetValue("c"); }, valueEvents },
        { "SetSelectedIndex", [&] { items(ValueBoxStyle::ComboBox); }, [](const Box& b) { b->SetSelectedIndex(2); },
            valueEvents },
        { "wheel", [&] { items(ValueBoxStyle::ComboBox); },
            [this](const Box& b) { Wheel(b->BoxBounds().center(), -120); }, QStringList { "NextItem" } + valueEvents },
        { "Down key in the editor",
            [&] {
                items(ValueBoxStyle::ComboBox);
                Enter();
            },
            [](const Box& b) { QTest::keyClick(b->Editor(), Qt::Key_Down); },
            QStringList { "NextItem" } + valueEvents },
        { "Left key on a list box",
            [&] {
                items(ValueBoxStyle::ListComboBox);
                Enter();
            },
            [](const Box& b) { QTest::keyClick(b, Qt::Key_Left); }, QStringList { "PrevItem" } + valueEvents },
        { "typing", [this] { Enter(); }, [](const Box& b) { QTest::keyClick(b->Editor(), Qt::Key_X); },
            { "ValueChanged", "TextChanged" } },
        { "leaving edit mode with the deferred change",
            [this] {
                box->SetDisabledValueChangedEventsWhileEditing(true);
                Enter();
                QTest::keyClicks(box->Editor(), "x");
            },
            [this](const Box&) { Leave(); }, { "ValueChanged", "TextChanged", "ValueEditEnd" } },
        { "leaving an up-down box rewrites the number",
            [&] {
                upDown();
                Enter();
                box->Editor()->setText("007");
            },
            [this](const Box&) { Leave(); }, { "ValueChanged", "TextChanged", "ValueEditEnd" } },
        { "step button clicked", upDown,
            [this](const Box& b) {
                Mouse(QEvent::MouseMove, ButtonCenter());
                Mouse(QEvent::MouseButtonPress, ButtonCenter());
                // The press may already have led to deletion, and both ButtonCenter and Mouse use
                // the box, so each later action is guarded by the pointer.
                if (b)
                    Mouse(QEvent::MouseButtonRelease, ButtonCenter());
            },
            { "ValueChanged", "TextChanged" } },
        { "step button held", upDown,
            [this](const Box& b) {
                Mouse(QEvent::MouseMove, ButtonCenter());
                Mouse(QEvent::MouseButtonPress, ButtonCenter());
                // 50 ticks are just enough for the first repeated step, and after a repeat the
                // release adds none. A full run therefore gives one pair of events.
                for (int tick = 0; b && tick < 50; ++tick)
                    b->UpDownTimerTick();
                if (b)
                    Mouse(QEvent::MouseButtonRelease, ButtonCenter());
            },
            { "ValueChanged", "TextChanged" } },
        { "Up key while the change is deferred",
            [&] {
                upDown();
                box->SetDisabledValueChangedEventsWhileEditing(true);
                Enter();
            },
            [](const Box& b) { QTest::keyClick(b->Editor(), Qt::Key_Up); }, { "ValueChanged", "TextChanged" } },
        { "drop-down choice",
            [&] {
                items(ValueBoxStyle::ListComboBox);
                box->realDropDown = true;
            },
            [&](const Box& b) {
                auto* form = openList(b);
                if (!form)
                    return;
                form->SetSelectedIndex(2);
                QTest::keyClick(form->List(), Qt::Key_Return);
            },
            QStringList { "DropDown", "DropDownClosed" } + valueEvents + QStringList { "DropDownSelected" } },
        { "drop-down dismissed",
            [&] {
                items(ValueBoxStyle::ListComboBox);
                box->realDropDown = true;
            },
            [&](const Box& b) {
                if (auto* form = openList(b))
                    QTest::keyClick(form->List(), Qt::Key_Escape);
            },
            { "DropDown", "DropDownClosed" } },
        { "click in the editor", [this] { Enter(); },
            [](const Box& b) { QTest::mouseClick(b->Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); },
            { "Click" } },
        { "calculator",
            [this] {
                box->SetValueType(ValueType::Double);
                box->SetValue("1.5");
            },
            [](const Box& b) {
                QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(b, &click);
                if (b)
                    b->CalculatorClosed();
                if (b)
                    b->CalculatorSelected("3");
            },
            { "CalculateOpening", "CalculateClosed", "ValueChanged", "TextChanged", "CalculateSelected" } },
        { "menu Delete",
            [this] {
                box->SetValue("secret");
                Enter();
                box->Editor()->setSelection(0, 3);
            },
            [](const Box& b) {
                ASSERT_TRUE(b->ContextMenuOpening());
                b->ContextMenuStrip()->actions().at(3)->trigger();
            },
            { "ValueChanged", "TextChanged" } },
        { "SelectedText outside edit mode", [this] { box->SetValue("abc"); },
            [](const Box& b) { b->SetSelectedText("z"); }, { "ValueChanged", "TextChanged" } },
        { "Paste outside edit mode", [] { QGuiApplication::clipboard()->setText("clip"); },
            [](const Box& b) { b->Paste(); }, { "ValueChanged", "TextChanged" } },
        { "style change ends edit mode", [this] { Enter(); },
            [](const Box& b) { b->SetStyle(ValueBoxStyle::ListComboBox); }, { "ValueEditEnd" } },
    };

    for (const Case& c : cases) {
        // The round with -1 deletes nothing and checks the full event list. The others each choose
        // one event: for "SetValue", victim 1 deletes the box in TextChanged and expects
        // ValueChanged and TextChanged only.
        for (qsizetype victim = -1; victim < c.events.size(); ++victim) {
            SCOPED_TRACE(std::string(c.name) + (victim < 0 ? "" : ", deleted in " + c.events[victim].toStdString()));
            // Every round needs a box of its own, as the last one was deleted. The one from SetUp
            // stays with the window and goes with it.
            box = new TestBox(window.get());
            box->setGeometry(10, 10, 200, 22);
            box->show();
            window->activateWindow(); // a drop-down took the activation
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            // The focus starts outside the new box, so that an Enter in the setup really begins
            // edit mode.
            Leave();
            c.setup();
            const Box b(box);
            QStringList log;
            for (const BoxEvent& e : kBoxEvents) {
                const QString name = QString::fromLatin1(e.name);
                // Connected before the deleting handler and therefore called before it, so the
                // fatal event itself is still logged. The window serves as context because the box
                // may not live through the call.
                QObject::connect(box, e.signal, window.get(), [&log, name] { log << name; });
                if (victim >= 0 && name == c.events[victim])
                    QObject::connect(box, e.signal, window.get(), [b] { delete b.data(); });
            }
            c.trigger(b);
            Fixture::ProcessEvents(); // children handed over for later deletion go now
            if (victim < 0) {
                EXPECT_EQ(log, c.events);
                ASSERT_FALSE(b.isNull());
                delete b.data();
            } else {
                EXPECT_TRUE(b.isNull());
                // The log has to stop exactly at the fatal event. A later name would mean that the
                // box went on raising events after it had been deleted.
                EXPECT_EQ(log, c.events.mid(0, victim + 1)) << "nothing after the deleting handler";
            }
        }
    }
    // The last box is gone, so the member must not keep pointing at it.
    box = nullptr;
}

} // namespace
