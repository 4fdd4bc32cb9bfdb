#include "Forms/Controls/pickers/DropDownFormPinList.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/MathFunctions.h"
#include "host/SettingsProvider.h"
#include "platform/SystemColors.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

const QString kPinOn = QStringLiteral("PinON");
const QString kPinOff = QStringLiteral("PinOFF");
const QString kTransparence = QStringLiteral("Transparence");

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
    if (count >= 0)
        return static_cast<int>(std::min<qsizetype>(count, keys));
    int n = 0;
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
    settings.RemoveStartsWith(k + u'.');
    for (int i = 0; i < entries.size(); ++i) {
        settings.SetString(nameKey(k, i), entries.at(i).name);
        settings.SetBoolean(fixedKey(k, i), entries.at(i).pinned);
    }
    settings.SetInt32(countKey(k), static_cast<int>(entries.size()));
}

} // namespace

namespace PinListDetail {

// The rows of the list: text and kind, as values.
class Model final : public QAbstractTableModel {
public:
    struct Row {
        QString text;
        QString imageKey;
    };

    explicit Model(QObject* parent) : QAbstractTableModel(parent) { }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const Row& row = rows.at(index.row());
        if (index.column() == 0 && role == Qt::DisplayRole)
            return shownText(row.text);
        if (index.column() == 1 && role == Qt::DecorationRole) {
            const QPixmap* image = Application::SmallImages().Item(row.imageKey);
            return image ? QVariant(*image) : QVariant();
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void append(const Row& row)
    {
        const int n = static_cast<int>(rows.size());
        beginInsertRows({}, n, n);
        rows.append(row);
        endInsertRows();
    }
    void setImageKey(int row, const QString& key)
    {
        rows[row].imageKey = key;
        emit dataChanged(index(row, 1), index(row, 1));
    }

    QString shownText(const QString& text) const
    {
        if (!hasProperty)
            return text;
        const auto components = Math::StringConvert::DivStringFormat(text);
        if (components.isEmpty())
            return text;
        QString shown;
        for (const auto& c : components)
            shown += c.Value;
        return shown;
    }

    QList<Row> rows;
    bool hasProperty = false;
};

} // namespace PinListDetail

DropDownFormPinList::DropDownFormPinList(QWidget* owner)
    : DropDownForm(owner), grid(new QTableView(this)), model(new PinListDetail::Model(this))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    grid->setModel(model);
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, Platform::SystemColors::Window());
    grid->setPalette(pal);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(false);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(DpiHelper::ToDevice(20));
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    grid->horizontalHeader()->resizeSection(1, DpiHelper::ToDevice(20));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setMouseTracking(true);
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
    SetClientSize(DpiHelper::ToDevice(QSize(230, 195)));
    PickerFormDetail::FillClientArea(*this, grid);
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { OnCellClicked(index); });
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
    model->hasProperty = property;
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
            if (parts.size() >= 2)
                entry.name = LanguageText::DropDownFormPinList::Text02 + u'-' + parts.at(1);
        }
        (entry.pinned ? pinned : unpinned).append(entry.name);
    }
    for (const QString& name : pinned)
        AddItem(name, true);
    for (const QString& name : unpinned)
        AddItem(name, false);
    for (int row = 0; row < RowCount(); ++row)
        if (hideItems.contains(model->rows.at(row).text))
            grid->setRowHidden(row, true);
}

int DropDownFormPinList::RowCount() const
{
    return model->rowCount();
}

void DropDownFormPinList::AddRow(const QString& name, const QString& imageKey)
{
    model->append({ name, imageKey });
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
    return row >= 0 && row < RowCount() ? model->rows.at(row).text : QString();
}

QString DropDownFormPinList::RowImageKey(int row) const
{
    return row >= 0 && row < RowCount() ? model->rows.at(row).imageKey : QString();
}

bool DropDownFormPinList::IsRowHidden(int row) const
{
    return grid->isRowHidden(row);
}

void DropDownFormPinList::SetBounds(const QRect& cellBounds, bool alignRight)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size(), alignRight));
}

void DropDownFormPinList::SetBounds(const QWidget* control, bool alignRight)
{
    if (control)
        SetBounds(PickerFormDetail::ToScreen(control, control->rect()), alignRight);
}

void DropDownFormPinList::TogglePin(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    const QString key = model->rows.at(row).imageKey;
    if (key == kPinOn)
        model->setImageKey(row, kPinOff);
    else if (key == kPinOff)
        model->setImageKey(row, kPinOn);
}

int DropDownFormPinList::SelectedRow() const
{
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void DropDownFormPinList::OnCellClicked(const QModelIndex& index)
{
    if (!index.isValid() || IsClosed())
        return;
    if (index.column() == 1) {
        TogglePin(index.row());
        return;
    }
    grid->selectRow(index.row());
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
            return true;
        }
    }
    // Hover selection: the row under the pointer becomes the selection.
    if (watched == grid->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QModelIndex index = grid->indexAt(move->position().toPoint());
        if (index.isValid() && move->buttons() == Qt::NoButton && SelectedRow() != index.row()) {
            grid->selectRow(index.row());
            grid->setCurrentIndex(model->index(index.row(), 0));
        }
    }
    return DropDownForm::eventFilter(watched, event);
}

bool DropDownFormPinList::ProcessDialogKey(QKeyEvent& e)
{
    const auto choose = [this] {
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
    for (int row = 0; row < RowCount(); ++row)
        shown += grid->isRowHidden(row) ? 0 : 1;
    if (shown == 0)
        return;
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int h = rowHeight * std::min(shown, MaxNonFixedCount) + (height() - grid->height());
    setGeometry(ControlPaint::BoundsInWorkingArea(QRect(pos(), QSize(width(), h))));
}

void DropDownFormPinList::Save()
{
    if (prmKey.isEmpty())
        return;
    const int chosen = !escape && selected ? SelectedRow() : -1;
    QList<StoredEntry> pinned;
    QList<StoredEntry> unpinned;
    for (int row = 0; row < RowCount(); ++row) {
        const PinListDetail::Model::Row& r = model->rows.at(row);
        if (r.imageKey == kTransparence)
            continue;
        if (r.imageKey == kPinOn)
            pinned.append({ r.text, true });
        else if (row == chosen)
            unpinned.prepend({ r.text, false });
        else
            unpinned.append({ r.text, false });
    }
    writeEntries(prmKey, pinned + unpinned);
}

void DropDownFormPinList::OnClosed()
{
    QPointer<DropDownFormPinList> self(this);
    DropDownForm::OnClosed();
    if (!self)
        return;
    if (!escape)
        Save();
    QString text;
    if (!escape && selected) {
        const int row = SelectedRow();
        if (row >= 0)
            text = model->rows.at(row).text;
    }
    QList<bool> checks;
    for (const PinListDetail::Model::Row& r : model->rows)
        if (r.imageKey != kTransparence)
            checks.append(r.imageKey == kPinOn);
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
            pinnedMatch = pinnedMatch || e.name == newName;
            continue;
        }
        if (firstUnpinned < 0)
            firstUnpinned = i;
        if (unpinnedMatch < 0 && e.name == newName)
            unpinnedMatch = i;
    }
    if (!pinnedMatch) {
        if (firstUnpinned < 0) {
            entries.append({ newName, false });
        } else if (entries.at(firstUnpinned).name != newName) {
            if (unpinnedMatch >= 0)
                entries.removeAt(unpinnedMatch);
            entries.insert(firstUnpinned, { newName, false });
        }
    }
    QList<StoredEntry> kept;
    int unpinnedKept = 0;
    for (const StoredEntry& e : entries) {
        if (!e.pinned && ++unpinnedKept > MaxNonFixedCount)
            continue;
        kept.append(e);
    }
    writeEntries(key, kept);
}

} // namespace Orvane::Forms::Controls
