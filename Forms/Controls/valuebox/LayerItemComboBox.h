#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <cstdint>

namespace Orvane::Forms::Controls {

// What the line-pattern and line-width pickers share: rows that stand for
// table numbers, with number 0 the layer's own value when ByLayer. That row
// is drawn with ByLayerText (and the layer's number, when one is set) in
// place of its own look.
class LayerItemComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "7.レイヤー")
    Q_PROPERTY(QString ByLayerText READ ByLayerText WRITE SetByLayerText)
    Q_CLASSINFO("ByLayerText", "7.レイヤー")
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    bool ByLayer() const { return byLayer; }
    // Each picker changes its rows its own way.
    virtual void SetByLayer(bool value) = 0;
    QString ByLayerText() const { return byLayerText; }
    void SetByLayerText(const QString& value) { byLayerText = value; }

protected:
    // A box-only list picker `width` logical pixels wide.
    LayerItemComboBox(QWidget* parent, int width);
    ~LayerItemComboBox() override;

    // Whether the row of number `n` is the layer's row drawn with ByLayerText.
    bool ShowsByLayerText(int n) const { return n == 0 && byLayer && !byLayerText.isEmpty(); }
    // The layer's number the by-layer row shows; 0 for none.
    std::int16_t LayerNo() const { return layerNo; }
    void SetLayerNo(std::int16_t value);

    // Set by the pickers: each fills its rows its own way when it changes.
    bool byLayer = true;

private:
    QString byLayerText;
    std::int16_t layerNo = 0;
};

} // namespace Orvane::Forms::Controls
