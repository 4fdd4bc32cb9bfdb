#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

namespace Orvane::Forms::Controls {

class RGBColorPalette;

using DropDownFormRGBColorPaletteSelectedEventHandler = std::function<void(QObject* sender, std::uint32_t color)>;

// The drop-down that hosts one RGBColorPalette for the true-colour pickers.
// A click on a colour, or Enter, closes it and reports the palette's colour
// once through Selected (Enter without a click reports the colour the
// caller set); Escape or a dismissal closes it without a report.
//
// Callers set RecentKey first, then SelectedColor (when they hold one), then
// the zero-row properties, then CalcBounds, connect Selected and Show(owner).
class DropDownFormRGBColorPalette : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormRGBColorPalette(QWidget* owner = nullptr);
    ~DropDownFormRGBColorPalette() override;

    RGBColorPalette* Palette() const { return palette_; }

    std::uint32_t SelectedColor() const;
    void SetSelectedColor(std::uint32_t value);
    QString RecentKey() const;
    void SetRecentKey(const QString& value);
    bool ShowNonZeroColor() const;
    void SetShowNonZeroColor(bool value);
    std::uint32_t ZeroColor() const;
    void SetZeroColor(std::uint32_t value);
    QString ZeroColorText() const;
    void SetZeroColorText(const QString& value);
    bool EnabledZeroColor() const;
    void SetEnabledZeroColor(bool value);

    // Places the form with its lower-left corner at `point` (screen
    // coordinates), inside the working area.
    void CalcBounds(const QPoint& point);
    // Places the form under (or over) the owner's screen rectangle.
    void CalcBounds(const QRect& ownerBounds);

signals:
    void Selected(std::uint32_t color);

protected:
    virtual void OnSelected(std::uint32_t color);
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();

    RGBColorPalette* palette_;
    bool selected_ = false;
    bool reported_ = false;
};

} // namespace Orvane::Forms::Controls
