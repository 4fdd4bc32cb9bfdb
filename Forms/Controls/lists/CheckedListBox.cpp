/*
 * Keeps a list of rows whose check state, tag and mark travel inside the row's own value, and
 * paints a check box before each text. Reads go through Item(), which hands out a copy, and
 * changes to single fields go through Modify(), which writes the altered copy back and repaints
 * the row. The mouse handlers share hotIndex and mouseDownIndex: a move sets the first, a press
 * the second, and a release flips the check only when both name the same row. In multi-select mode
 * a press outside the check area goes to MarkRows() instead, which works from the anchor in
 * beforeSelectIndex.
 */
#include "Forms/Controls/lists/CheckedListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/SystemColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::SystemColors;

namespace {
void RegisterTextForm()
{
    // A function-local static runs the registration once, however many list boxes are built. Qt
    // refuses a second converter for the same pair of types. With it, a QVariant holding a record
    // converts to the row's text.
    static const bool registered = QMetaType::registerConverter<CheckedListBoxItem, QString>(&CheckedListBoxItem::Text);
    Q_UNUSED(registered);
}
} // namespace

CheckedListBox::CheckedListBox(QWidget* parent) : ListBox(parent)
{
    RegisterTextForm();
    SetSelectionMode(SelectionMode::None);
}

CheckedListBox::~CheckedListBox() = default;

void CheckedListBox::SetMultiSelectMode(bool value)
{
    if (value == multiSelectMode)
        return;
    multiSelectMode = value;
    viewport()->update();
}

void CheckedListBox::SetCheckAllButton(FlatButton* button)
{
    // The old connection has to go first, or the previous button would go on checking the rows.
    // Passing null therefore just detaches the current button.
    disconnect(checkAllConnection);
    checkAllButton = button;
    if (button)
        checkAllConnection = connect(button, &FlatButton::ButtonClick, this, [this] { SetAllChecked(true); });
}

void CheckedListBox::SetUncheckAllButton(FlatButton* button)
{
    disconnect(uncheckAllConnection);
    uncheckAllButton = button;
    if (button)
        uncheckAllConnection = connect(button, &FlatButton::ButtonClick, this, [this] { SetAllChecked(false); });
}

std::optional<CheckedListBoxItem> CheckedListBox::Item(int index) const
{
    const QVariant v = Items().Item(index);
    // The type must match exactly, so a row that was added as a plain string gives no record,
    // although it could be converted to other types.
    if (v.metaType() != QMetaType::fromType<CheckedListBoxItem>())
        return std::nullopt;
    return v.value<CheckedListBoxItem>();
}

// Replaces whatever the row held, so a plain row becomes a record here, while Modify() leaves such
// a row alone. An index outside the rows is ignored.
void CheckedListBox::SetItem(int index, const CheckedListBoxItem& item)
{
    if (index < 0 || index >= Items().Count())
        return;
    Items().SetItem(index, QVariant::fromValue(item));
    Invalidate(index);
}

// Rows are stored by value, so a change to the result of Item() alone would be lost. This runs the
// change on a copy, stores the copy and repaints the row. For a row without a record it returns
// false and does not call the change, which is why the setters below do nothing there.
bool CheckedListBox::Modify(int index, const std::function<void(CheckedListBoxItem&)>& change)
{
    std::optional<CheckedListBoxItem> item = Item(index);
    if (!item)
        return false;
    change(*item);
    Items().SetItem(index, QVariant::fromValue(*item));
    Invalidate(index);
    return true;
}

QVariant CheckedListBox::ItemValue(int index) const
{
    const auto item = Item(index);
    return item ? item->Value : QVariant();
}
void CheckedListBox::SetItemValue(int index, const QVariant& value)
{
    Modify(index, [&](CheckedListBoxItem& i) { i.Value = value; });
}
QVariant CheckedListBox::ItemTag(int index) const
{
    const auto item = Item(index);
    return item ? item->Tag : QVariant();
}
void CheckedListBox::SetItemTag(int index, const QVariant& value)
{
    Modify(index, [&](CheckedListBoxItem& i) { i.Tag = value; });
}
Qt::CheckState CheckedListBox::ItemCheckState(int index) const
{
    const auto item = Item(index);
    return item ? item->CheckState : Qt::Unchecked;
}
void CheckedListBox::SetItemCheckState(int index, Qt::CheckState state)
{
    Modify(index, [&](CheckedListBoxItem& i) { i.CheckState = state; });
}
bool CheckedListBox::ItemChecked(int index) const
{
    return ItemCheckState(index) != Qt::Unchecked;
}
void CheckedListBox::SetItemChecked(int index, bool checked)
{
    // Writes one of the two definite states, so an Indeterminate row loses that state whichever
    // value is passed.
    SetItemCheckState(index, checked ? Qt::Checked : Qt::Unchecked);
}
bool CheckedListBox::ItemDisabled(int index) const
{
    const auto item = Item(index);
    return item && item->Disabled;
}
void CheckedListBox::SetItemDisabled(int index, bool disabled)
{
    Modify(index, [&](CheckedListBoxItem& i) { i.Disabled = disabled; });
}
bool CheckedListBox::ItemSelected(int index) const
{
    const auto item = Item(index);
    return item && item->Selected;
}
QString CheckedListBox::ItemText(int index) const
{
    const auto item = Item(index);
    return item ? item->Text() : QString();
}

int CheckedListBox::Add(const QVariant& value)
{
    return Add(value, Qt::Unchecked, false);
}
int CheckedListBox::Add(const QVariant& value, Qt::CheckState state)
{
    return Add(value, state, false);
}
int CheckedListBox::Add(const QVariant& value, Qt::CheckState state, bool disable)
{
    return Items().Add(QVariant::fromValue(CheckedListBoxItem(value, state, disable)));
}

void CheckedListBox::SetChecked(const QString& itemText, bool checked)
{
    const int count = Items().Count();
    for (int i = 0; i < count; ++i) {
        // The loop goes on after a match, so all rows that share the text are set.
        if (ItemText(i) == itemText)
            SetItemChecked(i, checked);
    }
}

void CheckedListBox::SetChecked(const QStringList& itemTextList, bool checked)
{
    for (const QString& text : itemTextList)
        SetChecked(text, checked);
}

// Splits the text and passes the pieces to the list overload. Empty pieces are kept: "a, b" with
// the separator ", " gives "a", "" and "b", because the comma and the space each end a piece, and
// the empty piece then matches rows with empty text. An empty separator leaves the text as one
// piece.
void CheckedListBox::SetChecked(const QString& itemsText, const QString& separator, bool checked)
{
    QStringList texts;
    QString current;
    for (QChar c : itemsText) {
        if (separator.contains(c)) {
            texts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece has no separator behind it, so it is added after the loop.
    texts << current;
    SetChecked(texts, checked);
}

// Sets disabled rows too and does not emit CheckBoxClick. The check-all and uncheck-all buttons
// end up here.
void CheckedListBox::SetAllChecked(bool checked)
{
    const int count = Items().Count();
    for (int i = 0; i < count; ++i)
        SetItemChecked(i, checked);
}

QString CheckedListBox::GetCheckedItemsText(const QString& separator) const
{
    return GetCheckedItemList().join(separator);
}

QStringList CheckedListBox::GetCheckedItemList() const
{
    QStringList texts;
    const int count = Items().Count();
    for (int i = 0; i < count; ++i) {
        if (ItemChecked(i))
            texts << ItemText(i);
    }
    return texts;
}

QRect CheckedListBox::CheckBounds(int index) const
{
    QRect r = GetItemRectangle(index);
    // A null rectangle must stay null, since giving it a width would make it look like a real
    // area. The 20 units equal the check column in OnDrawItem, so painting and hit testing agree
    // only while both use the same number.
    if (!r.isNull())
        r.setWidth(DpiHelper::ToDevice(20));
    return r;
}

void CheckedListBox::OnCheckBoxClick()
{
    emit CheckBoxClick();
}

void CheckedListBox::OnDrawItem(Orvane::Platform::DrawItemEventArgs& e)
{
    if (OwnerDrawItem()) {
        PlatformListBox::OnDrawItem(e);
        return;
    }
    const int i = e.Index();
    if (i < 0 || i >= Items().Count())
        return;
    const std::optional<CheckedListBoxItem> item = Item(i);
    const bool disabled = !isEnabled() || (item && item->Disabled);
    // With no button down, the row under the mouse is Hot. After a press on row 3 the box is
    // Pressed while the mouse is over row 3. Once the mouse moves on to row 4, both rows are
    // Normal, which matches a release there doing nothing.
    ButtonState state = ButtonState::Normal;
    if (disabled)
        state = ButtonState::Disabled;
    else if (i == hotIndex && mouseDownIndex == -1)
        state = ButtonState::Hot;
    else if (i == hotIndex && i == mouseDownIndex)
        state = ButtonState::Pressed;

    QPainter& g = e.Graphics();
    const QRect b = e.Bounds();
    const int checkWidth = DpiHelper::ToDevice(20);
    const QRect checkArea(b.x(), b.y(), checkWidth, b.height());
    const QRect textArea(b.x() + checkWidth, b.y(), b.width() - checkWidth, b.height());
    const QColor back = palette().color(QPalette::Base);
    const QColor fore = palette().color(QPalette::Text);
    ControlPaint::FillRectangle(g, checkArea, back);
    ControlPaint::DrawCheckBox(g, checkArea, item ? item->CheckState : Qt::Unchecked, state);
    QColor textFore = fore;
    QColor textBack = back;
    if (disabled) {
        textFore = SystemColors::GrayText();
    } else if (multiSelectMode && item && item->Selected) {
        textFore = SystemColors::HighlightText();
        textBack = SystemColors::Highlight();
    }
    // A row without a record still shows its text, taken from the base list, next to an unchecked
    // box.
    ControlPaint::DrawTextItem(g, item ? item->Text() : GetItemText(i), font(), textArea, textFore, textBack);
    DrawRowsMoveInsertLine(e);
}

void CheckedListBox::mouseMoveEvent(QMouseEvent* e)
{
    // The base handler may run code that deletes this control, so members are touched only after
    // the pointer has been checked.
    QPointer<CheckedListBox> self(this);
    ListBox::mouseMoveEvent(e);
    if (!self)
        return;
    const QPoint p = e->position().toPoint();
    const int i = IndexFromPoint(p);
    int hot = -1;
    if (i >= 0 && !ItemDisabled(i)) {
        // In multi-select mode only the check area reacts to a click with a check, so only that
        // area turns hot. In the other mode the whole row does.
        const QRect area = multiSelectMode ? CheckBounds(i) : GetItemRectangle(i);
        if (area.contains(p))
            hot = i;
    }
    if (hot != hotIndex) {
        const int old = hotIndex;
        hotIndex = hot;
        Invalidate(old);
        Invalidate(hot);
    }
}

void CheckedListBox::leaveEvent(QEvent* e)
{
    ListBox::leaveEvent(e);
    Invalidate(hotIndex);
    hotIndex = -1;
    // Dropping the press here means that a release after leaving changes no row.
    mouseDownIndex = -1;
}

// Changes marks the way a file list does. Ctrl flips one row and Shift marks from the anchor to
// the row, with Ctrl+Shift keeping the earlier marks. Shift leaves the anchor in place: with
// anchor 2, Shift on row 5 marks 2 to 5, and Shift on row 0 then marks 0 to 2.
void CheckedListBox::MarkRows(int row)
{
    using Orvane::Application::ModifierKeys;
    auto setMark = [this](int i, bool mark) {
        // Rows that already have the wanted mark are skipped, which saves a write and a repaint
        // for each.
        if (ItemSelected(i) != mark)
            Modify(i, [mark](CheckedListBoxItem& item) { item.Selected = mark; });
    };
    auto clearAll = [&] {
        for (int i = 0; i < Items().Count(); ++i)
            setMark(i, false);
    };
    if (ModifierKeys::CtrlOnly()) {
        setMark(row, !ItemSelected(row));
        beforeSelectIndex = row;
    } else if (ModifierKeys::Shift()) {
        if (!ModifierKeys::Ctrl())
            clearAll();
        // The anchor can be -1 before the first click or lie past the end after rows were removed,
        // and then just the clicked row is marked.
        if (beforeSelectIndex >= 0 && beforeSelectIndex < Items().Count()) {
            const int from = std::min(beforeSelectIndex, row);
            const int to = std::max(beforeSelectIndex, row);
            for (int i = from; i <= to; ++i)
                setMark(i, true);
        } else {
            setMark(row, true);
        }
    } else if (ModifierKeys::None()) {
        clearAll();
        setMark(row, true);
        beforeSelectIndex = row;
    }
}

void CheckedListBox::mousePressEvent(QMouseEvent* e)
{
    QPointer<CheckedListBox> self(this);
    ListBox::mousePressEvent(e);
    if (!self || e->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint p = e->position().toPoint();
    const int i = IndexFromPoint(p);
    if (i < 0 || ItemDisabled(i) || !GetItemRectangle(i).contains(p))
        return;
    if (multiSelectMode && !CheckBounds(i).contains(p)) {
        // This press ends without setting mouseDownIndex, so its release leaves the checks as they
        // are.
        MarkRows(i);
        return;
    }
    mouseDownIndex = i;
    Invalidate(i);
}

void CheckedListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<CheckedListBox> self(this);
    ListBox::mouseReleaseEvent(e);
    if (!self)
        return;
    const int row = mouseDownIndex;
    // Cleared before any row is repainted or a handler runs, so the box is no longer drawn as
    // pressed.
    mouseDownIndex = -1;
    // The count is tested again because rows may have gone between press and release.
    if (row < 0 || row >= Items().Count() || row != hotIndex) {
        Invalidate(row);
        return;
    }
    if (multiSelectMode && ItemSelected(row)) {
        // The clicked row decides for the whole group, so mixed rows end up equal. If it is
        // unchecked, all marked rows become checked, including those that already were.
        const bool value = !ItemChecked(row);
        for (int i = 0; i < Items().Count(); ++i) {
            if (ItemSelected(i))
                SetItemChecked(i, value);
        }
    } else {
        SetItemChecked(row, !ItemChecked(row));
    }
    // Comes once per click, after all affected rows hold their new state.
    OnCheckBoxClick();
}

} // namespace Orvane::Forms::Controls
