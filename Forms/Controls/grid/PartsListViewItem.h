#pragma once

#include "Forms/Controls/grid/PartsData.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <QMenu>

namespace Orvane::Forms::Controls {

class DataGridView;
class DataGridViewColumn;

namespace Detail {
class PartsPicture;
} // namespace Detail

// One tile of the parts list: the part's image above a two-column property
// table (name, value). The list binds tiles to parts as it scrolls, so a
// tile shows whatever part it is given.
class PartsListViewItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int NameColumnIndex = 0;
    static constexpr int ValueColumnIndex = 1;
    static const QColor HighlightNameColor; // (221, 255, 221)
    static const QColor HighlightValueColor; // (221, 255, 255)
    // The height of every tile in table mode: scaled 216, plus 3.
    static int TableModeHeight();

    explicit PartsListViewItem(QWidget* parent = nullptr);
    ~PartsListViewItem() override;

    // Shows the part (its image, or `defaultImage` when it has none) or, for
    // none, nothing.
    void SetPartsData(PartsData* partsData, const QImage& defaultImage);
    PartsData* GetPartsData() const { return partsData; }
    // Sizes the picture and the table to the tile.
    void UpdateChildControlSize();

    bool TableMode() const { return tableMode; }
    void SetTableMode(bool value);
    bool Selected() const { return selected; }
    QMenu* PropertyContextMenuStrip() const { return propertyContextMenuStrip; }
    void SetPropertyContextMenuStrip(QMenu* menu);

    // The picture and the property table (for the list and for tests).
    QWidget* Picture() const;
    DataGridView* PropertyDataGridView() const { return propertyDataGridView; }
    DataGridViewColumn* NameColumn() const { return nameColumn; }
    DataGridViewColumn* ValueColumn() const { return valueColumn; }
    // The image the picture shows.
    QImage PictureImage() const;

signals:
    void PropertyNameFillWeightChanged();
    // A click (press and release) on the tile or its picture; coordinates
    // are those of the widget clicked.
    void MouseClick(const QMouseEvent& e);
    void MouseDoubleClick(const QMouseEvent& e);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PartsListView;
    void SetSelected(bool value);
    void NameColumnWidthChanged();
    void ApplyFillWeights();

    PartsData* partsData = nullptr;
    bool tableMode = false;
    bool selected = false;
    bool userColumnWidthChanged = false;
    bool pressed_ = false;
    Detail::PartsPicture* picture;
    DataGridView* propertyDataGridView;
    DataGridViewColumn* nameColumn;
    DataGridViewColumn* valueColumn;
    QPointer<QMenu> propertyContextMenuStrip;
};

} // namespace Orvane::Forms::Controls
