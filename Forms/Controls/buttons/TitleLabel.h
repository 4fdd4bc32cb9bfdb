#pragma once

#include <QLabel>

namespace Orvane::Forms::Controls {

// A heading band: a vertical gradient from the light to the dark shade of the
// background colour, with the text in bold at 1.2 times the label's font
// size, left-aligned after an indent.
class TitleLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)
public:
    explicit TitleLabel(QWidget* parent = nullptr);
    ~TitleLabel() override;

    // Always false; setting it has no effect.
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // The font the title is drawn in.
    QFont TitleFont() const;
    // The text rectangle of the current client area.
    QRect TextBounds() const;

    // The default size: 80 x 22, scaled.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Orvane::Forms::Controls
