/*
 * Maps backslash paths to objects and keeps one path as the selection. The drop-down, stepping,
 * neighbour and ordering methods get their tree from BuildTree, so they share the same nodes,
 * sorting and sorter. Outside the drop-down that tree is temporary and is destroyed when the
 * method returns. Changes of selection pass through SetSelectedPath, which stores, repaints and
 * then raises SelectedChanged. When the drop-down closes, its size and collapsed nodes go to the
 * host settings if ParametersKey is set, otherwise to the box's own fields, and the next opening
 * reads them from the same place.
 */
#include "Forms/Controls/pickers/ObjectTreeComboBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/DropDownFormPartsTree.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "host/SettingsProvider.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

namespace {
// The image key by which this code recognises folder nodes, as opposed to nodes that stand for
// objects.
const QString kFolder = QStringLiteral("Folder");
} // namespace

ObjectTreeComboBox::ObjectTreeComboBox(QWidget* parent) : ValueBox(parent)
{
    PickerDetail::InstallAccessibleFactory();
    SetStyle(ValueBoxStyle::ListComboBox);
}

ObjectTreeComboBox::~ObjectTreeComboBox() = default;

void ObjectTreeComboBox::SetItems(const QMap<QString, QVariant>& value)
{
    // The selected path is left as it is, even when the new map does not contain it.
    items = value;
    update();
}

void ObjectTreeComboBox::SetSelectedPath(const QString& value)
{
    if (value == selectedPath)
        return;
    selectedPath = value;
    update();
    // Raised last, after the path is stored, so listeners read the new selection and nothing here
    // touches the box after they have run.
    emit SelectedChanged();
}

QVariant ObjectTreeComboBox::SelectedObject() const
{
    // A path that is not in the map, such as that of a folder, gives an invalid QVariant.
    return items.value(selectedPath);
}

void ObjectTreeComboBox::SetSelectedObject(const QVariant& value)
{
    // QMap iterates in key order, so of several equal objects the one with the smallest path is
    // selected. The loop ends right after the selection, since a listener may change the map and
    // invalidate the iterator.
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.value() == value) {
            SetSelectedPath(it.key());
            return;
        }
    }
    SetSelectedPath(QString());
}

void ObjectTreeComboBox::SetAddUpperName(bool value)
{
    addUpperName = value;
    update();
}

std::unique_ptr<DropDownFormPartsTree> ObjectTreeComboBox::BuildTree(QWidget* owner) const
{
    return BuildTree(owner, rootText);
}

// The caller owns the returned form. The paths arrive in the map's key order, and the sorter is
// installed before Sort so that the sort can use it.
std::unique_ptr<DropDownFormPartsTree> ObjectTreeComboBox::BuildTree(QWidget* owner, const QString& root) const
{
    auto form = std::make_unique<DropDownFormPartsTree>(owner);
    form->SetSorted(sort);
    form->SetNodes(items.keys(), root, false);
    if (sorter)
        form->SetTreeViewNodeSorter(sorter);
    if (sort)
        form->Sort();
    return form;
}

void ObjectTreeComboBox::SelectFirstObject()
{
    if (items.isEmpty()) {
        SetSelectedPath(QString());
        return;
    }
    const auto tree = BuildTree();
    TreeNode node = tree->GetNode(selectedPath);
    // A selection that is not in the tree stays as it is; there is no node to walk back from.
    if (node.IsNull())
        return;
    // Walks back until there is no previous node, which leaves the first one reachable from the
    // selection.
    while (const TreeNode prev = DropDownFormPartsTree::PrevNode(node))
        node = prev;
    SetSelectedPath(tree->NodeFullName(node));
}

// Ignores the current selection: it starts from the last name in the fresh tree's collapse list,
// walks back as far as it can, then moves forward past folders to an object. If the list is empty
// or no object is found, the selection does not change.
void ObjectTreeComboBox::SelectFirstPath()
{
    if (items.isEmpty()) {
        SetSelectedPath(QString());
        return;
    }
    const auto form = BuildTree(nullptr, QString());
    const QStringList collapsed = form->CollapseNames();
    if (collapsed.isEmpty())
        return;
    TreeNode node = form->GetNode(collapsed.last());
    if (node.IsNull())
        return;
    while (const TreeNode prev = DropDownFormPartsTree::PrevNode(node))
        node = prev;
    while (!node.IsNull() && node.ImageKey() == kFolder)
        node = DropDownFormPartsTree::NextNode(node);
    if (!node.IsNull())
        SetSelectedPath(form->NodeFullName(node));
}

// Answers what follows the selection without changing it; OnNextItem is the method that moves.
QString ObjectTreeComboBox::GetNextPath() const
{
    if (items.isEmpty())
        return QString();
    const auto tree = BuildTree();
    return tree->NodeFullName(DropDownFormPartsTree::NextNode(tree->GetNode(selectedPath)));
}

QString ObjectTreeComboBox::GetPreviousPath() const
{
    if (items.isEmpty())
        return QString();
    const auto tree = BuildTree();
    return tree->NodeFullName(DropDownFormPartsTree::PrevNode(tree->GetNode(selectedPath)));
}

QStringList ObjectTreeComboBox::GetSortPaths() const
{
    QStringList paths;
    if (items.isEmpty())
        return paths;
    const auto tree = BuildTree();
    // The first object in tree order, then every one after it.
    TreeNode node = tree->Tree()->Nodes().Item(0);
    // A folder at the top is stepped over before collecting starts, so its own path is not put in
    // the list.
    if (!node.IsNull() && node.ImageKey() == kFolder)
        node = DropDownFormPartsTree::NextNode(node);
    for (; !node.IsNull(); node = DropDownFormPartsTree::NextNode(node))
        paths.append(tree->NodeFullName(node));
    return paths;
}

void ObjectTreeComboBox::SetDropSize(const QSize& size)
{
    dropSize = size;
    // The flag makes GetDropSize and OnDropDown use this size; without it they fall back to the
    // form's own computed size.
    dropSizeEnable = true;
}

QSize ObjectTreeComboBox::GetDropSize()
{
    if (dropSizeEnable)
        return dropSize;
    // With no size set, a temporary form is laid out against the box to measure its default size.
    // The result is not stored, so the next call measures again.
    DropDownFormPartsTree form;
    form.CalcBounds(PickerFormDetail::ToScreen(this, BoxBounds()));
    return form.size();
}

void ObjectTreeComboBox::ChangePath(const QString& oldPath, const QString& newPath)
{
    if (!items.contains(oldPath))
        return;
    // The object is taken out before it is inserted under the new path. If that path already
    // exists, its object is replaced.
    const QVariant object = items.take(oldPath);
    items.insert(newPath, object);
    // When the selected entry is the one renamed, the selection follows it and SelectedChanged is
    // raised although the object is the same. Otherwise a repaint is enough.
    if (selectedPath == oldPath)
        SetSelectedPath(newPath);
    else
        update();
}

void ObjectTreeComboBox::OnDropDown()
{
    if (items.isEmpty())
        return;
    auto& settings = Application::Parameters();
    // The unique_ptr gives up ownership here because the form must outlive this method: it stays
    // open after Show and reports back through the signals connected below.
    DropDownFormPartsTree* form = BuildTree(this).release();
    if (expand)
        form->ExpandAll();
    const QRect box = PickerFormDetail::ToScreen(this, BoxBounds());
    if (!ParametersKey.isEmpty()) {
        // A key "K" reads "KWidth" and "KHeight", with 0 as the default. Unless both are positive,
        // the form computes its own size.
        const QSize size(settings.GetDots(ParametersKey + QStringLiteral("Width"), 0, true),
            settings.GetDots(ParametersKey + QStringLiteral("Height"), 0, false));
        if (size.width() > 0 && size.height() > 0)
            form->CalcBounds(box, size);
        else
            form->CalcBounds(box);
        // Applied after ExpandAll, so nodes the user had collapsed stay closed even when expand is
        // set.
        form->SetCollapseNames(PickerFormDetail::ReadIndexedStrings(
            ParametersKey + QStringLiteral("CollapseCount"), ParametersKey + QStringLiteral("Collapse"), true));
    } else {
        if (dropSizeEnable)
            form->CalcBounds(box, dropSize);
        else
            form->CalcBounds(box);
        form->SetCollapseNames(collapseNames);
    }
    form->EnabledSelectFolder = false;
    form->SetSelectedNode(selectedPath);
    connect(
        form, &DropDownFormPartsTree::Selected, this, [this](QObject*, const QString& path) { SetSelectedPath(path); });
    // The size and collapsed nodes are read from the form itself, so they are stored whether or
    // not a node was chosen.
    connect(form, &DropDownForm::Closed, this, [this, form] { StoreDropState(*form); });
    form->Show(this);
}

// Writes to the place OnDropDown reads from. Without a key, SetDropSize also turns the size flag
// on, so the next opening repeats the size the form had at closing.
void ObjectTreeComboBox::StoreDropState(const DropDownFormPartsTree& form)
{
    const QStringList collapsed = form.CollapseNames();
    if (!ParametersKey.isEmpty()) {
        auto& settings = Application::Parameters();
        settings.SetDots(ParametersKey + QStringLiteral("Width"), form.width());
        settings.SetDots(ParametersKey + QStringLiteral("Height"), form.height());
        PickerFormDetail::WriteIndexedStrings(
            ParametersKey + QStringLiteral("CollapseCount"), ParametersKey + QStringLiteral("Collapse"), collapsed);
    } else {
        SetDropSize(form.size());
        collapseNames = collapsed;
    }
}

void ObjectTreeComboBox::OnNextItem()
{
    if (items.isEmpty())
        return;
    const auto tree = BuildTree();
    const TreeNode node = tree->GetNode(selectedPath);
    // A selection that has no node in the tree is replaced by the path of a single backslash, and
    // the step ends there.
    if (node.IsNull()) {
        SetSelectedPath(QStringLiteral("\\"));
        return;
    }
    // At the last node there is no next one, so the selection stays and no event is raised.
    if (const TreeNode next = DropDownFormPartsTree::NextNode(node))
        SetSelectedPath(tree->NodeFullName(next));
}

void ObjectTreeComboBox::OnPrevItem()
{
    if (items.isEmpty())
        return;
    const auto tree = BuildTree();
    if (const TreeNode prev = DropDownFormPartsTree::PrevNode(tree->GetNode(selectedPath)))
        SetSelectedPath(tree->NodeFullName(prev));
}

QString ObjectTreeComboBox::DisplayText(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('\\'));
    QString text = parts.last();
    // The parent's name is added only from three path elements up: "A\B\C" shows "C - B", while
    // "A\B" shows just "B". An empty path splits into one empty element, so last() has something
    // to return and the text is empty.
    if (addUpperName && parts.size() >= 3)
        text += QStringLiteral(" - ") + parts.at(parts.size() - 2);
    return text;
}

void ObjectTreeComboBox::OnDrawItem(DrawItemEventArgs& e)
{
    ControlPaint::DrawTextItem(
        e.Graphics(), DisplayText(selectedPath), e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
    e.DrawFocusRectangle();
}

} // namespace Orvane::Forms::Controls
