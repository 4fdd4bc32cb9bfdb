/*
 * Shows layers as owner-drawn tiles, each with a picture above an info strip that holds a display
 * icon, a search icon, the name and an entity count. A tile carries its layer as a shared item in
 * Tag, and the control finds tiles again by the identity of that item. The geometry helpers derive
 * their areas from the tile bounds and serve both OnDrawItem and HandleTileMouse, so a click lands
 * on the icon that was painted. Clicks are only reported through the On... methods, which emit
 * signals. Drawing also fills toolTips, which viewportEvent reads later.
 */
#include "Forms/Controls/lists/LayerThumbnailListView.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Contains;
using Orvane::Platform::Right;
using Orvane::Platform::SystemColors;

namespace {

int S(int n)
{
    return DpiHelper::ToDevice(n);
}

// Gives null for a tile whose Tag holds no item, so callers must test the result.
LayerThumbnailListView::ItemPtr itemOf(const Platform::ListViewItem& tile)
{
    if (!tile.Tag.canConvert<LayerThumbnailListView::ItemPtr>())
        return nullptr;
    return tile.Tag.value<LayerThumbnailListView::ItemPtr>();
}

} // namespace

LayerThumbnailListView::LayerThumbnailListView(QWidget* parent) : PlatformListView(parent)
{
    setAccessibleName(QStringLiteral("Layers"));
    SetOwnerDraw(true);
    SetView(Platform::View::Tile);
    // Tile size is picture plus frame: at scale 1, 180 + 18 by 128 + 48 makes 198 by 176.
    // SetSizeType repeats this sum for the chosen size.
    SetTileSize(SmallImageSize() + OffsetSize());
}

LayerThumbnailListView::~LayerThumbnailListView() = default;

QSize LayerThumbnailListView::SmallImageSize()
{
    return DpiHelper::ToDevice(QSize(180, 128));
}
QSize LayerThumbnailListView::MediumImageSize()
{
    return DpiHelper::ToDevice(QSize(360, 256));
}
QSize LayerThumbnailListView::LargeImageSize()
{
    return DpiHelper::ToDevice(QSize(540, 384));
}
QSize LayerThumbnailListView::OffsetSize()
{
    // The space around the picture that the geometry helpers share out. At scale 1 the small
    // picture covers x 7 to 187 of 198 and y 14 to 142 of 176, and the info strip starts at y 151.
    // A larger margin or strip there needs a larger offset here.
    return DpiHelper::ToDevice(QSize(18, 48));
}

QSize LayerThumbnailListView::ImageSize() const
{
    switch (sizeType) {
    case ThumbnailSizeType::Medium:
        return MediumImageSize();
    case ThumbnailSizeType::Large:
        return LargeImageSize();
    default:
        return SmallImageSize();
    }
}

void LayerThumbnailListView::SetSizeType(ThumbnailSizeType value)
{
    sizeType = value;
    SetTileSize(ImageSize() + OffsetSize());
}

void LayerThumbnailListView::SetDropTarget(const ItemPtr& item)
{
    if (item == dropTargetItem)
        return;
    dropTargetItem = item;
    // The whole view is repainted because the frame must vanish from the old tile and appear on
    // the new one.
    viewport()->update();
}

// Puts the tile into the first group with this name and creates the group if there is none, so
// callers need not set up groups beforehand.
void LayerThumbnailListView::Add(const ItemPtr& item, const QString& groupName, bool selected)
{
    int group = -1;
    for (int g = 0; g < Groups().Count(); ++g) {
        if (Groups().Item(g).Name == groupName) {
            group = g;
            break;
        }
    }
    if (group < 0)
        group = Groups().Add(Platform::ListViewGroup { groupName, groupName });
    // The tile's own text stays empty, because OnDrawItem takes the name from the item each time
    // it paints.
    Platform::ListViewItem tile { QStringList { QString() } };
    tile.Group = group;
    tile.Tag = QVariant::fromValue(item);
    const int index = Items().Add(tile);
    if (selected) {
        SetSelected(index, true);
        EnsureVisible(index);
    }
}

void LayerThumbnailListView::Add(const ItemPtr& item, bool selected)
{
    Platform::ListViewItem tile { QStringList { QString() } };
    tile.Tag = QVariant::fromValue(item);
    const int index = Items().Add(tile);
    if (selected) {
        SetSelected(index, true);
        EnsureVisible(index);
    }
}

void LayerThumbnailListView::Remove(const ItemPtr& item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return;
    Items().RemoveAt(index);
    // The map is keyed by the item's address. The entry stays while another tile still shows the
    // same item, and goes with the last one, since a later item could get the same address and
    // inherit the old text.
    if (IndexOf(item) < 0)
        toolTips.remove(item.get());
}

void LayerThumbnailListView::EnsureVisible(const ItemPtr& item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        EnsureVisible(index);
}

void LayerThumbnailListView::SelectAll()
{
    for (int i = 0; i < Items().Count(); ++i)
        SetSelected(i, true);
}

void LayerThumbnailListView::ClearSelection()
{
    ClearSelected();
}

int LayerThumbnailListView::IndexOf(const ItemPtr& item) const
{
    return IndexOf(item.get());
}

// Compares addresses, not contents, and returns the first tile that matches. Null is turned away
// at the start, because it would otherwise match a tile without an item.
int LayerThumbnailListView::IndexOf(const LayerThumbnailListViewItem* item) const
{
    if (!item)
        return -1;
    const QList<Platform::ListViewItem>& tiles = Items().ToList();
    for (int i = 0; i < tiles.size(); ++i) {
        if (itemOf(tiles[i]).get() == item)
            return i;
    }
    return -1;
}

LayerThumbnailListView::ItemPtr LayerThumbnailListView::Find(const QPoint& point) const
{
    const int index = GetItemAt(point.x(), point.y());
    return index >= 0 ? ItemAt(index) : nullptr;
}

LayerThumbnailListView::ItemPtr LayerThumbnailListView::ItemAt(int index) const
{
    return itemOf(Items().Item(index));
}

// Reads what the last painting stored, so the text is empty for a tile that has not been drawn yet
// or whose name fitted.
QString LayerThumbnailListView::ToolTipText(int index) const
{
    const ItemPtr item = ItemAt(index);
    return item ? toolTips.value(item.get()) : QString();
}

// --- Geometry ---

QRect LayerThumbnailListView::GetItemBounds(const QRect& bounds)
{
    // The margin of 2 units leaves room for the selection and drop frames, which OnDrawItem draws
    // outside this area. A 198 by 176 tile keeps 194 by 172.
    return Platform::Inflate(bounds, -S(2), -S(2));
}

QRect LayerThumbnailListView::GetInfoBounds(const QRect& bounds)
{
    const QRect i = GetItemBounds(bounds);
    // The strip is 22 units high and sits 1 unit above the lower edge. In the small tile at the
    // origin that is y = 2 + 172 - 22 - 1 = 151, with x 3 and width 192.
    return QRect(i.x() + S(1), i.y() + i.height() - S(22) - S(1), i.width() - 2 * S(1), S(22));
}

QRect LayerThumbnailListView::GetImageBounds(const QRect& bounds) const
{
    const QRect i = GetItemBounds(bounds);
    return QRect(QPoint(i.x() + S(5), i.y() + S(12)), ImageSize());
}

QRect LayerThumbnailListView::GetThumbnailBounds(const QRect& bounds)
{
    const QRect i = GetItemBounds(bounds);
    // The 25 units taken off the height are the 22 of the strip, 1 at the top, 1 at the bottom and
    // 1 for the line above the strip.
    return QRect(i.x() + S(1), i.y() + S(1), i.width() - 2 * S(1), i.height() - S(25));
}

// The tests run in order of weight: disabled beats the state, and the parent counts only when the
// state is neither 2 nor 1. State 0 with the parent off therefore gives the _Invalid icon, while
// state 2 ignores the parent.
QString LayerThumbnailListView::DisplayIconKey(int state, bool parent, bool disabled)
{
    if (disabled)
        return QStringLiteral("DisplayOff");
    if (state == 2)
        return QStringLiteral("DisplayOn");
    if (state == 1)
        return QStringLiteral("DisplayOn_Question");
    if (!parent)
        return QStringLiteral("DisplayOff_Invalid");
    return QStringLiteral("DisplayOff");
}

// Follows the same order as DisplayIconKey, so both icons of a tile react alike to a disabled item
// or a parent that is off.
QString LayerThumbnailListView::SearchIconKey(int state, bool parent, bool disabled)
{
    if (disabled)
        return QStringLiteral("Search0");
    if (state == 2)
        return QStringLiteral("Search2");
    if (state == 1)
        return QStringLiteral("Search2_Question");
    if (!parent)
        return QStringLiteral("Search0_Invalid");
    return QStringLiteral("Search0");
}

// --- Drawing ---

void LayerThumbnailListView::DrawFolder(QPainter& g, const QRect& f) const
{
    const int a = S(1), b = S(3), c = S(5), d = S(7), e = S(10);
    // The edges are pulled in by the pen width so that the outline stays inside f.
    const int L = f.x() + a, T = f.y() + a, R = f.x() + f.width() - 2 * a, Bt = f.y() + f.height() - 2 * a;
    // Right end of the folder's tab, a third of the width plus 7 units from the left edge. For the
    // small tile, f starts at x 3 and is 192 wide, so L is 4 and the tab's top runs from x 11 to
    // 75, then slopes down to 80.
    const int t = L + f.width() / 3 + d;
    const QPolygon shape(
        { QPoint(L, T + d), QPoint(L + d, T), QPoint(t, T), QPoint(t + c, T + c), QPoint(R - 2 * a, T + c),
            QPoint(R, T + d), QPoint(R, Bt - a), QPoint(R - a, Bt), QPoint(L + a, Bt), QPoint(L, Bt - a) });
    ControlPaintDetail::PainterScope scope(
        g, ControlPaintDetail::SolidPen(QColor(197, 140, 0), a), QBrush(QColor(255, 247, 151)));
    g.drawPolygon(shape);
    g.drawLine(L, T + e, L + b, T + d);
    g.drawLine(L + b, T + d, R - b, T + d);
    g.drawLine(R - b, T + d, R, T + e);
}

void LayerThumbnailListView::OnDrawItem(Platform::DrawListViewItemEventArgs& e)
{
    QPainter& g = e.Graphics();
    const QRect b = e.Bounds();
    const QRect inner = GetItemBounds(b);
    QRect strip = GetInfoBounds(b);
    const QColor highlight = SystemColors::Highlight();
    const QColor windowText = SystemColors::WindowText();

    ControlPaint::DrawRectangle(g, QRect(inner.x(), inner.y(), inner.width() - 1, inner.height() - 1), highlight);
    {
        ControlPaintDetail::PainterScope scope(g, ControlPaintDetail::OnePixelPen(highlight));
        g.drawLine(strip.x(), strip.y() - 1, Right(strip), strip.y() - 1);
    }
    // Selection thickens the border outwards by two more one-pixel frames. These steps are plain
    // pixels and do not grow with the display scale, unlike the margin they use.
    if (e.State().testFlag(Platform::ListViewItemState::Selected)) {
        ControlPaint::DrawRectangle(
            g, QRect(inner.x() - 1, inner.y() - 1, inner.width() + 1, inner.height() + 1), highlight);
        ControlPaint::DrawRectangle(
            g, QRect(inner.x() - 2, inner.y() - 2, inner.width() + 3, inner.height() + 3), highlight);
    }

    const ItemPtr item = itemOf(e.Item());
    if (!item)
        return;
    // Uses the same rectangle as the outer selection frame and is drawn after it, so the drop mark
    // remains visible on a selected tile.
    if (item == dropTargetItem)
        ControlPaint::DrawRectangle(
            g, QRect(inner.x() - 2, inner.y() - 2, inner.width() + 3, inner.height() + 3), windowText);

    const QString imageKey = item->ImageKey();
    // The folder comes before the picture, which is then painted on top of it.
    if (imageKey == QLatin1String("Folder"))
        DrawFolder(g, GetThumbnailBounds(b));

    const QRect picture = GetImageBounds(b);
    const QImage thumbnail = item->ThumbnailImage();
    if (!thumbnail.isNull()) {
        ControlPaintDetail::PainterScope scope(g);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(picture, thumbnail);
    } else {
        ControlPaint::FillRectangle(g, picture, highlight);
    }

    // The count is measured and placed at the right end first, and the strip is cut by its width,
    // so a long name gives way to the number and not the reverse.
    const QString count = QStringLiteral("(%1)").arg(item->EntityCount());
    const int countWidth = ControlPaint::MeasureTextItem(count, e.Font()).width();
    ControlPaint::DrawTextItem(
        g, count, e.Font(), QRect(Right(strip) - countWidth, strip.y(), countWidth, strip.height()), windowText);
    strip.setWidth(strip.width() - countWidth);

    const QColor mask = item->MaskBackColor();
    ControlPaint::FillRectangle(g, QRect(strip.x(), strip.y(), 2 * S(22), strip.height()), mask);
    // Centres a 16 unit icon in the 22 unit strip, which leaves 3 units above it. The S(3) in the
    // calls below does the same sideways in each 22 unit cell.
    const int iconY = strip.y() + (strip.height() - S(16)) / 2;
    // An unknown key or an empty image leaves just the mask colour in the cell. That colour is
    // also passed as the background for the disabled look.
    auto drawIcon = [&](const QString& key, bool disabled, int x) {
        const QPixmap* icon = Application::SmallImages().Item(key);
        if (!icon || icon->isNull())
            return;
        if (disabled)
            Platform::PlatformPaint::DrawImageDisabled(g, *icon, x, iconY, mask);
        else
            g.drawPixmap(x, iconY, *icon);
    };
    drawIcon(DisplayIconKey(item->Display(), item->ParentDisplay(), item->DisabledDisplay()), item->DisabledDisplay(),
        strip.x() + S(3));
    drawIcon(SearchIconKey(item->Search(), item->ParentSearch(), item->DisabledSearch()), item->DisabledSearch(),
        strip.x() + S(3) + S(22));

    // The name gets what the two cells and the count leave over. At scale 1 in a small tile with a
    // 30 wide count, that is 192 - 30 - 44 = 118, starting at x 47.
    strip.translate(2 * S(22), 0);
    strip.setWidth(strip.width() - 2 * S(22));
    const QString name = item->Name();
    ControlPaint::DrawImageItem(g, imageKey, name, e.Font(), strip, windowText);

    const bool cut = ControlPaint::MeasureImageItem(imageKey, name, e.Font()).width() > strip.width();
    // An empty text is stored when the name fits, which overwrites the entry from a time when the
    // tile was narrower or the name longer.
    toolTips.insert(item.get(), cut ? name : QString());
}

// --- Mouse ---

bool LayerThumbnailListView::HandleTileMouse(const QPoint& point, bool doubleClick)
{
    // Returns true when the click was used up, and the callers then skip the base handler, so a
    // click on an icon does not reach the base list's selection code. The item's state is not
    // changed here, as that is left to the listeners.
    const int index = GetItemAt(point.x(), point.y());
    if (index < 0)
        return false;
    const QRect bounds = GetItemRect(index);
    const QRect strip = GetInfoBounds(bounds);
    // The cells repeat the 22 unit columns that OnDrawItem paints, so the two places must change
    // together.
    const QRect displayCell(strip.x(), strip.y(), S(22), strip.height());
    const QRect searchCell = displayCell.translated(S(22), 0);
    const LayerThumbnailListViewItemEventArgs args(index, ItemAt(index));
    if (Contains(displayCell, point)) {
        OnDisplayClick(args);
        return true;
    }
    if (Contains(searchCell, point)) {
        OnSearchClick(args);
        return true;
    }
    // The icon cells are tested first, so a double click on an icon counts as another icon click
    // and does not open the item.
    if (doubleClick && Contains(GetItemBounds(bounds), point)) {
        OnItemDoubleClick(args);
        return true;
    }
    return false;
}

void LayerThumbnailListView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && HandleTileMouse(e->position().toPoint(), false)) {
        e->accept();
        return;
    }
    PlatformListView::mousePressEvent(e);
}

void LayerThumbnailListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends the second press of a quick pair as a double click instead of a press. Handling it
    // here makes two fast clicks on an icon count as two.
    if (e->button() == Qt::LeftButton && HandleTileMouse(e->position().toPoint(), true)) {
        e->accept();
        return;
    }
    PlatformListView::mouseDoubleClickEvent(e);
}

bool LayerThumbnailListView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int index = GetItemAt(help->pos().x(), help->pos().y());
        const QString text = index >= 0 ? ToolTipText(index) : QString();
        // Empty text hides a tip that may still be showing for another tile. Otherwise the tile's
        // rectangle goes along, so that Qt closes the tip when the mouse leaves it.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), GetItemRect(index));
        return true;
    }
    return PlatformListView::viewportEvent(e);
}

void LayerThumbnailListView::OnDisplayClick(const LayerThumbnailListViewItemEventArgs& e)
{
    emit DisplayClick(e);
}

void LayerThumbnailListView::OnSearchClick(const LayerThumbnailListViewItemEventArgs& e)
{
    emit SearchClick(e);
}

void LayerThumbnailListView::OnItemDoubleClick(const LayerThumbnailListViewItemEventArgs& e)
{
    emit ItemDoubleClick(e);
}

} // namespace Orvane::Forms::Controls
