#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <cstdint>

namespace Orvane::Tools {
class Colors;
}

namespace Orvane::Forms::Controls {

// The indexed colour picker: shows ColorNo with the colour renderer and
// opens the indexed colour palette. Number 0 is the by-layer entry (when
// ByLayer), 999 the paper colour (when ByPaper, only from the palette).
// The arrow keys and the wheel step through the table's numbers (from 1 up
// to 0 with ByLayer, never to 999); F4 or Alt+Down open the palette.
class ColorComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(std::int16_t ColorNo READ ColorNo WRITE SetColorNo NOTIFY SelectedColorChanged)
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "7.レイヤー")
    Q_PROPERTY(QString ByLayerText READ ByLayerText WRITE SetByLayerText)
    Q_CLASSINFO("ByLayerText", "7.レイヤー")
    Q_PROPERTY(std::int16_t LayerColorNo READ LayerColorNo WRITE SetLayerColorNo)
    Q_CLASSINFO("LayerColorNo", "7.レイヤー")
    Q_PROPERTY(bool ByPaper READ ByPaper WRITE SetByPaper)
    Q_CLASSINFO("ByPaper", "7.レイヤー")
    Q_PROPERTY(bool NotBlackBack READ NotBlackBack WRITE SetNotBlackBack)
    Q_CLASSINFO("NotBlackBack", "3.スタイル")
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    explicit ColorComboBox(QWidget* parent = nullptr);
    ~ColorComboBox() override;

    // The host's table (not owned).
    const Orvane::Tools::Colors* Colors() const { return colors; }
    void SetColors(const Orvane::Tools::Colors* value) { colors = value; }
    std::int16_t ColorNo() const { return colorNo; }
    void SetColorNo(std::int16_t value);
    bool ByLayer() const { return byLayer; }
    void SetByLayer(bool value) { byLayer = value; }
    QString ByLayerText() const { return byLayerText; }
    void SetByLayerText(const QString& value) { byLayerText = value; }
    std::int16_t LayerColorNo() const { return layerColorNo; }
    void SetLayerColorNo(std::int16_t value);
    bool ByPaper() const { return byPaper; }
    void SetByPaper(bool value) { byPaper = value; }
    bool NotBlackBack() const { return notBlackBack; }
    void SetNotBlackBack(bool value) { notBlackBack = value; }

    // Takes a number chosen in the palette when the table, the by-layer or
    // the by-paper entry allows it; ignores any other.
    void PaletteSelected(int colorNo);

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override;

signals:
    void SelectedColorChanged();

protected:
    virtual void OnSelectedColorChanged();
    void OnDropDown() override;
    void OnNextItem() override;
    void OnPrevItem() override;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    const Orvane::Tools::Colors* colors = nullptr;
    std::int16_t colorNo = 1;
    bool byLayer = true;
    QString byLayerText;
    std::int16_t layerColorNo = 0;
    bool notBlackBack = false;
    bool byPaper = false;
};

} // namespace Orvane::Forms::Controls
