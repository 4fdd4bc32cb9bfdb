/*
 * Hands a measure handler the caller's painter if there is one, and otherwise a painter created on
 * the first request and kept until destruction.
 */
#include "platform/MeasureItemEventArgs.h"

namespace Orvane::Platform {

MeasureItemEventArgs::MeasureItemEventArgs(QPainter& graphics, int index, int itemHeight)
    : graphics_(&graphics), index_(index), itemHeight_(itemHeight)
{
}

MeasureItemEventArgs::MeasureItemEventArgs(int index, int itemHeight) : index_(index), itemHeight_(itemHeight)
{
}

MeasureItemEventArgs::~MeasureItemEventArgs()
{
    // The scratch painter must end before its image goes.
    scratchPainter_.reset();
}

QPainter& MeasureItemEventArgs::Graphics()
{
    if (graphics_)
        return *graphics_;
    // The painter refers to the image, so the image comes first. Later calls return this same
    // painter with its font and other settings intact.
    if (!scratchPainter_) {
        scratch_ = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
        scratchPainter_ = std::make_unique<QPainter>(scratch_.get());
    }
    return *scratchPainter_;
}

} // namespace Orvane::Platform
