/*
 * Gives each kind of tag its spoken name and lets each icon paint itself by handing its stored
 * colour or image key to TagRender.
 */
#include "Forms/Controls/richtext/TagTypes.h"

#include "Forms/Controls/richtext/TagRender.h"

namespace Orvane::Forms::Controls {

QString ITag::KindName() const
{
    return QStringLiteral("tag");
}
QString TextTag::KindName() const
{
    return QStringLiteral("text tag");
}
QString ColorTag::KindName() const
{
    return QStringLiteral("colour tag");
}
QString LabelTag::KindName() const
{
    return QStringLiteral("label tag");
}
QString ImageTag::KindName() const
{
    return QStringLiteral("image tag");
}

void ColorTagIcon::Draw(QPainter& graphics, const QRect& bounds) const
{
    TagRender::DrawColorIcon(graphics, bounds, color_);
}

void LabelTagIcon::Draw(QPainter& graphics, const QRect& bounds) const
{
    TagRender::DrawLabelIcon(graphics, bounds, color_);
}

ImageTagIcon::ImageTagIcon(const QString& imageKey, bool largeIcon, bool scale)
    : imageKey_(imageKey), largeIcon_(largeIcon), scale_(scale)
{
    // Tested first because a null QString is also empty: in the other order a null key would be
    // reported as a plain invalid argument and callers could not tell the two apart.
    if (imageKey.isNull())
        throw ArgumentNullError("imageKey");
    if (imageKey.isEmpty())
        throw std::invalid_argument("imageKey");
}

void ImageTagIcon::Draw(QPainter& graphics, const QRect& bounds) const
{
    TagRender::DrawImageIcon(graphics, bounds, imageKey_, largeIcon_, scale_);
}

} // namespace Orvane::Forms::Controls
