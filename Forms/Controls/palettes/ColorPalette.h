#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Orvane::Tools {
class Colors;
}

namespace Orvane::Forms::Controls {

// The 255 numbered colours of the host's indexed colour table in the classic
// CAD arrangement: 1 to 9 and 250 to 255 in two rows of large boxes, 10 to
// 249 in 24 columns of ten (even last digits rising from the middle, odd
// ones falling from it), an optional by-layer box (number 0) and by-paper
// box (999), and a status line naming the colour under the pointer or
// selected. Numbers: 1..255 table entries, 0 by layer, 999 by paper, -1 none.
//
// In hover mode (SelectByClick false) the colour under the pointer is
// selected as a live preview and DefaultColor comes back when the pointer
// leaves. A release raises ClickColorBox whenever a colour is selected.
//
// Keyboard: the arrow keys move the selection to the nearest box in that
// direction, Home and End go to 1 and 255, Space or Enter raise
// ClickColorBox.
class ColorPalette : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ByLayer READ ByLayer WRITE SetByLayer)
    Q_CLASSINFO("ByLayer", "ColorPalette")
    Q_PROPERTY(QString ByLayerText READ ByLayerText WRITE SetByLayerText)
    Q_CLASSINFO("ByLayerText", "ColorPalette")
    Q_PROPERTY(int LayerColor READ LayerColor WRITE SetLayerColor)
    Q_CLASSINFO("LayerColor", "ColorPalette")
    Q_PROPERTY(bool ByPaper READ ByPaper WRITE SetByPaper)
    Q_CLASSINFO("ByPaper", "ColorPalette")
    Q_PROPERTY(QColor PaperColor READ PaperColor WRITE SetPaperColor)
    Q_CLASSINFO("PaperColor", "ColorPalette")
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE SetSelectedColor NOTIFY SelectedColorChanged)
    Q_CLASSINFO("SelectedColor", "ColorPalette")
    Q_PROPERTY(int DefaultColor READ DefaultColor WRITE SetDefaultColor)
    Q_CLASSINFO("DefaultColor", "ColorPalette")
    Q_PROPERTY(bool SelectByClick READ SelectByClick WRITE SetSelectByClick)
    Q_CLASSINFO("SelectByClick", "ColorPalette")

public:
    static constexpr int ByLayerNumber = 0;
    static constexpr int ByPaperNumber = 999;

    explicit ColorPalette(QWidget* parent = nullptr);
    ~ColorPalette() override;

    QSize sizeHint() const override;

    // The host's table (not owned); nullptr for none.
    const Orvane::Tools::Colors* Colors() const { return colors; }
    void SetColors(const Orvane::Tools::Colors* value);
    bool ByLayer() const { return byLayer; }
    void SetByLayer(bool value);
    // Empty: "Layer color".
    QString ByLayerText() const { return byLayerText; }
    void SetByLayerText(const QString& value) { byLayerText = value; }
    int LayerColor() const { return layerColor; }
    void SetLayerColor(int value);
    bool ByPaper() const { return byPaper; }
    void SetByPaper(bool value);
    QColor PaperColor() const { return paperColor; }
    void SetPaperColor(const QColor& value);
    int SelectedColor() const { return selectedColor; }
    void SetSelectedColor(int value);
    int DefaultColor() const { return defaultColor; }
    void SetDefaultColor(int value) { defaultColor = value; }
    bool SelectByClick() const { return selectByClick; }
    void SetSelectByClick(bool value) { selectByClick = value; }

    // Where a number's box lies at 96 dpi before the (6, 6) margin; an
    // empty rectangle for a number without a box.
    static QRect LogicalBoxBounds(int number);
    // The box in client coordinates (scaled, margin included).
    static QRect BoxBounds(int number);
    // The number whose box holds the point (client coordinates), -1 for none.
    int HitTest(const QPoint& point) const;
    // The status line for the current selection.
    QString StatusText() const;
    // The status line's text for a number (empty when it names nothing).
    QString StatusText(int number) const;
    // Whether a number has a box in this palette now.
    bool IsShownNumber(int number) const;
    // The number the arrow key leads to from `from` (from itself at an edge).
    int Neighbour(int from, int dx, int dy) const;

signals:
    void SelectedColorChanged();
    void ClickColorBox();

protected:
    virtual void OnSelectedColorChanged();
    virtual void OnClickColorBox();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor tableColor(int number) const;
    void selectByKeyboard(int number);

    const Orvane::Tools::Colors* colors = nullptr;
    bool byLayer = false;
    QString byLayerText;
    int layerColor = 0;
    bool byPaper = false;
    QColor paperColor;
    int selectedColor = -1;
    int defaultColor = -1;
    bool selectByClick = false;
};

} // namespace Orvane::Forms::Controls
