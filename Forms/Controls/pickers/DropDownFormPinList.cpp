/*
 * Lists stored texts in a two-column grid, with the text in column 0 and the pin's image key in
 * column 1, and writes them back when the form closes. The grid rows are the working copy: Load
 * fills them from the settings, pin toggles change just the image key, and Save derives the new
 * order from them. Clicks and keys set the flags selected and escape before the form closes, and
 * OnClosed reads both to decide what is saved and reported. AddParameter edits the same stored
 * entries without a grid.
 */
#include "Forms/Controls/pickers/DropDownFormPinList.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/MathFunctions.h"
#include "host/SettingsProvider.h"
#include "platform/SystemColors.h"

#include <QPainter>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

// These image keys double as the row's state: toggling, saving and the reported pin states all
// compare column 1 with them.
const QString kPinOn = QStringLiteral("PinON");
const QString kPinOff = QStringLiteral("PinOFF");
const QString kTransparence = QStringLiteral("Transparence");

// One history entry as it is stored, without its position, which comes from its index in the list.
struct StoredEntry {
    QString name;
    bool pinned = false;
};

QString countKey(const QString& k)
{
    return k + QStringLiteral(".Count");
}
QString nameKey(const QString& k, int i)
{
    return k + u'.' + QString::number(i) + QStringLiteral(".Name");
}
QString fixedKey(const QString& k, int i)
{
    return k + u'.' + QString::number(i) + QStringLiteral(".Fixed");
}

// How many entries the stored history holds. A count that is missing, not a
// number or negative while entries exist is not believed: the entries present
// in a row from 0 are counted instead, so that a damaged count loses nothing.
int storedEntryCount(const QString& k)
{
    auto& settings = Application::Parameters();
    const qsizetype keys = settings.Keys().size();
    const int count = settings.GetInt32(countKey(k), -1);
    // The count is capped by the number of keys in the settings. An entry has at least a name key,
    // so the cap loses nothing, while a count of 1000000 among 9 keys costs 9 steps instead of a
    // million.
    if (count >= 0)
        return static_cast<int>(std::min<qsizetype>(count, keys));
    int n = 0;
    // The search stops at the first missing index: with names at 0, 1 and 3 the result is 2.
    while (n < keys && settings.Contains(nameKey(k, n)))
        ++n;
    return n;
}

QList<StoredEntry> readEntries(const QString& k)
{
    auto& settings = Application::Parameters();
    QList<StoredEntry> entries;
    const int count = storedEntryCount(k);
    for (int i = 0; i < count; ++i) {
        const QString name = settings.GetString(nameKey(k, i), QString());
        // An entry with a missing or empty name is skipped, not taken as the end, so those after
        // it are still read. The next write numbers the entries from 0 again and closes the gap.
        if (name.isEmpty())
            continue;
        entries.append({ name, settings.GetBoolean(fixedKey(k, i), false) });
    }
    return entries;
}

// Replaces K's own entries (K itself and the keys under "K."), never the
// settings of other keys that merely begin with the same letters.
void writeEntries(const QString& k, const QList<StoredEntry>& entries)
{
    auto& settings = Application::Parameters();
    settings.Remove(k);
    // The old entries go first, since a shorter list would otherwise leave the higher indexes of
    // the longer one behind. The dot limits the removal: for the key "Text", "Text.0.Name" goes
    // and "Text2.0.Name" stays.
    settings.RemoveStartsWith(k + u'.');
    for (int i = 0; i < entries.size(); ++i) {
        settings.SetString(nameKey(k, i), entries.at(i).name);
        settings.SetBoolean(fixedKey(k, i), entries.at(i).pinned);
    }
    settings.SetInt32(countKey(k), static_cast<int>(entries.size()));
}

} // namespace

DropDownFormPinList::DropDownFormPinList(QWidget* owner) : DropDownForm(owner), grid(new DataGridView(this))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    const QColor window = Platform::SystemColors::Window();
    grid->SetAllowUserToAddRows(false);
    grid->SetAllowUserToDeleteRows(false);
    grid->SetAllowUserToResizeRows(false);
    grid->SetAllowUserToResizeColumns(false);
    grid->SetBackgroundColor(window);
    grid->setFrameShape(QFrame::NoFrame);
    // No cell borders: the grid lines take the background's colour.
    grid->SetGridColor(window);
    grid->SetColumnHeadersVisible(false);
    grid->SetEnableHeadersVisualStyles(false);
    grid->SetRowHeadersVisible(false);
    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    grid->SetMultiSelect(false);
    grid->SetReadOnly(true);
    // Only the vertical scroll bar is allowed; the text column fills the width that the pin column
    // leaves.
    grid->SetScrollBars(false, true);
    auto* text = new DataGridViewTextBoxColumn;
    text->SetName(QStringLiteral("Column1"));
    text->SetReadOnly(true);
    text->SetAutoSizeMode(DataGridViewAutoSizeColumnMode::Fill);
    text->SetSortMode(DataGridViewColumnSortMode::NotSortable);
    auto* pin = new DataGridViewTextBoxColumn;
    pin->SetName(QStringLiteral("Column2"));
    pin->SetReadOnly(true);
    pin->SetWidth(DpiHelper::ToDevice(20));
    pin->SetSortMode(DataGridViewColumnSortMode::NotSortable);
    grid->Columns().Add(text);
    grid->Columns().Add(pin);
    grid->setMouseTracking(true);
    // The filter lets the form see Space before the grid handles it.
    grid->installEventFilter(this);
    SetClientSize(DpiHelper::ToDevice(QSize(230, 195)));
    PickerFormDetail::FillClientArea(*this, grid);

    // The pin column shows its image key as the image.
    connect(grid, &PlatformDataGridView::CellPainting, this, [this](DataGridViewCellPaintingEventArgs& e) {
        // The other column and the header cells (row -1) keep the grid's own painting.
        if (e.ColumnIndex() != 1 || e.RowIndex() < 0)
            return;
        e.PaintBackground(e.ClipBounds(), true);
        if (const QPixmap* image = Application::SmallImages().Item(e.Value().toString())) {
            const QSize size = image->deviceIndependentSize().toSize();
            const QRect b = e.CellBounds();
            // The image is centred by its logical size, so that a high-resolution pixmap is not
            // placed by its raw pixels. A 16 wide image in a 20 wide cell starts 2 from the left
            // edge.
            e.Graphics().drawPixmap(
                QPoint(b.x() + (b.width() - size.width()) / 2, b.y() + (b.height() - size.height()) / 2), *image);
        }
        // Marking the cell as handled keeps the grid from drawing the image key as text over the
        // image. A key without an image leaves just the background.
        e.Handled = true;
    });
    // Formatted entries show their plain parts.
    connect(grid, &PlatformDataGridView::CellFormatting, this, [this](DataGridViewCellFormattingEventArgs& e) {
        if (e.ColumnIndex() != 0 || !hasProperty)
            return;
        const auto components = Math::StringConvert::DivStringFormat(e.Value.toString());
        if (components.isEmpty())
            return;
        QString shown;
        for (const auto& c : components)
            shown += c.Value;
        // Only the displayed value is replaced. RowText still reads the full formatted text from
        // the grid, and that is what gets saved and reported.
        e.Value = shown;
        e.FormattingApplied = true;
    });
    // Hover selection: the row under the pointer becomes the selection.
    connect(grid, &PlatformDataGridView::CellMouseMove, this, [this](const DataGridViewCellMouseEventArgs& e) {
        // Nothing changes while a mouse button is down or when the row is already the selected
        // one, which spares a reselection at each small move.
        if (e.RowIndex() < 0 || e.Buttons() != Qt::NoButton || SelectedRow() == e.RowIndex())
            return;
        grid->ClearSelection();
        grid->SetRowSelected(e.RowIndex(), true);
        // The current cell moves along with the selection, so that keyboard movement continues
        // from the hovered row.
        grid->SetCurrentCellAddress(0, e.RowIndex());
    });
    connect(grid, &PlatformDataGridView::CellClick, this,
        [this](const DataGridViewCellEventArgs& e) { OnCellClicked(e.ColumnIndex(), e.RowIndex()); });
}

DropDownFormPinList::DropDownFormPinList(const QString& key, const QStringList& hideItems, QWidget* owner)
    : DropDownFormPinList(key, hideItems, false, owner)
{
}

DropDownFormPinList::DropDownFormPinList(
    const QString& key, const QStringList& hideItems, bool property, QWidget* owner)
    : DropDownFormPinList(owner)
{
    hasProperty = property;
    // Without a key nothing is loaded, and Save returns early on the empty prmKey, so the form
    // works as a plain list. hasProperty is set before the rows are added because the formatting
    // handler depends on it.
    if (!key.isEmpty()) {
        prmKey = key;
        Load(hideItems);
    }
}

DropDownFormPinList::~DropDownFormPinList() = default;

void DropDownFormPinList::Load(const QStringList& hideItems)
{
    const QString appliance = LanguageText::DropDownFormPinList::Text01;
    QStringList pinned;
    QStringList unpinned;
    for (StoredEntry entry : readEntries(prmKey)) {
        // Entries of the old appliance kind are listed as attributes now.
        if (entry.name.startsWith(appliance)) {
            const QStringList parts = entry.name.split(QLatin1Char('-'));
            // A name without a dash has no second part to carry over and stays as it is.
            if (parts.size() >= 2)
                entry.name = LanguageText::DropDownFormPinList::Text02 + u'-' + parts.at(1);
        }
        (entry.pinned ? pinned : unpinned).append(entry.name);
    }
    // Pinned rows are added first, whatever order the entries were stored in; within both groups
    // the stored order is kept.
    for (const QString& name : pinned)
        AddItem(name, true);
    for (const QString& name : unpinned)
        AddItem(name, false);
    for (int row = 0; row < RowCount(); ++row)
        if (hideItems.contains(RowText(row)))
            grid->SetRowVisible(row, false);
}

int DropDownFormPinList::RowCount() const
{
    return grid->RowCount();
}

void DropDownFormPinList::AddRow(const QString& name, const QString& imageKey)
{
    grid->Rows().Add(QVariantList { name, imageKey });
}

void DropDownFormPinList::AddItem(const QString& name, bool keep)
{
    AddRow(name, keep ? kPinOn : kPinOff);
}

void DropDownFormPinList::AddNoPinItem(const QString& name)
{
    AddRow(name, kTransparence);
}

QString DropDownFormPinList::RowText(int row) const
{
    return grid->Value(0, row).toString();
}

QString DropDownFormPinList::RowImageKey(int row) const
{
    return grid->Value(1, row).toString();
}

bool DropDownFormPinList::IsRowHidden(int row) const
{
    // An index outside the rows counts as not hidden.
    return row >= 0 && row < RowCount() && !grid->IsRowVisible(row);
}

void DropDownFormPinList::SetBounds(const QRect& cellBounds, bool alignRight)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size(), alignRight));
}

void DropDownFormPinList::SetBounds(const QWidget* control, bool alignRight)
{
    // The control's own rectangle is turned into screen coordinates, as the other overload
    // expects; a null control leaves the form where it is.
    if (control)
        SetBounds(PickerFormDetail::ToScreen(control, control->rect()), alignRight);
}

void DropDownFormPinList::TogglePin(int row)
{
    // The range check also covers the -1 that SelectedRow gives when nothing is selected.
    if (row < 0 || row >= RowCount())
        return;
    const QString key = RowImageKey(row);
    // A row with the transparent key matches neither case and so stays without a pin. The row does
    // not move on a toggle; its new group shows when the history is loaded again.
    if (key == kPinOn)
        grid->SetValue(1, row, kPinOff);
    else if (key == kPinOff)
        grid->SetValue(1, row, kPinOn);
}

int DropDownFormPinList::SelectedRow() const
{
    const QList<int> rows = grid->SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void DropDownFormPinList::OnCellClicked(int column, int row)
{
    // A click that arrives once the form has closed must not change the choice any more.
    if (row < 0 || row >= RowCount() || IsClosed())
        return;
    if (column == 1) {
        // Toggling a pin leaves the form open, so several entries can be pinned in one go.
        TogglePin(row);
        return;
    }
    grid->ClearSelection();
    grid->SetRowSelected(row, true);
    // The row is selected and the flag set before close(), because OnClosed reads both to find the
    // chosen text.
    selected = true;
    close();
}

bool DropDownFormPinList::eventFilter(QObject* watched, QEvent* event)
{
    // Space pins or unpins the selected row, as a click on its pin does.
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            TogglePin(SelectedRow());
            // The key is consumed here, so the grid does not act on it as well.
            return true;
        }
    }
    return DropDownForm::eventFilter(watched, event);
}

bool DropDownFormPinList::ProcessDialogKey(QKeyEvent& e)
{
    const auto choose = [this] {
        // The flag has to be set before close(), as in OnCellClicked. If no row is selected,
        // OnClosed still reports an empty text.
        selected = true;
        close();
    };
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, choose) || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormPinList::OnShown()
{
    DropDownForm::OnShown();
    // As many rows high as there are rows to show, up to the limit. Hidden
    // rows take no room, so they are not counted.
    int shown = 0;
    int first = -1;
    for (int row = 0; row < RowCount(); ++row) {
        if (!grid->IsRowVisible(row))
            continue;
        ++shown;
        first = first < 0 ? row : first;
    }
    // With no visible row there is no row height to measure, so the form keeps its size.
    if (shown == 0)
        return;
    const int rowHeight = grid->RowHeight(first);
    // The difference between form and grid height is the form's own share and is added once. With
    // rows 20 high and a share of 5, 3 rows give 65, and 30 rows give 20 * 20 + 5 = 405.
    const int h = rowHeight * std::min(shown, MaxNonFixedCount) + (height() - grid->height());
    setGeometry(ControlPaint::BoundsInWorkingArea(QRect(pos(), QSize(width(), h))));
}

void DropDownFormPinList::Save()
{
    if (prmKey.isEmpty())
        return;
    // The chosen row matters only for the order of the unpinned entries; -1 matches no row.
    const int chosen = !escape && selected ? SelectedRow() : -1;
    QList<StoredEntry> pinned;
    QList<StoredEntry> unpinned;
    for (int row = 0; row < RowCount(); ++row) {
        const QString key = RowImageKey(row);
        if (key == kTransparence)
            continue;
        // The pin is tested before the choice, so a chosen pinned entry keeps its place. With A
        // pinned and B, C, D unpinned, choosing C stores A, C, B, D.
        if (key == kPinOn)
            pinned.append({ RowText(row), true });
        else if (row == chosen)
            unpinned.prepend({ RowText(row), false });
        else
            unpinned.append({ RowText(row), false });
    }
    writeEntries(prmKey, pinned + unpinned);
}

void DropDownFormPinList::OnClosed()
{
    // Closing may destroy the form, so the members are read only if it still exists after the base
    // call.
    QPointer<DropDownFormPinList> self(this);
    DropDownForm::OnClosed();
    if (!self)
        return;
    // Saving comes before the handler runs, so a handler that reads the history finds it up to
    // date.
    if (!escape)
        Save();
    QString text;
    if (!escape && selected) {
        const int row = SelectedRow();
        if (row >= 0)
            text = RowText(row);
    }
    QList<bool> checks;
    // The pin states follow the order of the rows in the grid, hidden ones included, not the order
    // Save has just stored.
    for (int row = 0; row < RowCount(); ++row)
        if (RowImageKey(row) != kTransparence)
            checks.append(RowImageKey(row) == kPinOn);
    // A copy: the handler may destroy the form.
    if (const TextHistoryCloseEventHandler handler = TextHistoryClosed)
        handler(text, checks);
}

void DropDownFormPinList::AddParameter(const QString& key, const QString& newName)
{
    if (key.isEmpty())
        return;
    QList<StoredEntry> entries = readEntries(key);
    bool pinnedMatch = false;
    int firstUnpinned = -1;
    int unpinnedMatch = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const StoredEntry& e = entries.at(i);
        if (e.pinned) {
            // A pinned match only suppresses the insertion below; it is never moved.
            pinnedMatch = pinnedMatch || e.name == newName;
            continue;
        }
        // The first unpinned index is the front of the recent entries and the place where a new
        // name goes.
        if (firstUnpinned < 0)
            firstUnpinned = i;
        if (unpinnedMatch < 0 && e.name == newName)
            unpinnedMatch = i;
    }
    if (!pinnedMatch) {
        if (firstUnpinned < 0) {
            entries.append({ newName, false });
        } else if (entries.at(firstUnpinned).name != newName) {
            // The old occurrence lies behind firstUnpinned here, so removing it does not shift
            // that index. With A pinned and B, C, D unpinned, using C removes index 2 and inserts
            // at 1, giving A, C, B, D.
            if (unpinnedMatch >= 0)
                entries.removeAt(unpinnedMatch);
            entries.insert(firstUnpinned, { newName, false });
        }
    }
    QList<StoredEntry> kept;
    int unpinnedKept = 0;
    for (const StoredEntry& e : entries) {
        // Only unpinned entries are counted, so pinned ones pass at any number. A new name in
        // front of 20 unpinned entries makes the last of them the 21st, and it is dropped.
        if (!e.pinned && ++unpinnedKept > MaxNonFixedCount)
            continue;
        kept.append(e);
    }
    writeEntries(key, kept);
}

} // namespace Orvane::Forms::Controls
