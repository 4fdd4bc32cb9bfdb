/*
 * Shows a sliding window of numbered page buttons between two scroll buttons and reports selection
 * changes. A button's parent is the window state: pages parented to the bar are in the window,
 * while the others have no parent and are owned through the buttons list. Changes to the window go
 * through RefillWindow and must be followed by Arrange, which places the pages, enables the scroll
 * buttons and moves the focus cue. The selection lives in the buttons' checked state, and each
 * change there comes back through OnPageButtonCheckedChange, which raises the event unless
 * suppressed. Handlers may destroy the bar, so code that continues after a selection change guards
 * itself with a QPointer.
 */
#include "Forms/Controls/panels/PaginationButtonsBar.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"
#include "host/DpiHelper.h"
#include "platform/PlatformPaint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::DpiHelper;

int Clamp(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

// The focus cue over a page button, which (as every flat button) takes no
// focus of its own; the pointer passes through it.
class FocusCue final : public QWidget {
public:
    explicit FocusCue(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Orvane::Platform::PlatformPaint::DrawFocusRectangle(painter, rect().adjusted(2, 2, -2, -2));
    }
};

} // namespace

PaginationButtonsBar::PaginationButtonsBar(QWidget* parent) : QFrame(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    // Stays hidden and holds the current page button size, so layout and newly made buttons have a
    // size to read even when there are no pages.
    dummyButton = MakeButton(QStringLiteral("_DummyButton"), {});
    dummyButton->setParent(this);
    dummyButton->setEnabled(false);
    dummyButton->hide();
    lowerScrollButton = MakeButton(QStringLiteral("LowerScrollButton"), {});
    higherScrollButton = MakeButton(QStringLiteral("HigherScrollButton"), {});
    for (FlatButton* scroll : { lowerScrollButton, higherScrollButton }) {
        scroll->setParent(this);
        scroll->setEnabled(false);
        scroll->show();
    }
    connect(lowerScrollButton, &FlatButton::ButtonClick, this, [this] { OnScroll(-1); });
    connect(higherScrollButton, &FlatButton::ButtonClick, this, [this] { OnScroll(+1); });
    ApplyScrollTexts();
    // Reaches PlaceFocusCue through Arrange before the cue has been created, a case covered by
    // that method's null test.
    ApplySize();
    focusCue = new FocusCue(this);
    setFocusPolicy(Qt::StrongFocus);
    PanelAccessibleDetail::InstallAccessibleFactory();
}

PaginationButtonsBar::~PaginationButtonsBar()
{
    // Page buttons outside the window have no parent: delete them here.
    for (FlatButton* button : buttons) {
        if (button->parent() != this)
            delete button;
    }
}

FlatButton* PaginationButtonsBar::MakeButton(const QString& name, const QString& text)
{
    // Made without a parent: the caller either parents it to the bar or keeps it in buttons, where
    // the destructor deletes the ones outside the window.
    auto* button = new FlatButton;
    button->setObjectName(name);
    button->SetFlatStyle(false);
    button->SetShowImage(false);
    button->SetShowText(true);
    button->SetTextHorizontalAlignment(FlatButton::TextAlignment::Center);
    button->SetTextVerticalAlignment(FlatButton::TextAlignment::Center);
    button->SetButtonText(text);
    button->setContentsMargins(0, 0, 0, 0);
    return button;
}

FlatButton* PaginationButtonsBar::Button(int index) const
{
    return index >= 0 && index < buttons.size() ? buttons[index] : nullptr;
}

int PaginationButtonsBar::IndexOf(const FlatButton* button) const
{
    return static_cast<int>(buttons.indexOf(const_cast<FlatButton*>(button)));
}

int PaginationButtonsBar::FirstVisibleButtonIndex() const
{
    // The window is one unbroken run of pages, so the first page parented to the bar marks its
    // start; -1 means none is shown.
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->parent() == this)
            return i;
    }
    return -1;
}

int PaginationButtonsBar::VisibleButtonCount() const
{
    return static_cast<int>(
        std::count_if(buttons.begin(), buttons.end(), [this](const FlatButton* b) { return b->parent() == this; }));
}

QSize PaginationButtonsBar::sizeHint() const
{
    const int scroll = DpiHelper::ToDevice(scrollButtonWidth);
    const int width = DpiHelper::ToDevice(buttonWidth);
    const int height = DpiHelper::ToDevice(buttonHeight);
    // Room is reserved for the full window and both scroll buttons even when there are fewer
    // pages. Horizontally, scroll buttons of 20 and five pages of 30 give 20 + 20 + 150 = 190.
    if (vertical)
        return QSize(std::max(scroll, width), height + height + maxVisibleButtonCount * height);
    return QSize(scroll + scroll + maxVisibleButtonCount * width, height);
}

void PaginationButtonsBar::ApplySize()
{
    const QSize page(DpiHelper::ToDevice(buttonWidth), DpiHelper::ToDevice(buttonHeight));
    dummyButton->resize(page);
    for (FlatButton* button : buttons)
        button->resize(page);
    const QSize scroll(DpiHelper::ToDevice(scrollButtonWidth), page.height());
    lowerScrollButton->resize(scroll);
    higherScrollButton->resize(scroll);
    // Children are sized before this call because it can trigger resizeEvent, and Arrange reads
    // their sizes. Arrange is called again below for the case where the bar's own size stays the
    // same and no resize event comes.
    setFixedSize(sizeHint());
    Arrange();
}

void PaginationButtonsBar::ApplyScrollTexts()
{
    lowerScrollButton->SetButtonText(vertical ? QStringLiteral("▲") : QStringLiteral("＜"));
    higherScrollButton->SetButtonText(vertical ? QStringLiteral("▼") : QStringLiteral("＞"));
    lowerScrollButton->setAccessibleName(QStringLiteral("Previous pages"));
    higherScrollButton->setAccessibleName(QStringLiteral("Next pages"));
}

void PaginationButtonsBar::SetButtonCount(int value)
{
    value = Clamp(value, 0, kMaxButtonCount);
    if (value == buttons.size())
        return;
    // Must be read before the pages are detached, since afterwards no button marks the window's
    // start.
    const int first = std::max(FirstVisibleButtonIndex(), 0);
    for (FlatButton* button : buttons) {
        if (button->parent() == this) {
            button->hide();
            button->setParent(nullptr);
        }
    }
    // Pages are dropped from the end, so the remaining ones keep their index, number and checked
    // state.
    while (buttons.size() > value) {
        FlatButton* button = buttons.takeLast();
        button->disconnect(this);
        delete button;
    }
    const QSize page = dummyButton->size();
    for (int i = static_cast<int>(buttons.size()); i < value; ++i) {
        // Object names count from 0 and the shown numbers from 1: the first page is Button0 with
        // the text 1.
        FlatButton* button = MakeButton(QStringLiteral("Button") + QString::number(i), QString::number(i + 1));
        button->resize(page);
        // The handlers capture the button and not its index; IndexOf looks the position up when
        // the signal arrives.
        connect(button, &FlatButton::ButtonClick, this, [this, button] { OnPageButtonClick(button); });
        connect(button, &FlatButton::CheckedChange, this, [this, button] { OnPageButtonCheckedChange(button); });
        buttons.append(button);
    }
    // The window starts at most at count - shown, so shrinking the count
    // never leaves it past the new end.
    const int start = value > maxVisibleButtonCount ? std::min(first, value - maxVisibleButtonCount) : 0;
    // For example, with 5 shown and the window at page index 9, shrinking to 12 pages gives a
    // start of min(9, 12 - 5) = 7, so the window ends on the last page.
    RefillWindow(start);
    Arrange();
}

void PaginationButtonsBar::RefillWindow(int start)
{
    // Empties the window before filling it, so no page outside the new range stays behind. Pages
    // are hidden first, as a widget without a parent would otherwise count as a window of its own.
    for (FlatButton* button : buttons) {
        if (button->parent() == this) {
            button->hide();
            button->setParent(nullptr);
        }
    }
    // Places are counted from start, so indexes below 0 use up places without showing a page:
    // start -1 with five places shows pages 0 to 3. Near the end the window is simply shorter.
    for (int i = start; i - start < maxVisibleButtonCount && i < buttons.size(); ++i) {
        if (i < 0)
            continue;
        buttons[i]->setParent(this);
        // Qt hides a widget when its parent changes, so it has to be shown again explicitly.
        buttons[i]->show();
    }
}

void PaginationButtonsBar::Arrange()
{
    const int scrollWidth = lowerScrollButton->width();
    const int pageWidth = dummyButton->width();
    const int first = FirstVisibleButtonIndex();
    if (vertical) {
        // The narrower kind of button is centred on the wider one: scroll buttons of 60 over pages
        // of 40 put the pages at x 10. At most one of the two offsets is above 0.
        const int pageX = scrollWidth > pageWidth ? static_cast<int>((scrollWidth - pageWidth) * 0.5) : 0;
        const int scrollX = pageWidth > scrollWidth ? static_cast<int>((pageWidth - scrollWidth) * 0.5) : 0;
        int y = lowerScrollButton->height();
        // Walks the window from its first page up to the first button outside it; without a first
        // page the loop does not run.
        for (int i = std::max(first, 0); first >= 0 && i < buttons.size() && buttons[i]->parent() == this; ++i) {
            buttons[i]->move(pageX, y);
            y += buttons[i]->height();
        }
        lowerScrollButton->move(scrollX, 0);
        // Fixed to the far edge and not placed after the last page, so a short window leaves a gap
        // before it.
        higherScrollButton->move(scrollX, height() - higherScrollButton->height());
    } else {
        int x = scrollWidth;
        for (int i = std::max(first, 0); first >= 0 && i < buttons.size() && buttons[i]->parent() == this; ++i) {
            buttons[i]->move(x, 0);
            x += buttons[i]->width();
        }
        lowerScrollButton->move(0, 0);
        higherScrollButton->move(width() - higherScrollButton->width(), 0);
    }
    const int count = static_cast<int>(buttons.size());
    // Scrolling back is possible while page 0 is outside the window, scrolling on while the last
    // page is. OnScroll relies on this to stay in range.
    lowerScrollButton->setEnabled(count > 0 && buttons.first()->parent() != this);
    higherScrollButton->setEnabled(count > maxVisibleButtonCount && buttons.last()->parent() != this);
    PlaceFocusCue();
}

void PaginationButtonsBar::PlaceFocusCue()
{
    const FlatButton* selected = Button(SelectedButtonIndex());
    if (!focusCue)
        return;
    // The bar holds the focus for all its pages, so the cue needs both the focus and a selected
    // page that is inside the window; a selected page scrolled out of view has no cue.
    if (!hasFocus() || !selected || selected->parent() != this) {
        focusCue->hide();
        return;
    }
    focusCue->setGeometry(selected->geometry());
    // Pages returning to the window are stacked above older children and would cover the cue.
    focusCue->raise();
    focusCue->show();
    focusCue->update();
}

void PaginationButtonsBar::keyPressEvent(QKeyEvent* event)
{
    const int count = ButtonCount();
    const int selected = SelectedButtonIndex();
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Without a selection every arrow key goes to the first page. From page 0 a step back
        // gives -1, which is rejected below, so the keys do not wrap around.
        target = selected < 0 ? 0 : selected - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = selected < 0 ? 0 : selected + 1;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // Accepted before the checks, so a navigation key that changes nothing, or comes with a
    // modifier, is not passed on to the parent widget.
    event->accept();
    if (count == 0 || target < 0 || target >= count || target == selected || event->modifiers() != Qt::NoModifier)
        return;
    QPointer<PaginationButtonsBar> self(this);
    ScrollSelectButtonVisible(target);
    if (self)
        PlaceFocusCue();
}

void PaginationButtonsBar::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    PlaceFocusCue();
}

void PaginationButtonsBar::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    PlaceFocusCue();
}

void PaginationButtonsBar::OnScroll(int step)
{
    const int first = FirstVisibleButtonIndex();
    if (first < 0 && step < 0)
        return;
    // Moves the window by one page and leaves the selection alone. The limits come from Arrange,
    // which disables each scroll button once its end page is shown.
    RefillWindow(std::max(first, 0) + step);
    Arrange();
}

int PaginationButtonsBar::SelectedButtonIndex() const
{
    // The selection is read from the buttons each time, so no stored index can disagree with them;
    // -1 means that no page is checked.
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->Checked())
            return i;
    }
    return -1;
}

void PaginationButtonsBar::SetSelectedButtonIndex(int value)
{
    if (value == SelectedButtonIndex())
        return;
    QPointer<PaginationButtonsBar> self(this);
    // Releases first, then the press, each reported by the button's own
    // change handler. A handler may change the buttons: re-read them.
    for (int i = 0; self && i < buttons.size(); ++i) {
        if (i != value)
            buttons[i]->SetChecked(false);
    }
    // Checked against the list again because a release handler may have changed the page count. An
    // index outside the list, such as -1, only clears the selection.
    if (self && value >= 0 && value < buttons.size())
        buttons[value]->SetChecked(true);
}

void PaginationButtonsBar::OnPageButtonClick(FlatButton* button)
{
    const int index = IndexOf(button);
    if (index < 0)
        return;
    QPointer<PaginationButtonsBar> self(this);
    if (raiseSelectEventOnSelectClick && button->Checked()) {
        // Selecting the page that is already selected returns early without an event. Clearing it
        // first makes the click report a release and then a press of the same page.
        SetSelectedButtonIndex(-1);
        if (!self)
            return;
    }
    SetSelectedButtonIndex(index);
}

void PaginationButtonsBar::OnPageButtonCheckedChange(FlatButton* button)
{
    if (suppressEvents)
        return;
    const int index = IndexOf(button);
    if (index < 0)
        return;
    PlaceFocusCue();
    OnSelectChanged(SelectNumberButtonEventArgs { button->Checked(), index });
}

void PaginationButtonsBar::OnSelectChanged(const SelectNumberButtonEventArgs& e)
{
    emit SelectChanged(e);
}

void PaginationButtonsBar::ScrollSelectButtonVisible(int selectIndex)
{
    const int count = static_cast<int>(buttons.size());
    // With no pages this gives 0, and the test for a first visible page below then returns before
    // the index is used.
    selectIndex = std::max(0, std::min(selectIndex, count - 1));
    const int first = FirstVisibleButtonIndex();
    if (first < 0)
        return;
    const int shown = VisibleButtonCount();
    const int last = first + shown - 1;
    const int maxShown = maxVisibleButtonCount;
    // The window moves just far enough to hold the page. With 20 pages, 5 shown and the window at
    // 0, index 9 starts it at 9 - 5 + 1 = 5 and becomes the last place. Going back to index 3 from
    // there starts it at 3. The branch for a page near the end keeps the start at count - maxShown
    // at most, and the last branch refills a window that is not full.
    if (count >= maxShown) {
        if (selectIndex >= last)
            RefillWindow(std::max(0, selectIndex - maxShown + 1));
        else if (selectIndex <= first)
            RefillWindow(selectIndex + maxShown > count ? count - maxShown : selectIndex);
        else if (shown < maxShown)
            RefillWindow(std::max(0, last - maxShown + 1));
    } else {
        RefillWindow(0);
    }
    Arrange();
    QPointer<PaginationButtonsBar> self(this);
    // Cleared first so that the press is reported even when the page was already selected.
    SetSelectedButtonIndex(-1);
    if (self)
        SetSelectedButtonIndex(selectIndex);
}

void PaginationButtonsBar::SetSelectedButtonIndexWithoutFireEvent(int index)
{
    // The previous value is restored at the end, not plain false, so a nested call does not turn
    // events on again for the outer one.
    const bool old = suppressEvents;
    suppressEvents = true;
    QPointer<PaginationButtonsBar> self(this);
    // A valid index also scrolls its page into view, while a negative one clears the selection and
    // leaves the window where it is.
    if (index >= 0)
        ScrollSelectButtonVisible(index);
    else
        SetSelectedButtonIndex(index);
    // Writing the member would touch freed memory if the bar was destroyed during the change.
    if (self)
        suppressEvents = old;
}

void PaginationButtonsBar::SetMaxVisibleButtonCount(int value)
{
    value = Clamp(value, 0, kMaxVisibleButtonCount);
    if (value == maxVisibleButtonCount)
        return;
    maxVisibleButtonCount = value;
    // Keeps the window's start and only changes its length. ApplySize comes after it because it
    // lays out whatever pages the window then holds.
    RefillWindow(std::max(FirstVisibleButtonIndex(), 0));
    ApplySize();
}

void PaginationButtonsBar::SetButtonWidth(int value)
{
    value = Clamp(value, 0, kMaxButtonLength);
    if (value == buttonWidth)
        return;
    buttonWidth = value;
    ApplySize();
}

void PaginationButtonsBar::SetButtonHeight(int value)
{
    value = Clamp(value, 0, kMaxButtonLength);
    if (value == buttonHeight)
        return;
    buttonHeight = value;
    ApplySize();
}

void PaginationButtonsBar::SetScrollButtonWidth(int value)
{
    value = Clamp(value, 0, kMaxButtonLength);
    if (value == scrollButtonWidth)
        return;
    scrollButtonWidth = value;
    ApplySize();
}

void PaginationButtonsBar::SetVertical(bool value)
{
    if (value == vertical)
        return;
    vertical = value;
    // The arrow characters depend on the direction, and ApplySize then recomputes the bar's size
    // and moves every child to the other axis.
    ApplyScrollTexts();
    ApplySize();
}

void PaginationButtonsBar::SetTransparent(bool value)
{
    if (value == transparent)
        return;
    transparent = value;
    // No background of its own: the parent shows through between the buttons.
    setAutoFillBackground(!value);
    // Set together with the fill above, so that Qt does not erase the widget's area before
    // painting either.
    setAttribute(Qt::WA_NoSystemBackground, value);
    update();
}

QRegion PaginationButtonsBar::GetRegion() const
{
    QRegion region(lowerScrollButton->geometry());
    for (const FlatButton* button : buttons) {
        if (button->parent() == this)
            region += button->geometry();
    }
    region += higherScrollButton->geometry();
    // Child geometry is relative to the bar; the shift by pos() gives the region in the parent's
    // coordinates. Pages outside the window are left out because their geometry no longer relates
    // to the bar.
    return region.translated(pos());
}

PaginationButtonType PaginationButtonsBar::HitTest(const QPoint& point, int& buttonIndex) const
{
    if (lowerScrollButton->geometry().contains(point)) {
        buttonIndex = -1;
        return PaginationButtonType::Low;
    }
    if (higherScrollButton->geometry().contains(point)) {
        buttonIndex = -1;
        return PaginationButtonType::High;
    }
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->parent() == this && buttons[i]->geometry().contains(point)) {
            // The index counts all pages, not places in the window: with the window at page 5, the
            // second place gives 6. The point is in the bar's own coordinates, unlike the result
            // of GetRegion.
            buttonIndex = i;
            return PaginationButtonType::Number;
        }
    }
    // buttonIndex is left as the caller set it, so it has a meaning only for the other results.
    return PaginationButtonType::None;
}

void PaginationButtonsBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The far scroll button is placed from the bar's width or height, so each resize has to lay
    // the children out again.
    Arrange();
}

} // namespace Orvane::Forms::Controls
