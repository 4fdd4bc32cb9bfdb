/*
 * Builds a check tree with four buttons below it and keeps them in place as the panel is resized.
 * The constructor creates the children, hands the buttons to the tree and takes the design size;
 * from then on each resize event runs Arrange, which works out all positions afresh from the
 * design places and the current size. Because nothing is accumulated from one resize to the next,
 * rounding errors cannot build up.
 */
#include "Forms/Controls/panels/PartsSearchTargetGeneral.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/trees/ThreeStateCheckTreeView.h"
#include "host/DpiHelper.h"

#include <algorithm>

namespace Orvane::Forms::Controls::PartsSearchTarget {

namespace {

using Orvane::Application::DpiHelper;

// The design size the children's places refer to.
constexpr int kWidth = 350;
constexpr int kHeight = 400;

// The parent given to the button owns it through Qt's object tree, so callers keep plain pointers
// and never delete them.
FlatButton* MakeButton(QWidget* parent, const QString& name)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(name);
    button->SetFlatStyle(false);
    button->SetTextHorizontalAlignment(FlatButton::TextAlignment::Center);
    button->SetTextVerticalAlignment(FlatButton::TextAlignment::Center);
    return button;
}

} // namespace

PartsSearchTargetGeneral::PartsSearchTargetGeneral(QWidget* parent) : QWidget(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    tree = new ThreeStateCheckTreeView(this);
    tree->setObjectName(QStringLiteral("treeView"));
    tree->SetIndent(19);
    tree->SetKeepSelectAfterCollapseAll(false);
    // Designed at 96 DPI: the rows and the indent follow the host scale as
    // the geometry below does.
    if (DpiHelper::Scale() != 1.0)
        tree->ScaleControl(DpiHelper::Scale(), DpiHelper::Scale());

    expandAll = MakeButton(this, QStringLiteral("buttonExpandAll"));
    expandAll->SetButtonImageKey(QStringLiteral("FolderPlus"));
    expandAll->SetShowImage(true);
    expandAll->SetShowText(false);
    collapseAll = MakeButton(this, QStringLiteral("buttonCollapseAll"));
    collapseAll->SetButtonImageKey(QStringLiteral("FolderMinus"));
    collapseAll->SetShowImage(true);
    collapseAll->SetShowText(false);
    checkAll = MakeButton(this, QStringLiteral("buttonCheckAll"));
    checkAll->SetButtonText(QStringLiteral("すべて選択"));
    uncheckAll = MakeButton(this, QStringLiteral("buttonUncheckAll"));
    uncheckAll->SetButtonText(QStringLiteral("すべて解除"));

    tree->SetExpandAllButton(expandAll);
    tree->SetCollapseAllButton(collapseAll);
    tree->SetCheckAllButton(checkAll);
    tree->SetUncheckAllButton(uncheckAll);
    // Signal to signal: the panel's signal passes the arguments on by non-const reference, so a
    // handler of the panel works on the arguments object itself and not on a copy.
    connect(tree, &PlatformTreeView::DrawNode, this, &PartsSearchTargetGeneral::DrawNode);

    resize(sizeHint());
    // Qt holds back the resize event of a widget that has not been shown yet, so the children are
    // placed here directly. Arrange uses the tree and all four buttons without null tests and must
    // not run before they exist.
    Arrange();
    DpiHelper::SetupDefaultFont(this);
}

QSize PartsSearchTargetGeneral::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(kWidth, kHeight));
}

TreeViewDrawMode PartsSearchTargetGeneral::DrawMode() const
{
    return tree->DrawMode();
}

void PartsSearchTargetGeneral::SetDrawMode(TreeViewDrawMode value)
{
    tree->SetDrawMode(value);
}

void PartsSearchTargetGeneral::Arrange()
{
    // Places at the design size, kept by their anchors: the tree to all
    // sides, the left buttons to the bottom left, the right ones to the
    // bottom right.
    const int growX = width() - DpiHelper::ToDevice(kWidth);
    // Both growths are differences in device pixels and are negative when the panel is smaller
    // than its design size. They are added to rectangles already scaled by `at`, so they must not
    // be scaled again.
    const int growY = height() - DpiHelper::ToDevice(kHeight);
    const auto at = [](int x, int y, int w, int h) { return DpiHelper::ToDevice(QRect(x, y, w, h)); };
    QRect t = at(2, 4, 346, 368);
    // At scale 1 a panel of 400 x 500 has growths of 50 and 100, so the tree becomes 396 x 468 and
    // the check-all button below moves from (199, 375) to (249, 475). The tree's size stops at
    // zero when the panel gets too small for it.
    tree->setGeometry(t.x(), t.y(), std::max(t.width() + growX, 0), std::max(t.height() + growY, 0));
    expandAll->setGeometry(at(1, 375, 22, 22).translated(0, growY));
    collapseAll->setGeometry(at(23, 375, 22, 22).translated(0, growY));
    checkAll->setGeometry(at(199, 375, 75, 22).translated(growX, growY));
    uncheckAll->setGeometry(at(274, 375, 75, 22).translated(growX, growY));
}

PartsSearchTargetGeneral* PartsSearchTargetGeneral::AddTo(QWidget* owner)
{
    auto* general = new PartsSearchTargetGeneral(owner);
    general->setObjectName(QStringLiteral("partsSearchTargetGeneral"));
    DpiHelper::SetupDefaultFont(owner);
    return general;
}

void PartsSearchTargetGeneral::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

} // namespace Orvane::Forms::Controls::PartsSearchTarget
