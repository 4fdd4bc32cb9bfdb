#include "Forms/Controls/richtext/TextLinkBox.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "OrvaneSampleHost.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>
#include <ostream>
#include <stdexcept>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using Orvane::Forms::Controls::ContextMenuStrip;
using Orvane::Forms::Controls::TextLinkBox;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;
namespace SampleHost = Orvane::SampleHost;

// A shown, active window with the box focused and a second widget.
class TextLinkBoxTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(480, 200);
        box = new TextLinkBox(window.get());
        box->setGeometry(10, 10, 440, 120);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 150, 100, 22);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        window.reset();
        OrvaneTest::TearDown();
    }

    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(box, Qt::Key(key), mods); }
    void Type(const QString& text) { QTest::keyClicks(box, text); }
    // Moves the caret with the keyboard from the start, as a user does (the
    // caret jumps over links on the way).
    void CaretTo(int position)
    {
        Key(Qt::Key_Home, Qt::ControlModifier);
        for (int guard = 0; Caret() < position && guard < 1000; ++guard)
            Key(Qt::Key_Right);
        ASSERT_EQ(Caret(), position);
    }
    void Select(int start, int end)
    {
        QTextCursor c = box->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }
    int Caret() const { return box->textCursor().position(); }
    QString Shown() const { return box->toPlainText(); }
    // The character at `position` has the link look.
    bool LinkLook(int position) const
    {
        QTextCursor c(box->document());
        c.setPosition(position + 1);
        const QTextCharFormat f = c.charFormat();
        return f.fontUnderline() && f.fontWeight() == QFont::Bold
            && f.foreground().color() == Orvane::Platform::SystemColors::HotTrack();
    }
    // A user edit that leaves the text as it was: type at the end, take it back.
    void TouchEnd()
    {
        Key(Qt::Key_End, Qt::ControlModifier);
        Type("x");
        Key(Qt::Key_Backspace);
    }
    QPoint PointAt(int position) const
    {
        QTextCursor c(box->document());
        c.setPosition(position);
        const QRect r = box->cursorRect(c);
        return QPoint(r.x() + 1, r.center().y());
    }
    void ClickAt(int position)
    {
        const QPoint p = PointAt(position);
        Fixture::SendMouse(box->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Fixture::SendMouse(box->viewport(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<QWidget> window;
    TextLinkBox* box = nullptr;
    QLineEdit* other = nullptr;
};

const QString kArea = QStringLiteral("{{Area|42|Room.Area|Double|12.5}}");
const QString kName = QStringLiteral("{{Name|42|Room.Name|Text|Office}}");

// --- Format strings in and out ---

TEST_F(TextLinkBoxTest, FormatStringsComeBackExactlyBeforeAndAfterEdits)
{
    const QString cases[] = {
        "Room " + kName + " area " + kArea + " m2", // links inside
        kName + " is first", // a link at the start
        "last is " + kArea, // a link at the end
        kName + kArea, // adjacent links
        "a{{Empty|1|P|T|}}b", // an empty value between text
        "{{Empty|1|P|T|}}", // nothing but an empty value
        "{{L|||| }}", // empty ids
        "[1] (2) <3> {{L|1|P|T|[x]}}", // brackets
        "\\{\\{not a link\\}\\} \\| \\\\", // escapes
        "line 1\r\nline 2 {{L|1|P|T|two\r\nlines}}\r\nend", // line breaks in text and in a link
        "{{L|1|P|T|a\\|b\\}c}}", // escapes inside a link
        "日本語 {{名前|7|名前|Text|値}}", // wide text
    };
    for (const QString& format : cases) {
        SCOPED_TRACE(format.toStdString());
        box->SetStringFormat(format);
        EXPECT_EQ(box->StringFormat(), format);
        TouchEnd();
        EXPECT_EQ(box->StringFormat(), format) << "after an edit the content is read back from the document";
    }
}

TEST_F(TextLinkBoxTest, AdjacentLinksShowAsOneProtectedStretchAndStayTwoLinks)
{
    box->SetStringFormat("a" + kName + kArea + "b");
    ASSERT_EQ(Shown(), "aOffice12.5b");
    for (int p = 1; p < 11; ++p)
        EXPECT_TRUE(LinkLook(p)) << p;
    EXPECT_FALSE(LinkLook(0));
    EXPECT_FALSE(LinkLook(11));
    // The caret may rest between them (it is at an edge of both) ...
    CaretTo(7);
    EXPECT_EQ(Caret(), 7);
    // ... and deleting there takes one of them only.
    Key(Qt::Key_Delete);
    EXPECT_EQ(box->StringFormat(), "a" + kName + "b");
}

TEST_F(TextLinkBoxTest, AddBraceShowsBracketsAndReadsBackWithout)
{
    box->SetAddBrace(true);
    box->SetStringFormat("v={{A|1|P|T|A}} e={{E|1|P|T|}}");
    EXPECT_EQ(Shown(), "v=[A] e=");
    EXPECT_EQ(box->StringFormat(), "v={{A|1|P|T|A}} e={{E|1|P|T|}}");
    TouchEnd();
    EXPECT_EQ(box->StringFormat(), "v={{A|1|P|T|A}} e={{E|1|P|T|}}");

    // An empty value inserted with braces on still shows nothing and reads
    // back empty (no "[]" that would grow on every load).
    box->InsertValue("N", "2", "P", "T", "");
    box->InsertValue("M", "3", "P", "T", "B");
    EXPECT_EQ(Shown(), "v=[A] e=[B]");
    EXPECT_EQ(box->StringFormat(), "v={{A|1|P|T|A}} e={{E|1|P|T|}}{{N|2|P|T|}}{{M|3|P|T|B}}");

    // Switching braces off redraws the links without them.
    box->SetAddBrace(false);
    EXPECT_EQ(Shown(), "v=A e=B");
    EXPECT_EQ(box->StringFormat(), "v={{A|1|P|T|A}} e={{E|1|P|T|}}{{N|2|P|T|}}{{M|3|P|T|B}}");
}

// --- Caret and deletion next to links ---

TEST_F(TextLinkBoxTest, TheCaretJumpsOverLinksInTheDirectionItTravels)
{
    box->SetStringFormat("ab" + kName + "cd"); // "abOfficecd", link [2, 8)
    CaretTo(2);
    Key(Qt::Key_Right);
    EXPECT_EQ(Caret(), 8) << "moving right into the link lands at its end";
    Key(Qt::Key_Left);
    EXPECT_EQ(Caret(), 2) << "moving left into it lands at its start";
    Key(Qt::Key_End);
    EXPECT_EQ(Caret(), 10);
}

TEST_F(TextLinkBoxTest, ClickInsideALinkRaisesLinkParameterClickedOnceAndLeavesTheCaretAtAnEdge)
{
    box->SetStringFormat("ab" + kName + "cd");
    QSignalSpy clicked(box, &TextLinkBox::LinkParameterClicked);

    CaretTo(1); // coming from the left
    ClickAt(5);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(Caret(), 8);

    CaretTo(10); // coming from the right
    ClickAt(5);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(Caret(), 2);

    ClickAt(9); // plain text
    EXPECT_EQ(clicked.count(), 2);
    ClickAt(2); // a link's edge is outside it
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(Caret(), 2);
}

TEST_F(TextLinkBoxTest, DeleteKeysTakeALinkWholeOnlyWhenTheyTouchIt)
{
    const QString format = "ab" + kName + "cd"; // "abOfficecd", link [2, 8)
    struct Case {
        int caret;
        int key;
        QString expected;
    } cases[] = {
        { 8, Qt::Key_Backspace, "abcd" }, // directly after the link
        { 8, Qt::Key_Delete, "ab" + kName + "d" }, // after it: the next character only
        { 2, Qt::Key_Delete, "abcd" }, // directly before it
        { 2, Qt::Key_Backspace, "a" + kName + "cd" }, // before it: the previous character only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        SCOPED_TRACE(c.key == Qt::Key_Delete ? "Delete" : "Backspace");
        box->SetStringFormat(format);
        CaretTo(c.caret);
        Key(c.key);
        EXPECT_EQ(box->StringFormat(), c.expected);
    }

    // A selection that takes part of a link takes all of it.
    box->SetStringFormat(format);
    Select(1, 4);
    Key(Qt::Key_Delete);
    EXPECT_EQ(box->StringFormat(), "acd");
    EXPECT_EQ(Caret(), 1);

    // Word deletion (Ctrl+Backspace) after a link takes the link too.
    box->SetStringFormat("xy " + kName);
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(box->StringFormat(), "xy ");
}

TEST_F(TextLinkBoxTest, TypingNextToALinkGivesPlainTextAndOverALinkIsRefused)
{
    box->SetStringFormat("ab" + kName);
    Key(Qt::Key_End);
    Type("Z");
    EXPECT_EQ(box->StringFormat(), "ab" + kName + "Z");
    EXPECT_FALSE(LinkLook(8));
    CaretTo(2);
    Type("Y");
    EXPECT_EQ(box->StringFormat(), "abY" + kName + "Z");
    Key(Qt::Key_Return, Qt::ControlModifier); // a line break is typing too
    EXPECT_EQ(box->StringFormat(), "abY\r\n" + kName + "Z");

    // A selection holding part of the link cannot be typed over.
    Select(4, 6);
    Type("Q");
    EXPECT_EQ(box->StringFormat(), "abY\r\n" + kName + "Z");
    // A plain selection right after the link is replaced by plain text.
    Select(10, 11);
    Type("W");
    EXPECT_EQ(box->StringFormat(), "abY\r\n" + kName + "W");
}

TEST_F(TextLinkBoxTest, EnterKeysAndUndo)
{
    box->SetStringFormat("ab");
    Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box->StringFormat(), "ab") << "Shift+Enter does nothing";
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(box->StringFormat(), "ab\r\n") << "Alt+Enter inserts a line break";
    box->SetNonAltEnter(true);
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(box->StringFormat(), "ab\r\n");

    Type("cd");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->StringFormat(), "ab\r\ncd") << "there is no undo";
    EXPECT_FALSE(box->document()->isUndoAvailable());
}

// --- Inserting, replacing, clipboard ---

TEST_F(TextLinkBoxTest, InsertValueSplitsTextAtTheCaretAndNeverEntersALink)
{
    box->SetStringFormat("head tail");
    CaretTo(5);
    box->InsertValue("Area", 42u, "Room.Area", "Double", "12.5");
    EXPECT_EQ(box->StringFormat(), "head " + kArea + "tail");
    EXPECT_EQ(Caret(), 9);
    Type("!");
    EXPECT_EQ(box->StringFormat(), "head " + kArea + "!tail");

    // With the caret put inside a link by code, the value goes to the edge
    // the caret came from (here from the right, after the typing).
    QTextCursor c = box->textCursor();
    c.setPosition(7);
    box->setTextCursor(c);
    box->InsertValue(QString(), QString(), QString(), QString(), "+");
    EXPECT_EQ(box->StringFormat(), "head +" + kArea + "!tail");
}

TEST_F(TextLinkBoxTest, SetAtValueReplacesASegmentAndRefusesAnIndexOutside)
{
    box->SetStringFormat("Room " + kName + " area");
    ASSERT_EQ(box->SegmentCount(), 3);
    box->SetAtValue(1, "Name", 43u, "Room.Name", "Text", "Lab");
    EXPECT_EQ(box->StringFormat(), "Room {{Name|43|Room.Name|Text|Lab}} area");
    box->SetAtValue(2, QString(), QString(), QString(), QString(), " size");
    EXPECT_EQ(box->StringFormat(), "Room {{Name|43|Room.Name|Text|Lab}} size");
    EXPECT_THROW(box->SetAtValue(3, "X", "1", "P", "T", "v"), std::out_of_range);
    EXPECT_THROW(box->SetAtValue(-1, "X", "1", "P", "T", "v"), std::out_of_range);
    EXPECT_EQ(box->StringFormat(), "Room {{Name|43|Room.Name|Text|Lab}} size");
}

TEST_F(TextLinkBoxTest, DrawingInfoLinksFollowTheCurrentLayout)
{
    box->SetStringFormat("{{S|5|DrawingInfo.Scale|Text|1:50}} {{T||DrawingInfo.Title|Text|t}} " + kName);
    EXPECT_TRUE(box->ContainsTextPropertyID("Room.Name"));
    EXPECT_FALSE(box->ContainsTextPropertyID("Room.Area"));
    box->UpdateCurrentLayoutForDrawingInfo(9);
    EXPECT_EQ(box->StringFormat(), "{{S|9|DrawingInfo.Scale|Text|1:50}} {{T||DrawingInfo.Title|Text|t}} " + kName)
        << "only links with an entity move to the new layout";
    // A link the user deleted is no longer contained.
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(box->ContainsTextPropertyID("Room.Name"));
}

TEST_F(TextLinkBoxTest, ACopiedLinkPastesAsALinkAndOutsideRichTextAsPlainText)
{
    box->SetStringFormat("ab" + kName + "cd");
    Select(1, 9); // "bOfficec": the whole link with a character each side
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "bOfficec");
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->StringFormat(), "ab" + kName + "cdb" + kName + "c");

    // Part of a link copies as plain text.
    Select(3, 5);
    box->Copy();
    Key(Qt::Key_Home, Qt::ControlModifier);
    box->Paste();
    EXPECT_EQ(box->StringFormat(), "ffab" + kName + "cdb" + kName + "c");

    // Rich text from another program, in charsets the box does not know: its
    // text, plain; the markup is never read.
    auto* outside = new QMimeData;
    outside->setHtml("<meta charset='x-unknown'><b>bold</b> <a href='x'>{{L|1|P|T|v}}</a>");
    outside->setData("text/rtf", "{\\rtf1{\\fonttbl{\\f0\\fcharset77 X;}}\\f0\\protect\\'e9\\'e0}");
    outside->setText("bold {{L|1|P|T|v}}");
    QApplication::clipboard()->setMimeData(outside);
    box->SetStringFormat("x");
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->StringFormat(), "xbold \\{\\{L\\|1\\|P\\|T\\|v\\}\\}");
    EXPECT_FALSE(LinkLook(1));
}

TEST_F(TextLinkBoxTest, CutTakesWholeLinksToTheClipboard)
{
    box->SetStringFormat("ab" + kName + "cd");
    Select(4, 9); // from inside the link to "c"
    box->Cut();
    EXPECT_EQ(box->StringFormat(), "abd");
    box->Paste();
    EXPECT_EQ(box->StringFormat(), "ab" + kName + "cd") << "what was cut comes back whole";

    box->setReadOnly(true);
    Select(0, 2);
    box->Cut();
    EXPECT_EQ(box->StringFormat(), "ab" + kName + "cd");
}

TEST_F(TextLinkBoxTest, EditMenuFollowsTheSelectionTheClipboardAndReadOnly)
{
    box->SetStringFormat("ab" + kName);
    auto texts = [](ContextMenuStrip* m) {
        QStringList t;
        for (QAction* a : m->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "+" : ""));
        return t;
    };
    EXPECT_EQ(texts(box->CreateEditMenu()), QStringList({ "Cut", "Copy", "Paste", "-", "All deletion+" }));
    Select(0, 1);
    QApplication::clipboard()->setText("t");
    ContextMenuStrip* menu = box->CreateEditMenu();
    EXPECT_EQ(texts(menu), QStringList({ "Cut+", "Copy+", "Paste+", "-", "All deletion+" }));
    menu->actions().last()->trigger();
    EXPECT_EQ(box->StringFormat(), "");
    EXPECT_EQ(Shown(), "");

    box->SetStringFormat("ab");
    box->setReadOnly(true);
    box->CreateEditMenu()->actions().last()->trigger();
    EXPECT_EQ(box->StringFormat(), "ab") << "a read-only box is not cleared";
}

// --- Reading back never loses what is shown ---

TEST_F(TextLinkBoxTest, TextTypedAroundAndBetweenLinksAllComesBack)
{
    box->SetStringFormat(kName + kArea);
    CaretTo(0);
    Type("w");
    CaretTo(7); // between the two links
    Type("x");
    Key(Qt::Key_End);
    Type("y");
    Key(Qt::Key_Return);
    Type("z");
    EXPECT_EQ(box->StringFormat(), "w" + kName + "x" + kArea + "y\r\nz");
}

TEST_F(TextLinkBoxTest, ContentPutInThroughQTextEditIsReadBackAsPlainText)
{
    box->SetStringFormat("keep " + kName);
    box->setHtml("<b>bold</b> <span style='color:#0000ff'>blue</span>");
    EXPECT_EQ(box->StringFormat(), "bold blue");
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(" {x}");
    EXPECT_EQ(box->StringFormat(), "bold blue \\{x\\}");
    box->clear();
    EXPECT_EQ(box->StringFormat(), "");

    // QTextEdit's own cut() knows nothing of links: what is left of one keeps
    // the link, with the text still shown.
    box->SetStringFormat("a" + kName + "b");
    Select(1, 4);
    box->cut();
    EXPECT_EQ(box->StringFormat(), "a{{Name|42|Room.Name|Text|ice}}b");

    // Characters of another box's links, put in through QTextEdit's own means,
    // are plain text here.
    TextLinkBox source;
    source.SetStringFormat(kName + kArea + "{{Third|1|P|T|third}}");
    QTextCursor from(source.document());
    from.setPosition(9);
    from.setPosition(15, QTextCursor::KeepAnchor); // "5third": the end of one link, all of another
    box->SetStringFormat("x" + kArea);
    box->moveCursor(QTextCursor::End);
    box->textCursor().insertFragment(from.selection());
    EXPECT_EQ(box->StringFormat(), "x" + kArea + "5third");
}

TEST_F(TextLinkBoxTest, ALinkWithAnEmptyValueSurvivesEditsUntilTheTextIsSelectedAway)
{
    box->SetStringFormat("ab{{E|1|P|T|}}cd");
    CaretTo(4);
    Type("!");
    CaretTo(0);
    Type("<");
    EXPECT_EQ(box->StringFormat(), "<ab{{E|1|P|T|}}cd!");
    CaretTo(3);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box->StringFormat(), "<a{{E|1|P|T|}}cd!") << "deleting next to it keeps it";
    Select(1, 3);
    Key(Qt::Key_Delete);
    EXPECT_EQ(box->StringFormat(), "<d!") << "a selection around it takes it";

    box->SetStringFormat("ab{{E|1|P|T|}}");
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(box->StringFormat(), "") << "an emptied box holds nothing";
}

// --- Events ---

TEST_F(TextLinkBoxTest, SuspendEventsSilencesQTextEditSignalsButNotLinkClicks)
{
    box->SetStringFormat("ab" + kName);
    QSignalSpy changed(box, &QTextEdit::textChanged);
    QSignalSpy clicked(box, &TextLinkBox::LinkParameterClicked);
    EXPECT_TRUE(box->SuspendEvents());
    EXPECT_FALSE(box->SuspendEvents());
    Key(Qt::Key_Home);
    Type("x");
    EXPECT_EQ(changed.count(), 0);
    ClickAt(5);
    EXPECT_EQ(clicked.count(), 1);
    box->ResumeEvents();
    Type("y");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(box->SuspendEvents()) << "a new suspension after resuming";
    box->ResumeEvents();

    // The box's own writes raise no text change.
    box->SetStringFormat("other");
    box->InsertValue("L", "1", "P", "T", "v");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TextLinkBoxTest, ALinkClickHandlerMayClearOrDeleteTheBox)
{
    box->SetStringFormat("ab" + kName + "cd");
    auto connection = QObject::connect(box, &TextLinkBox::LinkParameterClicked, box, [this] { box->ClearText(); });
    ClickAt(5);
    EXPECT_EQ(box->StringFormat(), "");
    Type("ok");
    EXPECT_EQ(box->StringFormat(), "ok");
    QObject::disconnect(connection);

    box->SetStringFormat("ab" + kName + "cd");
    QObject::connect(box, &TextLinkBox::LinkParameterClicked, box, [this] { box->SetStringFormat("{{N|1|P|T|new}}"); });
    ClickAt(5);
    EXPECT_EQ(box->StringFormat(), "{{N|1|P|T|new}}");

    QPointer<TextLinkBox> watch(box);
    box->SetStringFormat("ab" + kName + "cd");
    QObject::connect(box, &TextLinkBox::LinkParameterClicked, box, [this] { delete box; });
    Fixture::SendMouse(box->viewport(), QEvent::MouseButtonPress, PointAt(5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(TextLinkBoxTest, ReadingBackIsTracedToTheHostDebugLogInDebugMode)
{
    box->SetStringFormat("ab");
    TouchEnd();
    box->StringFormat();
    EXPECT_FALSE(SampleHost::DebugLog().join('\n').contains("[TextLinkBox]"));
    SampleHost::SetDebugSwitch("TextLinkBox", true);
    TouchEnd();
    box->StringFormat();
    EXPECT_TRUE(SampleHost::DebugLog().join('\n').contains("[TextLinkBox] read back 1 segments: ab"));
    SampleHost::SetDebugSwitch("TextLinkBox", false);
}

// --- Bad input ---

TEST_F(TextLinkBoxTest, MalformedLinksAreKeptAsPlainText)
{
    const struct {
        QString in, shown;
    } cases[] = {
        { "{{a|b}}", "{{a|b}}" }, // too few fields
        { "{{|1|P|T|v}}", "{{|1|P|T|v}}" }, // no link name
        { "{{a|1|P|T|v", "{{a|1|P|T|v" }, // not closed
        { "}}{{a|1|P|T|v}}{{", "}}v{{" }, { "{{a|1|P|T|v}x}}", "{{a|1|P|T|v}x}}" },
        { "tail\\", "tail\\" }, // a lone escape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        box->SetStringFormat(c.in);
        EXPECT_EQ(Shown(), c.shown);
        TouchEnd();
        const QString back = box->StringFormat();
        box->SetStringFormat(back);
        EXPECT_EQ(Shown(), c.shown) << "what comes back shows the same";
    }
}

TEST_F(TextLinkBoxTest, AMegabyteOfTextWithLinksLoadsAndComesBack)
{
    QString format;
    const QString line = QStringLiteral("Pipe 125A riser {{Size|7|Pipe.Size|Text|125A}} ok\r\n");
    while (format.size() < 1024 * 1024)
        format += line;
    box->SetStringFormat(format);
    EXPECT_EQ(box->StringFormat(), format);
    TouchEnd();
    EXPECT_EQ(box->StringFormat(), format);
    box->SetStringFormat(QString());
    EXPECT_EQ(box->StringFormat(), "");
}

} // namespace
