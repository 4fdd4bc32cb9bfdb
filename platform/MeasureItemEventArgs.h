#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

namespace Orvane::Platform {

// The arguments of an owner-draw measure event: a handler sets the item's
// height (and width). Graphics() is the caller's painter, or - when the
// caller measures outside painting - a painter on a small scratch image of
// the same device, created when first asked for.
class MeasureItemEventArgs {
public:
    MeasureItemEventArgs(QPainter& graphics, int index, int itemHeight);
    MeasureItemEventArgs(int index, int itemHeight);
    ~MeasureItemEventArgs();
    MeasureItemEventArgs(const MeasureItemEventArgs&) = delete;
    MeasureItemEventArgs& operator=(const MeasureItemEventArgs&) = delete;

    QPainter& Graphics();
    int Index() const { return index_; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value) { itemHeight_ = value; }
    int ItemWidth() const { return itemWidth_; }
    void SetItemWidth(int value) { itemWidth_ = value; }

private:
    QPainter* graphics_ = nullptr;
    std::unique_ptr<QImage> scratch_;
    std::unique_ptr<QPainter> scratchPainter_;
    int index_;
    int itemHeight_;
    int itemWidth_ = 0;
};

} // namespace Orvane::Platform
