#pragma once

#include "Forms/Controls/grid/PartsData.h"
#include "Forms/Controls/grid/PartsListViewItem.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QMenu>

namespace Orvane::Platform {
class ClassicScrollBar;
} // namespace Orvane::Platform

namespace Orvane::Forms::Controls {

// A paged browser of parts that the host fills with its own data. Parts
// show as tiles (an image above a property table) in one row that scrolls
// sideways, or in table mode in rows of fixed height that scroll down. Only
// the tiles that can be seen exist; scrolling binds them to other parts.
// One part can be selected.
class PartsListView : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int SelectedIndex READ SelectedIndex WRITE SetSelectedIndex)
    Q_PROPERTY(int ColumnCount READ ColumnCount WRITE SetColumnCount)
    Q_PROPERTY(bool TableMode READ TableMode WRITE SetTableMode)
    Q_PROPERTY(
        float DefaultPropertyNameFillWeight READ DefaultPropertyNameFillWeight WRITE SetDefaultPropertyNameFillWeight)

public:
    // Properties as name-value pairs (in list order) or as a map (in its
    // order); highlight sets hold property names.
    using PropertyList = QList<QPair<QString, QString>>;
    using PropertyMap = QMap<QString, QString>;
    using NameSet = QSet<QString>;

    explicit PartsListView(QWidget* parent = nullptr);
    ~PartsListView() override;

    // Adding a part. A missing base identifier is the identifier, a missing
    // image none, missing highlight sets highlight nothing. A null
    // identifier is refused (ArgumentNullException), a second part with the
    // same FullID (ArgumentException); the list is then unchanged.
    void Add(const Tools::PartsID& partsID, const PropertyMap& properties);
    void Add(const Tools::PartsID& partsID, const PropertyList& properties);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyMap& properties);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyList& properties);
    void Add(const Tools::PartsID& partsID, const PropertyMap& properties, const QImage& image);
    void Add(const Tools::PartsID& partsID, const PropertyList& properties, const QImage& image);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyMap& properties,
        const QImage& image);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyList& properties,
        const QImage& image);
    void Add(const Tools::PartsID& partsID, const PropertyMap& properties, const NameSet& highlightNames,
        const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const PropertyList& properties, const NameSet& highlightNames,
        const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyMap& properties,
        const NameSet& highlightNames, const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyList& properties,
        const NameSet& highlightNames, const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const PropertyMap& properties, const QImage& image,
        const NameSet& highlightNames, const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const PropertyList& properties, const QImage& image,
        const NameSet& highlightNames, const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyMap& properties,
        const QImage& image, const NameSet& highlightNames, const NameSet& highlightValues);
    void Add(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const PropertyList& properties,
        const QImage& image, const NameSet& highlightNames, const NameSet& highlightValues);

    // Removes the part (nothing when absent; a null identifier is refused).
    // When the selected part goes, the selection is cleared (raising
    // SelectedIndexChanged); otherwise it stays on the same part.
    void Remove(const Tools::PartsID& partsID);
    // Removes every part; the selection is cleared.
    void Clear();
    // A null identifier is refused.
    bool Contains(const Tools::PartsID& partsID) const;
    // A null identifier is refused (ArgumentNullException), one not present
    // too (KeyNotFoundException).
    void SetImage(const Tools::PartsID& partsID, const QImage& image);
    int ItemCount() const { return partsDataCollection.Count(); }
    // The part at an index (nullptr outside).
    PartsData* Item(int index) const { return partsDataCollection.Item(index); }

    int SelectedIndex() const { return selectedIndex; }
    // -1 .. ItemCount - 1; another value is refused (ArgumentOutOfRangeException).
    void SetSelectedIndex(int value);
    // The selected part's identifiers; the null identifier when none.
    Tools::PartsID SelectedPartsID() const;
    Tools::PartsID SelectedBasePartsID() const;
    // The part shown by the first tile.
    int FirstDisplayedIndex() const;

    int ColumnCount() const { return columnCount; }
    // A value <= 0 is refused (ArgumentOutOfRangeException).
    void SetColumnCount(int value);
    bool TableMode() const { return tableMode; }
    void SetTableMode(bool value);
    QImage DefaultImage() const { return defaultImage; }
    void SetDefaultImage(const QImage& image);
    QMenu* PropertyContextMenuStrip() const { return propertyContextMenuStrip; }
    void SetPropertyContextMenuStrip(QMenu* menu);
    float DefaultPropertyNameFillWeight() const { return defaultPropertyNameFillWeight; }
    // 0 .. 100; another value is refused (ArgumentOutOfRangeException).
    void SetDefaultPropertyNameFillWeight(float value);
    // The share the user last gave a name column, or the default share.
    float LastUpdatePropertyNameFillWeight() const;

    // The tiles and the scroll bars (for tests and fine tuning).
    const QList<PartsListViewItem*>& Tiles() const { return childControls; }
    Platform::ClassicScrollBar* HorizontalScrollBar() const { return hScrollBar; }
    Platform::ClassicScrollBar* VerticalScrollBar() const { return vScrollBar; }
    int RowCountValue() const { return rowCount; }
    bool DisplayedPartialRow() const { return displayedPartialRow; }

signals:
    void SelectedIndexChanged();
    // A click or double click on a tile (coordinates of the tile or of its
    // picture).
    void MouseClick(const QMouseEvent& e);
    void MouseDoubleClick(const QMouseEvent& e);

protected:
    virtual void OnSelectedIndexChanged();
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // Arrow keys, Home and End move the selection and keep it in view.
    void keyPressEvent(QKeyEvent* e) override;

private:
    template <typename Properties>
    void AddPart(const Tools::PartsID& partsID, const Tools::PartsID& basePartsID, const Properties& properties,
        const QImage& image, const NameSet& highlightNames, const NameSet& highlightValues);
    void AfterPartsChanged();
    void Relayout(bool recountRows, bool remember);
    void UpdateRowCount();
    void UpdateChildControls();
    void UpdateChildControlSize();
    void LayoutScrollBars();
    void UpdateScrollBar();
    void UpdateScrollBarValue(int index);
    void UpdateValues();
    void UpdateValue(int tileIndex);
    void UpdateSelected();
    void ScrollBar_ValueChanged();
    void TileClicked(PartsListViewItem* tile, const QMouseEvent& e);
    void ShareChanged(PartsListViewItem* tile);
    void ScrollIntoView(int index);

    QList<PartsListViewItem*> childControls;
    PartsDataCollection partsDataCollection;
    QImage defaultImage;
    bool tableMode = false;
    int columnCount = 3;
    int rowCount = 1;
    bool displayedPartialRow = false;
    int selectedIndex = -1;
    float defaultPropertyNameFillWeight = 50.0f;
    float lastUpdatePropertyNameFillWeight = -1.0f;
    QPointer<QMenu> propertyContextMenuStrip;
    Platform::ClassicScrollBar* hScrollBar;
    Platform::ClassicScrollBar* vScrollBar;
    int layoutDepth_ = 0;
};

} // namespace Orvane::Forms::Controls
