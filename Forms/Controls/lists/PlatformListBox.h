#pragma once

#include "platform/DrawItemEventArgs.h"
#include "platform/MeasureItemEventArgs.h"

#include <QList>
#include <QListView>
#include <QVariant>

#include <vector>

namespace Orvane::Forms::Controls {

class PlatformListBox;

namespace Detail {
class ListBoxModel;
class ListBoxDelegate;
} // namespace Detail

// The text form of a row object: the Name of a value-list item, the text a
// row record converts to, the string of a plain value.
QString ListItemText(const QVariant& item);

// The window system's owner-drawn list box on Qt: a QListView over a light
// model holding the row objects, so that 100,000 rows stay cheap (no item
// object per row; rows share one height unless a handler measures them, and
// a reorder rebuilds the row array in one pass). Rows are measured by
// OnMeasureItem and drawn by OnDrawItem; coordinates are the viewport's
// (the client area).
//
// A single column of rows of one height is laid out by the list itself: row
// i lies at i x the row height, so opening, scrolling and paging cost only
// the visible rows whatever the row count. A multi-column list, or one whose
// rows a MeasureItem handler measures, is laid out by QListView.
//
// The list's own properties are the source of truth: QAbstractItemView's
// selection mode and the scroll bar policies stay in step with
// GetSelectionMode, ScrollAlwaysVisible and HorizontalScrollbar whichever
// side sets them; the QListView layout setters that would contradict the
// list's layout are not available, and the model, selection model and
// delegate are the list's own.
//
// SelectedIndexChanged is raised from the list's own code, after the Qt
// handling that changed the selection has returned, so that a handler may
// delete the list.
class PlatformListBox : public QListView {
    Q_OBJECT
public:
    enum class SelectionMode { None = 0, One = 1, MultiSimple = 2, MultiExtended = 3 };

    // The row objects, with the window system's collection operations.
    class ObjectCollection {
    public:
        int Count() const;
        QVariant Item(int index) const; // invalid outside the rows
        void SetItem(int index, const QVariant& value);
        int Add(const QVariant& value);
        void AddRange(const QVariantList& values);
        void Insert(int index, const QVariant& value);
        void RemoveAt(int index);
        void Remove(const QVariant& value);
        void Clear();
        int IndexOf(const QVariant& value) const;
        bool Contains(const QVariant& value) const { return IndexOf(value) >= 0; }
        // The rows in order (a copy).
        QVariantList ToList() const;
        // Replaces the rows with `count` rows whose objects are their own
        // indexes (0, 1, ...), without storing one per row: the rows of an
        // owner-drawn list whose content lives elsewhere. They are stored
        // once an operation changes one of them.
        void SetIndexRows(int count);

    private:
        friend class PlatformListBox;
        explicit ObjectCollection(PlatformListBox* owner) : owner_(owner) { }
        PlatformListBox* owner_;
    };

    explicit PlatformListBox(QWidget* parent = nullptr);
    ~PlatformListBox() override;

    ObjectCollection& Items() { return items_; }
    const ObjectCollection& Items() const { return items_; }
    // The text form of a row (empty outside the rows).
    QString GetItemText(int index) const;

    int ItemHeight() const { return itemHeight_; }
    virtual void SetItemHeight(int value);

    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    // The selected row (the first one in a multi-selection), -1 for none.
    int SelectedIndex() const;
    // Selects the row alone and makes it visible; -1 or an index out of range
    // clears the selection.
    void SetSelectedIndex(int index);
    QList<int> SelectedIndices() const; // ascending
    bool GetSelected(int index) const;
    void SetSelected(int index, bool value);
    void ClearSelected();
    QVariant SelectedItem() const;

    int TopIndex() const;
    void SetTopIndex(int index);
    // The row rectangle in client coordinates (empty outside the rows).
    QRect GetItemRectangle(int index) const;
    // The row under a client point, -1 for none.
    int IndexFromPoint(const QPoint& p) const;
    QRect ClientRectangle() const;

    bool MultiColumnMode() const { return isWrapping(); }
    void SetMultiColumnMode(bool value);
    int ColumnWidthValue() const { return columnWidth_; }
    void SetColumnWidthValue(int value);
    // The control's height follows whole rows: it is reduced to the frame
    // plus the rows that fit the height asked for (at least one row).
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool value);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    bool HorizontalScrollbar() const;
    void SetHorizontalScrollbar(bool value);
    bool ScrollAlwaysVisible() const;
    void SetScrollAlwaysVisible(bool value);

    // Suspends repainting while many rows change.
    void BeginUpdate();
    void EndUpdate();

    // Reorders the rows by a permutation (order[newIndex] = oldIndex) in one
    // pass; the top row stays. Selection is left to the caller.
    void ApplyPermutation(const std::vector<int>& order);

    // The model, selection model and delegate are the list's own: these
    // refuse others (with a warning) instead of breaking the list.
    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

    // QListView's geometry, for the single column the list lays out itself.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    void DrawItem(Orvane::Platform::DrawItemEventArgs& e);
    void MeasureItem(Orvane::Platform::MeasureItemEventArgs& e);
    void SelectedIndexChanged();

protected:
    virtual void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e);
    virtual void OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e);
    virtual void OnSelectedIndexChanged();

    // While one exists, selection changes are collected; the last one to go
    // raises SelectedIndexChanged once if the selection changed meanwhile.
    // The list may be gone when it has returned: check a QPointer after the
    // scope.
    class SelectionEvents {
    public:
        explicit SelectionEvents(PlatformListBox& list) : list_(list) { ++list_.selectionEventDepth_; }
        ~SelectionEvents();
        SelectionEvents(const SelectionEvents&) = delete;
        SelectionEvents& operator=(const SelectionEvents&) = delete;

    private:
        PlatformListBox& list_;
    };

    // Row selection changes raise SelectedIndexChanged unless suppressed
    // (a reorder raises it once at its end).
    void SetSelectionSignalsSuppressed(bool value) { selectionSignalsSuppressed_ = value; }
    void connectNotify(const QMetaMethod& signal) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    friend class Detail::ListBoxDelegate;
    friend class ObjectCollection;
    // Layout setters that would contradict the list's own properties.
    using QAbstractItemView::setItemDelegate;
    using QAbstractItemView::setItemDelegateForColumn;
    using QAbstractItemView::setItemDelegateForRow;
    using QListView::setBatchSize;
    using QListView::setFlow;
    using QListView::setGridSize;
    using QListView::setItemAlignment;
    using QListView::setLayoutMode;
    using QListView::setMovement;
    using QListView::setResizeMode;
    using QListView::setRowHidden;
    using QListView::setSpacing;
    using QListView::setUniformItemSizes;
    using QListView::setViewMode;
    using QListView::setWordWrap;
    using QListView::setWrapping;

    void PaintRow(QPainter& painter, const QStyleOptionViewItem& option, int index);
    QSize MeasureRow(int index);
    void EnsureLayout() const;
    void Relayout();
    void UpdateLayoutMode();
    void ApplyIntegralHeight();
    void SyncScrollBarFlags();
    // The single-column layout of rows of one height is the list's own.
    bool OwnLayout() const;
    int RowHeight() const { return std::max(rowSize_.height(), 1); }
    bool ScrollsPerItem() const { return verticalScrollMode() == QAbstractItemView::ScrollPerItem; }
    // Rows that fit wholly in the viewport (at least one).
    int FullRowsVisible() const;
    void OnSelectionChanged();

    Detail::ListBoxModel* model_;
    Detail::ListBoxDelegate* delegate_;
    QItemSelectionModel* selectionModel_ = nullptr;
    ObjectCollection items_;
    int itemHeight_ = 16;
    int columnWidth_ = 0;
    bool integralHeight_ = false;
    int requestedHeight_ = -1; // the height asked for, before integral height
    int adjustedHeight_ = -1; // the height the list last gave itself
    bool sorted_ = false;
    bool horizontalScrollbar_ = false;
    bool scrollAlwaysVisible_ = false;
    bool measured_ = false; // a MeasureItem handler exists: rows may differ in height
    bool selectionSignalsSuppressed_ = false;
    int selectionEventDepth_ = 0;
    bool selectionEventPending_ = false;
    int updateDepth_ = 0;
    QSize rowSize_ { 0, 16 }; // every row's size in the list's own layout
};

} // namespace Orvane::Forms::Controls
