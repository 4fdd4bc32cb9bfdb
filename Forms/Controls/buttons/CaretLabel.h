#pragma once

#include "host/Interfaces.h"

#include <QLabel>
#include <QRect>

class QTimer;

namespace Orvane::Forms::Controls {

// A read-only field that imitates an input line: its text, single-line and
// vertically centred, with a blinking caret after it. A text too long for
// the label shows its end, the caret at the right edge.
//
// The caret blinks at the system caret blink time; a system without
// blinking shows a steady caret while ShowCaret is set.
class CaretLabel : public QLabel, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_PROPERTY(bool ShowCaret READ ShowCaret WRITE SetShowCaret DESIGNABLE false)
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "CaretLabel")
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)

public:
    explicit CaretLabel(QWidget* parent = nullptr);
    ~CaretLabel() override;

    bool ShowCaret() const { return showCaret; }
    // Starts (the caret shows from the first blink on) or stops the caret.
    void SetShowCaret(bool value);
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // The caret is in its visible phase.
    bool CaretPhase() const { return caretPhase; }
    // The blink timer, or null when the system does not blink.
    QTimer* BlinkTimer() const { return timer; }

    // Where the text is drawn: as wide as the text, moved left so that its
    // end is at the right edge when it is wider than the label.
    QRect TextBounds() const;
    // The caret line (x, top, bottom; both ends included) of the text bounds.
    static QLine CaretLine(const QRect& textBounds);

    // The default size: 80 x 22, scaled.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Blink();
    // The text as drawn: its visible end only, for a huge text.
    QString ShownText() const;

    QTimer* timer = nullptr;
    QString helpTopic;
    bool showCaret = false;
    bool caretPhase = false;
};

} // namespace Orvane::Forms::Controls
