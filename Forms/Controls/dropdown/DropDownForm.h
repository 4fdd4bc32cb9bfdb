#pragma once

#include "host/Providers.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QKeyEvent;

namespace Orvane::Forms::Controls {

// The choice a drop-down reports as an index; -1 for none.
class SelectedIndexEventArgs {
public:
    explicit SelectedIndexEventArgs(int index) : index_(index) { }
    int Index() const { return index_; }

private:
    int index_;
};

// The choice a drop-down reports as a value text.
class SelectedValueEventArgs {
public:
    explicit SelectedValueEventArgs(QString value) : value_(std::move(value)) { }
    const QString& Value() const { return value_; }

private:
    QString value_;
};

// A choice about to be stored; a handler sets Cancel to refuse it.
class SelectingIndexEventArgs {
public:
    SelectingIndexEventArgs(int index, QString value) : index_(index), value_(std::move(value)) { }
    int Index() const { return index_; }
    const QString& Value() const { return value_; }

    bool Cancel = false;

private:
    int index_;
    QString value_;
};

using SelectedIndexEventHandler = std::function<void(QObject* sender, const SelectedIndexEventArgs& e)>;
using SelectedValueEventHandler = std::function<void(QObject* sender, const SelectedValueEventArgs& e)>;
using SelectingIndexEventHandler = std::function<void(QObject* sender, SelectingIndexEventArgs& e)>;

// The base of every pop-up picker: a top-level window without caption, owned
// by the control that opened it, placed by code under (or over) that control.
//
// Lifecycle: the opener creates the form, fills it, places it and calls
// Show(owner). Once shown the form is registered with the host's form
// manager, which dismisses it through close() on an outside click or when
// the application is deactivated; the form does not watch for that itself.
// Closing (by code, by a key, or by the manager) runs OnClosed exactly once:
// the base raises Closed and unregisters, derived forms then report. A closed
// form deletes itself later from the event loop. A form destroyed with its
// owner, still open, unregisters and raises nothing (its opener is going).
//
// The button that opened the form (by default the whole owner) is known to
// the form manager: a press on it while the form is open closes the form and
// goes no further, so the button does not open it again. When the form
// closes while it is the active window, the opener's window is activated
// again and the opener gets the keyboard back, unless the user dismissed the
// form by turning to another window.
//
// Enter and Escape reach ProcessDialogKey before the focused child sees them,
// as dialog keys do; the default closes on Escape.
class DropDownForm : public QWidget, public Orvane::Application::IDropDownForm {
    Q_OBJECT
public:
    // The frame kinds drop-down forms use; values as the window system's.
    enum class BorderStyle : std::int16_t { None = 0, FixedToolWindow = 5, SizableToolWindow = 6 };

    explicit DropDownForm(QWidget* owner = nullptr);
    ~DropDownForm() override;

    // Shows the form modelessly with `owner` as its owner (the form becomes
    // the owner's child window, so it goes away with it), activates it and
    // gives the first focusable child the keyboard focus.
    void Show(QWidget* owner);
    // The control the form was shown for (or created with).
    QWidget* Owner() const { return parentWidget(); }

    // The part of `opener` (in its coordinates) that opens this form, for
    // example the drop-down button of a box. Without one, Show uses the
    // whole owner.
    void SetOpenerButton(QWidget* opener, const QRect& area);
    QWidget* OpenerButtonWidget() const { return openerButton_; }
    QRect OpenerButtonArea() const { return openerButtonArea_; }
    bool IsOpenerButtonAt(const QWidget* widget, const QPoint& globalPos) const override;
    void Dismiss(QWidget* target) override;

    BorderStyle FormBorderStyle() const { return borderStyle_; }
    void SetFormBorderStyle(BorderStyle style);
    // The thickness of the frame on each side (zero without a frame).
    QSize FrameBorderSize() const;
    // The area inside the frame, in form coordinates.
    QRect ClientRectangle() const;
    // Sets the size of the area inside the frame.
    void SetClientSize(const QSize& size);

    // OnShown has run (the form was registered).
    bool IsShown() const { return shown_; }
    // OnClosed has run; a closed form reports nothing more.
    bool IsClosed() const { return closed_; }

signals:
    // The form closed: raised once, before the form unregisters and before a
    // derived form reports its result.
    void Closed();

protected:
    // Runs once, when the form is first shown: registers with the form manager.
    virtual void OnShown();
    // Runs once, when the form has closed: raises Closed, then unregisters.
    // Derived forms call the base first and report afterwards.
    virtual void OnClosed();
    // A dialog key (Enter, Escape, Tab...) for any widget of the form; return
    // true when handled, and the key goes no further.
    virtual bool ProcessDialogKey(QKeyEvent& e);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Dialog keys of the form's widgets, seen by an application filter.
    bool dialogKeyEvent(QObject* watched, QEvent* event);
    void setKeyFilter(bool on);
    void unregister();
    void restoreActivation();
    Qt::Edges resizeEdgesAt(const QPoint& pos) const;

    BorderStyle borderStyle_ = BorderStyle::FixedToolWindow;
    bool shown_ = false;
    bool closed_ = false;
    QObject* keyFilter_ = nullptr; // the filter object, while installed
    QPointer<QWidget> openerButton_;
    QRect openerButtonArea_;
    // Set by Dismiss: the window the user turned to (none: another
    // application).
    bool dismissed_ = false;
    QPointer<QWidget> dismissTarget_;
    // Manual resizing of a sizable frame where the window system cannot.
    Qt::Edges resizeEdges_;
    QPoint resizeStart_;
    QRect resizeStartGeometry_;
};

} // namespace Orvane::Forms::Controls
