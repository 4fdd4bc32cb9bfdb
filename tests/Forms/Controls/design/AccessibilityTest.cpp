// What assistive technology reads from each control family, pressing buttons
// through it, keyboard use of focusable flat buttons and of the pagination
// bar, and a Tab walk through every gallery page.
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/FlatPinButton.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/ImageTrackBar.h"
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/SplitFlatButton.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/panels/HeightComboBox.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/ComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Gallery.h"
#include "OrvaneSampleHost.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;

namespace {

// Fetches the interface that Qt hands to a screen reader for this widget. Qt creates it on first
// request, keeps it in its own cache and owns it, so callers must not delete it. The result is
// null when no interface can be made, which is why the tests assert on it before reading a role or
// a name.
QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// A null value is not checked (views report their current cell), except that
// a picker must read its attribute in words.
struct FamilyCase {
    // Goes into the failure trace, since the cases share one loop and a failed line number alone
    // would not tell them apart.
    const char* what;
    // Builds the widget under the given parent, which then owns it. Helper widgets, such as a
    // buddy label, must go under the same parent so that they are destroyed with it.
    std::function<QWidget*(QWidget* parent)> make;
    QAccessible::Role role;
    QString name;
    // Null and empty differ here: QString() skips the exact comparison, while an empty but
    // non-null string would demand an empty value.
    QString value;
};

} // namespace

TEST_F(OrvaneTest, EachFamilyReportsRoleNameAndValue)
{
    const FamilyCase cases[] = {
        { "flat button by its text",
            [](QWidget* p) {
                auto* b = new FlatButton(p);
                b->SetButtonText(QStringLiteral("Save"));
                return b;
            },
            QAccessible::Button, QStringLiteral("Save"), QString() },
        { "icon-only flat button by its tooltip",
            [](QWidget* p) {
                auto* b = new FlatButton(p);
                // No text is set, so the tooltip is the source the name has to come from.
                b->setToolTip(QStringLiteral("Zoom"));
                return b;
            },
            QAccessible::Button, QStringLiteral("Zoom"), QString() },
        { "the host's name wins over the text",
            [](QWidget* p) {
                auto* b = new FlatButton(p);
                b->SetButtonText(QStringLiteral("..."));
                // Both a text and an accessible name are set, so this case fails if the button's
                // own text is preferred: "..." would be read instead of "Browse".
                b->setAccessibleName(QStringLiteral("Browse"));
                return b;
            },
            QAccessible::Button, QStringLiteral("Browse"), QString() },
        { "split button",
            [](QWidget* p) {
                auto* b = new SplitFlatButton(p);
                b->SetButtonText(QStringLiteral("配管"));
                return b;
            },
            QAccessible::ButtonDropDown, QStringLiteral("配管"), QString() },
        { "flat combo box and its choice",
            [](QWidget* p) {
                auto* combo = new FlatComboBox(p);
                combo->SetItemArray({ QStringLiteral("Supply"), QStringLiteral("Return") });
                // The index counts from zero, so 1 picks "Return". The name stays "Choice" because
                // the case sets neither a title nor an accessible name.
                combo->SetSelected(1);
                return combo;
            },
            QAccessible::ComboBox, QStringLiteral("Choice"), QStringLiteral("Return") },
        { "caption pin button", [](QWidget* p) { return new FlatPinButton(p); }, QAccessible::Button,
            QStringLiteral("Pin"), QString() },
        { "help icon", [](QWidget* p) { return new HelpIcon(p); }, QAccessible::Button, QStringLiteral("Help"),
            QString() },
        { "true colour swatch and its colour",
            [](QWidget* p) {
                auto* swatch = new RGBColorButton(p);
                // The leading FF is the alpha byte. The expected value "#ff8000" holds just red,
                // green and blue, in lower case.
                swatch->SetSelectedColor(0xFFFF8000u);
                return swatch;
            },
            QAccessible::ButtonDropDown, QStringLiteral("Colour"), QStringLiteral("#ff8000") },
        { "track bar and its value",
            [](QWidget* p) {
                auto* bar = new ImageTrackBar(p);
                bar->SetBarValue(0.5);
                return bar;
            },
            QAccessible::Slider, QStringLiteral("Track bar"), QStringLiteral("0.5") },
        { "text value box by its title",
            [](QWidget* p) {
                auto* box = new ValueBox(p);
                box->SetStyle(ValueBoxStyle::TextBox);
                box->SetTitle(QStringLiteral("Height"));
                box->SetValue(QStringLiteral("2400"));
                return box;
            },
            QAccessible::EditableText, QStringLiteral("Height"), QStringLiteral("2400") },
        { "list value box by a buddy label",
            [](QWidget* p) {
                auto* box = new ComboBox(p);
                box->Items().Add(QStringLiteral("Steel"));
                box->Items().Add(QStringLiteral("Copper"));
                box->SetSelectedIndex(1);
                // The ampersand marks the mnemonic and must not be read aloud: "&Material" is
                // expected as "Material". The box has no title of its own, so the name has to come
                // through the buddy link.
                auto* label = new QLabel(QStringLiteral("&Material"), p);
                label->setBuddy(box);
                return box;
            },
            QAccessible::ComboBox, QStringLiteral("Material"), QStringLiteral("Copper") },
        { "picker",
            [](QWidget* p) {
                auto* box = new ColorComboBox(p);
                box->SetTitle(QStringLiteral("Colour"));
                box->SetColors(&Orvane::SampleHost::Colors());
                // The expected value is left null because the wording belongs to the sample colour
                // table. The loop below still requires some text for colour number 1.
                box->SetColorNo(1);
                return box;
            },
            QAccessible::ComboBox, QStringLiteral("Colour"), QString() },
        { "list box", [](QWidget* p) { return new ListBox(p); }, QAccessible::List, QStringLiteral("List"), QString() },
        { "layer tree", [](QWidget* p) { return new LayerTreeView(p); }, QAccessible::Tree, QStringLiteral("Layers"),
            QString() },
        { "grid", [](QWidget* p) { return new DataGridView(p); }, QAccessible::Table, QStringLiteral("Grid"),
            QString() },
        { "pagination bar and its page",
            [](QWidget* p) {
                auto* bar = new PaginationButtonsBar(p);
                bar->SetButtonCount(5);
                // Pages are indexed from zero but read out from one, so index 2 is expected as
                // "3".
                bar->SetSelectedButtonIndexWithoutFireEvent(2);
                return bar;
            },
            QAccessible::PageTabList, QStringLiteral("Pages"), QStringLiteral("3") },
        { "height input as one group with its height",
            [](QWidget* p) {
                auto* height = new HeightComboBox(p);
                height->SetRouteHeight(2700);
                return height;
            },
            QAccessible::Grouping, QStringLiteral("Height"), QStringLiteral("2700") },
        { "split container and its distance",
            [](QWidget* p) {
                auto* split = new SplitContainer(p);
                // The size is set before the distance so that a splitter position of 120 fits
                // within the 300 pixel width.
                split->resize(300, 200);
                split->SetSplitterDistance(120);
                return split;
            },
            QAccessible::Splitter, QStringLiteral("Splitter"), QStringLiteral("120") },
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new parent for each case destroys the widget and its helpers at the end of the pass,
        // so no label or name carries over to the next case.
        QWidget parent;
        QWidget* widget = c.make(&parent);
        QAccessibleInterface* iface = accessible(widget);
        // A null interface ends the whole test here, because the checks below would dereference
        // it. The EXPECT lines let the remaining cases run.
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        const QString value = iface->text(QAccessible::Value);
        // The colour swatch has the drop-down button role but also an expected value, so it is
        // compared here and does not reach the rule that buttons have no value.
        if (!c.value.isNull()) {
            EXPECT_EQ(value, c.value);
        } else if (c.role == QAccessible::ComboBox) {
            // The picker is the one combo box case with a null value. An empty reading would leave
            // the user without the chosen attribute.
            EXPECT_FALSE(value.isEmpty());
        } else if (c.role == QAccessible::Button || c.role == QAccessible::ButtonDropDown) {
            // A plain or split button has nothing to report beyond its name. List, tree and grid
            // cases match neither branch, so their value goes unchecked.
            EXPECT_TRUE(value.isEmpty());
        }
    }
}

// Drives buttons through the accessibility action alone, with no mouse or key events, and checks
// that this path has the same effects as a click: the signal, the toggle and the respect for the
// disabled state.
TEST_F(OrvaneTest, PressActionClicksTogglesAndSurvivesAHandlerThatDeletesTheButton)
{
    QWidget form;
    form.resize(200, 100);
    auto* toggle = new FlatButton(&form);
    toggle->SetButtonText(QStringLiteral("Snap"));
    toggle->SetCheckOnClick(true);
    toggle->setGeometry(0, 0, 80, 24);
    form.show();
    QAccessibleInterface* iface = accessible(toggle);
    // The action interface is tested together with the widget's interface because it can be null
    // for a widget that offers no actions.
    ASSERT_TRUE(iface && iface->actionInterface());
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    QSignalSpy clicks(toggle, &FlatButton::ButtonClick);
    // One press must both emit the signal once and flip the check mark, and the state read through
    // the interface must agree with the button's own.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(toggle->Checked());
    EXPECT_TRUE(iface->state().checked);

    // A disabled button is not pressed.
    toggle->setEnabled(false);
    // The interface fetched before disabling is reused, so it has to look at the current enabled
    // state at the time of the press. The count stays at 1.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    // QPointer turns null when the button is destroyed, which lets the last check detect the
    // deletion without touching freed memory.
    QPointer<FlatButton> doomed = new FlatButton(&form);
    doomed->setGeometry(90, 0, 80, 24);
    // A child added to a form that is already visible stays hidden until it is shown itself.
    doomed->show();
    // The button is destroyed while its own signal is still being emitted. Whatever runs after the
    // emission, in the button or in its interface, must therefore not touch its members.
    QObject::connect(doomed, &FlatButton::ButtonClick, doomed, [&] { delete doomed.data(); });
    accessible(doomed)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(OrvaneTest, FocusableFlatButtonClicksWithSpaceAndEnter)
{
    // The form is not shown: QTest delivers the keys straight to the button, so neither visibility
    // nor real focus is needed.
    QWidget form;
    auto* button = new FlatButton(&form);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus); // toolbar buttons stay out of the tab order
    button->setFocusPolicy(Qt::StrongFocus);
    QSignalSpy clicks(button, &FlatButton::ButtonClick);
    // Space, the main Return key and the keypad Enter are separate key codes, and each must give
    // one click, making 3.
    for (Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter })
        QTest::keyClick(button, key);
    EXPECT_EQ(clicks.count(), 3);
    // Space with Ctrl held, an ordinary letter, and Space on a disabled button must all leave the
    // count at 3.
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_A);
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(OrvaneTest, PaginationBarSelectsPagesWithTheArrowKeys)
{
    PaginationButtonsBar bar;
    // Three buttons for six pages means the visible window has to scroll before the last page can
    // be shown.
    bar.SetMaxVisibleButtonCount(3);
    bar.SetButtonCount(6);
    bar.SetSelectedButtonIndexWithoutFireEvent(0);
    // Tests the Tab bit, so a wider policy that also accepts clicks passes too.
    EXPECT_TRUE(bar.focusPolicy() & Qt::TabFocus);
    QList<int> selected;
    QObject::connect(&bar, &PaginationButtonsBar::SelectChanged, &bar, [&](const SelectNumberButtonEventArgs& e) {
        // The event carries a Selected flag, and entries without it are skipped, so the list holds
        // the pages that were entered and not those that were left.
        if (e.Selected)
            selected << e.Index;
    });
    QTest::keyClick(&bar, Qt::Key_Left); // already the first page
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_End); // scrolled into the window
    QTest::keyClick(&bar, Qt::Key_Right); // already the last page
    QTest::keyClick(&bar, Qt::Key_Home);
    // Starting from page 0, Left does nothing, Right gives 1, Down 2, End 5, the second Right
    // nothing and Home 0. A press at either end must not repeat the event for the current page.
    EXPECT_EQ(selected, (QList<int> { 1, 2, 5, 0 }));
    EXPECT_EQ(bar.SelectedButtonIndex(), 0);
    // End had to bring page 5 into a window of three, which leaves page 0 outside it. Home must
    // scroll the window back as well as change the selection.
    EXPECT_EQ(bar.FirstVisibleButtonIndex(), 0);

    // A handler that deletes the bar ends the key press quietly.
    auto* doomed = new PaginationButtonsBar;
    doomed->SetButtonCount(3);
    // Using the bar as the context object removes the connection when the bar dies, so the handler
    // cannot run again on the deleted pointer. The bar lives on the heap without a parent because
    // this handler deletes it.
    QObject::connect(doomed, &PaginationButtonsBar::SelectChanged, doomed, [doomed] { delete doomed; });
    QTest::keyClick(doomed, Qt::Key_Right);
}

TEST_F(OrvaneTest, PaginationBarShowsTheFocusOnTheSelectedPage)
{
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* bar = new PaginationButtonsBar;
    bar->SetButtonCount(4);
    bar->SetSelectedButtonIndexWithoutFireEvent(1);
    // Adding the bar to the layout makes the form its parent, so it needs no delete.
    layout->addWidget(bar);
    form.show();
    // Keyboard focus goes to a widget in the active window, so the form is activated before
    // setFocus and the events are processed before hasFocus is read.
    QApplication::setActiveWindow(&form);
    bar->setFocus();
    Orvane::Test::ProcessEvents();
    ASSERT_TRUE(bar->hasFocus());
    // The cue is the one child drawn over the selected page button.
    QWidget* cue = nullptr;
    // Limiting the search to direct children keeps out widgets nested inside the page buttons. It
    // also means the cue and the buttons use the bar's coordinates, so their geometries can be
    // compared directly.
    for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<FlatButton*>(child))
            cue = child;
    ASSERT_TRUE(cue);
    EXPECT_TRUE(cue->isVisible());
    EXPECT_EQ(cue->geometry(), bar->Button(1)->geometry());
    // The selection moves from 1 to 2 and the cue has to move with it, not stay where focus first
    // arrived.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(cue->geometry(), bar->Button(2)->geometry());
    bar->clearFocus();
    EXPECT_FALSE(cue->isVisible());
}

namespace {

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The widget the Tab key would stop at on its own (a focus proxy's target).
bool takesTab(const QWidget* w, const QWidget* page)
{
    // isVisibleTo asks about visibility relative to the page, so controls inside a hidden sub-page
    // are left out. A widget with a focus proxy is skipped because focus lands on the proxy, which
    // is judged on its own.
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy();
}

// Tab stops at one radio button of a group; the arrow keys move within it.
bool sameRadioGroup(const QWidget* a, const QWidget* b)
{
    auto* ra = qobject_cast<const QRadioButton*>(a);
    auto* rb = qobject_cast<const QRadioButton*>(b);
    // Qt treats auto-exclusive radio buttons with the same parent as one group. A null pointer
    // fails the cast and gives false, which the caller relies on for widgets that have since been
    // destroyed.
    return ra && rb && ra->autoExclusive() && rb->autoExclusive() && ra->parentWidget() == rb->parentWidget();
}

} // namespace

// For each page, collects the widgets that should be Tab stops, walks the page with real Tab
// presses, and compares the two lists. Names are checked during the walk, on the widgets that
// actually receive focus.
TEST_F(OrvaneTest, TabReachesEveryControlOfEveryGalleryPageAndEachHasAName)
{
    for (const Orvane::Gallery::Page& entry : Orvane::Gallery::Pages()) {
        SCOPED_TRACE(entry.title.toStdString());
        std::unique_ptr<QWidget> page(entry.factory());
        // The size is raised to at least 640 by 400 and then capped at 2400 by 4000: a hint of 300
        // by 5000 becomes 640 by 4000.
        page->resize(page->sizeHint().expandedTo(QSize(640, 400)).boundedTo(QSize(2400, 4000)));
        page->show();
        QApplication::setActiveWindow(page.get());
        Orvane::Test::ProcessEvents();

        QList<QWidget*> expected;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (takesTab(w, page.get()))
                expected << w;
        if (expected.isEmpty())
            continue;
        expected.first()->setFocus(Qt::TabFocusReason);
        Orvane::Test::ProcessEvents();

        // Guarded pointers, because moving focus may destroy a widget, such as a temporary editor,
        // that was recorded earlier.
        QList<QPointer<QWidget>> reached;
        QStringList unnamed;
        // Tab wraps around, so the walk needs a bound of its own. The margin allows for stops
        // inside compound controls: 10 expected widgets give 48 steps.
        for (int step = 0; step < 4 * expected.size() + 8; ++step) {
            QWidget* focus = QApplication::focusWidget();
            // The page does not count as its own ancestor, so the walk also ends if focus falls on
            // the page itself.
            if (!focus || !page->isAncestorOf(focus))
                break;
            if (!reached.contains(focus)) {
                reached << focus;
                QAccessibleInterface* iface = accessible(focus);
                // The name is trimmed first, so one made of blanks counts as missing.
                if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty()
                    || iface->role() == QAccessible::NoRole)
                    unnamed << describe(focus);
            }
            if (qEnvironmentVariableIsSet("ORVANE_TRACE_TAB"))
                qInfo() << entry.title << describe(focus);
            // Text editors keep Tab as input; Ctrl+Tab leaves them.
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == focus)
                QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            Orvane::Test::ProcessEvents();
        }
        EXPECT_TRUE(unnamed.isEmpty()) << "no accessible name: " << unnamed.join(QStringLiteral(", ")).toStdString();
        QStringList missed;
        for (QWidget* w : expected) {
            bool found = false;
            // A control counts as reached if it had focus itself, if a widget inside it did, such
            // as its editor, or if another radio button of its group did. Entries that became null
            // match none of these.
            for (const QPointer<QWidget>& r : reached)
                found = found || r == w || (r && w->isAncestorOf(r)) || sameRadioGroup(r, w);
            if (!found)
                missed << describe(w);
        }
        EXPECT_TRUE(missed.isEmpty()) << "not reached with Tab: " << missed.join(QStringLiteral(", ")).toStdString();
    }
}
