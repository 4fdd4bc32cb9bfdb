#pragma once

#include "Forms/Controls/lists/PlatformListView.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace Orvane::Forms::Controls {

// What a tile of the layer thumbnail list shows. The host derives from it and
// answers from its own layer records; the list keeps the item by shared
// ownership and never changes it.
class LayerThumbnailListViewItem {
public:
    virtual ~LayerThumbnailListViewItem() = default;

    // The tile's picture; a null image for none.
    virtual QImage ThumbnailImage() const = 0;
    // The host small-image key of the name's icon; "Folder" marks a folder tile.
    virtual QString ImageKey() const = 0;
    virtual QString Name() const = 0;
    virtual int EntityCount() const = 0;
    // Display and search states: 2 on, 1 partly on, anything else off.
    virtual int Display() const = 0;
    virtual int Search() const = 0;
    virtual int Print() const = 0;
    virtual int Paint() const = 0;
    // False: an off state is shown as invalid (the parent hides it).
    virtual bool ParentDisplay() const = 0;
    virtual bool ParentSearch() const = 0;
    virtual bool ParentPrint() const = 0;
    virtual bool ParentPaint() const = 0;
    // The icon is drawn greyed and always as off.
    virtual bool DisabledDisplay() const = 0;
    virtual bool DisabledSearch() const = 0;
    virtual bool DisabledPrint() const = 0;
    virtual bool DisabledPaint() const = 0;
    // The fill of the icon cells and the background of greyed icons.
    virtual QColor MaskBackColor() const = 0;
};

// A tile the user clicked: its position in the list and its host item.
class LayerThumbnailListViewItemEventArgs {
public:
    LayerThumbnailListViewItemEventArgs(int index, std::shared_ptr<LayerThumbnailListViewItem> item)
        : index_(index), item_(std::move(item))
    {
    }
    int Index() const { return index_; }
    const std::shared_ptr<LayerThumbnailListViewItem>& Item() const { return item_; }

private:
    int index_;
    std::shared_ptr<LayerThumbnailListViewItem> item_;
};

// A picture list of layers and layer folders in tile view: each tile shows a
// thumbnail, a status strip with the display and search icons, the name with
// its icon and the entity count. A press on an icon cell raises DisplayClick
// or SearchClick and does not change the selection; a double click elsewhere
// on the tile raises ItemDoubleClick instead of the platform's activation.
// A tile whose name does not fit shows the whole name as its tooltip.
//
// Tiles hold their host item in their Tag; lookups compare items by
// identity. Handlers may delete the list from its click events.
class LayerThumbnailListView : public PlatformListView {
    Q_OBJECT
    Q_PROPERTY(ThumbnailSizeType SizeType READ SizeType WRITE SetSizeType)
    Q_CLASSINFO("SizeType", "LayerThumbnailListView")

public:
    enum class ThumbnailSizeType : std::int32_t { Small = 0, Medium = 1, Large = 2 };
    Q_ENUM(ThumbnailSizeType)

    using ItemPtr = std::shared_ptr<LayerThumbnailListViewItem>;

    explicit LayerThumbnailListView(QWidget* parent = nullptr);
    ~LayerThumbnailListView() override;

    // The picture sizes of the three tile sizes and the room around a picture
    // (scaled); a tile is its picture size plus OffsetSize.
    static QSize SmallImageSize();
    static QSize MediumImageSize();
    static QSize LargeImageSize();
    static QSize OffsetSize();

    ThumbnailSizeType SizeType() const { return sizeType; }
    // A value other than Medium and Large gives the small tiles.
    void SetSizeType(ThumbnailSizeType value);
    // The picture size of the current size type.
    QSize ImageSize() const;

    // The item drawn with the drop-target frame (the host sets it while it
    // handles a drag); setting another item repaints the list.
    ItemPtr DropTarget() const { return dropTargetItem; }
    void SetDropTarget(const ItemPtr& item);

    // Appends a tile for the item in the group keyed groupName (created with
    // that key and header when missing); a selected tile is scrolled into view.
    void Add(const ItemPtr& item, const QString& groupName, bool selected);
    void Add(const ItemPtr& item, bool selected);
    // Removes the item's tile; nothing when it is not listed.
    void Remove(const ItemPtr& item);
    using PlatformListView::EnsureVisible;
    // Scrolls the item's tile into view; nothing when it is not listed.
    void EnsureVisible(const ItemPtr& item);
    void SelectAll();
    void ClearSelection();
    // The index of the first tile holding this very item, or -1.
    int IndexOf(const ItemPtr& item) const;
    int IndexOf(const LayerThumbnailListViewItem* item) const;
    // The item of the first tile containing a client point, or none.
    ItemPtr Find(const QPoint& point) const;
    // The host item of a tile (none for a tile without one).
    ItemPtr ItemAt(int index) const;

    // The tile's parts for the tile bounds B (client coordinates): the inner
    // rectangle, the status strip, the picture and the folder frame.
    static QRect GetItemBounds(const QRect& bounds);
    static QRect GetInfoBounds(const QRect& bounds);
    QRect GetImageBounds(const QRect& bounds) const;
    static QRect GetThumbnailBounds(const QRect& bounds);

    // The tooltip of a tile as its last drawing set it: the name when it was
    // cut, else empty.
    QString ToolTipText(int index) const;

    // The small-image keys of the display and search icons for a state.
    static QString DisplayIconKey(int state, bool parent, bool disabled);
    static QString SearchIconKey(int state, bool parent, bool disabled);

signals:
    void DisplayClick(const Orvane::Forms::Controls::LayerThumbnailListViewItemEventArgs& e);
    void SearchClick(const Orvane::Forms::Controls::LayerThumbnailListViewItemEventArgs& e);
    void ItemDoubleClick(const Orvane::Forms::Controls::LayerThumbnailListViewItemEventArgs& e);

protected:
    virtual void OnDisplayClick(const LayerThumbnailListViewItemEventArgs& e);
    virtual void OnSearchClick(const LayerThumbnailListViewItemEventArgs& e);
    virtual void OnItemDoubleClick(const LayerThumbnailListViewItemEventArgs& e);

    void OnDrawItem(Orvane::Platform::DrawListViewItemEventArgs& e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    // Raises the event of the icon cell or tile under a left press or double
    // click; true when the input is consumed.
    bool HandleTileMouse(const QPoint& point, bool doubleClick);
    void DrawFolder(QPainter& g, const QRect& frame) const;

    ItemPtr dropTargetItem;
    ThumbnailSizeType sizeType = ThumbnailSizeType::Small;
    // The tooltip each item's tile got when it was last drawn.
    QHash<const LayerThumbnailListViewItem*, QString> toolTips;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::LayerThumbnailListView::ItemPtr)
