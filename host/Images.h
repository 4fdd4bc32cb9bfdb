#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Orvane::Application {

// A list of images of one size, built from image keys of a store.
class ImageList {
public:
    ImageList() = default;
    ImageList(QSize imageSize, QStringList keys, QList<QPixmap> images);

    QSize ImageSize() const { return imageSize_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // The image at an index, or a null pixmap outside the list.
    QPixmap Item(int index) const;
    int IndexOfKey(const QString& key) const { return static_cast<int>(keys_.indexOf(key)); }
    QStringList Keys() const { return keys_; }

private:
    QSize imageSize_;
    QStringList keys_;
    QList<QPixmap> images_;
};

// One of the host's icon stores (small, large, other images). A store hands
// out the same image object for a key every time and nothing for an unknown
// key; the images stay the store's, callers never release them.
class ImageStore {
public:
    virtual ~ImageStore();

    virtual const QPixmap* Item(const QString& key) const = 0;
    // The layout icon drawn in a colour (small store only; others give none).
    virtual const QPixmap* LayoutIcon(quint32 rgbColor) const;

    // Images for the keys, scaled to the given size; unknown keys give an
    // empty image of that size so indexes stay aligned with the keys.
    ImageList CreateImageList(int imageWidth, int imageHeight, const QStringList& keys) const;
};

// The stores the host installed; an empty store (every key unknown) before.
ImageStore& SmallImages();
ImageStore& LargeImages();
ImageStore& OtherImages();
// Whether the host installed image stores at all.
bool HasImageStores();

// Images the host builds for the controls.
class Images {
public:
    // The check-box state images: 0 unchecked, 1 checked, 2 indeterminate,
    // 16 x 16, drawn at the screen's pixel ratio.
    static ImageList CreateCheckBoxIconList();
    // The icon the host shows for a file or folder name (a folder icon for a
    // name without an extension).
    static QPixmap GetFileIcon(const QString& name);
    // The small-image key the host shows for a drawing file by its extension:
    // "file_kvt", "file_dwg", "file_dxf", "file_jww", "file_ifc", else
    // "File_other".
    static QString GetFileIconKey(const QString& name);
    // Small images for the keys at 16 x 16.
    static ImageList CreateSmallIconList(const QStringList& keys);
    // The host's icons by key, the very objects the stores hand out (two calls
    // for one key give the same image, same cacheKey()); a null pixmap when
    // the store has none.
    static QPixmap GetSmallIcon(const QString& key);
    static QPixmap GetLargeIcon(const QString& key);
    // The other store's images for the keys, one per key in the same order
    // (a null image for an unknown key).
    static QList<QPixmap> GetOthers(const QStringList& keys);
};

// Design-mode stand-ins: a neutral placeholder image of the store's size for a
// key, drawn on demand (never null).
QPixmap CreateSmallImageForDesigner(const QString& key);
QPixmap CreateLargeImageForDesigner(const QString& key);

} // namespace Orvane::Application
