#pragma once

#include <QCursor>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

// One of the two panels of a SplitContainer: a plain container whose frame
// follows the container's border style.
class SplitterPanel : public QFrame {
    Q_OBJECT
public:
    explicit SplitterPanel(QWidget* parent = nullptr);
};

// A two-panel split container with its own layout engine. The splitter
// distance, the panels' minimum sizes and the splitter width are kept as
// real numbers, so scaling the container for screen density and back ends
// where it started; a fixed panel keeps its size (or, with no fixed panel,
// the panels keep their ratio) while the container is resized; either panel
// can collapse. The container draws its own splitter highlight and handles
// dragging and the arrow keys itself.
//
// Orientation Vertical puts the panels side by side (the splitter is a
// vertical bar), Horizontal stacks them. The extent is the client width for
// Vertical and the client height for Horizontal.
//
// Nested containers that fill a panel (Dock Fill) with the same border style
// take over the borders: only the innermost panels carry them.
class SplitContainer : public QWidget {
    Q_OBJECT

public:
    enum class FixedPanel : std::int32_t { None = 0, Panel1 = 1, Panel2 = 2 };
    Q_ENUM(FixedPanel)
    enum class Orientation : std::int32_t { Horizontal = 0, Vertical = 1 };
    Q_ENUM(Orientation)
    enum class BorderStyle : std::int32_t { None = 0, FixedSingle = 1, Fixed3D = 2 };
    Q_ENUM(BorderStyle)
    enum class DockStyle : std::int32_t { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Fill = 5 };
    Q_ENUM(DockStyle)

private:
    Q_PROPERTY(int Panel1MinSize READ Panel1MinSize WRITE SetPanel1MinSize)
    Q_PROPERTY(int Panel2MinSize READ Panel2MinSize WRITE SetPanel2MinSize)
    Q_PROPERTY(int SplitterWidth READ SplitterWidth WRITE SetSplitterWidth)
    Q_PROPERTY(int SplitterDistance READ SplitterDistance WRITE SetSplitterDistance)
    Q_PROPERTY(FixedPanel FixedPanel READ GetFixedPanel WRITE SetFixedPanel)
    Q_PROPERTY(bool Panel1Collapsed READ Panel1Collapsed WRITE SetPanel1Collapsed)
    Q_PROPERTY(bool Panel2Collapsed READ Panel2Collapsed WRITE SetPanel2Collapsed)
    Q_PROPERTY(Orientation Orientation READ GetOrientation WRITE SetOrientation)
    Q_PROPERTY(BorderStyle BorderStyle READ GetBorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool IsSplitterFixed READ IsSplitterFixed WRITE SetIsSplitterFixed)
    Q_PROPERTY(int SplitterIncrement READ SplitterIncrement WRITE SetSplitterIncrement)
    Q_PROPERTY(DockStyle Dock READ Dock WRITE SetDock)

public:
    explicit SplitContainer(QWidget* parent = nullptr);
    ~SplitContainer() override;

    // When set, dragging repaints at once instead of suspending drawing.
    bool DisableSuspendDrawing = false;

    SplitterPanel* Panel1() const { return panel1; }
    SplitterPanel* Panel2() const { return panel2; }
    // Fills the first panel that holds no page yet with `page` (reparented,
    // following the panel's size), as forms made in a designer place their
    // panels' contents (invokable: Designer's form loader calls it by name);
    // false, the page untouched, when both hold one.
    Q_INVOKABLE bool AddPage(QWidget* page);
    // A panel's page (panel 0 or 1): the first widget of its layout, as
    // AddPage or a host put it there; nullptr when there is none.
    QWidget* Page(int panel) const;

    // The stored values rounded (halves to even). Negative minimum sizes are
    // taken as 0 and a splitter width below 1 as 1.
    int Panel1MinSize() const;
    void SetPanel1MinSize(int value);
    int Panel2MinSize() const;
    void SetPanel2MinSize(int value);
    int SplitterWidth() const;
    void SetSplitterWidth(int value);
    // The stored distance rounded, raised to Panel1MinSize and then kept
    // clear of panel 2's minimum size.
    int SplitterDistance() const;
    void SetSplitterDistance(int value);
    // The stored distance rounded, unclamped.
    int SplitterDistanceInternal() const;
    // The stored (real) values, for hosts that scale them themselves.
    double SplitterDistanceValue() const { return splitterDistance; }
    QRect SplitterRectangle() const;

    FixedPanel GetFixedPanel() const { return fixedPanel; }
    void SetFixedPanel(FixedPanel value);
    bool Panel1Collapsed() const { return panel1Collapsed; }
    void SetPanel1Collapsed(bool value);
    bool Panel2Collapsed() const { return panel2Collapsed; }
    void SetPanel2Collapsed(bool value);

    Orientation GetOrientation() const { return orientation; }
    void SetOrientation(Orientation value);
    BorderStyle GetBorderStyle() const { return borderStyle; }
    void SetBorderStyle(BorderStyle value);
    bool IsSplitterFixed() const { return isSplitterFixed; }
    void SetIsSplitterFixed(bool value);
    int SplitterIncrement() const { return splitterIncrement; }
    // Values below 1 are taken as 1.
    void SetSplitterIncrement(int value);

    // Docking in the parent's client area (contents rectangle).
    DockStyle Dock() const { return dock; }
    void SetDock(DockStyle value);

    // Designer brackets; they do nothing.
    void BeginInit() { }
    void EndInit() { }

    // Scales the container for screen density, as the window system scales a
    // form: its bounds (unless docked), the child controls of both panels
    // (nested containers through their own Scale), then the container's
    // minimum sizes, splitter width and distance by the factor along the
    // extent. A factor that is not a finite positive number is ignored.
    void Scale(const QSizeF& factor);

    // The whole layout pass: borders, the distance from the fixed panel's
    // size or ratio, the panels.
    void PerformLayout();

    // Whether the splitter is being dragged.
    bool IsSplitterDragging() const { return splitterPressed; }

    QSize sizeHint() const override;

protected:
    // The container's own part of Scale: the real-valued settings.
    virtual void ScaleControl(const QSizeF& factor);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int Extent() const;
    void UpdateFixedParameter();
    void DistanceFromFixedParameter();
    void LayoutPanels();
    void ApplyBorderRule(BorderStyle reference);
    static void SetPanelBorder(SplitterPanel* panel, BorderStyle style);
    void ApplyDock();
    void DockChanged();
    void WatchParent(QWidget* parent);
    void SetCollapsed(bool& flag, bool& other, SplitterPanel* panel, SplitterPanel* otherPanel, bool value);
    void RepaintSplitter();
    void RestoreCursor();
    void StopDragging();
    void MoveSplitterBy(int delta);
    // Scale without the layout pass, and that pass afterwards for every
    // container the scaling left unlaid.
    void ScaleTree(double fx, double fy);
    void LayoutScaled();

    SplitterPanel* panel1 = nullptr;
    SplitterPanel* panel2 = nullptr;
    double panel1MinSize = 25;
    double panel2MinSize = 25;
    double splitterWidth = 4;
    double splitterDistance = 50;
    FixedPanel fixedPanel = FixedPanel::None;
    int fixedPanelSize = 0;
    double fixedRatio = 0;
    bool panel1Collapsed = false;
    bool panel2Collapsed = false;
    Orientation orientation = Orientation::Vertical;
    BorderStyle borderStyle = BorderStyle::None;
    bool isSplitterFixed = false;
    int splitterIncrement = 1;
    DockStyle dock = DockStyle::None;
    QWidget* watchedParent = nullptr;

    bool splitterPressed = false;
    int movingDistance = 0;
    QPoint lastMousePoint;
    std::optional<QCursor> savedCursor;
    bool savedCursorWasSet = false;
    int layoutSuspended = 0;
    bool layoutPending = false;
};

} // namespace Orvane::Forms::Controls
