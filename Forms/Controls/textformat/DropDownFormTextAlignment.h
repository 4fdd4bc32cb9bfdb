#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/ValueChangedEventHandler.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace Orvane::Forms::Controls {

class FlatButton;
namespace AlignmentGridDetail {
class Grid;
}

// A drop-down that picks a base point by name out of a 3 x 3 grid of
// buttons ("LeftTop" ... "RightBottom"), optionally below an automatic
// button. The pressed button shows the current choice.
//
// With the automatic button the value text is the name, followed by
// ":Manualed" when the user placed the point by hand; an automatic choice
// is the bare name ("LeftTop" when no grid button is pressed).
//
// A click on a button chooses it and closes the form; Enter closes it with
// the current choice, Escape without a report. The arrow keys move the
// choice through the grid (Up from the top row reaches the automatic
// button) and Space closes with it, as Enter does. On closing, the first
// time and unless escaped, the handler given to SetCellData receives the
// value text; a dismissal by a click elsewhere reports too.
class DropDownFormTextAlignment : public DropDownForm {
    Q_OBJECT
public:
    // visibleAuto: offer the automatic button; visibleVCenter: offer the
    // middle row (left, centre, right). The form shrinks by what it leaves
    // out.
    explicit DropDownFormTextAlignment(bool visibleAuto, bool visibleVCenter, QWidget* owner = nullptr);
    ~DropDownFormTextAlignment() override;

    bool EnabledAuto() const;

    // The first pressed grid button's name in reading order; "LeftTop" when
    // none is pressed. Setting it releases every button (the automatic one
    // too) and presses the one of that name, if any.
    QString BaseAlignment() const;
    void SetBaseAlignment(const QString& value);
    // Whether the automatic button is not pressed. Setting false presses it
    // and releases the grid; true releases it.
    bool BaseAlignmentManualed() const;
    void SetBaseAlignmentManualed(bool value);

    // The value text the form reports: BaseAlignment, with ":Manualed" when
    // the automatic button is offered and not pressed.
    QString ValueText() const;

    // Stores the handler, shows `value` (nullopt: no choice at all) and
    // places the form under `cellBounds` (screen coordinates).
    void SetCellData(const QRect& cellBounds, const std::optional<QString>& value,
        Orvane::Forms::ValueChangedEventHandler eventHandler);

    // The grid buttons and the automatic one, for tests and hosts that
    // restyle them: 0..8 in reading order, 9 the automatic button.
    FlatButton* Button(int position) const;

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int position);

    std::unique_ptr<AlignmentGridDetail::Grid> grid;
    Orvane::Forms::ValueChangedEventHandler eventHandler;
    bool escape = false;
};

} // namespace Orvane::Forms::Controls
