#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

class CheckedListBox;

// The drop-down of a CheckedListComboBox: the item texts with check boxes.
// Commit-on-close: Enter closes, Escape closes without a report, and every
// other close (Enter, a dismissal) reports the checked texts joined by the
// separator through CheckedItemsChanged, once.
class DropDownFormCheckedListBox : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormCheckedListBox(QWidget* owner = nullptr);
    ~DropDownFormCheckedListBox() override;

    int MinimumHeight() const { return minimumHeight; }
    void SetMinimumHeight(int value) { minimumHeight = value; }
    int MaximumHeight() const { return maximumHeight; }
    void SetMaximumHeight(int value) { maximumHeight = value; }

    // One row per text; the rows named in itemsText (split at every character
    // of the separator) are checked, and the separator joins the report.
    void SetItems(const QStringList& texts, const QString& itemsText, const QString& separator);
    // Sizes the form to its rows within the height limits and places it.
    void SetCellData(const QRect& cellBounds);

    CheckedListBox* List() const { return checkedListBox; }

signals:
    void CheckedItemsChanged(QObject* sender, const Orvane::Forms::Controls::SelectedValueEventArgs& e);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    CheckedListBox* checkedListBox;
    bool escape = false;
    QString separator;
    int maximumWidth;
    int minimumHeight = 0;
    int maximumHeight;
};

} // namespace Orvane::Forms::Controls
