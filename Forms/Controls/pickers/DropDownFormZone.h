#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "host/DocumentObjects.h"

#include <QList>

class QScrollArea;

namespace Orvane::Forms::Controls {

class FlatButton;

// The drop-down of a ZoneComboBox: one flat button per zone, with its name
// and colour, the chosen one checked; up to ten buttons show at once, more
// scroll. Report-then-close: a button raises Selected with its index, then
// the form closes. Enter and Escape close without a choice; the arrow keys
// move the keyboard focus between the buttons and Space chooses.
class DropDownFormZone : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormZone(QWidget* owner = nullptr);
    ~DropDownFormZone() override;

    void SetItems(const Tools::ZoneCategory& zoneCategory, int selected);
    void CalcBounds(const QRect& cellBounds);

    const QList<FlatButton*>& Buttons() const { return buttons; }
    // Whether the buttons do not all fit and scroll.
    bool IsScrolling() const;

signals:
    void Selected(int index);

protected:
    void OnShown() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);

    QScrollArea* scrollArea;
    QWidget* container;
    QList<FlatButton*> buttons;
    int selectedIndex = -1;
};

} // namespace Orvane::Forms::Controls
