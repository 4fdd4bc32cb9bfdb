/*
 * Keeps the range, step sizes and value that callers set and mirrors them onto the QScrollBar
 * base, whose own range normally ends a page earlier. Changes made by code pass through the
 * setters into Sync(); changes made by the user come back through the base's valueChanged signal.
 */
#include "platform/ClassicScrollBar.h"

#include <algorithm>

namespace Orvane::Platform {

ClassicScrollBar::ClassicScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    // Sync() can set off this signal itself, so syncing_ keeps an adjustment of the base from
    // overwriting value_ or raising ValueChanged a second time.
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_ || v == value_)
            return;
        value_ = v;
        emit ValueChanged();
    });
    Sync();
}

void ClassicScrollBar::SetMinimum(int value)
{
    minimum_ = value;
    maximum_ = std::max(maximum_, minimum_);
    SetValue(value_);
    Sync();
}

void ClassicScrollBar::SetMaximum(int value)
{
    maximum_ = value;
    minimum_ = std::min(minimum_, maximum_);
    SetValue(value_);
    Sync();
}

void ClassicScrollBar::SetSmallChange(int value)
{
    smallChange_ = std::max(value, 0);
    Sync();
}

void ClassicScrollBar::SetLargeChange(int value)
{
    largeChange_ = std::max(value, 0);
    Sync();
}

int ClassicScrollBar::EffectiveLargeChange() const
{
    return std::min(largeChange_, maximum_ - minimum_ + 1);
}

void ClassicScrollBar::SetValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) {
        Sync();
        return;
    }
    value_ = value;
    Sync();
    emit ValueChanged();
}

void ClassicScrollBar::Sync()
{
    // The thumb's own range ends where the last page starts; a value set by
    // code beyond it widens the range so that the thumb still shows it.
    const int page = std::max(EffectiveLargeChange(), 1);
    // With 0..100 and a page of 10 the thumb stops at 91; a value of 95 set by code moves that end
    // to 95.
    const int thumbMax = std::max({ minimum_, maximum_ - page + 1, value_ });
    syncing_ = true;
    setRange(minimum_, thumbMax);
    setSingleStep(std::max(smallChange_, 1));
    setPageStep(page);
    setValue(value_);
    syncing_ = false;
}

} // namespace Orvane::Platform
