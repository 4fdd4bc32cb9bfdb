/*
 * Stores each row as an ImageItemRecord inside a QVariant, so the value box can treat it like any
 * other item. The getters unpack it through Record, and ImageOf resolves a row's key against the
 * image list at the time of the call.
 */
#include "Forms/Controls/valuebox/ImageItemComboBox.h"

#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"

namespace Orvane::Forms::Controls {

namespace {

// Qt refuses a second converter for the same pair of types, so the static makes the registration
// run once, with the first picker.
void registerRecordConversion()
{
    // The value box shows and stores an item by its text form.
    static const bool registered = QMetaType::registerConverter<ImageItemRecord, QString>(&ImageItemRecord::Text);
    (void)registered;
}

} // namespace

QString ImageItemRecord::Text() const
{
    return Item.isValid() && !Item.isNull() ? Item.toString() : QString();
}

ImageItemComboBox::ImageItemComboBox(QWidget* parent) : ValueBox(parent)
{
    registerRecordConversion();
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
}

int ImageItemComboBox::AddItem(const QVariant& item, const QString& imageKey, const QVariant& tag)
{
    return Items().Add(QVariant::fromValue(ImageItemRecord { item, imageKey, tag }));
}

std::optional<ImageItemRecord> ImageItemComboBox::Record(int index) const
{
    const QVariant v = Items().Item(index);
    // A row put in without AddItem, or an invalid value, holds another type; converting it would
    // give a default record that looks real.
    if (v.metaType() != QMetaType::fromType<ImageItemRecord>())
        return std::nullopt;
    return v.value<ImageItemRecord>();
}

QVariant ImageItemComboBox::GetItem(int index) const
{
    const auto r = Record(index);
    return r ? r->Item : QVariant();
}

QString ImageItemComboBox::GetItemImageKey(int index) const
{
    const auto r = Record(index);
    return r ? r->ImageKey : QString();
}

QVariant ImageItemComboBox::GetItemData(int index) const
{
    const auto r = Record(index);
    return r ? r->Tag : QVariant();
}

QPixmap ImageItemComboBox::ImageOf(const QString& key) const
{
    if (!imageList || key.isEmpty())
        return QPixmap();
    const int i = imageList->IndexOfKey(key);
    // A key the list lacks gives a null pixmap, just like an empty key.
    return i < 0 ? QPixmap() : imageList->Item(i);
}

QString ImageItemComboBox::AccessibleValue() const
{
    const auto r = Record(SelectedIndex());
    return r ? r->Text() : QString();
}

} // namespace Orvane::Forms::Controls
