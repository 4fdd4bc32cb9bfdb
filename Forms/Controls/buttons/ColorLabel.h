#pragma once

#include <QLabel>

#include <cstdint>

namespace Orvane::Tools {
class Colors;
}

namespace Orvane::Forms::Controls {

// Shows an indexed CAD colour from the host's colour table in a bordered
// box: the swatch and the colour's name (the by-layer form for colour 0).
// Without a table only the background shows.
class ColorLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int ColorNo READ ColorNoValue WRITE SetColorNoValue)
    Q_CLASSINFO("ColorNo", "ColorLabel")
    Q_PROPERTY(int LayerColorNo READ LayerColorNoValue WRITE SetLayerColorNoValue)
    Q_CLASSINFO("LayerColorNo", "ColorLabel")
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "ColorLabel")

public:
    explicit ColorLabel(QWidget* parent = nullptr);
    ~ColorLabel() override;

    // The host's table (not owned; it must outlive the label or be unset).
    const Orvane::Tools::Colors* Colors() const { return colors; }
    void SetColors(const Orvane::Tools::Colors* value);
    std::int16_t ColorNo() const { return colorNo; }
    // A different value repaints.
    void SetColorNo(std::int16_t value);
    std::int16_t LayerColorNo() const { return layerColorNo; }
    void SetLayerColorNo(std::int16_t value);
    // Stored only.
    bool ByLayer() const { return byLayer; }
    void SetByLayer(bool value) { byLayer = value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int ColorNoValue() const { return colorNo; }
    void SetColorNoValue(int value) { SetColorNo(static_cast<std::int16_t>(value)); }
    int LayerColorNoValue() const { return layerColorNo; }
    void SetLayerColorNoValue(int value) { SetLayerColorNo(static_cast<std::int16_t>(value)); }

    const Orvane::Tools::Colors* colors = nullptr;
    std::int16_t colorNo = 1;
    std::int16_t layerColorNo = 0;
    bool byLayer = true;
};

} // namespace Orvane::Forms::Controls
