#pragma once

#include "platform/DrawItemEventArgs.h"
#include "platform/MeasureItemEventArgs.h"

#include <QList>
#include <QListView>
#include <QVariant>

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

    SelectionMode GetSelectionMode() const { return selectionMode_; }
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

    bool MultiColumnMode() const { return multiColumn_; }
    void SetMultiColumnMode(bool value);
    int ColumnWidthValue() const { return columnWidth_; }
    void SetColumnWidthValue(int value);
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool value) { integralHeight_ = value; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    bool HorizontalScrollbar() const { return horizontalScrollbar_; }
    void SetHorizontalScrollbar(bool value);
    bool ScrollAlwaysVisible() const { return scrollAlwaysVisible_; }
    void SetScrollAlwaysVisible(bool value);

    // Suspends repainting while many rows change.
    void BeginUpdate();
    void EndUpdate();

    // Reorders the rows by a permutation (order[newIndex] = oldIndex) in one
    // pass; the top row stays. Selection is left to the caller.
    void ApplyPermutation(const std::vector<int>& order);

signals:
    void DrawItem(Orvane::Platform::DrawItemEventArgs& e);
    void MeasureItem(Orvane::Platform::MeasureItemEventArgs& e);
    void SelectedIndexChanged();

protected:
    virtual void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e);
    virtual void OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e);
    virtual void OnSelectedIndexChanged();

    // Row selection changes raise SelectedIndexChanged unless suppressed
    // (a reorder raises it once at its end).
    void SetSelectionSignalsSuppressed(bool value) { selectionSignalsSuppressed_ = value; }
    void connectNotify(const QMetaMethod& signal) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class Detail::ListBoxDelegate;
    friend class ObjectCollection;
    void PaintRow(QPainter& painter, const QStyleOptionViewItem& option, int index);
    QSize MeasureRow(int index);
    void EnsureLayout() const;
    void Relayout();
    void UpdateLayoutMode();

    Detail::ListBoxModel* model_;
    Detail::ListBoxDelegate* delegate_;
    ObjectCollection items_;
    int itemHeight_ = 16;
    SelectionMode selectionMode_ = SelectionMode::One;
    bool multiColumn_ = false;
    int columnWidth_ = 0;
    bool integralHeight_ = false;
    bool sorted_ = false;
    bool horizontalScrollbar_ = false;
    bool scrollAlwaysVisible_ = false;
    bool measured_ = false; // a MeasureItem handler exists: rows may differ in height
    bool selectionSignalsSuppressed_ = false;
    int updateDepth_ = 0;
};

} // namespace Orvane::Forms::Controls
