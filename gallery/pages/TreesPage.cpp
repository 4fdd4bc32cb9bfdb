// Trees: node moves by drag and by buttons (a drag under way shows its
// marker), three-state check trees with mixed states, and the domain trees
// filled from the sample host.
#include "Gallery.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/trees/CheckTreeView.h"
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"
#include "Forms/Controls/trees/LayerTreeView.h"
#include "Forms/Controls/trees/PartsTreeView.h"
#include "Forms/Controls/trees/SelectTreeView.h"
#include "Forms/Controls/trees/SpotPartsTreeView.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeViewEx.h"
#include "Forms/Controls/trees/TreeView.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Layers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace Orvane::Forms::Controls;
using Box = ThreeStateCheckTreeView::CheckBoxState;
using Orvane::Application::DpiHelper;

// The button has no parent until a layout takes it. Without an image key it stays text only and is
// 64 units wide instead of 70; both sizes are converted to device pixels.
FlatButton* MakeButton(const QString& text, const QString& imageKey = {})
{
    auto* b = new FlatButton;
    b->SetButtonText(text);
    if (!imageKey.isEmpty()) {
        b->SetButtonImageKey(imageKey);
        b->SetShowImage(true);
    }
    b->setFixedSize(DpiHelper::ToDevice(QSize(imageKey.isEmpty() ? 64 : 70, 24)));
    return b;
}

// The row has no parent, so the caller must add it to another layout, which then owns it. The
// closing stretch keeps the buttons together at the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

// Delivers a made-up mouse event straight to a widget, with p in that widget's own coordinates.
// sendEvent() returns after the event is handled, so the event can live on the stack. As in real
// Qt input, a move names no changed button and reports the held ones in the buttons argument.
void Send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent e(
        type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The constructor fills all the trees and places them in one grid, with headings in rows 0 and 2
// and trees in rows 1 and 3. User actions are reported through Log(). Once the event loop runs,
// StartDemoDrag() plays a drag on the first tree.
class TreesPage final : public QWidget {
public:
    TreesPage()
    {
        // The host's font at the host's scale, as the controls expect.
        DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(
            QStringLiteral("Drag a node among its siblings or use the buttons; hover a closed folder during a drag "
                           "to open it. The first tree shows a drag under way for two seconds. Check boxes "
                           "propagate to children and parents; Ctrl/Shift-click texts in the extended tree to "
                           "mark siblings, then click one marked box."));
        intro->setWordWrap(true);
        outer->addWidget(intro);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(DpiHelper::ToDevice(12));
        outer->addLayout(grid, 1);
        // Captures the grid pointer by value. The tree for a heading goes into the same column,
        // one row below.
        auto heading = [grid](int row, int col, const QString& text) {
            grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(text)), row, col);
        };

        // 1. Tree view: a piping system's nodes, moved by drag or buttons.
        heading(0, 0, QStringLiteral("Tree view: node moves"));
        // Kept in a member because StartDemoDrag() needs this tree after the constructor has
        // ended.
        moves_ = new TreeView;
        moves_->SetDrawMode(TreeViewDrawMode::OwnerDrawText);
        moves_->SetEnabledRowsMoveInsertByDragDrop(true);
        // The nodes below refer to their images by these three keys, so a new image name must be
        // added here as well.
        moves_->SetImageList(Orvane::Application::SmallImages().CreateImageList(
            16, 16, { QStringLiteral("Folder"), QStringLiteral("Pipe"), QStringLiteral("Valve") }));
        QObject::connect(moves_, &PlatformTreeView::DrawNode, moves_, [](DrawTreeNodeEventArgs& e) {
            e.SetDrawDefault(true); // the tree's own look
        });
        // Returns a handle to the new node, through which its children are added. The demo drag
        // later finds this node as the first at the top level.
        const TreeNode system = moves_->Nodes().Add(QStringLiteral("s"), QStringLiteral("給水系統 1"), "Folder");
        const char* runs[] = { "給水主管 80A", "立管 R-1 65A", "立管 R-2 50A", "枝管 1F 40A", "枝管 2F 40A",
            "枝管 3F 32A", "仕切弁 V-1", "逆止弁 V-2" };
        int i = 0;
        for (const char* r : runs) {
            // A text containing 弁 gets the valve image and the others the pipe image, so the last
            // two entries become valves. The running number serves as the node's key.
            const TreeNode n = system.Nodes().Add(QString::number(i), QString::fromUtf8(r),
                QString::fromUtf8(r).contains(QStringLiteral("弁")) ? "Valve" : "Pipe");
            // The counter rises on every pass, but the test holds for the second entry alone, 立管
            // R-1 65A. That node becomes a folder with two children, which gives the page a folder
            // to hover during a drag.
            if (i++ == 1) {
                n.SetImageKey(QStringLiteral("Folder"));
                n.Nodes().Add(QStringLiteral("1F 継手"));
                n.Nodes().Add(QStringLiteral("2F 継手"));
            }
        }
        // Add() returns the new node, so its single child can be added in the same statement.
        moves_->Nodes().Add(QStringLiteral("h"), QStringLiteral("給湯系統"), "Folder").Nodes().Add("給湯主管 50A");
        // Opened after its children exist. The demo drag depends on this, as it needs the
        // positions of two of those children on screen.
        system.Expand();
        auto* up = MakeButton(QStringLiteral("Up"), QStringLiteral("Up"));
        auto* down = MakeButton(QStringLiteral("Down"), QStringLiteral("Down"));
        // The page connects no click handlers for these buttons; the tree is given them and does
        // the moving itself.
        moves_->SetRowsUpButton(up);
        moves_->SetRowsDownButton(down);
        // The handlers on this page write to log_, which is created near the end of the
        // constructor. None of them may run before that.
        QObject::connect(moves_, &TreeView::RowsMoveInsert, this, [this](TreeViewRowsMoveInsertEventArgs& e) {
            Log(QStringLiteral("RowsMoveInsert %1 to %2").arg(e.Node().Text()).arg(e.TargetRowIndex()));
        });
        auto* first = new QVBoxLayout;
        first->addWidget(moves_, 1);
        first->addLayout(Row({ up, down }));
        grid->addLayout(first, 1, 0);

        // 2. Three-state check tree with mixed states and the four buttons.
        heading(0, 1, QStringLiteral("Three-state check tree"));
        auto* checks = new ThreeStateCheckTreeView;
        // Each string is a path split at the bar: 配管|バルブ|仕切弁 gives three levels. The same notation
        // finds single nodes again below.
        checks->SetNodes(QStringList({ "配管|バルブ|仕切弁", "配管|バルブ|逆止弁", "配管|継手|エルボ",
                             "配管|継手|チーズ", "ダクト|制気口|アネモ", "ダクト|制気口|ユニバーサル", "電気|照明" }),
            QStringLiteral("|"));
        // Starts all nodes, parents included, with an unchecked box, so the lines that follow need
        // to name only the exceptions.
        for (const TreeNode& n : ThreeStateCheckTreeView::GetAllNodes(checks->Nodes()))
            checks->SetCheckBox(n, false);
        // One of the two valves is checked, which leaves their parent in a mixed state. Both
        // children of 制気口 are checked next, which makes that branch a full one.
        checks->SetCheckBox(checks->GetNode(QStringLiteral("配管|バルブ|逆止弁"), QStringLiteral("|")), true);
        checks->SetCheckBox(checks->GetNode(QStringLiteral("ダクト|制気口|アネモ"), QStringLiteral("|")), true);
        checks->SetCheckBox(checks->GetNode(QStringLiteral("ダクト|制気口|ユニバーサル"), QStringLiteral("|")), true);
        // None is different from unchecked: this node is to have no box state at all, while its
        // neighbours keep theirs.
        checks->SetCheckBoxState(checks->GetNode(QStringLiteral("電気|照明"), QStringLiteral("|")), Box::None);
        // Brings the parents in line with their children, so it has to follow the last change to a
        // leaf.
        checks->UpdateCheckBoxByChildNode();
        checks->ExpandAll();
        auto* expandAll = MakeButton(QStringLiteral("Open"));
        auto* collapseAll = MakeButton(QStringLiteral("Close"));
        auto* checkAll = MakeButton(QStringLiteral("All"));
        auto* uncheckAll = MakeButton(QStringLiteral("None"));
        checks->SetExpandAllButton(expandAll);
        checks->SetCollapseAllButton(collapseAll);
        checks->SetCheckAllButton(checkAll);
        checks->SetUncheckAllButton(uncheckAll);
        // The event's argument is ignored; the handler asks the tree itself for the leaves that
        // are unchecked at that moment.
        QObject::connect(checks, &ThreeStateCheckTreeView::CheckBoxClick, this, [this, checks](auto&) {
            Log(QStringLiteral("Unchecked leaves: %1")
                    .arg(checks->GetUnCheckedChildNames().join(QStringLiteral(", "))));
        });
        auto* second = new QVBoxLayout;
        second->addWidget(checks, 1);
        second->addLayout(Row({ expandAll, collapseAll, checkAll, uncheckAll }));
        grid->addLayout(second, 1, 1);

        // 3. Extended check tree: marking siblings, buttons asking the host.
        heading(0, 2, QStringLiteral("Extended check tree"));
        auto* ex = new ThreeStateCheckTreeViewEx;
        ex->SetEnabledMultiSelect(true);
        ex->SetEnabledRowsMoveInsertByDragDrop(true);
        ex->SetDrawMode(TreeViewDrawMode::OwnerDrawText);
        QObject::connect(ex, &PlatformTreeView::DrawNode, ex, [](DrawTreeNodeEventArgs& e) { e.SetDrawDefault(true); });
        ex->SetNodes(QStringList({ "1F|事務室", "1F|会議室", "1F|倉庫", "2F|事務室", "2F|休憩室", "3F|機械室" }),
            QStringLiteral("|"));
        // Checks 会議室 and clears everything else in one pass. With one of its three rooms checked,
        // 1F becomes mixed after the update below; 2F and 3F have none checked.
        for (const TreeNode& n : ThreeStateCheckTreeView::GetAllNodes(ex->Nodes()))
            ex->SetCheckBox(n, n.Text() == QStringLiteral("会議室"));
        ex->UpdateCheckBoxByChildNode();
        ex->ExpandAll();
        auto* exUp = MakeButton(QStringLiteral("Up"), QStringLiteral("Up"));
        auto* exDown = MakeButton(QStringLiteral("Down"), QStringLiteral("Down"));
        ex->SetRowsUpButton(exUp);
        ex->SetRowsDownButton(exDown);
        // The host allows moves inside a floor only.
        QObject::connect(ex, &ThreeStateCheckTreeViewEx::RowsMoveStart, ex,
            [](TreeViewRowsMoveStartEventArgs& e) { e.SetCancel(e.SelectNode().Level() == 0); });
        // The first floor's rooms are copied to a list, and entry 1 is 会議室. value() gives a
        // default node instead of failing if the list is too short. Selecting a room gives the
        // move buttons something they may move, since floors are refused above.
        const QList<TreeNode> floor = ex->Nodes().Item(0).Nodes().ToList();
        ex->SetSelectedNode(floor.value(1));
        auto* third = new QVBoxLayout;
        third->addWidget(ex, 1);
        third->addLayout(Row({ exUp, exDown }));
        grid->addLayout(third, 1, 2);

        // 4. Level check tree: boxes below the top level only.
        heading(0, 3, QStringLiteral("Check tree below level 0"));
        auto* levels = new CheckTreeView;
        for (const char* group : { "意匠", "設備", "電気" }) {
            const TreeNode g = levels->Nodes().Add(QString::fromUtf8(group));
            // The child's text repeats the group name, as in 意匠平面図, so a node can be told apart
            // without its parent.
            for (const char* s : { "平面図", "断面図", "詳細図" })
                g.Nodes().Add(QString::fromUtf8(group) + QString::fromUtf8(s));
            g.Expand();
        }
        // Called once the whole tree is filled, and before a box is checked. The node checked next
        // is 設備平面図, the first child of the second group.
        levels->DisplayCheckBox(0);
        levels->Nodes().Item(1).Nodes().Item(0).SetChecked(true);
        grid->addWidget(levels, 1, 3);

        // 5. Layer tree from the sample drawing.
        heading(2, 0, QStringLiteral("Layer tree"));
        auto* layerTree = new LayerTreeView;
        // Each layer's name, colour and order go into an item; the fourth member is left at its
        // default.
        QList<LayerTreeView::Item> items;
        for (const Orvane::Tools::LayerInfo& l : Orvane::SampleHost::Layers())
            items.append({ l.Name, l.Color, l.Order, {} });
        layerTree->SetNodes(items, QStringLiteral("Sample drawing"), false);
        layerTree->ExpandAll();
        // The doubled backslashes are C++ escapes, so the name is \Piping\Hot water. It has to
        // match a layer in the sample drawing, and the nodes must already be set.
        layerTree->SetSelectedNodeName(QStringLiteral("\\Piping\\Hot water"));
        grid->addWidget(layerTree, 3, 0);

        // 6. Parts tree without a root and the spot-parts catalogue.
        heading(2, 1, QStringLiteral("Parts tree / spot parts (lazy)"));
        auto* parts = new PartsTreeView;
        // The paths begin with a backslash and are split into folders at the following ones.
        // 凡例.sfc has no folder in its path, so it stands at the top level.
        parts->SetNodes(QStringList({ "\\配管\\バルブ\\仕切弁.sfc", "\\配管\\バルブ\\玉形弁.sfc",
                            "\\配管\\継手\\エルボ.sfc", "\\ダクト\\制気口.sfc", "\\凡例.sfc" }),
            QString(), false);
        parts->ExpandAll();
        auto* spot = new SpotPartsTreeView;
        spot->InitTreeFolder(Orvane::SampleHost::SpotPartsCatalogue());
        // Opens the first folder only, where the parts tree above is opened completely. The
        // catalogue must hold at least one folder for this.
        spot->Nodes().Item(0).Expand();
        auto* sixth = new QVBoxLayout;
        sixth->addWidget(parts, 1);
        sixth->addWidget(spot, 1);
        grid->addLayout(sixth, 3, 1);

        // 7. Board management and a select tree.
        heading(2, 2, QStringLiteral("Board management"));
        auto* boards = new ElectricBoardManagementTreeView;
        // This is a plain member and not a setter, so it is assigned before the board data is
        // loaded and the nodes are made.
        boards->EnabledNewMainLineItem = true;
        boards->SetShowNodeToolTips(true);
        boards->SetBoardManagementInfo(Orvane::SampleHost::BoardManagementInfo());
        boards->ExpandAll();
        // Selects by the board's ID in the sample data, not by row, so the order of the boards
        // does not matter. The data must be loaded first.
        boards->SetSelectedBoardID(13);
        grid->addWidget(boards, 3, 2);

        heading(2, 3, QStringLiteral("Select tree"));
        auto* menu = new SelectTreeView;
        for (const char* group : { "配管", "ダクト" }) {
            const TreeNode g = menu->Nodes().Add(QString::fromUtf8(group));
            for (const char* cmd : { "作図", "編集", "集計" })
                g.Nodes().Add(QString::fromUtf8(group) + QString::fromUtf8(cmd));
            g.Expand();
        }
        // Connected after the tree is filled, so adding and expanding the nodes cannot reach the
        // log.
        QObject::connect(menu, &SelectTreeView::SelectNode, this,
            [this](const TreeViewEventArgs& e) { Log(QStringLiteral("SelectNode %1").arg(e.Node().Text())); });
        grid->addWidget(menu, 3, 3);

        // The single space gives the empty label the height of a line, so the grid above does not
        // shift when the first message arrives.
        log_ = new QLabel(QStringLiteral(" "));
        outer->addWidget(log_);
        resize(DpiHelper::ToDevice(QSize(1180, 760)));

        // A drag under way, so that the marker shows; it ends by itself.
        QTimer::singleShot(0, this, [this] { StartDemoDrag(); });
    }

private:
    // Runs from a zero timer, after the constructor has returned, because nodes have no useful
    // position before the tree is laid out. It sends a press and two moves but no release, so the
    // drag stays open until Escape ends it.
    void StartDemoDrag()
    {
        // A guarded pointer, because the two-second timer below holds it and the page may be
        // closed in the meantime.
        QPointer<TreeView> tree = moves_;
        const TreeNode system = tree->Nodes().Item(0);
        // Counted from 0 among the children, this takes 立管 R-2 50A and drags it towards 枝管 3F 32A.
        const TreeNode from = system.Nodes().Item(2);
        const TreeNode over = system.Nodes().Item(5);
        // Empty bounds mean that a node is not visible, so there is no point to press on. The demo
        // is then skipped and the page works as usual.
        if (from.Bounds().isEmpty() || over.Bounds().isEmpty())
            return;
        // A scrolling view receives its mouse input on the viewport, and the node bounds are used
        // here in the viewport's coordinates.
        QWidget* vp = tree->viewport();
        const QPoint start = from.Bounds().center();
        Send(vp, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Send(vp, QEvent::MouseMove, start + QPoint(1, 0), Qt::LeftButton);
        // Aims at the upper half of the target row, a quarter of the way down. A row 20 pixels
        // high at y 100 gives y 105.
        Send(vp, QEvent::MouseMove, QPoint(over.Bounds().x() + 4, over.Bounds().y() + over.Bounds().height() / 4),
            Qt::LeftButton);
        // Using the tree as context drops the timer if the tree is destroyed first. If the user
        // has already ended the drag, the check below returns and no Escape is sent.
        QTimer::singleShot(2000, tree, [tree] {
            if (!tree || !tree->RowMove()->IsDragging())
                return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to the tree itself and not to the viewport that received the mouse
            // events.
            QApplication::sendEvent(tree, &escape);
        });
    }
    // Replaces the previous message, so the label shows the latest event and keeps no history.
    void Log(const QString& text) { log_->setText(text); }
    TreeView* moves_ = nullptr;
    QLabel* log_ = nullptr;
};

} // namespace

// The function builds a new page when called, so each page has its own trees and its own demo
// drag.
ORVANE_GALLERY_PAGE(65, "Trees", [] { return new TreesPage; });
