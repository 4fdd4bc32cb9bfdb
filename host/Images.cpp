/*
 * Turns icon keys into pixmaps. Lookups go to the stores held by the installed providers at the
 * time of the call, with a shared empty store standing in for a missing one. CreateImageList does
 * the sizing for the file icon and the small icon list, while the single-icon getters return the
 * stored pixmap unscaled. Check boxes and designer placeholders are painted here and need no
 * store.
 */
#include "host/Images.h"

#include "host/Providers.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include "platform/Renderers.h"

namespace Orvane::Application {

ImageList::ImageList(QSize imageSize, QStringList keys, QList<QPixmap> images)
    : imageSize_(imageSize), keys_(std::move(keys)), images_(std::move(images))
{
}

QPixmap ImageList::Item(int index) const
{
    if (index < 0 || index >= images_.size())
        return QPixmap();
    return images_.at(index);
}

ImageStore::~ImageStore() = default;

const QPixmap* ImageStore::LayoutIcon(quint32) const { return nullptr; }

ImageList ImageStore::CreateImageList(int imageWidth, int imageHeight, const QStringList& keys) const
{
    // A pixmap with a zero side is null, so the clamp keeps the placeholders below drawable.
    const QSize size(std::max(imageWidth, 1), std::max(imageHeight, 1));
    QList<QPixmap> images;
    images.reserve(keys.size());
    for (const QString& key : keys) {
        const QPixmap* image = Item(key);
        if (image && !image->isNull()) {
            // Sizes compare in logical pixels: a 32 x 32 pixmap of ratio 2 counts as 16 x 16 and
            // passes through unscaled.
            const QSize logical = image->deviceIndependentSize().toSize();
            if (logical == size) {
                images.append(*image);
            } else {
                const qreal dpr = image->devicePixelRatio();
                // Scaling works in device pixels and keeps proportions: for a 16 x 16 request, a
                // 64 x 32 pixmap of ratio 2 becomes 32 x 16, which is 16 x 8 logical.
                QPixmap scaledImage = image->scaled(size * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                scaledImage.setDevicePixelRatio(dpr);
                images.append(scaledImage);
            }
        } else {
            QPixmap empty(size);
            empty.fill(Qt::transparent);
            images.append(empty);
        }
    }
    return ImageList(size, keys, images);
}

namespace {
class EmptyStore final : public ImageStore {
public:
    const QPixmap* Item(const QString&) const override { return nullptr; }
};

// The reference carries no ownership, so it must not outlive the installed store.
ImageStore& store(const std::shared_ptr<ImageStore>& installed)
{
    static EmptyStore empty;
    return installed ? *installed : empty;
}

QPixmap designerImage(int size, const QString& key)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(224, 224, 224));
    // The one-pixel outline extends past the given width and height, so size - 1 keeps the right
    // and bottom edges inside.
    p.drawRect(0, 0, size - 1, size - 1);
    if (!key.isEmpty()) {
        QFont f = p.font();
        // Two thirds of the size gives 10 pixels for 16 and 21 for 32.
        f.setPixelSize(std::max(6, size * 2 / 3));
        p.setFont(f);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, key.left(1).toUpper());
    }
    return pixmap;
}
} // namespace

ImageStore& SmallImages() { return store(InstalledProviders().smallImages); }
ImageStore& LargeImages() { return store(InstalledProviders().largeImages); }
ImageStore& OtherImages() { return store(InstalledProviders().otherImages); }
bool HasImageStores() { return InstalledProviders().smallImages != nullptr; }

ImageList Images::CreateCheckBoxIconList()
{
    using Platform::CheckBoxState;
    const QSize size(16, 16);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // States pair by position with the names in the return statement; reorder both together.
    const CheckBoxState states[]
        = { CheckBoxState::UncheckedNormal, CheckBoxState::CheckedNormal, CheckBoxState::MixedNormal };
    QList<QPixmap> images;
    for (CheckBoxState state : states) {
        QPixmap pixmap(size * dpr);
        // Set before the painter opens, so that drawing below uses logical 16 x 16 coordinates at
        // any ratio.
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        const QSize glyph = Platform::CheckBoxRenderer::GetGlyphSize(state);
        Platform::CheckBoxRenderer::DrawCheckBox(
            p, QPoint((size.width() - glyph.width()) / 2, (size.height() - glyph.height()) / 2), state);
        images.append(pixmap);
    }
    return ImageList(
        size, { QStringLiteral("Unchecked"), QStringLiteral("Checked"), QStringLiteral("Indeterminate") }, images);
}

QPixmap Images::GetFileIcon(const QString& name)
{
    // Only the text after the last dot counts and the disk is not consulted: "plan.dwg" is a file,
    // "plan." a folder.
    const bool folder = QFileInfo(name.trimmed()).suffix().isEmpty();
    // Always the small 16 x 16 icon, whatever the host's scale.
    const QString key = folder ? QStringLiteral("Folder") : QStringLiteral("File");
    // Checked first because CreateImageList would answer an unknown key with a transparent image
    // instead of a null one.
    if (!SmallImages().Item(key))
        return QPixmap();
    return SmallImages().CreateImageList(16, 16, { key }).Item(0);
}

QString Images::GetFileIconKey(const QString& name)
{
    const QString suffix = QFileInfo(name.trimmed()).suffix().toLower();
    // Matching is on the lowercased last suffix: "A.DWG" gives "file_dwg", "a.dwg.bak" gives
    // "File_other".
    for (const char* known : { "kvt", "dwg", "dxf", "jww", "ifc" })
        if (suffix == QLatin1String(known))
            return QStringLiteral("file_") + suffix;
    return QStringLiteral("File_other");
}

ImageList Images::CreateSmallIconList(const QStringList& keys)
{
    return SmallImages().CreateImageList(16, 16, keys);
}
QPixmap Images::GetSmallIcon(const QString& key)
{
    const QPixmap* image = SmallImages().Item(key);
    return image ? *image : QPixmap();
}

QPixmap Images::GetLargeIcon(const QString& key)
{
    const QPixmap* image = LargeImages().Item(key);
    return image ? *image : QPixmap();
}

QList<QPixmap> Images::GetOthers(const QStringList& keys)
{
    QList<QPixmap> images;
    images.reserve(keys.size());
    for (const QString& key : keys) {
        const QPixmap* image = OtherImages().Item(key);
        images.append(image ? *image : QPixmap());
    }
    return images;
}

QPixmap CreateSmallImageForDesigner(const QString& key) { return designerImage(16, key); }
QPixmap CreateLargeImageForDesigner(const QString& key) { return designerImage(32, key); }

} // namespace Orvane::Application
