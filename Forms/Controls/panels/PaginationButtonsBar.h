#pragma once

#include "host/Interfaces.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QRegion>

#include <cstdint>

namespace Orvane::Forms::Controls {

class FlatButton;

// What lies under a point of the bar.
enum class PaginationButtonType : std::int32_t { None = 0, Low = 1, High = 2, Number = 3 };

// The arguments of SelectChanged: one page button's new pressed state.
struct SelectNumberButtonEventArgs {
    bool Selected = false;
    int Index = -1;
};

// A strip of numbered page buttons ("1", "2", ...) between two scroll
// buttons, horizontal or vertical. At most MaxVisibleButtonCount page buttons
// are shown, always one contiguous window of them; the scroll buttons move the
// window by one. One page button at a time is pressed (the selection) and every
// change of a button's pressed state is reported by SelectChanged.
//
// The bar always has exactly the size its settings give (it is its minimum
// and maximum size too). Lengths are logical pixels, scaled for the screen.
// Only the shown page buttons are children of the bar; the others are kept,
// hidden and without a parent, until they are shown again or removed.
class PaginationButtonsBar : public QFrame, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "SelectChanged")

    Q_PROPERTY(int ButtonCount READ ButtonCount WRITE SetButtonCount)
    Q_CLASSINFO("ButtonCount", "PaginationButtonsBar")
    Q_PROPERTY(int SelectedButtonIndex READ SelectedButtonIndex WRITE SetSelectedButtonIndex)
    Q_CLASSINFO("SelectedButtonIndex", "PaginationButtonsBar")
    Q_PROPERTY(int MaxVisibleButtonCount READ MaxVisibleButtonCount WRITE SetMaxVisibleButtonCount)
    Q_CLASSINFO("MaxVisibleButtonCount", "PaginationButtonsBar")
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_CLASSINFO("ButtonWidth", "PaginationButtonsBar")
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE SetButtonHeight)
    Q_CLASSINFO("ButtonHeight", "PaginationButtonsBar")
    Q_PROPERTY(int ScrollButtonWidth READ ScrollButtonWidth WRITE SetScrollButtonWidth)
    Q_CLASSINFO("ScrollButtonWidth", "PaginationButtonsBar")
    Q_PROPERTY(bool Vertical READ Vertical WRITE SetVertical)
    Q_CLASSINFO("Vertical", "PaginationButtonsBar")
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_CLASSINFO("Transparent", "PaginationButtonsBar")
    Q_PROPERTY(
        bool RaiseSelectEventOnSelectClick READ RaiseSelectEventOnSelectClick WRITE SetRaiseSelectEventOnSelectClick)
    Q_CLASSINFO("RaiseSelectEventOnSelectClick", "PaginationButtonsBar")

public:
    // Bounds of the settings; values outside are clamped to them, so a bad
    // count or size never builds an unbounded number of widgets or a bar
    // wider than a widget may be.
    static constexpr int kMaxButtonCount = 10000;
    static constexpr int kMaxVisibleButtonCount = 1000;
    static constexpr int kMaxButtonLength = 10000;

    explicit PaginationButtonsBar(QWidget* parent = nullptr);
    ~PaginationButtonsBar() override;

    QString GetHelpTopic() const override { return {}; }

    int ButtonCount() const { return static_cast<int>(buttons.size()); }
    void SetButtonCount(int value);
    // The index of the first pressed page button, or -1.
    int SelectedButtonIndex() const;
    void SetSelectedButtonIndex(int value);
    int MaxVisibleButtonCount() const { return maxVisibleButtonCount; }
    void SetMaxVisibleButtonCount(int value);
    int ButtonWidth() const { return buttonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return buttonHeight; }
    void SetButtonHeight(int value);
    int ScrollButtonWidth() const { return scrollButtonWidth; }
    void SetScrollButtonWidth(int value);
    bool Vertical() const { return vertical; }
    void SetVertical(bool value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    bool RaiseSelectEventOnSelectClick() const { return raiseSelectEventOnSelectClick; }
    void SetRaiseSelectEventOnSelectClick(bool value) { raiseSelectEventOnSelectClick = value; }

    // Selects a page button (clamped to the buttons there are) and scrolls it
    // into the window; the selection is always reported anew.
    void ScrollSelectButtonVisible(int selectIndex);
    // The same without SelectChanged (index >= 0); a negative index releases
    // the pressed button, also silently.
    void SetSelectedButtonIndexWithoutFireEvent(int index);

    // The scroll buttons and the shown page buttons, in the parent's
    // coordinates.
    QRegion GetRegion() const;
    // The button under a point of the bar; buttonIndex is set for Number
    // (its index) and for Low and High (-1), and left alone for None.
    PaginationButtonType HitTest(const QPoint& point, int& buttonIndex) const;

    // The buttons, for hosts and tests: page button i (shown or not), the
    // scroll buttons.
    FlatButton* Button(int index) const;
    FlatButton* LowerScrollButton() const { return lowerScrollButton; }
    FlatButton* HigherScrollButton() const { return higherScrollButton; }
    // The index of the first shown page button, -1 when none is shown.
    int FirstVisibleButtonIndex() const;
    int VisibleButtonCount() const;

    // The size the settings give (also the minimum and maximum size).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void SelectChanged(const Orvane::Forms::Controls::SelectNumberButtonEventArgs& e);

protected:
    virtual void OnSelectChanged(const SelectNumberButtonEventArgs& e);
    void resizeEvent(QResizeEvent* event) override;
    // The arrow keys, Home and End select a page (as a click on it does).
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FlatButton* MakeButton(const QString& name, const QString& text);
    void ApplySize();
    void ApplyScrollTexts();
    void RefillWindow(int start);
    void Arrange();
    void OnPageButtonClick(FlatButton* button);
    void OnPageButtonCheckedChange(FlatButton* button);
    void OnScroll(int step);
    int IndexOf(const FlatButton* button) const;
    void PlaceFocusCue();

    QList<FlatButton*> buttons;
    FlatButton* lowerScrollButton = nullptr;
    FlatButton* higherScrollButton = nullptr;
    FlatButton* dummyButton = nullptr;
    int maxVisibleButtonCount = 5;
    int scrollButtonWidth = 22;
    int buttonHeight = 22;
    int buttonWidth = 30;
    bool transparent = false;
    bool vertical = false;
    bool raiseSelectEventOnSelectClick = false;
    bool suppressEvents = false;
    // Drawn over the selected page button while the bar has the focus.
    QWidget* focusCue = nullptr;
};

} // namespace Orvane::Forms::Controls
