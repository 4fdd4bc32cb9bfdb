#pragma once

#include "Forms/Controls/trees/PlatformTreeView.h"
#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>

namespace Orvane::Forms::Controls {

class DropDownFormPartsTree;

// A list combo box that picks one object out of a set keyed by backslash
// paths (\group\...\name), in a tree of groups. The box shows the object's
// name (with AddUpperName also " - " and its group's name); the arrow keys
// and the wheel step through the objects in tree order. The drop-down's
// size and the groups the user left collapsed are remembered between
// openings, in the host settings under ParametersKey when one is set.
class ObjectTreeComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(QString SelectedPath READ SelectedPath WRITE SetSelectedPath NOTIFY SelectedChanged)
    Q_CLASSINFO("SelectedPath", "4.値")

public:
    explicit ObjectTreeComboBox(QWidget* parent = nullptr);
    ~ObjectTreeComboBox() override;

    // Prefix of the settings that remember the drop-down's size and
    // collapsed groups; none keeps them in memory.
    QString ParametersKey;

    // The choosable objects by path.
    const QMap<QString, QVariant>& Items() const { return items; }
    void SetItems(const QMap<QString, QVariant>& value);
    QString SelectedPath() const { return selectedPath; }
    // A change repaints and raises SelectedChanged.
    void SetSelectedPath(const QString& value);
    // The object stored under SelectedPath, or an invalid value.
    QVariant SelectedObject() const;
    // Selects the first path holding that object (the empty path for none).
    void SetSelectedObject(const QVariant& value);
    QString RootText() const { return rootText; }
    void SetRootText(const QString& value) { rootText = value; }
    bool Expand() const { return expand; }
    void SetExpand(bool value) { expand = value; }
    bool Sort() const { return sort; }
    void SetSort(bool value) { sort = value; }
    bool AddUpperName() const { return addUpperName; }
    void SetAddUpperName(bool value);
    const TreeNodeComparer& TreeViewNodeSorter() const { return sorter; }
    void SetTreeViewNodeSorter(const TreeNodeComparer& value) { sorter = value; }

    void SelectFirstObject();
    void SelectFirstPath();
    QString GetNextPath() const;
    QString GetPreviousPath() const;
    // Every path in tree order.
    QStringList GetSortPaths() const;
    void SetDropSize(const QSize& size);
    // The remembered size, or the size a fresh drop-down takes at the box.
    QSize GetDropSize();
    void SetCollapseNames(const std::optional<QStringList>& names) { collapseNames = names; }
    const std::optional<QStringList>& GetCollapseNames() const { return collapseNames; }
    // Re-keys an object; the selection follows it.
    void ChangePath(const QString& oldPath, const QString& newPath);

    // What the box shows for a path.
    QString DisplayText(const QString& path) const;

    // What assistive technology reads: the box as a combo box with the text it shows.
    QString AccessibleDefaultName() const override { return QStringLiteral("Object"); }
    QString AccessibleValue() const override { return DisplayText(selectedPath); }

signals:
    void SelectedChanged();

protected:
    void OnDropDown() override;
    void OnNextItem() override;
    void OnPrevItem() override;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    // A fresh tree of the items (never shown).
    std::unique_ptr<DropDownFormPartsTree> BuildTree(QWidget* owner = nullptr) const;
    std::unique_ptr<DropDownFormPartsTree> BuildTree(QWidget* owner, const QString& root) const;
    void StoreDropState(const DropDownFormPartsTree& form);

    std::optional<QStringList> collapseNames;
    QString selectedPath;
    QString rootText;
    bool expand = false;
    QMap<QString, QVariant> items;
    bool dropSizeEnable = false;
    QSize dropSize;
    TreeNodeComparer sorter;
    bool sort = true;
    bool addUpperName = false;
};

} // namespace Orvane::Forms::Controls
