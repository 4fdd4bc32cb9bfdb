#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace Orvane::Forms::Controls {

// A borderless, always-on-top window that shows one line of text next to the
// mouse cursor, below the cursor's image, or above the pointer when there is
// no room below. It never takes the activation or the focus.
//
// A text wider than the screen's working area is cut there with an ellipsis,
// so the window always fits on the screen.
class ToolTip : public QWidget {
    Q_OBJECT

public:
    explicit ToolTip(QWidget* parent = nullptr);
    ~ToolTip() override;

    // Shows the window (or moves it) under the mouse cursor with the text.
    void Show(const QString& text);
    QString Text() const { return text; }

    // How far below the pointer the window starts: the part of the current
    // cursor's image below its hot spot, plus 2.
    static int CursorOffset();
    // The window's bounds for a pointer position, that offset, the window's
    // size and the working area: below the pointer, else above it, then kept
    // within the area.
    static QRect CalcBounds(const QPoint& pointer, int offset, const QSize& size, const QRect& workingArea);
    // The window size a text needs (within the largest size given).
    QSize SizeFor(const QString& text, const QSize& largest) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    bool hasText = false;
    QRect workingArea;
};

} // namespace Orvane::Forms::Controls
