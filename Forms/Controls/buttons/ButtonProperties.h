#pragma once

#include "Forms/Controls/buttons/ButtonFace.h"
#include "host/Interfaces.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPainter;

namespace Orvane::Forms::Controls {

// What the flat button and the split button keep alike: the properties they
// share (stored here, set with a repaint only when the value changes), the
// image and caption they look up and draw the same way, and their set-up as
// mouse-only owner-drawn labels. It sits beside QLabel as a second base
// rather than as a common label class, so that neither button takes on the
// other's properties; each button still declares its own Qt properties and
// signals, which Qt needs on the class itself.
class ButtonProperties : public Orvane::Tools::IHelpTopic {
public:
    ButtonProperties(const ButtonProperties&) = delete;
    ButtonProperties& operator=(const ButtonProperties&) = delete;

    bool FlatStyle() const { return flatStyle; }
    void SetFlatStyle(bool value);
    bool ShowText() const { return showText; }
    void SetShowText(bool value);
    QString ButtonText() const { return buttonText; }
    void SetButtonText(const QString& value);
    bool ShowImage() const { return showImage; }
    void SetShowImage(bool value);
    QString ButtonImageKey() const { return buttonImageKey; }
    void SetButtonImageKey(const QString& value);
    bool LargeImage() const { return largeImage; }
    void SetLargeImage(bool value);
    bool Vertical() const { return vertical; }
    void SetVertical(bool value);
    bool Checked() const { return checked; }
    bool CheckOnClick() const { return checkOnClick; }
    void SetCheckOnClick(bool value) { checkOnClick = value; }
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }

    // The palette's background and text colours.
    QColor BackColor() const;
    void SetBackColor(const QColor& value);
    QColor ForeColor() const;
    void SetForeColor(const QColor& value);

    bool UseMnemonic() const { return useMnemonic; }

    // Always false; setting it has no effect.
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // IHelpTopic
    QString GetHelpTopic() const override;
    // The text to draw (ButtonText unless a subclass says otherwise).
    virtual QString GetButtonText() const;

protected:
    // Sets the label up: no focus, pointer tracking, no margin, painted
    // opaque edge to edge by the button.
    explicit ButtonProperties(QLabel& label);
    ~ButtonProperties() override;

    // Stores a changed value and repaints; an unchanged one does nothing.
    template <typename T> void SetAndRepaint(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Repaint();
    }

    // The label's own pixmap when one is set, else the store's image for
    // ButtonImageKey (large or small store; design-time stand-ins when the
    // host has no stores); none for an empty key.
    QPixmap OwnOrKeyedImage() const;
    // How many pixels GetButtonText(), measured on one line, is wider than
    // `textBounds`; 0 when it fits.
    int TextOverLength(const QRect& textBounds) const;
    // Draws GetButtonText() in the label's font (see ButtonFace::Caption).
    void DrawCaption(
        QPainter& painter, const QRect& bounds, const QColor& color, const ButtonFace::TextFormat& format, int d);
    // The shaped-caption cache DrawCaption uses, for painting the face
    // elsewhere (a form that draws flat-button cells itself).
    ButtonFace::Caption& CaptionCache() { return caption; }
    // The default size: 80 x 22, scaled.
    static QSize DefaultSize();

    // Set by the buttons themselves: each has its own rules for a change.
    bool checked = false;
    bool useMnemonic = true;

private:
    void Repaint();

    QLabel& label;
    ButtonFace::Caption caption;
    QString helpTopic;
    QString buttonText;
    QString buttonImageKey;
    bool flatStyle = true;
    bool showText = true;
    bool showImage = false;
    bool largeImage = false;
    bool vertical = false;
    bool checkOnClick = false;
};

} // namespace Orvane::Forms::Controls
