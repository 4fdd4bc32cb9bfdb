#pragma once

// Cached layers of the value box's paint. Private to the value box's
// sources: not installed, not in the umbrella header.
//
// The themed text box frame costs more to paint than a whole stock combo box
// (the style does not cache it), and laying the value's text out costs about
// as much again. A box that repaints unchanged therefore draws both from
// pictures kept on the box. A picture stands in only where drawing it gives
// exactly the pixels the layer itself would paint: the painter maps the
// layer's rectangle onto whole device pixels at a whole-number scale, paints
// opaquely (full opacity, source-over), and what lies under the layer is
// known. Anywhere else the layer is painted directly.

#include "Forms/ControlPaint.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;
class QStyle;

namespace Orvane::Forms::Controls::ValueBoxPaintDetail {

// The frame of a box, its field and its button part.
struct Chrome {
    enum class Button : std::int8_t { None, DropDown, UpDown };

    QRect Frame;
    TextBoxState BoxState = TextBoxState::Normal;
    Button ButtonKind = Button::None;
    ButtonState ButtonPartState = ButtonState::Normal;
    bool HotUp = false;
};

// Paints the chrome directly: the text box frame, its field filled with the
// control colour, then the drop-down or step buttons.
void PaintChrome(QPainter& graphics, const Chrome& chrome);

// A picture of a layer and what it shows. A layer that changes on every
// paint (a value being stepped through) would cost more through a picture
// than painted directly, so the picture is made only when a paint shows the
// same as the one before it.
template <class Key> class KeptPicture {
public:
    // Paints the layer at `area`: from the picture when it shows `key`,
    // else directly through `paint` (in the painter's coordinates), making
    // the picture with `prepare` + `paint` when the key repeats.
    template <class Prepare, class PaintLayer>
    void Paint(QPainter& graphics, const QRect& area, int ratio, const Key& key, Prepare prepare, PaintLayer paint);
    void Clear()
    {
        shown_.reset();
        picture_ = QPixmap();
        pictured_ = false;
    }

private:
    std::optional<Key> shown_;
    bool pictured_ = false;
    QPixmap picture_;
};

// The chrome of one box, painted through a picture.
class ChromeLayer {
public:
    // Paints `chrome` where the painter holds `underlay` alone under the
    // frame and the button part (the box has just filled its client area
    // with it); `underlayKnown` false paints directly.
    void Paint(QPainter& graphics, const Chrome& chrome, const QColor& underlay, bool underlayKnown);
    void Clear() { picture_.Clear(); }

private:
    struct Key {
        QSize frame;
        TextBoxState boxState;
        Chrome::Button buttonKind;
        ButtonState buttonState;
        bool hotUp;
        QRgb underlay;
        qint64 palette;
        const QStyle* style;
        bool themed;
        double hostScale;
        int ratio;
        bool operator==(const Key&) const = default;
    };
    KeptPicture<Key> picture_;
};

// ControlPaint::DrawTextItem with a back colour, painted through a picture.
// The back colour fills the bounds first, so what lies under them does not
// matter; a back colour that is not opaque is painted directly.
class TextItemLayer {
public:
    void Paint(QPainter& graphics, const QString& text, const QFont& font, const QRect& bounds, const QColor& foreColor,
        const QColor& backColor, ControlPaint::HorizontalAlignment align);
    void Clear() { picture_.Clear(); }

private:
    struct Key {
        QString text;
        QFont font;
        QSize size;
        QRgb fore;
        QRgb back;
        ControlPaint::HorizontalAlignment align;
        int ratio;
        int dpi; // fonts are sized by the device's logical resolution
        bool operator==(const Key&) const = default;
    };
    KeptPicture<Key> picture_;
};

// The pictures one box keeps.
struct Layers {
    ChromeLayer ChromePicture;
    TextItemLayer FacePicture;

    void Clear()
    {
        ChromePicture.Clear();
        FacePicture.Clear();
    }
};

} // namespace Orvane::Forms::Controls::ValueBoxPaintDetail
