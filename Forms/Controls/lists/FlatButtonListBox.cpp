/*
 * Draws a list as a column of flat buttons and lets callers address the rows by key instead of
 * index. Each added row is an ItemData value, while rows of other types are still measured and
 * drawn by their text. Mouse moves and leaving go through SetHilight(), which repaints the rows
 * concerned and emits HilightChanged. Selection itself stays with the base list, and OnDrawItem
 * combines it with hilightIndex to choose the look of a row and its pin.
 */
#include "Forms/Controls/lists/FlatButtonListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Forms::ControlPaintDetail::LogicalSize;
using Orvane::Platform::Right;
using Orvane::Platform::SystemColors;

namespace {
void RegisterTextForm()
{
    // Runs once for all instances. It gives an ItemData row its Text wherever the list asks a
    // QVariant for a string.
    static const bool registered = QMetaType::registerConverter<FlatButtonListBox::ItemData, QString>(
        [](const FlatButtonListBox::ItemData& d) { return d.Text; });
    Q_UNUSED(registered);
}
} // namespace

FlatButtonListBox::FlatButtonListBox(QWidget* parent) : PlatformListBox(parent)
{
    RegisterTextForm();
    hilightIndex = -1;
    QPalette pal = palette();
    // OnDrawItem fills plain rows with the Base colour, so Base is set along with Window to make
    // rows and surroundings look alike.
    pal.setColor(QPalette::Base, SystemColors::Control());
    pal.setColor(QPalette::Window, SystemColors::Control());
    setPalette(pal);
    SetItemHeight(DpiHelper::ToDevice(44));
    SetIntegralHeight(false);
}

FlatButtonListBox::~FlatButtonListBox() = default;

void FlatButtonListBox::SetShowPin(bool value)
{
    if (value == showPin)
        return;
    showPin = value;
    viewport()->update();
}

QString FlatButtonListBox::SelectedKey() const
{
    const QVariant v = SelectedItem();
    if (v.metaType() != QMetaType::fromType<ItemData>())
        return {};
    return v.value<ItemData>().Key;
}

// Selects the first row with this key, so later duplicates cannot be reached this way. If there is
// no match, the selection is cleared.
void FlatButtonListBox::SetSelectedKey(const QString& key)
{
    for (int i = 0; i < Items().Count(); ++i) {
        const QVariant v = Items().Item(i);
        if (v.metaType() == QMetaType::fromType<ItemData>() && v.value<ItemData>().Key == key) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedIndex(-1);
}

QString FlatButtonListBox::HilightKey() const
{
    const QVariant v = Items().Item(hilightIndex);
    if (v.metaType() != QMetaType::fromType<ItemData>())
        return {};
    return v.value<ItemData>().Key;
}

int FlatButtonListBox::AddItem(const QPixmap& image, const QString& text, const QString& key)
{
    return Items().Add(QVariant::fromValue(ItemData { key, text, image }));
}

int FlatButtonListBox::AddItem(const QPixmap& image, const QString& text)
{
    // The text doubles as the key, so two rows with equal texts also share a key.
    return AddItem(image, text, text);
}

void FlatButtonListBox::InsertItem(int index, const QPixmap& image, const QString& text, const QString& key)
{
    Items().Insert(index, QVariant::fromValue(ItemData { key, text, image }));
}

void FlatButtonListBox::InsertItem(int index, const QPixmap& image, const QString& text)
{
    InsertItem(index, image, text, text);
}

void FlatButtonListBox::RemoveItem(int index)
{
    // Removing the selected row raises SelectedIndexChanged.
    QPointer<FlatButtonListBox> self(this);
    Items().RemoveAt(index);
    // The control may be gone after the removal, hence the test of self. A highlight past the new
    // end is dropped without HilightChanged: with three rows and highlight 2, the count falls to 2
    // and the index is reset.
    if (self && hilightIndex >= Items().Count())
        hilightIndex = -1;
}

void FlatButtonListBox::ClearItem(int)
{
    // Reset before the rows go, so that code run by Clear() finds no index to a vanished row.
    hilightIndex = -1;
    Items().Clear();
}

// Finds the width at which the widest row fits on one line. At scale 1, a 32 wide icon and a 100
// wide text with pins shown need 10 + 33 + 100 + 20 = 163, plus 4 and the scroll bar. An empty
// list gives just the last two, or minWidth if that is larger.
int FlatButtonListBox::GetMaxWidth(int minWidth) const
{
    const int s5 = DpiHelper::ToDevice(5);
    int widest = 0;
    for (int i = 0; i < Items().Count(); ++i) {
        const QVariant v = Items().Item(i);
        int w = 2 * s5;
        QString text;
        if (v.metaType() == QMetaType::fromType<ItemData>()) {
            const ItemData d = v.value<ItemData>();
            text = d.Text;
            if (!d.Image.isNull())
                w += LogicalSize(d.Image).width() + 1;
        } else {
            text = ListItemText(v);
        }
        w += Platform::TextRenderer::MeasureText(text, font()).width();
        if (showPin)
            w += DpiHelper::ToDevice(20);
        widest = std::max(widest, w);
    }
    // Room for the scroll bar is included whether or not one is showing, so its appearance does
    // not cut the texts.
    const int width = widest + DpiHelper::ToDevice(4) + Platform::SystemInformation::VerticalScrollBarWidth();
    return std::max(width, minWidth);
}

void FlatButtonListBox::UpdateWidth(int minWidth)
{
    resize(GetMaxWidth(minWidth), height());
}

void FlatButtonListBox::ScaleControl(double factorX, double factorY)
{
    // The size is read before the item height changes, so the factors apply to the old size even
    // if the new height affects the control. Halves round to the even number: 22.5 gives 22 and
    // 67.5 gives 68.
    const QSize before = size();
    SetItemHeight(Platform::RoundHalfEvenToInt(ItemHeight() * factorY));
    resize(Platform::RoundHalfEvenToInt(before.width() * factorX),
        Platform::RoundHalfEvenToInt(before.height() * factorY));
}

void FlatButtonListBox::OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e)
{
    e.SetItemHeight(ItemHeight());
    PlatformListBox::OnMeasureItem(e);
}

void FlatButtonListBox::OnDrawItem(Orvane::Platform::DrawItemEventArgs& e)
{
    const int i = e.Index();
    if (i < 0 || i >= Items().Count())
        return;
    const QVariant v = Items().Item(i);
    QString text;
    QPixmap image;
    if (v.metaType() == QMetaType::fromType<ItemData>()) {
        const ItemData d = v.value<ItemData>();
        text = d.Text;
        image = d.Image;
    } else {
        text = ListItemText(v);
    }

    QPainter& g = e.Graphics();
    const QRect b = e.Bounds();
    const QColor back = palette().color(QPalette::Base);
    const bool enabled = isEnabled();
    // Places the pin 2 units from the right edge, centred vertically. It draws nothing when pins
    // are off or the image is not available.
    auto drawPin = [&](const char* key) {
        if (!showPin)
            return;
        const QPixmap* pin = Orvane::Application::SmallImages().Item(QString::fromLatin1(key));
        if (!pin || pin->isNull())
            return;
        const QSize s = LogicalSize(*pin);
        g.drawPixmap(
            QRect(QPoint(Right(b) - DpiHelper::ToDevice(2) - s.width(), b.y() + (b.height() - s.height()) / 2), s),
            *pin);
    };
    // Selection wins over highlight, so a selected row under the mouse stays pressed with its pin
    // on. A disabled list shows neither state.
    if (enabled && GetSelected(i)) {
        ControlPaint::DrawButton(g, b, ControlPaint::PushButtonState::Pressed);
        drawPin("PinON");
    } else if (enabled && i == hilightIndex) {
        ControlPaint::DrawButton(g, b, ControlPaint::PushButtonState::Hot);
        drawPin("PinOFF");
    } else {
        ControlPaint::FillRectangle(g, b, back);
    }

    const int s5 = DpiHelper::ToDevice(5);
    const int s2 = DpiHelper::ToDevice(2);
    // At scale 1 a 200 by 44 row at the origin leaves content at (5, 2) of 190 by 40. A 32 by 32
    // icon then goes to y = 2 + (40 - 32) / 2 = 6.
    QRect content(b.x() + s5, b.y() + s2, b.width() - 2 * s5, b.height() - 2 * s2);
    if (!image.isNull()) {
        const QSize s = LogicalSize(image);
        const int y = content.y() + (content.height() - s.height()) / 2;
        if (enabled)
            g.drawPixmap(QRect(QPoint(content.x(), y), s), image);
        else
            Platform::PlatformPaint::DrawImageDisabled(g, image, content.x(), y, back);
        // QRect::setX moves the left edge and keeps the right one, so the text area shrinks. In
        // the same example x goes from 5 to 38 and the width from 190 to 157.
        content.setX(content.x() + s.width() + 1);
    }
    using Platform::TextFormatFlags;
    Platform::TextRenderer::DrawText(g, text, font(), content,
        enabled ? palette().color(QPalette::Text) : SystemColors::GrayText(),
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::WordBreak
            | TextFormatFlags::EndEllipsis | TextFormatFlags::NoPrefix | TextFormatFlags::NoFullWidthCharacterBreak);
}

void FlatButtonListBox::SetHilight(int index)
{
    if (index == hilightIndex)
        return;
    // The field changes before the repaint and the signal, so a handler that asks for HilightKey()
    // gets the new row.
    const int old = hilightIndex;
    hilightIndex = index;
    for (int r : { index, old }) {
        // The old index may point past the end after rows were removed, and -1 stands for no row,
        // so both are tested.
        if (r >= 0 && r < Items().Count())
            viewport()->update(GetItemRectangle(r));
    }
    emit HilightChanged();
}

void FlatButtonListBox::mouseMoveEvent(QMouseEvent* e)
{
    // A handler run by the base class may delete the control, and SetHilight() would then touch
    // freed members.
    QPointer<FlatButtonListBox> self(this);
    PlatformListBox::mouseMoveEvent(e);
    if (!self)
        return;
    SetHilight(IndexFromPoint(e->position().toPoint()));
}

void FlatButtonListBox::leaveEvent(QEvent* e)
{
    PlatformListBox::leaveEvent(e);
    // Going through SetHilight() repaints the row and tells listeners that nothing is highlighted
    // any more.
    if (hilightIndex != -1)
        SetHilight(-1);
}

} // namespace Orvane::Forms::Controls
