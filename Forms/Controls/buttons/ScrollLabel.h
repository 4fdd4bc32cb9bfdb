#pragma once

#include "host/Interfaces.h"

#include <QLabel>
#include <QRect>

class QTimer;

namespace Orvane::Forms::Controls {

// A label that scrolls a text too long for it while the pointer is over it:
// every 10 ms the text moves left by one (scaled) pixel until its end shows;
// leaving the label brings the start back. A text that fits never moves.
class ScrollLabel : public QLabel, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
public:
    explicit ScrollLabel(QWidget* parent = nullptr);
    ~ScrollLabel() override;

    // Always empty.
    QString GetHelpTopic() const override { return QString(); }

    // How far the text is scrolled left.
    int Offset() const { return offset; }
    QTimer* ScrollTimer() const { return timer; }
    // The text's width as the painting measures it.
    int TextWidth() const;
    // One step of the scrolling timer.
    void Tick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString ShownText() const;

    QTimer* timer;
    int offset = 0;
    // The measured width of the last text and font measured.
    mutable QString measuredText;
    mutable QFont measuredFont;
    mutable int measuredWidth = -1;
};

} // namespace Orvane::Forms::Controls
