#pragma once

#include "host/Images.h"
#include "platform/DrawListViewItemEventArgs.h"
#include "platform/ListViewItem.h"

#include <QAbstractItemView>
#include <QList>
#include <QSize>

#include <optional>
#include <vector>

namespace Orvane::Forms::Controls {

namespace Detail {
class ListViewModel;
} // namespace Detail

// The window system's list view on Qt: a QAbstractItemView over a light
// model holding the items as values, with the five views (large icons,
// details with a column header, small icons, list, tiles), item groups, owner
// drawing through events, and the operations hosts use (item rectangles, hit
// tests, the top item, making an item visible).
//
// Coordinates are client coordinates, as in the window system: in the
// details view the column header lies at the top of the client area and the
// items start below it. Details views without groups scroll by whole rows,
// the other views by pixels. Every lookup is constant time without groups;
// groups cost one linear pass after each change.
class PlatformListView : public QAbstractItemView {
    Q_OBJECT
public:
    using ListViewItem = Platform::ListViewItem;
    using ColumnHeader = Platform::ColumnHeader;
    using ListViewGroup = Platform::ListViewGroup;

    class ListViewItemCollection {
    public:
        int Count() const;
        // The item at an index; an empty item outside the list.
        const ListViewItem& Item(int index) const;
        void SetItem(int index, const ListViewItem& item);
        int Add(const ListViewItem& item);
        void AddRange(const QList<ListViewItem>& items);
        // The index is clamped to the list.
        void Insert(int index, const ListViewItem& item);
        void RemoveAt(int index);
        void Clear();
        const QList<ListViewItem>& ToList() const;

    private:
        friend class PlatformListView;
        explicit ListViewItemCollection(PlatformListView* owner) : owner_(owner) { }
        PlatformListView* owner_;
    };

    class ColumnHeaderCollection {
    public:
        int Count() const { return static_cast<int>(owner_->columns_.size()); }
        ColumnHeader Item(int index) const;
        int Add(const QString& text, int width = 60, Qt::Alignment align = Qt::AlignLeft);
        int Add(const ColumnHeader& column);
        void Insert(int index, const ColumnHeader& column);
        void RemoveAt(int index);
        void Clear();

    private:
        friend class PlatformListView;
        explicit ColumnHeaderCollection(PlatformListView* owner) : owner_(owner) { }
        PlatformListView* owner_;
    };

    class ListViewGroupCollection {
    public:
        int Count() const { return static_cast<int>(owner_->groups_.size()); }
        ListViewGroup Item(int index) const;
        void SetItem(int index, const ListViewGroup& group);
        int Add(const ListViewGroup& group);
        int Add(const QString& header) { return Add(ListViewGroup { header, header }); }
        // Items of a removed group lose their group; later groups move up.
        void RemoveAt(int index);
        void Clear();

    private:
        friend class PlatformListView;
        explicit ListViewGroupCollection(PlatformListView* owner) : owner_(owner) { }
        PlatformListView* owner_;
    };

    explicit PlatformListView(QWidget* parent = nullptr);
    ~PlatformListView() override;

    ListViewItemCollection& Items() { return items_; }
    const ListViewItemCollection& Items() const { return items_; }
    ColumnHeaderCollection& Columns() { return columnsApi_; }
    const ColumnHeaderCollection& Columns() const { return columnsApi_; }
    ListViewGroupCollection& Groups() { return groupsApi_; }
    const ListViewGroupCollection& Groups() const { return groupsApi_; }

    Platform::View View() const { return view_; }
    void SetView(Platform::View value);
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value);
    bool ShowGroups() const { return showGroups_; }
    void SetShowGroups(bool value);
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool value);
    bool FullRowSelect() const { return fullRowSelect_; }
    void SetFullRowSelect(bool value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    // The tile size; an empty size lets the view choose one.
    QSize TileSize() const { return tileSize_; }
    void SetTileSize(const QSize& value);
    const Application::ImageList* SmallImageList() const { return smallImages_ ? &*smallImages_ : nullptr; }
    void SetSmallImageList(const Application::ImageList& images);
    void ClearSmallImageList();
    const Application::ImageList* LargeImageList() const { return largeImages_ ? &*largeImages_ : nullptr; }
    void SetLargeImageList(const Application::ImageList& images);
    void ClearLargeImageList();

    // Whether the items are shown in groups (groups exist, are shown and the
    // view is not the list view).
    bool IsGrouped() const;

    // The item rectangle in client coordinates (empty outside the items).
    QRect GetItemRect(int index) const;
    // The item under a client point, -1 for none.
    int GetItemAt(int x, int y) const;
    // Scrolls as little as possible to show the item whole.
    void EnsureVisible(int index);
    // The first visible item (0 for an empty list); setting scrolls it to the top.
    int TopItem() const;
    void SetTopItem(int index);
    QRect ClientRectangle() const;
    // The column header's height in the details view, 0 in the others.
    int HeaderHeight() const;
    // The rectangle of a column's header section, and of one cell.
    QRect GetColumnHeaderRect(int column) const;
    QRect GetSubItemRect(int index, int column) const;
    // The scroll position in pixels.
    QPoint ScrollPosition() const;
    // Scrolls by pixels; a details view without groups rounds dy to rows.
    void ScrollBy(int dx, int dy);

    QList<int> SelectedIndices() const; // ascending
    bool GetSelected(int index) const;
    void SetSelected(int index, bool value);
    void ClearSelected();
    int FocusedItem() const;
    void SetFocusedItem(int index);

    // Changes a column's width through ColumnWidthChanging.
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;

    void BeginUpdate();
    void EndUpdate();

    // Reorders the items by a permutation (order[newIndex] = oldIndex) in
    // one pass; selection and focus follow the items.
    void ApplyPermutation(const std::vector<int>& order);
    // Replaces all items at once; selection and focus are cleared.
    void ResetItems(QList<ListViewItem> items);

    // QAbstractItemView
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = QAbstractItemView::EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void DrawItem(Orvane::Platform::DrawListViewItemEventArgs& e);
    void DrawSubItem(Orvane::Platform::DrawListViewSubItemEventArgs& e);
    void DrawColumnHeader(Orvane::Platform::DrawListViewColumnHeaderEventArgs& e);
    void ColumnWidthChanging(Orvane::Platform::ColumnWidthChangingEventArgs& e);
    void ColumnWidthChanged(int columnIndex);
    void ColumnClick(int columnIndex);
    void SelectedIndexChanged();
    void ItemActivate();

protected:
    virtual void OnDrawItem(Orvane::Platform::DrawListViewItemEventArgs& e);
    virtual void OnDrawSubItem(Orvane::Platform::DrawListViewSubItemEventArgs& e);
    virtual void OnDrawColumnHeader(Orvane::Platform::DrawListViewColumnHeaderEventArgs& e);
    virtual void OnColumnWidthChanging(Orvane::Platform::ColumnWidthChangingEventArgs& e);
    virtual void OnColumnWidthChanged(int columnIndex);
    virtual void OnSelectedIndexChanged();
    // The user starts (begin) or ends dragging the divider of a column.
    virtual void OnColumnTrack(int columnIndex, bool begin);
    // The view scrolled by (dx, dy) pixels.
    virtual void OnScroll(int dx, int dy);

    // Sets a column's width without asking ColumnWidthChanging.
    void SetColumnWidthDirect(int column, int width);
    // Whether a point lies on the column header, and whether the header has
    // the mouse (a divider drag or a section press).
    bool IsOnHeader(const QPoint& p) const;
    bool IsHeaderMouseActive() const { return headerPress_ >= 0 || trackingColumn_ >= 0; }
    // The item's image in the small or large list (null when none).
    QPixmap ItemImage(const ListViewItem& item, bool large) const;
    QSize SmallImageSize() const;
    QSize LargeImageSize() const;
    // The items whose rectangles meet a client rectangle, in display order.
    std::vector<int> ItemsIn(const QRect& area) const;
    // The colours of an item as drawn (selection included).
    void ItemColors(int index, QColor& fore, QColor& back) const;
    Platform::ListViewItemStates ItemState(int index) const;

    // Default drawing, for the views and for handlers that ask for it.
    void DrawItemDefault(QPainter& g, int index, const QRect& bounds);
    void DrawSubItemDefault(QPainter& g, int index, int column, const QRect& bounds);
    void DrawColumnHeaderDefault(QPainter& g, int column, const QRect& bounds);

    // QAbstractItemView
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class ListViewItemCollection;
    friend class ColumnHeaderCollection;
    friend class ListViewGroupCollection;
    struct Band {
        int group; // -1: the items without a group
        int firstDisplay;
        int count;
        int top; // the group header's top, content coordinates
        int itemsTop;
        int bottom;
    };
    struct Layout {
        bool valid = false;
        bool grouped = false;
        int rowHeight = 1; // details and list rows
        int cellWidth = 1; // icon, tile and list cells
        int cellHeight = 1;
        int columns = 1; // cells per row in the icon and tile views
        int rowsPerColumn = 1; // the list view
        int margin = 0;
        int contentWidth = 0;
        int contentHeight = 0;
        int groupHeaderHeight = 0;
        std::vector<int> order; // display position -> item (grouped)
        std::vector<int> displayOf; // item -> display position (grouped)
        std::vector<Band> bands;
    };

    const Layout& EnsureLayout() const;
    void InvalidateLayout();
    bool RowScrolling() const; // a details view without groups
    int VisibleRows() const;
    int TotalColumnWidth() const;
    int ColumnLeft(int column) const;
    QRect ContentRect(int index) const; // before scrolling
    int ItemAtContent(const QPoint& c) const;
    int BandOfDisplay(int display) const;
    int DisplayIndex(int index) const;
    int ItemAtDisplay(int display) const;
    int TextWidthForCells() const;
    int HeaderDividerAt(const QPoint& p) const;
    int HeaderSectionAt(const QPoint& p) const;
    void PaintGroupHeaders(QPainter& g, const QRect& area);
    void PaintHeader(QPainter& g);
    void PaintGridLines(QPainter& g, const QRect& area);
    void PaintItem(QPainter& g, int index);
    void RangeChanged();
    QItemSelection RowsSelection(const std::vector<int>& rows) const;

    Detail::ListViewModel* model_;
    ListViewItemCollection items_;
    ColumnHeaderCollection columnsApi_;
    ListViewGroupCollection groupsApi_;
    QList<ColumnHeader> columns_;
    QList<ListViewGroup> groups_;
    Platform::View view_ = Platform::View::LargeIcon;
    bool ownerDraw_ = false;
    bool showGroups_ = true;
    bool gridLines_ = false;
    bool fullRowSelect_ = false;
    bool hideSelection_ = true;
    bool multiSelect_ = true;
    QSize tileSize_;
    std::optional<Application::ImageList> smallImages_;
    std::optional<Application::ImageList> largeImages_;
    mutable Layout layout_;
    int updateDepth_ = 0;
    int trackingColumn_ = -1; // the column whose divider is dragged
    int trackingStartX_ = 0;
    int trackingStartWidth_ = 0;
    int headerPress_ = -1; // the section a press went down on
    mutable int textWidthForCells_ = -1;
    mutable int headerHeight_ = -1;
    bool rangesPending_ = false;
};

} // namespace Orvane::Forms::Controls
