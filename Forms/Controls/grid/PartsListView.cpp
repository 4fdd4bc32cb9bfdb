/*
 * Shows a list of parts through a small pool of reused tiles, either as one row scrolled sideways
 * or, in table mode, as a grid scrolled by rows. The pool is sized to the visible area, and tile i
 * shows part FirstDisplayedIndex() + i, so scrolling hands the tiles other parts and moves no
 * widgets. A change to parts, size or mode first adjusts tiles and scroll bars, then calls
 * UpdateValues and UpdateSelected to refill them. While layoutDepth_ is above zero, scroll bar
 * signals are ignored, and the code that raised it must do that refill itself.
 */
#include "Forms/Controls/grid/PartsListView.h"

#include "host/DpiHelper.h"
#include "platform/ClassicScrollBar.h"
#include "platform/Exceptions.h"
#include "platform/Geometry.h"
#include "platform/SystemInformation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Platform::ClassicScrollBar;
using Platform::SystemInformation;

PartsListView::PartsListView(QWidget* parent)
    : QFrame(parent),
      hScrollBar(new ClassicScrollBar(Qt::Horizontal, this)),
      vScrollBar(new ClassicScrollBar(Qt::Vertical, this))
{
    setAccessibleName(QStringLiteral("Parts list"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    DpiHelper::SetupDefaultFont(this);
    for (ClassicScrollBar* bar : { hScrollBar, vScrollBar }) {
        bar->hide();
        bar->setEnabled(false);
        bar->SetLargeChange(1);
        bar->SetMaximum(0);
        // Connected after the bar's initial values are set, so setting them does not call the
        // handler while the view is half built.
        connect(bar, &ClassicScrollBar::ValueChanged, this, &PartsListView::ScrollBar_ValueChanged);
    }
    LayoutScrollBars();
    // The row count comes before the tiles, whose number depends on it in table mode, and the
    // tiles exist before they are sized and filled.
    UpdateRowCount();
    UpdateChildControls();
    UpdateChildControlSize();
    UpdateValues();
}

PartsListView::~PartsListView() = default;

// --- Adding and removing ---

template <typename Properties>
void PartsListView::AddPart(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID,
    const Properties& properties, const QImage& image, const NameSet& highlightNames, const NameSet& highlightValues)
{
    // Both checks come before any change, so a refused part leaves list and tiles as they were.
    if (partsID.IsNull())
        throw Platform::ArgumentNullException("partsID");
    if (partsDataCollection.Contains(partsID.FullID()))
        throw Platform::ArgumentException(
            "a part with the same key has already been added: " + partsID.FullID().toStdString(), "partsID");
    auto part = std::make_unique<PartsData>();
    part->PartsID = partsID;
    // A null base identifier falls back to the part's own, so SelectedBasePartsID has an answer
    // for such a part.
    part->BasePartsID = basePartsID.IsNull() ? partsID : basePartsID;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        PropertyData p;
        // The map's iterator gives key() and value(), the list's gives pairs; the branch is chosen
        // at compile time because neither form compiles for the other type.
        if constexpr (std::is_same_v<Properties, PropertyMap>) {
            p.Name = it.key();
            p.Value = it.value();
        } else {
            p.Name = it->first;
            p.Value = it->second;
        }
        p.HighlightName = highlightNames.contains(p.Name);
        // Values are highlighted by property name too: the set holds the names whose values stand
        // out, not the value texts.
        p.HighlightValue = highlightValues.contains(p.Name);
        part->Properties.append(p);
    }
    // The container's order decides which three properties table mode shows; a part with fewer
    // keeps all it has.
    part->PropertiesForTableMode = part->Properties.mid(0, 3);
    part->Image = image;
    // The share is copied now, so a later change of the default affects only parts added after it.
    part->PropertyNameFillWeight = defaultPropertyNameFillWeight;
    partsDataCollection.Add(std::move(part));
    AfterPartsChanged();
}

// The Add overloads differ only in what they leave out: no base passes the identifier twice, no
// image passes a null QImage, and no name sets pass empty ones.
void PartsListView::Add(const Tools::PartsID& id, const PropertyMap& p)
{
    AddPart(id, id, p, QImage(), {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const PropertyList& p)
{
    AddPart(id, id, p, QImage(), {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const Tools::PartsID& base, const PropertyMap& p)
{
    AddPart(id, base, p, QImage(), {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const Tools::PartsID& base, const PropertyList& p)
{
    AddPart(id, base, p, QImage(), {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const PropertyMap& p, const QImage& image)
{
    AddPart(id, id, p, image, {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const PropertyList& p, const QImage& image)
{
    AddPart(id, id, p, image, {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const Tools::PartsID& base, const PropertyMap& p, const QImage& image)
{
    AddPart(id, base, p, image, {}, {});
}
void PartsListView::Add(
    const Tools::PartsID& id, const Tools::PartsID& base, const PropertyList& p, const QImage& image)
{
    AddPart(id, base, p, image, {}, {});
}
void PartsListView::Add(const Tools::PartsID& id, const PropertyMap& p, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, id, p, QImage(), hn, hv);
}
void PartsListView::Add(const Tools::PartsID& id, const PropertyList& p, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, id, p, QImage(), hn, hv);
}
void PartsListView::Add(
    const Tools::PartsID& id, const Tools::PartsID& base, const PropertyMap& p, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, base, p, QImage(), hn, hv);
}
void PartsListView::Add(
    const Tools::PartsID& id, const Tools::PartsID& base, const PropertyList& p, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, base, p, QImage(), hn, hv);
}
void PartsListView::Add(
    const Tools::PartsID& id, const PropertyMap& p, const QImage& image, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, id, p, image, hn, hv);
}
void PartsListView::Add(
    const Tools::PartsID& id, const PropertyList& p, const QImage& image, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, id, p, image, hn, hv);
}
void PartsListView::Add(const Tools::PartsID& id, const Tools::PartsID& base, const PropertyMap& p, const QImage& image,
    const NameSet& hn, const NameSet& hv)
{
    AddPart(id, base, p, image, hn, hv);
}
void PartsListView::Add(const Tools::PartsID& id, const Tools::PartsID& base, const PropertyList& p,
    const QImage& image, const NameSet& hn, const NameSet& hv)
{
    AddPart(id, base, p, image, hn, hv);
}

void PartsListView::AfterPartsChanged()
{
    // Changing the bar's range may change its value too; the signal is held back because the tiles
    // are refilled just below.
    ++layoutDepth_;
    UpdateScrollBar();
    --layoutDepth_;
    UpdateValues();
    UpdateSelected();
}

void PartsListView::Remove(const Tools::PartsID& partsID)
{
    if (partsID.IsNull())
        throw Platform::ArgumentNullException("partsID");
    const int index = partsDataCollection.IndexOf(partsID.FullID());
    if (index < 0)
        return;
    // Tiles forget the part before it goes.
    for (PartsListViewItem* tile : childControls) {
        // The tile points at the part itself, which is deleted with its entry in the collection,
        // so the pointer must be dropped first.
        if (tile->GetPartsData() == partsDataCollection.Item(index))
            tile->SetPartsData(nullptr, defaultImage);
    }
    partsDataCollection.Remove(partsID.FullID());
    bool cleared = false;
    // With part 5 selected, removing part 2 makes the index 4 and sends no signal, as the same
    // part stays selected. Removing part 5 itself clears the selection.
    if (selectedIndex == index) {
        selectedIndex = -1;
        cleared = true;
    } else if (selectedIndex > index) {
        --selectedIndex; // the same part stays selected
    }
    AfterPartsChanged();
    // Sent last, so handlers find bars, tiles and selection already up to date.
    if (cleared)
        OnSelectedIndexChanged();
}

void PartsListView::Clear()
{
    // Emptying the collection deletes the parts, so the tiles let go of them first.
    for (PartsListViewItem* tile : childControls)
        tile->SetPartsData(nullptr, defaultImage);
    partsDataCollection.Clear();
    const bool changed = selectedIndex != -1;
    selectedIndex = -1;
    if (changed)
        OnSelectedIndexChanged();
    AfterPartsChanged();
}

bool PartsListView::Contains(const Tools::PartsID& partsID) const
{
    if (partsID.IsNull())
        throw Platform::ArgumentNullException("partsID");
    return partsDataCollection.Contains(partsID.FullID());
}

void PartsListView::SetImage(const Tools::PartsID& partsID, const QImage& image)
{
    if (partsID.IsNull())
        throw Platform::ArgumentNullException("partsID");
    const int index = partsDataCollection.IndexOf(partsID.FullID());
    if (index < 0)
        throw Platform::KeyNotFoundException("no part with the key " + partsID.FullID().toStdString());
    partsDataCollection.Item(index)->Image = image;
    // Only a part on show needs its tile refreshed; others bring the new image along when scrolled
    // in. With first part 4 and 3 tiles, part 6 is tile 2, while part 7 has none.
    const int tile = index - FirstDisplayedIndex();
    if (tile >= 0 && tile < childControls.size())
        UpdateValue(tile);
}

// --- Selection ---

void PartsListView::SetSelectedIndex(int value)
{
    // -1 is allowed and means no selection. The view is not scrolled here; keyPressEvent does that
    // itself beforehand.
    if (value < -1 || value >= ItemCount())
        throw Platform::ArgumentOutOfRangeException("SelectedIndex", "the index is outside the parts");
    if (value == selectedIndex)
        return;
    selectedIndex = value;
    UpdateSelected();
    OnSelectedIndexChanged();
}

Tools::PartsID PartsListView::SelectedPartsID() const
{
    // Item answers nullptr for -1, so no selection yields an empty identifier.
    const PartsData* p = partsDataCollection.Item(selectedIndex);
    return p ? p->PartsID : Tools::PartsID();
}

Tools::PartsID PartsListView::SelectedBasePartsID() const
{
    const PartsData* p = partsDataCollection.Item(selectedIndex);
    return p ? p->BasePartsID : Tools::PartsID();
}

void PartsListView::OnSelectedIndexChanged()
{
    emit SelectedIndexChanged();
}

int PartsListView::FirstDisplayedIndex() const
{
    // The vertical bar counts rows and the horizontal one parts: row 2 with 3 columns starts at
    // part 6.
    return tableMode ? vScrollBar->Value() * columnCount : hScrollBar->Value();
}

// --- Settings ---

void PartsListView::SetColumnCount(int value)
{
    if (value <= 0)
        throw Platform::ArgumentOutOfRangeException("ColumnCount", "the column count must be at least 1");
    if (value == columnCount)
        return;
    // Read before the column count changes, since the result depends on it. In table mode, going
    // from 3 to 4 columns with part 6 first gives row 6 / 4 = 1, which starts at part 4 and still
    // shows part 6.
    const int first = FirstDisplayedIndex();
    columnCount = value;
    // The number of rows depends on the height alone, so it is not counted again.
    Relayout(false, true);
    UpdateScrollBarValue(first);
    UpdateValues();
    UpdateSelected();
}

void PartsListView::SetTableMode(bool value)
{
    if (value == tableMode)
        return;
    // Must be read before the mode flips, because afterwards the other scroll bar would be asked.
    const int first = FirstDisplayedIndex();
    tableMode = value;
    Relayout(true, true);
    UpdateScrollBarValue(first);
    UpdateValues();
    UpdateSelected();
}

void PartsListView::SetDefaultImage(const QImage& image)
{
    // cacheKey tells whether two images share their data, not whether they look alike; a separate
    // image with equal pixels counts as new.
    if (image.cacheKey() == defaultImage.cacheKey() && image.isNull() == defaultImage.isNull())
        return;
    defaultImage = image;
    UpdateValues();
}

void PartsListView::SetPropertyContextMenuStrip(QMenu* menu)
{
    if (menu == propertyContextMenuStrip)
        return;
    propertyContextMenuStrip = menu;
    // Existing tiles are told here; later ones get the menu when UpdateChildControls creates them.
    for (PartsListViewItem* tile : childControls)
        tile->SetPropertyContextMenuStrip(menu);
}

void PartsListView::SetDefaultPropertyNameFillWeight(float value)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(value >= 0.0f && value <= 100.0f))
        throw Platform::ArgumentOutOfRangeException(
            "DefaultPropertyNameFillWeight", "the share must be between 0 and 100");
    defaultPropertyNameFillWeight = value;
}

float PartsListView::LastUpdatePropertyNameFillWeight() const
{
    // A negative stored share means there is none to report, and the default is given instead.
    return lastUpdatePropertyNameFillWeight < 0 ? defaultPropertyNameFillWeight : lastUpdatePropertyNameFillWeight;
}

// --- Layout ---

void PartsListView::Relayout(bool recountRows, bool)
{
    // Children move and change many times here; one repaint at the end.
    ++layoutDepth_;
    setUpdatesEnabled(false);
    // The order matters: rows decide the number of tiles, the sizes are set on the tiles that then
    // exist, and the table mode bar takes its page from the row count.
    if (recountRows)
        UpdateRowCount();
    UpdateChildControls();
    UpdateChildControlSize();
    UpdateScrollBar();
    setUpdatesEnabled(true);
    --layoutDepth_;
}

void PartsListView::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Taken before the layout changes so that the same part can be scrolled back to the front
    // afterwards.
    const int first = FirstDisplayedIndex();
    LayoutScrollBars();
    Relayout(true, false);
    UpdateScrollBarValue(first);
    UpdateValues();
    UpdateSelected();
}

void PartsListView::UpdateRowCount()
{
    if (tableMode) {
        const int h = contentsRect().height();
        // Only whole rows count. With 250 pixels and tiles 100 high there are 2 rows plus a
        // partial one, which gets tiles but is not part of a scroll page.
        rowCount = h / PartsListViewItem::TableModeHeight();
        displayedPartialRow = h % PartsListViewItem::TableModeHeight() >= 1;
    } else {
        rowCount = 1;
        displayedPartialRow = false;
    }
}

void PartsListView::UpdateChildControls()
{
    int wanted = columnCount;
    // 3 columns, 2 whole rows and a partial one make 9 tiles. Outside table mode there is one tile
    // for each column.
    if (tableMode)
        wanted = columnCount * rowCount + (displayedPartialRow ? columnCount : 0);
    while (childControls.size() < wanted) {
        auto* tile = new PartsListViewItem(this);
        tile->SetPropertyContextMenuStrip(propertyContextMenuStrip);
        connect(
            tile, &PartsListViewItem::MouseClick, this, [this, tile](const QMouseEvent& e) { TileClicked(tile, e); });
        connect(tile, &PartsListViewItem::MouseDoubleClick, this,
            [this](const QMouseEvent& e) { emit MouseDoubleClick(e); });
        // The lambdas capture the tile itself, not its position; TileClicked looks the position up
        // when the click comes.
        connect(tile, &PartsListViewItem::PropertyNameFillWeightChanged, this, [this, tile] { ShareChanged(tile); });
        childControls.append(tile);
        tile->show();
    }
    while (childControls.size() > wanted) {
        // Taken out of the children now, deleted from the event loop: the
        // change may come from one of the tile's own handlers.
        PartsListViewItem* tile = childControls.takeLast();
        tile->hide();
        tile->setParent(nullptr);
        tile->deleteLater();
    }
    for (PartsListViewItem* tile : childControls)
        tile->SetTableMode(tableMode);
    // A new child is stacked above its older siblings, so the bars must be lifted back over the
    // tiles.
    hScrollBar->raise();
    vScrollBar->raise();
}

void PartsListView::UpdateChildControlSize()
{
    const QRect client = contentsRect();
    const int W = client.width(), H = client.height();
    int w, r, h;
    if (tableMode) {
        // Table mode keeps the vertical bar's width free on the right; the other mode keeps the
        // horizontal bar's height free at the bottom.
        const int usable = W - SystemInformation::VerticalScrollBarWidth();
        w = usable / columnCount;
        r = usable % columnCount;
        h = PartsListViewItem::TableModeHeight();
    } else {
        w = W / columnCount;
        r = W % columnCount;
        h = H - SystemInformation::HorizontalScrollBarHeight();
    }
    // A view narrower than the scroll bar makes the usable width, and with it the remainder,
    // negative.
    if (r < 0)
        r = 0;
    for (int k = 0; k < childControls.size(); ++k) {
        const int i = k / columnCount;
        const int j = k % columnCount;
        // The first r columns get one spare pixel each, so the columns fill the width exactly. 100
        // pixels in 3 columns give w = 33 and r = 1: tiles at 0, 34 and 67, with widths 34, 33 and
        // 33.
        const int x = j < r ? j * w + j : j * w + r;
        const int width = j < r ? w + 1 : w;
        PartsListViewItem* tile = childControls[k];
        tile->setGeometry(client.x() + x, client.y() + i * h, std::max(width, 0), std::max(h, 0));
        tile->UpdateChildControlSize();
    }
}

void PartsListView::LayoutScrollBars()
{
    const QRect client = contentsRect();
    const int hh = SystemInformation::HorizontalScrollBarHeight();
    const int vw = SystemInformation::VerticalScrollBarWidth();
    // Each bar takes the full length of its edge, corner included, since UpdateScrollBar shows
    // only one of them at a time.
    hScrollBar->setGeometry(client.x(), client.y() + client.height() - hh, client.width(), hh);
    vScrollBar->setGeometry(client.x() + client.width() - vw, client.y(), vw, client.height());
}

void PartsListView::UpdateScrollBar()
{
    const int count = ItemCount();
    if (tableMode) {
        hScrollBar->hide();
        // Rounded up so that a last row that is not full counts: 7 parts in 3 columns make 3 rows
        // and a maximum of 2.
        const int rows = (count + columnCount - 1) / columnCount;
        vScrollBar->SetMinimum(0);
        vScrollBar->SetMaximum(std::max(rows - 1, 0));
        vScrollBar->SetSmallChange(1);
        // At least 1, as a view lower than one tile has no whole row.
        vScrollBar->SetLargeChange(std::max(rowCount, 1));
        // With a single row or none the bar stays visible but disabled, so the tiles' room does
        // not change with the number of parts.
        vScrollBar->setEnabled(vScrollBar->Maximum() >= 1);
        vScrollBar->show();
    } else {
        vScrollBar->hide();
        hScrollBar->SetMinimum(0);
        hScrollBar->SetMaximum(std::max(count - 1, 0));
        hScrollBar->SetSmallChange(1);
        hScrollBar->SetLargeChange(columnCount);
        hScrollBar->setEnabled(hScrollBar->Maximum() >= 1);
        hScrollBar->show();
    }
}

void PartsListView::UpdateScrollBarValue(int index)
{
    // The handler is held back here, so callers must run UpdateValues and UpdateSelected
    // afterwards.
    ++layoutDepth_;
    if (tableMode)
        vScrollBar->SetValue(std::min(index / columnCount, vScrollBar->Maximum()));
    else
        hScrollBar->SetValue(std::min(index, hScrollBar->Maximum()));
    --layoutDepth_;
}

void PartsListView::UpdateValues()
{
    for (int i = 0; i < childControls.size(); ++i)
        UpdateValue(i);
}

void PartsListView::UpdateValue(int tileIndex)
{
    if (tileIndex < 0 || tileIndex >= childControls.size())
        return;
    PartsListViewItem* tile = childControls[tileIndex];
    const int index = FirstDisplayedIndex() + tileIndex;
    if (index < ItemCount()) {
        tile->SetPartsData(partsDataCollection.Item(index), defaultImage);
        tile->show();
    } else {
        // Tiles past the last part are hidden and hold no part; they stay in the pool for when
        // parts are added.
        tile->hide();
        tile->SetPartsData(nullptr, defaultImage);
    }
    tile->update();
}

void PartsListView::UpdateSelected()
{
    const int first = FirstDisplayedIndex();
    // A selected part scrolled out of view matches no tile, so every tile is unmarked while
    // selectedIndex stays.
    for (int i = 0; i < childControls.size(); ++i)
        childControls[i]->SetSelected(selectedIndex >= 0 && i == selectedIndex - first);
}

// --- Scrolling and clicks ---

void PartsListView::ScrollBar_ValueChanged()
{
    // The counter is above zero while a layout method sets the bars; tiles and bars may not fit
    // together until it is done.
    if (layoutDepth_ > 0)
        return;
    UpdateValues();
    UpdateSelected();
}

void PartsListView::wheelEvent(QWheelEvent* e)
{
    ClassicScrollBar* bar = tableMode ? vScrollBar : hScrollBar;
    // Qt reports 120 units for a usual wheel notch. Halves round to the even number: 180 units are
    // 1.5 and scroll two steps, 60 are 0.5 and scroll none.
    const double notches
        = static_cast<double>(static_cast<float>(e->angleDelta().y())) / static_cast<double>(static_cast<float>(120));
    const int n = static_cast<int>(Platform::RoundHalfEven(notches));
    // Turning the wheel away from the user gives positive notches and so moves towards the first
    // part.
    int value = bar->Value() - bar->SmallChange() * n;
    value = std::max(value, bar->Minimum());
    // Stops where the last page is full: with maximum 9 and an effective large change of 4 the
    // limit is 6, which shows 6 to 9.
    value = std::min(value, bar->Maximum() - bar->EffectiveLargeChange() + 1);
    bar->SetValue(value);
    e->accept();
}

void PartsListView::keyPressEvent(QKeyEvent* e)
{
    const int count = ItemCount();
    // Any modifier sends the key to the base class, and so does an empty list, for which the clamp
    // below would have no valid range.
    if (count == 0 || e->modifiers() != Qt::NoModifier) {
        QFrame::keyPressEvent(e);
        return;
    }
    // Without a selection, movement is reckoned from the first part on show.
    const int current = selectedIndex >= 0 ? selectedIndex : FirstDisplayedIndex();
    int next = current;
    switch (e->key()) {
    case Qt::Key_Left:
        next = current - 1;
        break;
    case Qt::Key_Right:
        next = current + 1;
        break;
    case Qt::Key_Up:
        next = tableMode ? current - columnCount : current - 1;
        break;
    case Qt::Key_Down:
        next = tableMode ? current + columnCount : current + 1;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        QFrame::keyPressEvent(e);
        return;
    }
    e->accept();
    // Keys that do not navigate have returned by now, so this holds for Home and End as well.
    if (selectedIndex < 0)
        next = current; // the first key selects the first part shown
    // Steps past an end stop at it: in 7 parts with 3 columns, Down from 5 gives 8 and becomes 6,
    // and Up from 1 gives -2 and becomes 0.
    next = std::clamp(next, 0, count - 1);
    QPointer<PartsListView> self(this);
    // Scrolled first, so the part is in view when SelectedIndexChanged goes out. It also brings
    // back a selected part that was scrolled away when the index does not change.
    ScrollIntoView(next);
    SetSelectedIndex(next);
}

void PartsListView::ScrollIntoView(int index)
{
    const int first = FirstDisplayedIndex();
    if (tableMode) {
        const int row = index / columnCount;
        const int firstRow = first / columnCount;
        const int rows = std::max(rowCount, 1);
        // Scrolls as little as possible: a row above becomes the first, a row below becomes the
        // last whole one. With 2 whole rows from row 0, row 3 scrolls to 2; a partly visible row
        // counts as out of view.
        if (row < firstRow)
            vScrollBar->SetValue(row);
        else if (row >= firstRow + rows)
            vScrollBar->SetValue(row - rows + 1);
    } else if (index < first) {
        hScrollBar->SetValue(index);
    } else if (index >= first + columnCount) {
        // With 3 columns and first part 0, part 5 scrolls to 3, so that 3 to 5 are shown.
        hScrollBar->SetValue(index - columnCount + 1);
    }
}

void PartsListView::TileClicked(PartsListViewItem* tile, const QMouseEvent& e)
{
    setFocus(Qt::MouseFocusReason);
    // A handler of SelectedIndexChanged may delete this view; the guarded pointer then turns null
    // and the click is not passed on.
    QPointer<PartsListView> self(this);
    const int i = static_cast<int>(childControls.indexOf(tile));
    // Only the left button selects. The index is -1 for a tile that has already left the pool.
    if (e.button() == Qt::LeftButton && i >= 0) {
        const int index = FirstDisplayedIndex() + i;
        if (index < ItemCount())
            SetSelectedIndex(index);
        if (!self)
            return;
    }
    // Sent after the selection has changed, so a click handler reads the clicked part as the
    // selected one.
    emit MouseClick(e);
}

void PartsListView::ShareChanged(PartsListViewItem* tile)
{
    // The share is read from the part the tile shows; a tile without one leaves the last share as
    // it was.
    if (const PartsData* p = tile->GetPartsData())
        lastUpdatePropertyNameFillWeight = p->PropertyNameFillWeight;
}

} // namespace Orvane::Forms::Controls
