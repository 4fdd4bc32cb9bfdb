#pragma once

#include <QScrollBar>

namespace Orvane::Platform {

// A scroll bar with the window system's range rule: Minimum..Maximum is the
// whole content, LargeChange the visible part (capped at the length of the
// range), so that the thumb reaches its end at Maximum - LargeChange + 1. Code
// may still set any value up to Maximum. ValueChanged follows every change of
// Value, by the user or by code.
class ClassicScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ClassicScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Minimum() const { return minimum_; }
    void SetMinimum(int value);
    int Maximum() const { return maximum_; }
    void SetMaximum(int value);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int value);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int value);
    // The large change in effect: at most the length of the range.
    int EffectiveLargeChange() const;
    int Value() const { return value_; }
    // Clamped to Minimum..Maximum.
    void SetValue(int value);

signals:
    void ValueChanged();

private:
    void Sync();

    int minimum_ = 0;
    int maximum_ = 100;
    int smallChange_ = 1;
    int largeChange_ = 10;
    int value_ = 0;
    bool syncing_ = false;
};

} // namespace Orvane::Platform
