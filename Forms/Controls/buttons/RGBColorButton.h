#pragma once

#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>

namespace Orvane::Forms::Controls {

// A swatch button for a true colour (32-bit ARGB): a left press opens the
// true-colour palette under it, and the colour chosen there becomes
// SelectedColor. Colour 0 is "no colour" (a white swatch struck through in
// red); SelectedEmpty shows no colour chosen at all.
class RGBColorButton : public QLabel {
    Q_OBJECT
    Q_PROPERTY(uint SelectedColor READ SelectedColor WRITE SetSelectedColor NOTIFY SelectedColorChanged)
    Q_CLASSINFO("SelectedColor", "RGBColorButton")
    Q_PROPERTY(bool SelectedEmpty READ SelectedEmpty WRITE SetSelectedEmpty)
    Q_CLASSINFO("SelectedEmpty", "RGBColorButton")
    Q_PROPERTY(QString RecentKey READ RecentKey WRITE SetRecentKey)
    Q_CLASSINFO("RecentKey", "RGBColorButton")
    Q_PROPERTY(uint ZeroColor READ ZeroColor WRITE SetZeroColor)
    Q_CLASSINFO("ZeroColor", "RGBColorButton")
    Q_PROPERTY(QString ZeroColorText READ ZeroColorText WRITE SetZeroColorText)
    Q_CLASSINFO("ZeroColorText", "RGBColorButton")
    Q_PROPERTY(bool EnabledZeroColor READ EnabledZeroColor WRITE SetEnabledZeroColor)
    Q_CLASSINFO("EnabledZeroColor", "RGBColorButton")
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)

public:
    explicit RGBColorButton(QWidget* parent = nullptr);
    ~RGBColorButton() override;

    std::uint32_t SelectedColor() const { return selectedColor; }
    // A different colour, or any colour while SelectedEmpty, clears
    // SelectedEmpty, repaints and raises SelectedColorChanged.
    void SetSelectedColor(std::uint32_t value);
    bool SelectedEmpty() const { return selectedEmpty; }
    void SetSelectedEmpty(bool value);
    QString RecentKey() const { return recentKey; }
    void SetRecentKey(const QString& value) { recentKey = value; }
    std::uint32_t ZeroColor() const { return zeroColor; }
    void SetZeroColor(std::uint32_t value) { zeroColor = value; }
    QString ZeroColorText() const { return zeroColorText; }
    void SetZeroColorText(const QString& value) { zeroColorText = value; }
    bool EnabledZeroColor() const { return enabledZeroColor; }
    void SetEnabledZeroColor(bool value) { enabledZeroColor = value; }
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // The palette opened last, while it is open.
    DropDownFormRGBColorPalette* OpenedPalette() const { return palette; }

    // The swatch rectangle (inside the two frames) of a client rectangle.
    static QRect SwatchBounds(const QRect& client);

    // 40 x 22, scaled.
    QSize sizeHint() const override;

signals:
    void SelectedColorChanged();

protected:
    virtual void OnSelectedColorChanged();
    // Opens the palette under the button (a left press calls it): recent
    // colours, the selected colour (unless empty) and the zero row from the
    // button's properties.
    virtual void OpenPalette();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::uint32_t selectedColor = 0;
    bool selectedEmpty = false;
    QString recentKey;
    std::uint32_t zeroColor = 0;
    QString zeroColorText = QStringLiteral("色なし");
    bool enabledZeroColor = true;
    QPointer<DropDownFormRGBColorPalette> palette;
};

} // namespace Orvane::Forms::Controls
