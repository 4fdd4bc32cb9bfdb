#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Orvane::Forms::Controls {

class FlatButton;

// The drop-down of a flat combo box in its button styles: a grid of large
// icon buttons (placed by row and column, or filled left to right), or a
// single column of text buttons with separator lines. A click on a button
// reports its index through Selected and closes the form; Enter and Escape
// close it without a report, as does a dismissal.
class DropDownFormFlatButtonList : public DropDownForm {
    Q_OBJECT
public:
    // An entry placed at a row and column of the grid.
    struct Item {
        int Row = 0;
        int Column = 0;
        QString Text;
        QString ImageKey;
    };

    // The entry text that stands for a separator line in the list style.
    static const QString Separator;

    // The height of a grid button and of a list button (logical pixels).
    static constexpr int kGridButtonHeight = 66;
    static constexpr int kListButtonHeight = 22;

    explicit DropDownFormFlatButtonList(QWidget* owner = nullptr);
    ~DropDownFormFlatButtonList() override;

    // The width of one button (logical pixels).
    int ItemWidth = 60;

    // Large icon buttons at their rows and columns.
    void SetItems(const QList<Item>& items, bool showText, int selected);
    // Large icon buttons filled left to right, breakCount to a row (0 or
    // less: the smallest square grid that holds them all).
    void SetItems(
        const QStringList& items, const QStringList& itemImageKeys, bool showText, int breakCount, int selected);
    // One column of text buttons; Separator entries become lines (they keep
    // their index). Without image keys the buttons show no image.
    void SetItemsListStyle(const QStringList& items, const QStringList* itemImageKeys, int selected);
    // Widens the buttons and the form by the most any caption is too long.
    void CalcListStyleWidth();
    // Places the form below (or above) the screen rectangle.
    void CalcBounds(const QRect& cellBounds);

    // The buttons, in order of their indexes.
    QList<FlatButton*> Buttons() const { return buttons; }
    // The index a button reports.
    static int IndexOf(const FlatButton* button);
    // The separator lines of the list style, in client coordinates.
    QList<QRect> SeparatorLines() const { return separators; }

    // The buttons per row the grid uses for `count` entries and a break count.
    static int BreakCount(int count, int breakCount);

signals:
    void Selected(const Orvane::Forms::Controls::SelectedIndexEventArgs& e);

protected:
    virtual void OnSelected(const SelectedIndexEventArgs& e);
    bool ProcessDialogKey(QKeyEvent& e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Clear();
    FlatButton* AddButton(int index, const QString& text, const QString& imageKey, bool large, bool checked);
    void ButtonClicked(FlatButton* button);
    void FitToButtons();

    QList<FlatButton*> buttons;
    QList<QRect> separators;
};

} // namespace Orvane::Forms::Controls
