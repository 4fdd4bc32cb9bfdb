// Every event the list controls raise from inside their own methods, with a
// handler that deletes the control: nothing of the control may be touched
// afterwards (run under AddressSanitizer, a use after free fails).
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "support/OrvaneTest.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QApplication>

#include <functional>
#include <memory>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::SendMouse;

namespace {

// Input that stops once the widget is gone (a handler deleted it).
using Target = QPointer<QWidget>;
// The QPointer becomes null when the viewport dies together with its list. Checking it before each
// event lets a sequence such as a click run on harmlessly after a handler has deleted the list
// halfway.
void Send(const Target& w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (w)
        SendMouse(w, type, p, button, buttons);
}
void Press(const Target& w, const QPoint& p)
{
    Send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
// A movement event names no button of its own; the held left button is what makes it a drag and
// not a hover.
void DragTo(const Target& w, const QPoint& p)
{
    Send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
void Release(const Target& w, const QPoint& p)
{
    Send(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
void Move(const Target& w, const QPoint& p)
{
    Send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}
// Each of the three steps checks the target again, so a list deleted by the press receives no
// release.
void Click(const Target& w, const QPoint& p)
{
    Move(w, p);
    Press(w, p);
    Release(w, p);
}
// Gives the middle of a row in viewport coordinates. It reads from the list, so it must be called
// before an event that may delete the list.
QPoint Row(PlatformListBox* list, int row)
{
    const QRect r = list->GetItemRectangle(row);
    return QPoint(r.x() + 20, r.y() + r.height() / 2);
}

// Holds the parent window for the lists under test. A list deleted by its handler takes itself off
// the window's children, and one that survives is destroyed with the window.
class ListHandlerDeletionTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        OrvaneTest::TearDown();
    }

public:
    // A list of `rows` rows in the window, 100 pixels of rows tall.
    template <typename List> List* Make(int rows)
    {
        // The window owns the new list, so the raw pointer returned here needs no owner of its
        // own. It is valid only until a handler deletes the list.
        auto* list = new List(window.get());
        list->setGeometry(10, 10, 200, 100 + 2 * list->frameWidth());
        QVariantList values;
        for (int i = 0; i < rows; ++i)
            values << QStringLiteral("Row %1").arg(i);
        list->Items().AddRange(values);
        list->show();
        // Layout and show events are worked off now, so they do not mix with the events a case
        // triggers later.
        ProcessEvents();
        return list;
    }

    std::unique_ptr<QWidget> window;
};

// A handler that deletes `victim` once, and what triggers the event.
struct Case {
    const char* name;
    // Does the setup first and connects the handler last where the setup itself would raise the
    // event. The kill function takes no arguments, and Qt lets such a function be connected to
    // signals that pass some.
    std::function<void(ListBox* list, const std::function<void()>& kill)> connect;
    // Must not touch the list after the step that raises the event, because the list is gone by
    // then.
    std::function<void(ListBox* list)> trigger;
};

} // namespace

TEST_F(ListHandlerDeletionTest, ListBoxEvents)
{
    // Declared outside the loop and so longer lived than the lists. Two cases use it one after the
    // other, the second after the first list has been deleted.
    FlatButton up;
    auto onSelection = [](ListBox* list, const std::function<void()>& kill) {
        QObject::connect(list, &PlatformListBox::SelectedIndexChanged, kill);
    };
    // One complete drag serves five events, from PreDragDrop to AfterDragDrop; the handler stops
    // it at a different stage in each case. It does not suit SelectedIndexChanged, since selecting
    // row 2 here would already delete the list.
    auto dragRows = [](ListBox* list) {
        list->SetEnabledRowsMoveInsertByDragDrop(true);
        list->SetSelectedIndex(2);
        // The viewport and both points are fetched before the first event. Later steps use only
        // these copies and not the list, which may be deleted at any of them.
        const Target vp = list->viewport();
        const QPoint from = Row(list, 2);
        const QPoint to = Row(list, 0);
        Press(vp, from);
        // One pixel starts the drag; the next movement then gives it a target other than the
        // dragged row.
        DragTo(vp, from + QPoint(0, 1));
        DragTo(vp, to);
        Release(vp, to);
    };
    const Case cases[] = {
        { "SelectedIndexChanged on a click", onSelection,
            [](ListBox* list) { Click(list->viewport(), Row(list, 1)); } },
        { "SelectedIndexChanged on a key", onSelection,
            [](ListBox* list) {
                // The press alone: the list is gone before a release.
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(list, &down);
            } },
        { "SelectedIndexChanged by code", onSelection, [](ListBox* list) { list->SetSelectedIndex(3); } },
        { "SelectedIndexChanged on hovering a partly visible row",
            [](ListBox* list, const std::function<void()>& kill) {
                list->SetSelectedByMouseMove(true);
                QObject::connect(list, &PlatformListBox::SelectedIndexChanged, kill);
            },
            [](ListBox* list) { Move(list->viewport(), QPoint(20, list->viewport()->height() - 2)); } },
        { "SelectedIndexChanged on removing the selected row",
            [](ListBox* list, const std::function<void()>& kill) {
                // Selected before connecting, so that only the removal of row 1 raises the event
                // that deletes the list.
                list->SetSelectedIndex(1);
                QObject::connect(list, &PlatformListBox::SelectedIndexChanged, kill);
            },
            [](ListBox* list) { list->Items().RemoveAt(1); } },
        { "SelectedIndexChanged on the release after a press on a selected row",
            [](ListBox* list, const std::function<void()>& kill) {
                list->SetEnabledRowsMoveInsertByDragDrop(true);
                list->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
                list->SetSelected(1, true);
                list->SetSelected(3, true);
                // The press on a selected row keeps rows 1 and 3, and the handler is connected
                // after it. The release then reduces the selection to row 1, which raises the
                // event inside the release handling.
                Press(list->viewport(), Row(list, 1));
                QObject::connect(list, &PlatformListBox::SelectedIndexChanged, kill);
            },
            [](ListBox* list) { Release(list->viewport(), Row(list, 1)); } },
        { "ItemClick",
            [](ListBox* list, const std::function<void()>& kill) { QObject::connect(list, &ListBox::ItemClick, kill); },
            [](ListBox* list) { Click(list->viewport(), Row(list, 1)); } },
        { "ItemDoubleClick",
            [](ListBox* list, const std::function<void()>& kill) {
                QObject::connect(list, &ListBox::ItemDoubleClick, kill);
            },
            [](ListBox* list) {
                // The point and the viewport pointer are kept for three steps: a whole click, the
                // double click and its release.
                const Target vp = list->viewport();
                const QPoint p = Row(list, 1);
                Click(vp, p);
                Send(vp, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
                Release(vp, p);
            } },
        { "PreDragDrop",
            [](ListBox* list, const std::function<void()>& kill) {
                QObject::connect(list, &ListBox::PreDragDrop, kill);
            },
            dragRows },
        { "RowsMove",
            [](ListBox* list, const std::function<void()>& kill) { QObject::connect(list, &ListBox::RowsMove, kill); },
            dragRows },
        { "RowsMoveInsert on a drop",
            [](ListBox* list, const std::function<void()>& kill) {
                QObject::connect(list, &ListBox::RowsMoveInsert, kill);
            },
            dragRows },
        { "RowsMoveInserted on a drop",
            [](ListBox* list, const std::function<void()>& kill) {
                QObject::connect(list, &ListBox::RowsMoveInserted, kill);
            },
            dragRows },
        { "AfterDragDrop",
            [](ListBox* list, const std::function<void()>& kill) {
                QObject::connect(list, &ListBox::AfterDragDrop, kill);
            },
            dragRows },
        { "RowsMoveInsert from the up button",
            [&up](ListBox* list, const std::function<void()>& kill) {
                list->SetRowsUpButton(&up);
                // The up button moves the selected row, so without a selection it would raise
                // nothing and the case would fail.
                list->SetSelectedIndex(3);
                QObject::connect(list, &ListBox::RowsMoveInsert, kill);
            },
            [&up](ListBox*) { emit up.ButtonClick(); } },
        { "RowsMoveInserted from the up button",
            [&up](ListBox* list, const std::function<void()>& kill) {
                list->SetRowsUpButton(&up);
                list->SetSelectedIndex(3);
                QObject::connect(list, &ListBox::RowsMoveInserted, kill);
            },
            [&up](ListBox*) { emit up.ButtonClick(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBox* list = Make<ListBox>(20);
        QPointer<ListBox> alive(list);
        bool raised = false;
        // Captures a copy of the QPointer, which follows the list's life. If the event comes a
        // second time, the pointer is null and the delete does nothing.
        c.connect(list, [&raised, alive] {
            raised = true;
            delete alive.data();
        });
        c.trigger(list);
        // Events still queued for the deleted list would show up here, while the case's name is in
        // the trace.
        ProcessEvents();
        // Checked apart from the deletion, so a case whose event no longer occurs fails instead of
        // passing unnoticed.
        EXPECT_TRUE(raised);
        EXPECT_TRUE(alive.isNull());
        // Deletes the list if the handler did not run, so it cannot disturb the next case;
        // otherwise the pointer is null and this has no effect.
        delete alive.data();
    }
}

TEST_F(ListHandlerDeletionTest, CheckedAndFlatButtonListEvents)
{
    struct Trigger {
        const char* name;
        // Builds the control, sets it up and connects the handler. The fixture is passed in
        // because these functions capture nothing; Make has to be public for this, as a derived
        // test may not call a protected member through a base reference.
        std::function<QWidget*(ListHandlerDeletionTest&, const std::function<void()>&)> make;
        std::function<void(QWidget*)> trigger;
    };
    const Trigger cases[] = {
        { "CheckBoxClick",
            [](ListHandlerDeletionTest& t, const std::function<void()>& kill) -> QWidget* {
                // Make is asked for no rows because they are added through the list's own Add.
                auto* list = t.Make<CheckedListBox>(0);
                for (int i = 0; i < 5; ++i)
                    list->Add(QStringLiteral("Item %1").arg(i));
                QObject::connect(list, &CheckedListBox::CheckBoxClick, kill);
                return list;
            },
            [](QWidget* w) {
                auto* list = static_cast<CheckedListBox*>(w);
                // The point is in the check box of row 2 and not merely in the row, as the event
                // belongs to the box.
                const QPoint p = list->CheckBounds(2).center();
                Click(list->viewport(), p);
            } },
        { "HilightChanged on a move",
            [](ListHandlerDeletionTest& t, const std::function<void()>& kill) -> QWidget* {
                auto* list = t.Make<FlatButtonListBox>(3);
                QObject::connect(list, &FlatButtonListBox::HilightChanged, kill);
                return list;
            },
            [](QWidget* w) {
                auto* list = static_cast<FlatButtonListBox*>(w);
                Move(list->viewport(), Row(list, 1));
            } },
        { "HilightChanged on leaving",
            [](ListHandlerDeletionTest& t, const std::function<void()>& kill) -> QWidget* {
                auto* list = t.Make<FlatButtonListBox>(3);
                // Row 1 is highlighted before the handler is connected, so that leaving has
                // something to change and the setup does not delete the list.
                Move(list->viewport(), Row(list, 1));
                QObject::connect(list, &FlatButtonListBox::HilightChanged, kill);
                return list;
            },
            [](QWidget* w) {
                QEvent leave(QEvent::Leave);
                // The leave event goes to the list itself and not to its viewport, unlike the
                // mouse events.
                QApplication::sendEvent(w, &leave);
            } },
        { "SelectedIndexChanged while a flat button row is removed",
            [](ListHandlerDeletionTest& t, const std::function<void()>& kill) -> QWidget* {
                auto* list = t.Make<FlatButtonListBox>(3);
                // Row 2 is both selected and under the pointer when it is removed, so the handler
                // deletes the list while the removal still has two states to put right.
                list->SetSelectedIndex(2);
                Move(list->viewport(), Row(list, 2));
                QObject::connect(list, &PlatformListBox::SelectedIndexChanged, kill);
                return list;
            },
            [](QWidget* w) { static_cast<FlatButtonListBox*>(w)->RemoveItem(2); } },
    };
    for (const Trigger& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> alive;
        bool raised = false;
        // The pointer is captured by reference because the control does not exist yet; it is
        // filled in after make returns. An event raised during make would find it null and delete
        // nothing, so make must connect last.
        QWidget* w = c.make(*this, [&raised, &alive] {
            raised = true;
            delete alive.data();
        });
        alive = w;
        c.trigger(w);
        ProcessEvents();
        EXPECT_TRUE(raised);
        EXPECT_TRUE(alive.isNull());
        delete alive.data();
    }
}
