#pragma once

#include "host/Interfaces.h"
#include "platform/Renderers.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace Orvane::Forms::Controls {

// A square picker for the ends of an architectural grid-line set that carry
// label balloons. Four side buttons (top, left, bottom, right) around a
// preview of three vertical grid lines "1" to "3" and three horizontal ones
// "A" to "C", with balloons at the chosen ends; an indeterminate side shows a
// pressed button and dotted, unfilled balloons. In select mode each pair
// (top and bottom, left and right) keeps exactly one side checked. The
// two-balloon mode offers only a start (left) and an end (right) for one line.
//
// A click on a side toggles it and raises CheckedChanged. It is a label:
// it never takes the focus.
class ArchiBaseLineBalloonButton : public QLabel, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "CheckedChanged")

    Q_PROPERTY(bool TopChecked READ TopChecked WRITE SetTopChecked)
    Q_CLASSINFO("TopChecked", "TextFormatSettingButton")
    Q_PROPERTY(bool BottomChecked READ BottomChecked WRITE SetBottomChecked)
    Q_CLASSINFO("BottomChecked", "TextFormatSettingButton")
    Q_PROPERTY(bool LeftChecked READ LeftChecked WRITE SetLeftChecked)
    Q_CLASSINFO("LeftChecked", "TextFormatSettingButton")
    Q_PROPERTY(bool RightChecked READ RightChecked WRITE SetRightChecked)
    Q_CLASSINFO("RightChecked", "TextFormatSettingButton")
    Q_PROPERTY(bool SelectMode READ SelectMode WRITE SetSelectMode)
    Q_CLASSINFO("SelectMode", "TextFormatSettingButton")
    Q_PROPERTY(bool TwoBalloonMode READ TwoBalloonMode WRITE SetTwoBalloonMode)
    Q_CLASSINFO("TwoBalloonMode", "TextFormatSettingButton")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "ArchiBaseLineBalloonButton")
    Q_PROPERTY(Qt::CheckState TopCheckState READ TopCheckState WRITE SetTopCheckState DESIGNABLE false)
    Q_PROPERTY(Qt::CheckState BottomCheckState READ BottomCheckState WRITE SetBottomCheckState DESIGNABLE false)
    Q_PROPERTY(Qt::CheckState LeftCheckState READ LeftCheckState WRITE SetLeftCheckState DESIGNABLE false)
    Q_PROPERTY(Qt::CheckState RightCheckState READ RightCheckState WRITE SetRightCheckState DESIGNABLE false)

public:
    enum class Side { Top = 0, Left = 1, Bottom = 2, Right = 3 };

    // The side buttons of a client rectangle (empty top and bottom ones in
    // two-balloon mode).
    struct SideBounds {
        QRect Top;
        QRect Bottom;
        QRect Left;
        QRect Right;
    };
    static SideBounds GetSideBounds(const QRect& client, bool twoBalloonMode);

    explicit ArchiBaseLineBalloonButton(QWidget* parent = nullptr);
    ~ArchiBaseLineBalloonButton() override;

    // True unless the side is unchecked (an indeterminate side reads true).
    bool TopChecked() const { return IsChecked(Side::Top); }
    bool BottomChecked() const { return IsChecked(Side::Bottom); }
    bool LeftChecked() const { return IsChecked(Side::Left); }
    bool RightChecked() const { return IsChecked(Side::Right); }
    // True checks the side; false unchecks it and, in select mode, checks the
    // opposite side.
    void SetTopChecked(bool value) { WriteChecked(Side::Top, value); }
    void SetBottomChecked(bool value) { WriteChecked(Side::Bottom, value); }
    void SetLeftChecked(bool value) { WriteChecked(Side::Left, value); }
    void SetRightChecked(bool value) { WriteChecked(Side::Right, value); }

    Qt::CheckState TopCheckState() const { return CheckState(Side::Top); }
    Qt::CheckState BottomCheckState() const { return CheckState(Side::Bottom); }
    Qt::CheckState LeftCheckState() const { return CheckState(Side::Left); }
    Qt::CheckState RightCheckState() const { return CheckState(Side::Right); }
    void SetTopCheckState(Qt::CheckState value) { SetCheckState(Side::Top, value); }
    void SetBottomCheckState(Qt::CheckState value) { SetCheckState(Side::Bottom, value); }
    void SetLeftCheckState(Qt::CheckState value) { SetCheckState(Side::Left, value); }
    void SetRightCheckState(Qt::CheckState value) { SetCheckState(Side::Right, value); }

    Qt::CheckState CheckState(Side side) const { return states[index(side)]; }
    void SetCheckState(Side side, Qt::CheckState value);
    bool IsChecked(Side side) const { return CheckState(side) != Qt::Unchecked; }

    // Writing either value settles both pairs to one checked side: the top
    // (left) one when it was checked, else the bottom (right) one.
    bool SelectMode() const { return selectMode; }
    void SetSelectMode(bool value);
    bool TwoBalloonMode() const { return twoBalloonMode; }
    void SetTwoBalloonMode(bool value);

    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }

    SideBounds GetSideBounds() const { return GetSideBounds(rect(), twoBalloonMode); }
    // The themed state a side's button is drawn in.
    Platform::PushButtonState SideButtonState(Side side) const;

    // 66 x 66, scaled.
    QSize sizeHint() const override;

signals:
    void CheckedChanged();

protected:
    virtual void OnCheckedChanged();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static int index(Side side) { return static_cast<int>(side); }
    static Side opposite(Side side);
    QRect sideRect(Side side) const;
    void WriteChecked(Side side, bool value);
    bool UpdateHot(const QPoint& p);
    void DrawBalloon(QPainter& g, Side side, double cx, double cy, double d, const QString& label, int u,
        const QColor& color, const QFont& font);
    void DrawGridLine(QPainter& g, QPointF from, QPointF to, Side startSide, Side endSide, double shift, double d,
        const QString& label, int u, const QColor& color, const QFont& font);

    // Indexed by Side: top, left, bottom, right.
    Qt::CheckState states[4] = { Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked };
    bool hotSides[4] = { false, false, false, false };
    bool pushSides[4] = { false, false, false, false };
    bool selectMode = false;
    bool twoBalloonMode = false;
    QString helpTopic;
    // Where the pointer was last seen, in client coordinates.
    QPoint pointer { -1, -1 };
};

} // namespace Orvane::Forms::Controls
