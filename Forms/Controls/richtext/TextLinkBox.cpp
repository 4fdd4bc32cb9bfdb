/*
 * A text editor whose content is a row of plain and link segments, with links kept whole.
 * QTextEdit edits the document directly, so synchronise() reads its changes back into the Content
 * model before segments are used. Insertions go through prepareInsertion or alignCaret, which keep
 * new text out of links; deletions go through deleteRange or widenDeletion, which take whole
 * links. When an outermost event ends, checkSelection looks for a moved caret, and selectionMoved
 * reports a clicked link and moves the caret to its edge. Busy holds that back during the box's
 * own work; Initialising also blocks signals.
 */
#include "Forms/Controls/richtext/TextLinkBox.h"

#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "Forms/Controls/richtext/TextLinkContentDetail.h"
#include "host/Services.h"
#include "platform/FocusKeys.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Orvane::Forms::Controls {

using TextLinkContentDetail::Content;
using TextLinkContentDetail::Segment;

namespace {

const QString kDebugCategory = QStringLiteral("TextLinkBox");

// widenDeletion names its key by number: 0 is Backspace, 1 is Delete, and other values count as a
// plain range.
Content::DeleteKey toKey(int kind)
{
    switch (kind) {
    case 0:
        return Content::DeleteKey::Backspace;
    case 1:
        return Content::DeleteKey::Delete;
    default:
        return Content::DeleteKey::Range;
    }
}

// Keeps trace lines short: a text of 201 characters becomes its first 200 and three dots.
QString elided(const QString& text)
{
    constexpr qsizetype kShown = 200;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

} // namespace

// The box at work on its own: the selection handling waits until it is done,
// then takes the caret as it is as seen.
class TextLinkBox::Busy {
public:
    // Scopes nest, as in InsertValue, which opens an Initialising inside its own Busy. The last
    // one to end brings the count to 0 and marks the caret as seen.
    explicit Busy(TextLinkBox& box) : box_(&box) { ++box.busy; }
    ~Busy()
    {
        // A handler may have deleted the box meanwhile.
        if (box_ && --box_->busy == 0)
            box_->markSeen();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<TextLinkBox> box_;
};

// The box writing its own content: no change tracking in the model and none
// of QTextEdit's signals.
class TextLinkBox::Initialising {
public:
    // Reads the blocked state before the body sets it, so that a nested scope, or one within a
    // suspension, leaves signals blocked when it ends.
    explicit Initialising(TextLinkBox& box) : box_(box), busy_(box), blocked_(box.signalsBlocked())
    {
        box_.blockSignals(true);
    }
    // The destructor body runs before busy_ is destroyed, so signals are back in their former
    // state when the caret is marked as seen.
    ~Initialising() { box_.blockSignals(blocked_); }
    Initialising(const Initialising&) = delete;
    Initialising& operator=(const Initialising&) = delete;

private:
    TextLinkBox& box_;
    Busy busy_;
    bool blocked_;
};

TextLinkBox::TextLinkBox(QWidget* parent) : QTextEdit(parent)
{
    Platform::LeaveWithControlTab(this);
    content = std::make_unique<Content>(*document());
    content->SetColors(Platform::SystemColors::HotTrack(), Qt::black);
    setAcceptRichText(false);
    setAutoFormatting(QTextEdit::AutoNone);
    // A drop could move part of a link; text comes in by typing and pasting.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    document()->setUndoRedoEnabled(false);
    setCurrentCharFormat(content->PlainFormat());
    // The starting caret counts as seen, so the first event is not taken for a caret move.
    markSeen();
}

TextLinkBox::~TextLinkBox() = default;

Content& TextLinkBox::model() const
{
    // QTextEdit lets a host swap the document; its content then reads as
    // plain text.
    if (&content->Document() != document()) {
        // A reference from an earlier model() call dies here, so callers ask for the model again
        // instead of keeping one. The links of the former document are not carried over.
        content = std::make_unique<Content>(*document());
        content->SetColors(Platform::SystemColors::HotTrack(), Qt::black);
    }
    return *content;
}

// --- Properties ---

QString TextLinkBox::StringFormat() const
{
    // Typed text is in the document but may not be in the model yet; without this the format would
    // be out of date.
    synchronise();
    if (!addBrace)
        return model().LastFormat();
    // Works on a copy, since the model's values keep their braces as shown. "[Width]" has 7
    // characters, and the 5 from index 1 on give "Width".
    QList<Segment> segments = model().Segments();
    for (Segment& s : segments)
        if (s.IsLink() && s.Value.size() > 2)
            s.Value = s.Value.mid(1, s.Value.size() - 2);
    return TextLinkContentDetail::Join(segments);
}

void TextLinkBox::SetStringFormat(const QString& value)
{
    loadContent(value.isNull() ? QStringLiteral("") : value);
}

void TextLinkBox::SetAddBrace(bool value)
{
    if (addBrace == value)
        return;
    // Read under the old setting, before the switch. Were braces turned on first, StringFormat
    // would strip values that have none and turn "Width" into "idt".
    const QString format = StringFormat();
    addBrace = value;
    loadContent(format);
}

QPoint TextLinkBox::ScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The scroll bars limit each value to their range, so a position beyond the content ends at its
// edge.
void TextLinkBox::SetScrollPosition(const QPoint& value)
{
    horizontalScrollBar()->setValue(value.x());
    verticalScrollBar()->setValue(value.y());
}

// --- Operations ---

void TextLinkBox::ClearText()
{
    // Busy leaves signals alone, so the host still hears textChanged when the text goes.
    Busy busyScope(*this);
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    model().Forget();
    model().SetLastFormat(QStringLiteral(""));
    lastCaretPosition = 0;
    // The caret can keep the format of a link that was just removed; without this the next typed
    // text would look like one.
    setCurrentCharFormat(model().PlainFormat());
}

void TextLinkBox::InsertValue(const QString& linkName, const QString& entityID, const QString& propertyID,
    const QString& parameterType, const QString& value)
{
    Busy busyScope(*this);
    synchronise();
    QTextCursor c = textCursor();
    // The selection is dropped, not replaced: the value goes in where the caret stands and the
    // selected text stays.
    if (c.hasSelection()) {
        c.clearSelection();
        setTextCursor(c);
    }
    // Moves the caret out of a link first, so the new segment cannot split one.
    alignCaret();
    const int caret = textCursor().position();
    const Segment s = makeSegment(linkName, entityID, propertyID, parameterType, value);
    {
        Initialising scope(*this);
        // Signals are blocked in this scope, so textChanged is not emitted for the insertion;
        // keyPressEvent emits it itself after Alt+Enter.
        const int after = model().Insert(caret, { s });
        setCaret(after);
    }
    alignCaret();
    trace(QStringLiteral("insert at %1: %2").arg(caret).arg(elided(model().LastFormat())));
}

void TextLinkBox::InsertValue(const QString& linkName, std::uint32_t entityID, const QString& propertyID,
    const QString& parameterType, const QString& value)
{
    InsertValue(linkName, QString::number(entityID), propertyID, parameterType, value);
}

void TextLinkBox::SetAtValue(int index, const QString& linkName, const QString& entityID, const QString& propertyID,
    const QString& parameterType, const QString& value)
{
    Busy busyScope(*this);
    synchronise();
    // Checked after synchronise(), because typing may have changed the number of segments.
    if (index < 0 || index >= model().Count())
        throw std::out_of_range("TextLinkBox::SetAtValue: no segment " + std::to_string(index) + " (of "
            + std::to_string(model().Count()) + ")");
    const int caret = textCursor().position();
    const Segment s = makeSegment(linkName, entityID, propertyID, parameterType, value);
    {
        Initialising scope(*this);
        model().Replace(index, s);
        // setCaret limits the position to the new length, which matters when the new value is
        // shorter. If the caret now stands inside a link, alignCaret moves it out.
        setCaret(caret);
    }
    alignCaret();
}

void TextLinkBox::SetAtValue(int index, const QString& linkName, std::uint32_t entityID, const QString& propertyID,
    const QString& parameterType, const QString& value)
{
    SetAtValue(index, linkName, QString::number(entityID), propertyID, parameterType, value);
}

int TextLinkBox::SegmentCount() const
{
    synchronise();
    return model().Count();
}

bool TextLinkBox::ContainsTextPropertyID(const QString& id) const
{
    synchronise();
    for (const Segment& s : model().Segments())
        if (s.PropertyID == id)
            return true;
    return false;
}

// Gives segments whose property starts with "DrawingInfo" a new entity, skipping those that had
// none. At() returns a reference, so they change in place and the shown text stays as it is.
void TextLinkBox::UpdateCurrentLayoutForDrawingInfo(std::uint32_t entityID)
{
    synchronise();
    for (int i = 0; i < model().Count(); ++i) {
        Segment& s = model().At(i);
        if (s.PropertyID.startsWith(QLatin1String("DrawingInfo")) && !s.EntityID.isEmpty())
            s.EntityID = QString::number(entityID);
    }
    // No text changed, so the format is joined anew by hand; without braces StringFormat returns
    // it as stored.
    model().SetLastFormat(TextLinkContentDetail::Join(model().Segments()));
}

// Suspensions are not counted. A second call returns false and changes nothing, and a single
// ResumeEvents ends the suspension whoever began it.
bool TextLinkBox::SuspendEvents()
{
    if (suspended)
        return false;
    // Remembered so that ResumeEvents does not unblock signals that were already blocked before.
    blockedBeforeSuspension = signalsBlocked();
    blockSignals(true);
    suspended = true;
    return true;
}

void TextLinkBox::ResumeEvents()
{
    if (!suspended)
        return;
    suspended = false;
    blockSignals(blockedBeforeSuspension);
}

void TextLinkBox::Cut()
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection() || isReadOnly())
        return;
    Busy busyScope(*this);
    synchronise();
    // What goes to the clipboard is what goes from the box: whole links.
    const auto range = model().DeletionRange(c.selectionStart(), c.selectionEnd(), Content::DeleteKey::Range);
    // The clipboard takes ownership of the data. It is filled before the deletion, while the range
    // still holds its text.
    QGuiApplication::clipboard()->setMimeData(mimeFor(range.first, range.second));
    // Takes the selection as it was: deleteRange widens it by the same DeletionRange rule, so the
    // box loses what the clipboard got.
    deleteRange(c.selectionStart(), c.selectionEnd());
}

void TextLinkBox::Copy()
{
    const QTextCursor c = textCursor();
    if (c.hasSelection())
        QGuiApplication::clipboard()->setMimeData(mimeFor(c.selectionStart(), c.selectionEnd()));
}

void TextLinkBox::Paste()
{
    if (!isReadOnly())
        insertMime(QGuiApplication::clipboard()->mimeData());
}

ContextMenuStrip* TextLinkBox::CreateEditMenu()
{
    // deleteLater rather than delete, since the old menu may still be handling the click that led
    // here.
    if (menu)
        menu->deleteLater();
    menu = new ContextMenuStrip(this);
    // The enabled states are fixed when the menu is built, so contextMenuEvent builds a new one
    // for each opening. The entries that change the text test for read-only when they run.
    const bool selected = textCursor().hasSelection();
    auto add = [this](const QString& text, bool enabled, auto run) {
        auto* item = new ToolStripMenuItem(text, menu);
        item->setEnabled(enabled);
        connect(item, &ToolStripMenuItem::Click, this, run);
        menu->addAction(item);
    };
    add(QStringLiteral("Cut"), selected, [this] { Cut(); });
    add(QStringLiteral("Copy"), selected, [this] { Copy(); });
    add(QStringLiteral("Paste"), Application::Clipboard::IsEnableText(), [this] { Paste(); });
    menu->addAction(new ToolStripSeparator(menu));
    add(QStringLiteral("All deletion"), true, [this] {
        if (!isReadOnly())
            ClearText();
    });
    return menu;
}

// --- Events ---

// The selection handling runs once an event is done: QTextEdit sends events
// to the box while it is still handling one (input method queries while it
// moves the caret), and a handler must not delete the box under it.
template <class Handle> bool TextLinkBox::handleEvent(Handle handle)
{
    // The handler may delete the box, and then eventDepth is gone with it; self shows this before
    // the counter is touched.
    QPointer<TextLinkBox> self(this);
    ++eventDepth;
    const bool handled = handle();
    if (!self)
        return handled;
    // An event sent while another is being handled ends with the depth still above 0, so the check
    // waits for the outermost one.
    if (--eventDepth == 0)
        checkSelection();
    return handled;
}

// Keys and focus changes arrive here and mouse events through viewportEvent; both need the
// wrapper, as both can move the caret.
bool TextLinkBox::event(QEvent* event)
{
    return handleEvent([&] { return QTextEdit::event(event); });
}

bool TextLinkBox::viewportEvent(QEvent* event)
{
    return handleEvent([&] { return QTextEdit::viewportEvent(event); });
}

void TextLinkBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter on the number pad carries the keypad modifier, which must not count as a modifier of
    // its own.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool writable = !isReadOnly();
    // The clipboard keys never reach QTextEdit's own handling.
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // Shift+Enter is swallowed and breaks no line.
        if (mods & Qt::ShiftModifier)
            return;
        if (mods & Qt::AltModifier) {
            if (!nonAltEnter && writable) {
                QPointer<TextLinkBox> self(this);
                // Without a link name this becomes a plain segment holding a line feed.
                // InsertValue works with signals blocked, so textChanged has to follow from here.
                InsertValue(QString(), QString(), QString(), QString(), QStringLiteral("\n"));
                if (self)
                    emit textChanged();
            }
            return;
        }
        // Enter and Ctrl+Enter break the line (QTextEdit would ignore Ctrl).
        if (writable && prepareInsertion()) {
            QTextCursor c = textCursor();
            // The new block gets the plain format explicitly; otherwise it could take over the
            // format of a link in front of it.
            c.insertBlock(c.blockFormat(), model().PlainFormat());
            setTextCursor(c);
            ensureCursorVisible();
        }
        return;
    }
    if (writable) {
        if (event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)
            || event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine)) {
            QTextCursor c = textCursor();
            // A line here is the whole block, not a wrapped row, and takes the place of any
            // selection. The break at its end stays, which leaves an empty line.
            if (event->matches(QKeySequence::DeleteCompleteLine)) {
                c.movePosition(QTextCursor::StartOfBlock);
                c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            } else if (!c.hasSelection()) {
                // The cursor is a copy that only marks the range. At the end of the text it cannot
                // move, the range is empty and deleteRange does nothing.
                c.movePosition(event->matches(QKeySequence::DeleteStartOfWord) ? QTextCursor::PreviousWord
                        : event->matches(QKeySequence::DeleteEndOfWord)        ? QTextCursor::NextWord
                                                                               : QTextCursor::EndOfBlock,
                    QTextCursor::KeepAnchor);
            }
            deleteRange(c.selectionStart(), c.selectionEnd());
            event->accept();
            return;
        }
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && !(mods & ~Qt::ShiftModifier)) {
            // Selects the affected links whole; the QTextEdit call that follows then deletes that
            // selection. Without a link, QTextEdit deletes as usual.
            widenDeletion(key == Qt::Key_Backspace ? 0 : 1);
            QTextEdit::keyPressEvent(event);
            return;
        }
        const QString text = event->text();
        // Control characters, such as those from Ctrl with a letter, do not count as typing.
        // Characters beyond 16 bits come as a surrogate pair whose first half is not printable by
        // itself, hence the separate test.
        const bool typing = !text.isEmpty()
            && (text.at(0).isPrint() || (text.at(0) == u'\t' && !tabChangesFocus()) || text.at(0).isSurrogate());
        if (typing && !prepareInsertion()) {
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void TextLinkBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text needs a place outside links; a composition still in progress passes
    // straight through. A refused commit is accepted here so that it goes no further.
    if (!isReadOnly() && !event->commitString().isEmpty() && !prepareInsertion()) {
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TextLinkBox::mousePressEvent(QMouseEvent* event)
{
    // Set before QTextEdit moves the caret. The check after the press then finds the flag set and
    // can report a link click; by the check after the release it is already cleared.
    if (event->button() == Qt::LeftButton)
        leftButtonDown = true;
    QTextEdit::mousePressEvent(event);
}

void TextLinkBox::mouseMoveEvent(QMouseEvent* event)
{
    // Catches a release that went elsewhere, which would make later caret moves by key look like
    // clicks.
    if (!(event->buttons() & Qt::LeftButton))
        leftButtonDown = false;
    QTextEdit::mouseMoveEvent(event);
}

void TextLinkBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonDown = false;
    QTextEdit::mouseReleaseEvent(event);
}

void TextLinkBox::focusOutEvent(QFocusEvent* event)
{
    leftButtonDown = false;
    QTextEdit::focusOutEvent(event);
}

void TextLinkBox::contextMenuEvent(QContextMenuEvent* event)
{
    ContextMenuStrip* m = CreateEditMenu();
    m->SetOpener(this);
    Application::ContextMenu::Show(m, this, mapFromGlobal(event->globalPos()));
    event->accept();
}

// QTextEdit calls this for its own copies and drags, so they carry the link format as well.
QMimeData* TextLinkBox::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    return mimeFor(c.selectionStart(), c.selectionEnd());
}

bool TextLinkBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (source->hasFormat(QLatin1String(FormatMimeType)) || source->hasText());
}

// QTextEdit's own ways of pasting end here and follow the same rules as Paste().
void TextLinkBox::insertFromMimeData(const QMimeData* source)
{
    insertMime(source);
}

// --- Helpers ---

void TextLinkBox::synchronise() const
{
    if (!model().Synchronise())
        return;
    // trace() tests the mode too, but its argument would be built by then, which costs a pass over
    // the content.
    if (Application::Debug::IsDebugMode())
        trace(QStringLiteral("read back %1 segments: %2").arg(model().Count()).arg(elided(model().LastFormat())));
}

void TextLinkBox::markSeen()
{
    const QTextCursor c = textCursor();
    // The anchor is kept as well, since a selection can change while the caret stays where it is.
    seenPosition = c.position();
    seenAnchor = c.anchor();
}

void TextLinkBox::checkSelection()
{
    // content is still unset for events that arrive early in the constructor.
    if (busy > 0 || !content)
        return;
    const QTextCursor c = textCursor();
    if (c.position() == seenPosition && c.anchor() == seenAnchor)
        return;
    selectionMoved();
}

void TextLinkBox::selectionMoved()
{
    QPointer<TextLinkBox> self(this);
    // The caret moves made below must not count as moves by the user.
    Busy busyScope(*this);
    if (leftButtonDown) {
        synchronise();
        const QTextCursor c = textCursor();
        // A click counts as one on a link when it leaves no selection, the box has the focus and
        // the caret is in a link. The signal goes out before alignCaret, so a handler still finds
        // the caret inside.
        if (!c.hasSelection() && hasFocus() && model().LinkAt(c.position()) >= 0) {
            // A suspension leaves this event alone.
            const bool unblock = suspended && signalsBlocked();
            if (unblock)
                blockSignals(false);
            try {
                emit LinkParameterClicked();
            } catch (...) {
                // A handler's failure is the handler's; the box goes on.
            }
            if (!self)
                return;
            // A handler may have called ResumeEvents; blocking again then would leave the box
            // silent for good.
            if (unblock && suspended)
                blockSignals(true);
        }
    }
    alignCaret();
}

void TextLinkBox::alignCaret()
{
    const QTextCursor c = textCursor();
    const int position = c.position();
    // Tells which side the caret came from, so that a link is crossed in one step. For a link from
    // 5 to 9, moving right from 5 to 6 puts the caret at 9, and moving left from 9 to 8 puts it at
    // 5.
    const bool forward = lastCaretPosition <= position;
    // charFormat() describes the character before the caret, so a caret right before a link is
    // left alone. A selection may begin or end inside a link.
    if (!c.hasSelection() && Content::IsProtected(c.charFormat())) {
        synchronise();
        const int link = model().LinkAt(position);
        if (link >= 0) {
            const auto range = model().Ranges().at(link);
            setCaret(forward ? range.second : range.first);
        }
        // At a link's edge new text is plain.
        setCurrentCharFormat(model().PlainFormat());
    }
    lastCaretPosition = textCursor().position();
}

bool TextLinkBox::prepareInsertion()
{
    // Nothing to prepare; the callers test for read-only themselves before they insert.
    if (isReadOnly())
        return true;
    Busy busyScope(*this);
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        // A selection that touches a link refuses the input: typing over it would destroy the
        // link. Callers must drop their text on false.
        if (model().HasProtected(c.selectionStart(), c.selectionEnd())) {
            trace(QStringLiteral("refused: the selection %1-%2 holds part of a link")
                      .arg(c.selectionStart())
                      .arg(c.selectionEnd()));
            QApplication::beep();
            return false;
        }
        // Removed first, so that what replaces it cannot take the format of a
        // link just before it.
        model().DropEmptyLinks(c.selectionStart(), c.selectionEnd());
        c.removeSelectedText();
        setTextCursor(c);
    } else if (Content::IsProtected(c.charFormat())) {
        synchronise();
        const int link = model().LinkAt(c.position());
        // Inside a link the new text goes behind it, whichever way the caret came.
        if (link >= 0)
            setCaret(model().Ranges().at(link).second);
    }
    setCurrentCharFormat(model().PlainFormat());
    return true;
}

void TextLinkBox::deleteRange(int start, int end)
{
    if (start >= end)
        return;
    Busy busyScope(*this);
    synchronise();
    QList<int> hits;
    // hits receives the links the deletion takes; the range grows to hold them whole.
    const auto range = model().DeletionRange(start, end, Content::DeleteKey::Range, &hits);
    // Done before the text goes, while these positions still describe it.
    model().DropEmptyLinks(range.first, range.second);
    if (!hits.isEmpty()) {
        Initialising scope(*this);
        // Signals are blocked for this step only, so the removal below still emits textChanged.
        // The range is used again afterwards, which relies on Unlink keeping positions.
        model().Unlink(hits);
    }
    QTextCursor c(document());
    c.setPosition(range.first);
    c.setPosition(range.second, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setTextCursor(c);
}

// Deletes no text itself: it leaves the whole links selected for the QTextEdit key handling that
// follows in keyPressEvent.
void TextLinkBox::widenDeletion(int kind)
{
    Busy busyScope(*this);
    synchronise();
    QTextCursor c = textCursor();
    const int start = c.selectionStart(), end = c.selectionEnd();
    QList<int> hits;
    const auto range = model().DeletionRange(start, end, toKey(kind), &hits);
    if (start < end)
        model().DropEmptyLinks(range.first, range.second);
    if (hits.isEmpty())
        return;
    {
        // Keeps the host from hearing of a selection that exists just for this deletion.
        Initialising scope(*this);
        model().Unlink(hits);
        c.setPosition(range.first);
        c.setPosition(range.second, QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    trace(QStringLiteral("delete takes %1 link(s): %2-%3").arg(hits.size()).arg(range.first).arg(range.second));
}

QMimeData* TextLinkBox::mimeFor(int start, int end) const
{
    auto* data = new QMimeData;
    // An empty range gives empty data, not null; the caller owns the object either way.
    if (start >= end)
        return data;
    synchronise();
    QList<Segment> slice = model().Slice(start, end);
    QString text;
    for (Segment& s : slice) {
        // Taken before the braces are stripped: the plain text reads "[Width]" as shown, while the
        // link format holds "Width" and gets braces again from the box it is pasted into.
        text += s.Value;
        if (addBrace && s.IsLink() && s.Value.size() > 2)
            s.Value = s.Value.mid(1, s.Value.size() - 2);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    data->setText(text);
    data->setData(QLatin1String(FormatMimeType), TextLinkContentDetail::Join(slice).toUtf8());
    return data;
}

void TextLinkBox::insertMime(const QMimeData* source)
{
    if (!source || isReadOnly())
        return;
    // The link format wins when both are offered; the plain text alone would lose the links.
    const bool links = source->hasFormat(QLatin1String(FormatMimeType));
    if (!links && !source->hasText())
        return;
    QPointer<TextLinkBox> self(this);
    Busy busyScope(*this);
    // Read before anything changes: the source may be the clipboard's.
    const QString format = links ? QString::fromUtf8(source->data(QLatin1String(FormatMimeType))) : QString();
    const QString text = links ? QString() : source->text();
    if (!prepareInsertion())
        return;
    if (!links) {
        QTextCursor c = textCursor();
        c.insertText(text, model().PlainFormat());
        setTextCursor(c);
        return;
    }
    QList<Segment> pasted = TextLinkContentDetail::Divide(format);
    for (Segment& s : pasted)
        s.Value = wrap(s.LinkName, s.Value);
    // prepareInsertion may just have removed a selection, and Insert needs a model that matches
    // the document.
    synchronise();
    const int caret = textCursor().position();
    {
        Initialising scope(*this);
        setCaret(model().Insert(caret, pasted));
    }
    // The scope above held the signal back. A suspended box stays silent here too, since the scope
    // restored its blocked state.
    emit textChanged();
    // A textChanged handler may have deleted the box.
    if (self)
        alignCaret();
}

void TextLinkBox::loadContent(const QString& format)
{
    QList<Segment> segments = TextLinkContentDetail::Divide(format);
    for (Segment& s : segments)
        s.Value = wrap(s.LinkName, s.Value);
    {
        Initialising scope(*this);
        model().Load(segments);
        // The string is kept as given, so without braces StringFormat can return it unchanged
        // until an edit is read back.
        model().SetLastFormat(format);
        // The caret goes behind the last segment. No signal tells the host of a load.
        setCaret(model().Length());
        setCurrentCharFormat(model().PlainFormat());
    }
    lastCaretPosition = textCursor().position();
    trace(QStringLiteral("loaded %1 segments").arg(model().Count()));
}

Segment TextLinkBox::makeSegment(const QString& linkName, const QString& entityID, const QString& propertyID,
    const QString& parameterType, const QString& value) const
{
    Segment s;
    // Plain text carries no ids.
    if (!linkName.isEmpty()) {
        s.LinkName = linkName;
        s.EntityID = entityID;
        s.PropertyID = propertyID;
        s.ParameterType = parameterType;
    }
    s.Value = wrap(linkName, value);
    return s;
}

QString TextLinkBox::wrap(const QString& linkName, const QString& value) const
{
    // An empty value shows nothing, with or without braces.
    if (addBrace && !linkName.isEmpty() && !value.isEmpty())
        return u'[' + value + u']';
    return value;
}

void TextLinkBox::trace(const QString& text) const
{
    if (Application::Debug::IsDebugMode())
        Application::Message::Debug(kDebugCategory, text);
}

// Drops any selection and limits the position to the text, as a QTextCursor ignores one out of
// range. lastCaretPosition is left to the callers, because alignCaret still needs the old one.
void TextLinkBox::setCaret(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, model().Length()));
    setTextCursor(c);
}

} // namespace Orvane::Forms::Controls
