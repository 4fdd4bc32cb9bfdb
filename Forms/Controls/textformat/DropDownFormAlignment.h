#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QRect>

#include <functional>
#include <memory>

namespace Orvane::Forms::Controls {

class FlatButton;
namespace AlignmentGridDetail {
class Grid;
}

// The handler form of the Selected event.
using DropDownFormAlignmentSelectedEventHandler = std::function<void(QObject* sender, int index)>;

// A drop-down that picks a base point by index out of a 3 x 3 grid of
// buttons, counted from the bottom row up (left bottom 0 ... right top 8),
// optionally below an automatic button (index 9). The pressed button shows
// the current choice.
//
// A click on a button chooses it, closes the form and then raises Selected
// with its index. Enter and Escape close the form without a choice. The
// arrow keys move the pressed button through the grid, and Space chooses
// the pressed one as a click would.
class DropDownFormAlignment : public DropDownForm {
    Q_OBJECT
public:
    // enabledAuto: offer the automatic button; without it the form is
    // shorter by that button's height.
    explicit DropDownFormAlignment(bool enabledAuto, QWidget* owner = nullptr);
    ~DropDownFormAlignment() override;

    // The index of the first pressed button (0 to 9), -1 when none is.
    int SelectedIndex() const;
    // Presses exactly the button of that index (none for others).
    void SetSelectedIndex(int value);

    // Places the form under `cellBounds` (screen coordinates).
    void CalcBounds(const QRect& cellBounds);

    // The button of an index (0 to 9), or nullptr.
    FlatButton* Button(int index) const;

signals:
    // The user chose a button; raised once, after the form has closed.
    void Selected(int index);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int index);

    std::unique_ptr<AlignmentGridDetail::Grid> grid;
    bool selected = false;
};

} // namespace Orvane::Forms::Controls
