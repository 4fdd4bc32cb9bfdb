// Trees against a stock QTreeWidget: building 100,000 nodes (folders of 100),
// expanding them all and painting the first screen; checking the root of a
// three-state tree (propagation to every node); moving a node among 10,000
// siblings.
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "Forms/Controls/trees/TreeView.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

using namespace Orvane::Forms::Controls;

// Both sides of each pair are resized to the same width and height, so they paint the same area.
constexpr int kWidth = 300;
constexpr int kHeight = 400;
// Sizes given to the build and check benchmarks should be multiples of this, because the folder
// count is an integer division: 10,000 leaves make 100 folders, and 10,050 would still make 100.
constexpr int kPerFolder = 100;

// The trees are never shown, so rendering the viewport is what makes them paint. The image is
// allocated on each call and so counts towards the time when called inside a loop. DoNotOptimize
// keeps the pixels observable, so the work cannot be dropped.
void PaintViewport(QAbstractItemView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

QStringList FolderTexts(int folders)
{
    QStringList t;
    for (int f = 0; f < folders; ++f)
        t << QStringLiteral("系統 %1").arg(f);
    return t;
}

QStringList LeafTexts()
{
    QStringList t;
    // The index keeps the texts within a folder distinct while the second number repeats after 50:
    // leaf 0 ends in DN15, leaf 49 in DN64 and leaf 50 in DN15 again.
    for (int i = 0; i < kPerFolder; ++i)
        t << QStringLiteral("配管 %1 DN%2").arg(i).arg(15 + i % 50);
    return t;
}

// --- Build + expand all + first paint ---

void BM_TreeView_BuildExpandPaint(benchmark::State& state)
{
    const int folders = static_cast<int>(state.range(0)) / kPerFolder;
    // Texts are formatted before the loop, so neither side is timed on building strings.
    const QStringList folderTexts = FolderTexts(folders);
    const QStringList leaves = LeafTexts();
    for (auto _ : state) {
        // Created inside the loop, so each iteration starts from an empty tree and its destruction
        // is timed as well.
        TreeView tree;
        tree.resize(kWidth, kHeight);
        tree.BeginUpdate();
        // Held by value, yet nodes added through it must land in the tree; the scroll range check
        // below relies on that.
        TreeNodeCollection roots = tree.Nodes();
        for (const QString& f : folderTexts) {
            TreeNodeCollection children = roots.Add(f).Nodes();
            for (const QString& leaf : leaves)
                children.Add(leaf);
        }
        tree.EndUpdate();
        tree.ExpandAll();
        PaintViewport(tree);
        // Every row is laid out: the scroll range covers all of them.
        if (tree.verticalScrollBar()->maximum() < state.range(0))
            state.SkipWithError("not every row was laid out");
    }
    state.SetComplexityN(state.range(0));
}

void BM_QTreeWidget_BuildExpandPaint(benchmark::State& state)
{
    const int folders = static_cast<int>(state.range(0)) / kPerFolder;
    const QStringList folderTexts = FolderTexts(folders);
    const QStringList leaves = LeafTexts();
    for (auto _ : state) {
        QTreeWidget tree;
        tree.setHeaderHidden(true);
        // Lets the view take one row's height for all rows, which holds here because every item is
        // a single line of text.
        tree.setUniformRowHeights(true);
        tree.resize(kWidth, kHeight);
        // Items built detached and inserted in one call: the fast way.
        QList<QTreeWidgetItem*> top;
        top.reserve(folders);
        for (const QString& f : folderTexts) {
            // A folder has no owner until insertTopLevelItems hands it to the tree, which then
            // deletes it with its leaves at the end of the iteration.
            auto* folder = new QTreeWidgetItem(QStringList(f));
            // Passing the folder as parent appends the leaf to it and gives it ownership, so the
            // pointer need not be kept.
            for (const QString& leaf : leaves)
                new QTreeWidgetItem(folder, QStringList(leaf));
            top.append(folder);
        }
        tree.insertTopLevelItems(0, top);
        tree.expandAll();
        PaintViewport(tree);
        // The folders give the slack for the rows on screen: 10,000 leaves make 10,100 rows, so a
        // bar that counts rows still reaches 10,000 with up to 100 of them visible.
        if (tree.verticalScrollBar()->maximum() < state.range(0))
            state.SkipWithError("not every row was laid out");
    }
    state.SetComplexityN(state.range(0));
}

// --- Check the root of a three-state tree ---

void BM_ThreeStateCheckTree_CheckRoot(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    ThreeStateCheckTreeView tree;
    tree.resize(kWidth, kHeight);
    tree.BeginUpdate();
    const TreeNode root = tree.Nodes().Add(QStringLiteral("root"));
    tree.SetCheckBox(root, false);
    const QStringList leaves = LeafTexts();
    for (int f = 0; f < n / kPerFolder; ++f) {
        const TreeNode folder = root.Nodes().Add(QStringLiteral("系統 %1").arg(f));
        tree.SetCheckBox(folder, false);
        for (const QString& leaf : leaves)
            tree.SetCheckBox(folder.Nodes().Add(leaf), false);
    }
    tree.EndUpdate();
    // Every node starts unchecked, so the first pass checks and the next unchecks. Without the
    // flip, later iterations would set a state the tree already has.
    bool checked = true;
    for (auto _ : state) {
        // The root's own state is set first, so that the two updates after it start from the new
        // value.
        tree.SetCheckBox(root, checked);
        tree.UpdateCheckBoxOfChildNode(root);
        tree.UpdateCheckBoxOfParentNode(root);
        checked = !checked;
    }
    state.SetComplexityN(n);
}

void BM_QTreeWidget_CheckRoot(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.resize(kWidth, kHeight);
    auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("root")));
    // Qt's own tri-state propagation: checking a parent checks its children.
    root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    root->setCheckState(0, Qt::Unchecked);
    const QStringList leaves = LeafTexts();
    for (int f = 0; f < n / kPerFolder; ++f) {
        auto* folder = new QTreeWidgetItem(root, QStringList(QStringLiteral("系統 %1").arg(f)));
        folder->setFlags(folder->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        // Set while the folder has no children yet; with auto-tristate, setting it later would
        // write to every leaf again.
        folder->setCheckState(0, Qt::Unchecked);
        for (const QString& leaf : leaves) {
            auto* item = new QTreeWidgetItem(folder, QStringList(leaf));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Needed for the propagation: Qt passes a parent's state on only to children that
            // already have a check state.
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    tree.addTopLevelItem(root);
    bool checked = true;
    for (auto _ : state) {
        root->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        checked = !checked;
    }
    state.SetComplexityN(n);
}

// --- Move a node among 10,000 siblings ---

void BM_TreeView_MoveAmongSiblings(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TreeView tree;
    tree.resize(kWidth, kHeight);
    tree.BeginUpdate();
    const TreeNode root = tree.Nodes().Add(QStringLiteral("root"));
    for (int i = 0; i < n; ++i)
        root.Nodes().Add(QStringLiteral("配管 %1").arg(i));
    tree.EndUpdate();
    root.Expand();
    // Painting once here keeps the first layout out of the timed loop.
    PaintViewport(tree);
    for (auto _ : state) {
        // The last sibling to the top, as a drop above the first one does.
        const TreeNode last = root.LastNode();
        tree.RowMove()->MoveNode(last, 0);
        PaintViewport(tree);
    }
    state.SetComplexityN(n);
}

void BM_QTreeWidget_MoveAmongSiblings(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.resize(kWidth, kHeight);
    auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("root")));
    for (int i = 0; i < n; ++i)
        new QTreeWidgetItem(root, QStringList(QStringLiteral("配管 %1").arg(i)));
    tree.addTopLevelItem(root);
    // Must follow addTopLevelItem, because an item outside a tree has no view in which to expand.
    root->setExpanded(true);
    PaintViewport(tree);
    for (auto _ : state) {
        // takeChild hands the item to the caller and insertChild gives it back to the root, so
        // nothing is freed or leaked between them.
        QTreeWidgetItem* last = root->takeChild(root->childCount() - 1);
        root->insertChild(0, last);
        // Only possible after the insertion, as the item is outside the tree while it is taken
        // out.
        tree.setCurrentItem(last);
        PaintViewport(tree);
    }
    state.SetComplexityN(n);
}

} // namespace

// Two sizes, 100 and 1,000 folders, give Complexity() points to fit; N counts the leaves without
// their folders.
BENCHMARK(BM_TreeView_BuildExpandPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_QTreeWidget_BuildExpandPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ThreeStateCheckTree_CheckRoot)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_QTreeWidget_CheckRoot)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_TreeView_MoveAmongSiblings)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTreeWidget_MoveAmongSiblings)->Arg(10000)->Unit(benchmark::kMicrosecond);
