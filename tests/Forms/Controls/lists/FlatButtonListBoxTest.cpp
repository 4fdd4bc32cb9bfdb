/*
 * These tests exercise a button-style list box and two wheel-aware list boxes, building the
 * widgets locally in each case. Pointer input is made of hand-built Qt events sent synchronously,
 * so the next line can already check the result. Painting is checked by comparing two renders of
 * one widget that differ in a single setting.
 */
#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/WheelableListBox.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

using namespace Orvane::Forms::Controls;
using Orvane::Application::MainForm;
using Orvane::Test::OrvaneTest;

namespace {

void Hover(QWidget* w, const QPoint& p)
{
    // The point is in the coordinates of the receiving widget. The highlight test passes the
    // viewport, so row 0 starts at y = 0.
    QMouseEvent e(
        QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

void Enter(QWidget* w)
{
    // Local, scene and global positions are one and the same point here, unlike in Hover, which
    // maps the global one.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &e);
}

QPixmap Icon(int size)
{
    // A new QPixmap has undefined contents until it is filled.
    QPixmap p(size, size);
    p.fill(Qt::darkGreen);
    return p;
}

class FlatButtonListBoxTest : public OrvaneTest { };

TEST_F(FlatButtonListBoxTest, KeysSelectionAndClearing)
{
    FlatButtonListBox list;
    EXPECT_EQ(list.ItemHeight(), 44);
    list.AddItem(Icon(16), "Open", "open");
    list.AddItem(QPixmap(), "Close"); // key defaults to the text
    list.InsertItem(0, QPixmap(), "First");
    EXPECT_EQ(list.ItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0), "First");

    // The insertion at 0 made the order First, Open, Close, so this key sits at index 2.
    list.SetSelectedKey("Close");
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_EQ(list.SelectedKey(), "Close");
    // An unknown key clears the selection instead of keeping the old row.
    list.SetSelectedKey("missing");
    EXPECT_EQ(list.SelectedIndex(), -1);
    EXPECT_EQ(list.SelectedKey(), "");

    list.Items().Add(QStringLiteral("plain")); // shown by its text, no key
    // Row 3 exists, so the empty key comes from the row itself, not from a missing selection as
    // above.
    list.SetSelectedIndex(3);
    EXPECT_EQ(list.SelectedKey(), "");

    list.RemoveItem(0);
    EXPECT_EQ(list.ItemCount(), 3);
    list.ClearItem(5); // the index is not used: everything goes
    EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(FlatButtonListBoxTest, HighlightFollowsThePointer)
{
    FlatButtonListBox list;
    list.resize(200, 150);
    list.AddItem(QPixmap(), "A", "a");
    list.AddItem(QPixmap(), "B", "b");
    list.show();
    Orvane::Test::ProcessEvents();
    int changes = 0;
    QObject::connect(&list, &FlatButtonListBox::HilightChanged, [&] { ++changes; });

    Hover(list.viewport(), QPoint(10, 50)); // row 1 (44..88)
    EXPECT_EQ(list.HilightKey(), "b");
    Hover(list.viewport(), QPoint(20, 60)); // same row: no event
    EXPECT_EQ(changes, 1);
    Hover(list.viewport(), QPoint(10, 120)); // below the rows
    EXPECT_EQ(list.HilightIndex(), -1);
    EXPECT_EQ(list.HilightKey(), "");
    // Row 0 is highlighted again so that Leave has something to clear. The count is 4: onto row 1,
    // off the rows, onto row 0, out of the list.
    Hover(list.viewport(), QPoint(10, 5));
    Leave(&list);
    EXPECT_EQ(list.HilightIndex(), -1);
    EXPECT_EQ(changes, 4);
}

TEST_F(FlatButtonListBoxTest, MaxWidthCountsImageTextAndPin)
{
    FlatButtonListBox list;
    list.AddItem(Icon(24), "Wide entry text", "w");
    list.AddItem(QPixmap(), "x", "x");
    const int text = Orvane::Platform::TextRenderer::MeasureText("Wide entry text", list.font()).width();
    const int extra = 4 + Orvane::Platform::SystemInformation::VerticalScrollBarWidth();
    EXPECT_EQ(list.GetMaxWidth(0), 10 + 25 + text + extra);
    // No row is selected, yet the pin's 20 pixels are reserved, so the width does not depend on
    // the selection.
    list.SetShowPin(true);
    EXPECT_EQ(list.GetMaxWidth(0), 10 + 25 + text + 20 + extra);
    // The argument is a lower bound: 0 lets the content decide, while 5000 exceeds the content and
    // comes back unchanged.
    EXPECT_EQ(list.GetMaxWidth(5000), 5000);
    list.UpdateWidth(0);
    EXPECT_EQ(list.width(), list.GetMaxWidth(0));
}

TEST_F(FlatButtonListBoxTest, PinShowsOnTheSelectedRowOnly)
{
    const QPixmap* pin = Orvane::Application::SmallImages().Item("PinON");
    ASSERT_NE(pin, nullptr);
    FlatButtonListBox list;
    list.resize(200, 100);
    list.AddItem(QPixmap(), "A", "a");
    list.AddItem(QPixmap(), "B", "b");
    list.SetSelectedIndex(0);
    list.show();
    const QPoint origin = list.viewport()->pos();
    const QRect row0 = list.GetItemRectangle(0);
    const QSize s = pin->deviceIndependentSize().toSize();
    // The render covers the whole widget, so the viewport's origin is added to the row's
    // coordinates. The pin ends 2 pixels before the row's right edge and is centred vertically:
    // one 16 high in a 44 high row starts 14 below its top.
    const QRect pinArea(origin.x() + row0.x() + row0.width() - 2 - s.width(),
        origin.y() + row0.y() + (row0.height() - s.height()) / 2, s.width(), s.height());

    const QImage without = Orvane::Test::RenderWidget(list);
    list.SetShowPin(true);
    const QImage with = Orvane::Test::RenderWidget(list);
    EXPECT_NE(with.copy(pinArea), without.copy(pinArea));
    // Row 1 is neither selected nor highlighted: no pin there.
    const QRect row1Pin = pinArea.translated(0, row0.height());
    EXPECT_EQ(with.copy(row1Pin), without.copy(row1Pin));
}

TEST_F(FlatButtonListBoxTest, WheelPanelsRegisterWhileThePointerIsOver)
{
    ASSERT_TRUE(MainForm::Exists());
    auto normal = std::make_unique<WheelableNormalListBox>();
    WheelableListBox buttons;
    Enter(normal.get());
    EXPECT_EQ(MainForm::MouseEnterPanel(), normal.get());
    // The first panel gets no Leave: the latest one entered simply takes its place.
    Enter(&buttons);
    EXPECT_EQ(MainForm::MouseEnterPanel(), &buttons);
    Leave(&buttons);
    EXPECT_EQ(MainForm::MouseEnterPanel(), nullptr);

    // A panel destroyed while registered is forgotten.
    Enter(normal.get());
    normal.reset();
    EXPECT_EQ(MainForm::MouseEnterPanel(), nullptr);
}

TEST_F(FlatButtonListBoxTest, WheelMessageCarriesASignedDelta)
{
    // The using line keeps the packed-message overload visible, which the override below would
    // otherwise hide. The override records the delta that the overload passes on.
    struct Probe : WheelableNormalListBox {
        int delta = 0;
        using WheelableNormalListBox::OnMouseWheel;
        void OnMouseWheel(const QPoint& location, int d) override
        {
            delta = d;
            WheelableNormalListBox::OnMouseWheel(location, d);
        }
    } probe;
    // The delta travels in the high word: -120 becomes 65416 as 16 bits and must be read back as
    // signed. The low word is non-zero to show that it does not leak into the delta.
    probe.OnMouseWheel(static_cast<quintptr>(static_cast<quint16>(-120)) << 16 | 0x0008u);
    EXPECT_EQ(probe.delta, -120);
    probe.OnMouseWheel(static_cast<quintptr>(240) << 16);
    EXPECT_EQ(probe.delta, 240);
}

} // namespace
