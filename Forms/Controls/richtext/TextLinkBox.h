#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTextEdit>

#include <cstdint>
#include <memory>

class QMimeData;

namespace Orvane::Forms::Controls {

class ContextMenuStrip;

namespace TextLinkContentDetail {
class Content;
struct Segment;
} // namespace TextLinkContentDetail

// A rich text box for format strings: plain text alternating with links to a
// parameter of a drawing object (Orvane::Math::StringConvert's
// "{{linkName|entityID|propertyID|parameterType|value}}"). A link shows its
// value in the hot-track colour, bold and underlined, and is protected: the
// caret never stops inside it, Backspace or Delete touching it removes it
// whole, typing next to it gives plain text, and an edit that would change
// part of it (typing or pasting over a selection that holds some of it) is
// refused. Adjacent links show as one stretch and stay separate links.
//
// StringFormat reads the content back from the document itself, so what the
// user sees is what comes back: a format string assigned and read back
// unchanged is returned as it was given; after edits it is joined anew.
// Text that reached the document another way (QTextEdit's own setters) comes
// back as plain text.
//
// Editing: undo is never available. Ctrl+V, Shift+Insert and the menu paste
// through Paste(): a link copied from a link text box stays a link (the
// clipboard carries its format string as FormatMimeType besides the text),
// anything else is pasted as plain text. Cut() and Copy() take whole links
// when the selection covers them. Shift+Enter does nothing; Alt+Enter inserts
// a line break unless NonAltEnter. Drops are not accepted. Use the box's own
// Cut/Copy/Paste rather than QTextEdit's cut()/paste() slots, which know
// nothing of links.
//
// Events: QTextEdit's signals are this box's platform events; SuspendEvents
// blocks them all (not LinkParameterClicked). They are not raised while the
// box writes its own content (StringFormat, InsertValue, SetAtValue).
// Handlers may delete the box (deleteLater) or clear it from any signal.
//
// Diagnostics go to the host's debug log (category "TextLinkBox") while the
// host runs in debug mode.
class TextLinkBox : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString StringFormat READ StringFormat WRITE SetStringFormat)
    Q_CLASSINFO("StringFormat", "TextLinkBox")
    Q_PROPERTY(bool AddBrace READ AddBrace WRITE SetAddBrace)
    Q_CLASSINFO("AddBrace", "TextLinkBox")
    Q_PROPERTY(bool NotLink READ NotLink WRITE SetNotLink)
    Q_CLASSINFO("NotLink", "TextLinkBox")
    Q_PROPERTY(bool NonAltEnter READ NonAltEnter WRITE SetNonAltEnter)
    Q_CLASSINFO("NonAltEnter", "TextLinkBox")
    Q_PROPERTY(QPoint ScrollPosition READ ScrollPosition WRITE SetScrollPosition)

public:
    // The clipboard format of copied content: the format string in UTF-8.
    static constexpr const char* FormatMimeType = "application/x-orvane-string-format";

    explicit TextLinkBox(QWidget* parent = nullptr);
    ~TextLinkBox() override;

    // The whole content as a format string; a null text counts as empty.
    QString StringFormat() const;
    void SetStringFormat(const QString& value);
    // Link values are shown in "[" "]" (an empty value shows nothing) and
    // read back without them. Switching it redraws the content.
    bool AddBrace() const { return addBrace; }
    void SetAddBrace(bool value);
    // Kept for the host.
    bool NotLink() const { return notLink; }
    void SetNotLink(bool value) { notLink = value; }
    // False: Alt+Enter inserts a line break.
    bool NonAltEnter() const { return nonAltEnter; }
    void SetNonAltEnter(bool value) { nonAltEnter = value; }
    // The scroll bars' positions.
    QPoint ScrollPosition() const;
    void SetScrollPosition(const QPoint& value);

    // Empties the text and the segments.
    void ClearText();
    // Inserts a segment at the caret (a link when linkName is not empty),
    // outside any link, and puts the caret after it.
    void InsertValue(const QString& linkName, const QString& entityID, const QString& propertyID,
        const QString& parameterType, const QString& value);
    void InsertValue(const QString& linkName, std::uint32_t entityID, const QString& propertyID,
        const QString& parameterType, const QString& value);
    // Replaces segment `index` of the content as read back now (plain text
    // and links in order). Throws std::out_of_range for an index outside.
    void SetAtValue(int index, const QString& linkName, const QString& entityID, const QString& propertyID,
        const QString& parameterType, const QString& value);
    void SetAtValue(int index, const QString& linkName, std::uint32_t entityID, const QString& propertyID,
        const QString& parameterType, const QString& value);
    // The number of segments of the content as read back now.
    int SegmentCount() const;
    bool ContainsTextPropertyID(const QString& id) const;
    // Every link to a "DrawingInfo..." property with an entity gets this one.
    void UpdateCurrentLayoutForDrawingInfo(std::uint32_t entityID);

    // Blocks QTextEdit's signals (not LinkParameterClicked); false while a
    // suspension is already in force.
    bool SuspendEvents();
    void ResumeEvents();
    bool EventsSuspended() const { return suspended; }

    // Edit operations that keep links whole.
    void Cut();
    void Copy();
    void Paste();
    // The edit menu a right click opens: Cut, Copy, Paste, a separator and
    // "All deletion", enabled for the box's state now.
    ContextMenuStrip* CreateEditMenu();

signals:
    // The left button put the caret inside a link (nothing selected, the box
    // focused); the caret then moves to the link's edge.
    void LinkParameterClicked();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    class Busy;
    class Initialising;

    // Synchronises the segments with the document (tracing it).
    void synchronise() const;
    // Runs an event's handling, then (once no event is being handled) the
    // selection handling.
    template <class Handle> bool handleEvent(Handle handle);
    // Runs the selection handling when the caret or selection moved since
    // it last ran.
    void checkSelection();
    void markSeen();
    void selectionMoved();
    // Keeps the caret out of links (moving it in the direction it travelled)
    // and the insertion format plain at a link's edge.
    void alignCaret();
    // Makes typing at the caret safe: false (refused) when a selection holds
    // part of a link; otherwise the caret is outside links and the insertion
    // format plain.
    bool prepareInsertion();
    TextLinkContentDetail::Content& model() const;
    // Removes [start, end) as a cut or a word deletion does: links it touches
    // go whole.
    void deleteRange(int start, int end);
    // Before Backspace (0) or Delete (1) acts: selects the links the key
    // touches with what is selected, as plain text, so that the key removes
    // them whole.
    void widenDeletion(int kind);
    // The clipboard data of [start, end): its text and its format string.
    QMimeData* mimeFor(int start, int end) const;
    void insertMime(const QMimeData* source);
    void loadContent(const QString& format);
    // A segment as given to InsertValue or SetAtValue, its value wrapped.
    TextLinkContentDetail::Segment makeSegment(const QString& linkName, const QString& entityID,
        const QString& propertyID, const QString& parameterType, const QString& value) const;
    QString wrap(const QString& linkName, const QString& value) const;
    void trace(const QString& text) const;
    void setCaret(int position);

    mutable std::unique_ptr<TextLinkContentDetail::Content> content;
    bool addBrace = false;
    bool notLink = false;
    bool nonAltEnter = false;
    int lastCaretPosition = 0;
    int busy = 0;
    int eventDepth = 0;
    bool suspended = false;
    bool blockedBeforeSuspension = false;
    bool leftButtonDown = false;
    // The caret and anchor the selection handling last saw.
    int seenPosition = 0;
    int seenAnchor = 0;
    QPointer<ContextMenuStrip> menu;
};

} // namespace Orvane::Forms::Controls
