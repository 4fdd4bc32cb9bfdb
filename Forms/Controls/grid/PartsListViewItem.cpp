/*
 * Shows one part as a tile, a picture above a two-column property grid, and reports clicks and
 * column width changes to its owner through signals. SetPartsData binds the tile to a part and can
 * be called again to reuse the tile for another. The table mode decides which property list is
 * read at that moment, so SetTableMode belongs before the binding. When the user drags the name
 * column, the new share is written into the bound part itself and then announced. Mouse input on
 * the picture is rerouted to the tile's handlers, and scaled pictures live in one cache shared by
 * the tiles.
 */
#include "Forms/Controls/grid/PartsListViewItem.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QCache>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;

const QColor PartsListViewItem::HighlightNameColor(221, 255, 221);
const QColor PartsListViewItem::HighlightValueColor(221, 255, 255);

namespace Detail {

// Returns the static pointer by reference, so that ScaledPictures can fill it and the exit
// routine, a plain function that can capture nothing, can delete the cache and reset it.
QCache<QString, QPixmap>*& ScaledPicturesStore()
{
    static QCache<QString, QPixmap>* cache = nullptr;
    return cache;
}

// Scaled pictures shared by every tile; they go before the application does.
QCache<QString, QPixmap>& ScaledPictures()
{
    QCache<QString, QPixmap>*& cache = ScaledPicturesStore();
    if (!cache) {
        // Each entry is inserted with the default cost of 1, so the limit means 48 pictures;
        // inserting one more drops the least recently used.
        cache = new QCache<QString, QPixmap>(48);
        // Pixmaps need the application object, and a static's destructor would run too late for
        // that. Resetting the pointer makes a later call build a new cache instead of using the
        // deleted one.
        qAddPostRoutine([] {
            delete ScaledPicturesStore();
            ScaledPicturesStore() = nullptr;
        });
    }
    return *cache;
}

// The part's picture: the image scaled to fit, keeping its proportions, on
// a fixed background; the scaled image is cached per size and pixel ratio.
class PartsPicture : public QWidget {
public:
    explicit PartsPicture(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

    QImage Image() const { return image_; }
    void SetImage(const QImage& image)
    {
        // An equal cache key means the same image contents, so rebinding a tile to a part with the
        // same picture causes no repaint.
        if (image.cacheKey() == image_.cacheKey() && image.isNull() == image_.isNull())
            return;
        image_ = image;
        cache_ = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(224, 229, 215));
        if (image_.isNull() || width() <= 0 || height() <= 0)
            return;
        const qreal dpr = devicePixelRatioF();
        // The target is in logical pixels. A 400 x 200 image in a 194 x 150 area becomes 194 x 97
        // and is drawn 26 pixels down, which centres it.
        const QSize target = image_.size().scaled(size(), Qt::KeepAspectRatio);
        // A very flat or narrow image can lose a whole side to integer rounding: 1000 x 2 in a
        // width of 194 gives height 0. Only the background is shown then.
        if (target.isEmpty())
            return;
        // Scaling goes to device pixels to stay sharp: at a pixel ratio of 2, a target of 194 x 97
        // needs a pixmap of 388 x 194.
        const QSize device = (QSizeF(target) * dpr).toSize();
        if (cache_.isNull() || cache_.size() != device || cacheKey_ != image_.cacheKey()) {
            cache_ = Scaled(image_, device, dpr);
            cacheKey_ = image_.cacheKey();
        }
        p.drawPixmap(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2), cache_);
    }

private:
    // Parts often share their pictures and tiles are rebound on every
    // scroll: scaled pictures are kept for all tiles (a few dozen).
    static QPixmap Scaled(const QImage& image, const QSize& device, qreal dpr)
    {
        QCache<QString, QPixmap>& cache = ScaledPictures();
        // The pixel ratio is part of the key because the stored pixmap carries it: the same device
        // size at another ratio would be drawn at the wrong logical size.
        const QString key
            = QStringLiteral("%1/%2x%3/%4").arg(image.cacheKey()).arg(device.width()).arg(device.height()).arg(dpr);
        if (const QPixmap* hit = cache.object(key))
            return *hit;
        QPixmap scaled = QPixmap::fromImage(image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        scaled.setDevicePixelRatio(dpr);
        // The cache owns the heap copy and may delete it on any later insert. Callers therefore
        // get a QPixmap by value, which is cheap because the pixel data is shared.
        cache.insert(key, new QPixmap(scaled));
        return scaled;
    }

    QImage image_;
    QPixmap cache_;
    qint64 cacheKey_ = 0;
};

} // namespace Detail

int PartsListViewItem::TableModeHeight()
{
    // The 3 is added after the conversion, so it stays 3 device pixels at any scale.
    return DpiHelper::ToDevice(216) + 3;
}

PartsListViewItem::PartsListViewItem(QWidget* parent)
    : QWidget(parent),
      picture(new Detail::PartsPicture(this)),
      propertyDataGridView(new DataGridView(this)),
      nameColumn(new DataGridViewTextBoxColumn),
      valueColumn(new DataGridViewTextBoxColumn)
{
    DpiHelper::SetupDefaultFont(this);
    // The tile fills its own background (paintEvent), rectangle by rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DpiHelper::ToDevice(QSize(200, 400)));
    picture->setGeometry(DpiHelper::ToDevice(QRect(3, 3, 194, 150)));
    picture->installEventFilter(this);

    DataGridView* g = propertyDataGridView;
    // The list is one stop of the tab order (its arrow keys move between
    // tiles); a tile's property grid still takes a click.
    g->setFocusPolicy(Qt::ClickFocus);
    g->setGeometry(DpiHelper::ToDevice(QRect(3, 153, 194, 244)));
    g->SetScrollBars(false, true);
    g->SetAllowUserToAddRows(false);
    g->SetAllowUserToDeleteRows(false);
    g->SetAllowUserToResizeRows(false);
    // In fill mode the widths follow from the columns' fill weights, which is how ApplyFillWeights
    // sets a part's share.
    g->SetAutoSizeColumnsMode(DataGridViewAutoSizeColumnMode::Fill);
    g->SetBackgroundColor(Platform::SystemColors::Window());
    g->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    g->SetMultiSelect(false);
    g->SetRowHeadersVisible(false);
    DataGridViewCellStyle header = g->ColumnHeadersDefaultCellStyle();
    header.SetAlignment(DataGridViewContentAlignment::MiddleCenter);
    g->SetColumnHeadersDefaultCellStyle(header);
    auto setup = [](DataGridViewColumn* c, const char* name, const char* property, const QString& text) {
        c->SetName(QString::fromLatin1(name));
        c->SetDataPropertyName(QString::fromLatin1(property));
        c->SetHeaderText(text);
        c->SetReadOnly(true);
        c->SetSortMode(DataGridViewColumnSortMode::NotSortable);
    };
    setup(nameColumn, "nameColumn", "Name", QStringLiteral("項目"));
    setup(valueColumn, "valueColumn", "Value", QStringLiteral("値"));
    // The order of adding must agree with NameColumnIndex and ValueColumnIndex, by which the cell
    // formatting tells the columns apart.
    g->Columns().Add(nameColumn);
    g->Columns().Add(valueColumn);
    g->viewport()->installEventFilter(this);

    // A press on the column headers starts a possible width change by the
    // user; any release ends it.
    connect(g, &PlatformDataGridView::CellMouseDown, this, [this](const DataGridViewCellMouseEventArgs& e) {
        if (e.RowIndex() == -1)
            userColumnWidthChanged = true;
    });
    connect(g, &PlatformDataGridView::CellMouseUp, this,
        [this](const DataGridViewCellMouseEventArgs&) { userColumnWidthChanged = false; });
    connect(g, &PlatformDataGridView::ColumnWidthChanged, this, [this](const DataGridViewColumnEventArgs& e) {
        if (e.Column() == nameColumn)
            NameColumnWidthChanged();
    });
    connect(g, &PlatformDataGridView::CellFormatting, this, [this](DataGridViewCellFormattingEventArgs& e) {
        // Highlights are drawn only outside table mode, and header cells, with a negative row
        // index, have no property behind them.
        if (tableMode || e.RowIndex() < 0)
            return;
        const QVariant item = propertyDataGridView->RowDataBoundItem(e.RowIndex());
        if (item.metaType() != QMetaType::fromType<PropertyData>())
            return;
        const PropertyData p = item.value<PropertyData>();
        if (e.ColumnIndex() == NameColumnIndex && p.HighlightName)
            e.CellStyle().SetBackColor(HighlightNameColor);
        else if (e.ColumnIndex() == ValueColumnIndex && p.HighlightValue)
            e.CellStyle().SetBackColor(HighlightValueColor);
    });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (propertyContextMenuStrip)
            Orvane::Application::ContextMenu::Show(propertyContextMenuStrip, propertyDataGridView->viewport(), pos);
    });
}

PartsListViewItem::~PartsListViewItem() = default;

QWidget* PartsListViewItem::Picture() const
{
    return picture;
}

QImage PartsListViewItem::PictureImage() const
{
    return picture->Image();
}

// Keeps the pointer, not a copy, so the part must outlive the binding; a null part empties the
// tile. The grid receives copies of the properties, so later changes to the part's lists show only
// after another call. A part without an image gets the default image.
void PartsListViewItem::SetPartsData(PartsData* part, const QImage& defaultImage)
{
    if (part) {
        partsData = part;
        picture->SetImage(part->Image.isNull() ? defaultImage : part->Image);
        const QList<PropertyData>& rows = tableMode ? part->PropertiesForTableMode : part->Properties;
        QVariantList items;
        items.reserve(rows.size());
        for (const PropertyData& p : rows)
            items.append(QVariant::fromValue(p));
        propertyDataGridView->SetDataSource(items);
        // The share belongs to the part, not the tile, so a reused tile has to take over the new
        // part's weights.
        ApplyFillWeights();
    } else {
        partsData = nullptr;
        picture->SetImage(QImage());
        propertyDataGridView->SetDataSource({});
    }
    update();
}

void PartsListViewItem::ApplyFillWeights()
{
    if (!partsData)
        return;
    // A share of exactly 0 or 100 leaves the other column a token weight,
    // so that it keeps its minimum width.
    constexpr float token = 0.001f;
    // A share of 30 gives weights 30 and 70; a share of 0 gives 0.001 and 100.
    const float name = std::clamp(partsData->PropertyNameFillWeight, 0.0f, 100.0f);
    nameColumn->SetFillWeight(std::max(name, token));
    valueColumn->SetFillWeight(std::max(100.0f - name, token));
}

void PartsListViewItem::UpdateChildControlSize()
{
    const int s6 = DpiHelper::ToDevice(6);
    // The picture is resized first because the grid's height is computed from it. Unscaled, a 200
    // x 400 tile gives a picture of 194 x 150 and a grid of 194 x 244, leaving a margin of 3 on
    // every side.
    picture->resize(width() - s6, DpiHelper::ToDevice(150));
    propertyDataGridView->resize(width() - s6, height() - picture->height() - s6);
}

// Changes the header and the highlighting only. The grid keeps the rows it was last given until
// SetPartsData reads the list for the new mode.
void PartsListViewItem::SetTableMode(bool value)
{
    if (value == tableMode)
        return;
    tableMode = value;
    propertyDataGridView->SetColumnHeadersVisible(!value);
    propertyDataGridView->InvalidateColumn(ValueColumnIndex);
}

void PartsListViewItem::SetSelected(bool value)
{
    if (value == selected)
        return;
    selected = value;
    update();
}

void PartsListViewItem::SetPropertyContextMenuStrip(QMenu* menu)
{
    propertyContextMenuStrip = menu;
}

void PartsListViewItem::NameColumnWidthChanged()
{
    // Widths also change when the tile is resized or rebound. Only a change made while the user
    // holds a column header may alter the part's share.
    if (!userColumnWidthChanged || !partsData)
        return;
    const float name = static_cast<float>(nameColumn->Width());
    const float value = static_cast<float>(valueColumn->Width());
    const float sum = value + name;
    if (sum <= 0)
        return;
    const double share = static_cast<double>(name) / static_cast<double>(sum) * 100.0;
    // The share is kept to a tenth of a percent: widths 65 and 129 give 33.505, stored as 33.5.
    // Movements within the same tenth raise no signal.
    const float rounded = static_cast<float>(Platform::RoundHalfEven(share * 10.0) / 10.0);
    if (rounded == partsData->PropertyNameFillWeight)
        return;
    // Stored before the signal, so that a receiver already reads the new share from the part.
    partsData->PropertyNameFillWeight = rounded;
    emit PropertyNameFillWeightChanged();
}

void PartsListViewItem::paintEvent(QPaintEvent* e)
{
    // What is left to paint is a ring around the picture and the table. A
    // fill that meets more than one rectangle of such a region goes through
    // the raster engine's line-by-line clipped path (and, for a tile this
    // tall, its worker threads), which costs more than the rest of the
    // tile's painting: every fill here is clipped to one rectangle.
    QPainter p(this);
    const QBrush background = selected ? QBrush(Platform::SystemColors::ActiveCaption()) : palette().window();
    // The widget is declared opaque, so Qt clears nothing beforehand and every exposed rectangle
    // has to be filled here. The border comes afterwards, or the background would cover it.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.fillRect(r, background);
    }
    const QColor border = Platform::SystemColors::ControlDark();
    const int w = width(), h = height();
    for (const QRect& edge : { QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h) }) {
        p.setClipRect(edge);
        p.fillRect(edge, border);
    }
}

void PartsListViewItem::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    e->accept();
}

void PartsListViewItem::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs both a press and a release inside the tile; dragging out before releasing
    // cancels it.
    const bool click = pressed_ && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    // Emitted last, when the press state is already reset, so a handler finds the tile ready for
    // the next press.
    if (click)
        emit MouseClick(*e);
}

void PartsListViewItem::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt delivers the second press of a double click as this event. Marking it as a press lets the
    // release that follows raise MouseClick too, so a double click gives MouseClick,
    // MouseDoubleClick, MouseClick.
    pressed_ = true;
    e->accept();
    emit MouseDoubleClick(*e);
}

bool PartsListViewItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture) {
        // The picture counts as the tile: its mouse input goes to the
        // tile's own handlers with the picture's coordinates.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            // Returning true ends the event here; otherwise the picture would handle it too and
            // could pass it on to the tile a second time.
            return true;
        case QEvent::MouseButtonRelease: {
            QPointer<PartsListViewItem> self(this);
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        }
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        default:
            break;
        }
    } else if (watched == propertyDataGridView->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Ends the width change for a release anywhere over the grid's viewport, even off the
        // cells. The event is not consumed, so the grid still handles it.
        userColumnWidthChanged = false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Orvane::Forms::Controls
