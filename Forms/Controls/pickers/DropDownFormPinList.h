#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace Orvane::Forms::Controls {

class DataGridView;

// A remembered history of texts to choose from, whose entries can be pinned.
// Pinned entries ("PinON") stay at the top and are never dropped; unpinned
// ones ("PinOFF") follow by recent use; fixed entries the opener adds
// ("Transparence") have no pin and are not stored.
//
// The history lives in the host settings under a key K: K.Count, and for each
// entry i K.i.Name and K.i.Fixed (pinned). Saving rewrites K's own entries
// only (K and the keys under "K."), so histories whose keys merely begin
// with the same letters are left alone.
//
// Hovering selects a row; a click on a text chooses it and closes the form,
// a click on a pin toggles it; the arrows move the selection, Space toggles
// its pin, Enter chooses it, Escape closes without choosing or saving. On
// closing the form saves the history (the chosen entry first among the
// unpinned ones, unless Escape) and calls TextHistoryClosed once with the
// chosen text (empty for none) and the pin states of the rows. (The name
// Closed is taken by the drop-down's own closing signal.)
class DropDownFormPinList : public DropDownForm {
    Q_OBJECT
public:
    // At most this many unpinned entries are kept, and rows shown at once.
    static constexpr int MaxNonFixedCount = 20;

    // The chosen text (empty for none) and, for every row but the fixed ones,
    // whether it is pinned.
    using TextHistoryCloseEventHandler = std::function<void(const QString& text, const QList<bool>& checks)>;

    explicit DropDownFormPinList(QWidget* owner = nullptr);
    // With a key, loads the stored history; rows whose text hideItems holds are
    // hidden (kept, and stored again, but not shown). With hasProperty the
    // entries are formatted texts, shown by their plain parts.
    DropDownFormPinList(const QString& prmKey, const QStringList& hideItems, QWidget* owner = nullptr);
    DropDownFormPinList(
        const QString& prmKey, const QStringList& hideItems, bool hasProperty, QWidget* owner = nullptr);
    ~DropDownFormPinList() override;

    // Called once when the form closes, also after Escape.
    TextHistoryCloseEventHandler TextHistoryClosed;

    // Rows, hidden ones included.
    int RowCount() const;
    void AddItem(const QString& name, bool keep);
    void AddNoPinItem(const QString& name);
    void SetBounds(const QRect& cellBounds, bool alignRight = false);
    void SetBounds(const QWidget* control, bool alignRight = false);

    // Records a use of newName in the stored history without a form: it moves
    // to the front of the unpinned entries (a pinned entry stays as it is), and
    // only the 20 most recent unpinned entries are kept.
    static void AddParameter(const QString& prmKey, const QString& newName);

    // The row's stored text, image key and whether it is hidden.
    QString RowText(int row) const;
    QString RowImageKey(int row) const;
    bool IsRowHidden(int row) const;
    DataGridView* Grid() const { return grid; }

protected:
    void OnShown() override;
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load(const QStringList& hideItems);
    void Save();
    void OnCellClicked(int column, int row);
    int SelectedRow() const;
    void TogglePin(int row);
    void AddRow(const QString& name, const QString& imageKey);

    DataGridView* grid;
    bool escape = false;
    bool selected = false;
    bool hasProperty = false;
    QString prmKey;
};

} // namespace Orvane::Forms::Controls
