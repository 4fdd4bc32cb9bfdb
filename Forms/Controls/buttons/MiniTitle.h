#pragma once

#include "Forms/Controls/buttons/CaptionIconButton.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstdint>

namespace Orvane::Forms::Controls {

// The title strip of a small tool window: a band in the host's ribbon
// colours with an optional close button and pin button. Dragging the strip
// (anywhere but on a button) moves its window. The label's text is not drawn.
//
// Dock places the strip along an edge of its parent (following the parent's
// size) and decides the button layout: along a top or bottom strip the
// buttons sit at the right end, close button rightmost; on any other strip
// they stack from the top.
class MiniTitle : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool ShowCloseButton READ ShowCloseButton WRITE SetShowCloseButton)
    Q_CLASSINFO("ShowCloseButton", "MiniTitle")
    Q_PROPERTY(bool ShowPinButton READ ShowPinButton WRITE SetShowPinButton)
    Q_CLASSINFO("ShowPinButton", "MiniTitle")
    Q_PROPERTY(bool PushedPinButton READ PushedPinButton WRITE SetPushedPinButton)
    Q_CLASSINFO("PushedPinButton", "MiniTitle")
    Q_PROPERTY(DockStyle Dock READ Dock WRITE SetDock)
    Q_CLASSINFO("Dock", "1.配置")
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize DESIGNABLE false)

public:
    enum class DockStyle : std::int32_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Fill = 5 };
    Q_ENUM(DockStyle)

    // The two button rectangles of a strip (a hidden button's rectangle is
    // still computed; it is simply not drawn or hit).
    struct ButtonBounds {
        QRect close;
        QRect pin;
    };
    static ButtonBounds GetButtonBounds(const QRect& client, bool horizontal, bool showCloseButton);
    ButtonBounds GetButtonBounds() const;

    explicit MiniTitle(QWidget* parent = nullptr);
    ~MiniTitle() override;

    bool ShowCloseButton() const { return showCloseButton; }
    void SetShowCloseButton(bool value);
    bool ShowPinButton() const { return showPinButton; }
    void SetShowPinButton(bool value);
    bool PushedPinButton() const { return pushedPinButton; }
    void SetPushedPinButton(bool value);
    DockStyle Dock() const { return dock; }
    void SetDock(DockStyle value);
    // Always false; setting it has no effect.
    bool AutoSize() const { return false; }
    void SetAutoSize(bool) { }

    // The painting states of the two buttons.
    ButtonState CloseButtonState() const { return closeTracker.State(isEnabled()); }
    ButtonState PinButtonState() const { return pinTracker.State(isEnabled()); }
    bool IsDragging() const { return dragging; }

    // The default size: 80 x 22, scaled.
    QSize sizeHint() const override;

signals:
    // The close button was clicked; raised before the window closes.
    void CloseButtonClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Horizontal() const { return dock == DockStyle::Top || dock == DockStyle::Bottom; }
    // Hot flags of the shown buttons from a pointer position; true when one changed.
    bool TrackButtons(const QPoint& pos);
    void ApplyDock();
    void WatchParent();

    IconButtonTracker closeTracker;
    IconButtonTracker pinTracker;
    bool showCloseButton = true;
    bool showPinButton = false;
    bool pushedPinButton = false;
    DockStyle dock = DockStyle::None;
    bool dragging = false;
    QPoint dragFrom; // the pointer's last screen position while dragging
    QPointer<QWidget> watchedParent;
};

} // namespace Orvane::Forms::Controls
