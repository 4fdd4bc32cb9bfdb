#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/Images.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace Orvane::Forms::Controls {

// One row of an image picker: the caller's item (its text is shown), the
// key of its image in the picker's ImageList, and the caller's tag.
struct ImageItemRecord {
    QVariant Item;
    QString ImageKey;
    QVariant Tag;
    // The item's text form; empty for a null item.
    QString Text() const;
};

// The rows-with-images part the joint mark and image pickers share: rows
// added with AddItem, each keeping its image key and tag; the getters
// return a null value for an index without a record.
class ImageItemComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
public:
    int AddItem(const QVariant& item, const QString& imageKey, const QVariant& tag = QVariant());
    QVariant GetItem(int index) const;
    QString GetItemImageKey(int index) const;
    QVariant GetItemData(int index) const;
    QVariant GetCurrentItem() const { return GetItem(SelectedIndex()); }
    QString GetCurrentItemImageKey() const { return GetItemImageKey(SelectedIndex()); }
    QVariant GetCurrentItemData() const { return GetItemData(SelectedIndex()); }
    // The record of a row, if it holds one.
    std::optional<ImageItemRecord> Record(int index) const;

    const std::optional<Application::ImageList>& ImageList() const { return imageList; }
    void SetImageList(const std::optional<Application::ImageList>& value)
    {
        imageList = value;
        update();
    }
    // The image of a key in the ImageList, or a null pixmap.
    QPixmap ImageOf(const QString& key) const;

    QString AccessibleValue() const override;

protected:
    explicit ImageItemComboBox(QWidget* parent);

private:
    std::optional<Application::ImageList> imageList;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::ImageItemRecord)
