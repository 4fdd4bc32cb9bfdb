/*
 * Lets the user pick a main line from a tree in which boards are rows that cannot be selected.
 * SetData preselects a line from its ID text, CalcBounds sizes and places the form, and a click on
 * a line or a commit key closes it. OnClosed then stores the window size and, unless the form was
 * escaped, reports the ID in decimal text. The tree's selection is the single record of the
 * choice; no copy is kept here.
 */
#include "Forms/Controls/pickers/DropDownFormElectricBoardManagement.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/pickers/TreePickerDetail.h"
#include "Forms/Controls/trees/ElectricBoardManagementTreeView.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/SettingsProvider.h"

#include <QLabel>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {
// Boards are told from other nodes by the type of the record in the tag, so this depends on what
// the tree view stores there.
bool isBoard(const TreeNode& node)
{
    return !node.IsNull()
        && node.Tag().metaType() == QMetaType::fromType<Tools::ElectricBoardManagementInfoBoardItem>();
}
} // namespace

// CalcBounds and OnClosed must use the same key; changing its text loses the sizes already stored.
const QString DropDownFormElectricBoardManagement::WindowSizeKey
    = QStringLiteral("DropDownFormElectricBoardManagement");

DropDownFormElectricBoardManagement::DropDownFormElectricBoardManagement(
    const std::shared_ptr<const Tools::ElectricBoardManagementInfo>& info, QWidget* owner)
    : DropDownForm(owner),
      label(new QLabel(QStringLiteral("接続する幹線を選択してください"), this)),
      treeView(new ElectricBoardManagementTreeView(this))
{
    SetFormBorderStyle(BorderStyle::SizableToolWindow);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(DpiHelper::ToDevice(4), 0, 0, 0);
    PickerFormDetail::SetupFormTree(*treeView, 19);
    treeView->SetDrawMode(TreeViewDrawMode::OwnerDrawText);
    treeView->SetEnabledRowsMoveInsertByDragDrop(true);
    treeView->SetShowRootLines(false);
    setTabOrder(treeView, label);
    SetClientSize(DpiHelper::ToDevice(QSize(300, 400)));
    treeView->SetBoardManagementInfo(info);
    treeView->ExpandAll();
    connect(treeView, &PlatformTreeView::BeforeSelect, this, [](TreeViewCancelEventArgs& e) {
        if (isBoard(e.Node()))
            e.SetCancel(true);
    });
    connect(treeView, &PlatformTreeView::NodeMouseClick, this, [this](const TreeNodeMouseClickEventArgs& e) {
        // A click on a board, or outside the node's own bounds, leaves the form open, so the user
        // can go on working in the tree.
        if (e.Button() != Qt::LeftButton || e.Node().IsNull() || isBoard(e.Node())
            || !e.Node().Bounds().contains(e.Location()))
            return;
        // After the click has finished.
        TreePickerDetail::CloseLater(*this);
    });
    // Lays out the children once without waiting for a resize; the null event tells the handler to
    // skip the base class.
    resizeEvent(nullptr);
}

DropDownFormElectricBoardManagement::~DropDownFormElectricBoardManagement() = default;

// Zero means that no main line is selected; OnClosed therefore tests the item itself and does not
// report that zero.
quint32 DropDownFormElectricBoardManagement::MainLineID() const
{
    const auto item = treeView->SelectedMainLineItem();
    return item ? item->ID : 0;
}

void DropDownFormElectricBoardManagement::SetData(const QString& value)
{
    treeView->SetSelectedMainLineID(Math::StringConvert::ToUInt32(value));
}

void DropDownFormElectricBoardManagement::CalcBounds(const QRect& cellBounds)
{
    // The stored size is fetched first because the placement below uses size(); the cell affects
    // the position, not the size asked for.
    Application::Parameters().GetWindowSize(WindowSizeKey, this);
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

bool DropDownFormElectricBoardManagement::ProcessDialogKey(QKeyEvent& e)
{
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, [this] { close(); })
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormElectricBoardManagement::OnClosed()
{
    QPointer<DropDownFormElectricBoardManagement> self(this);
    DropDownForm::OnClosed();
    if (!self)
        return;
    // The size is stored before the escape test, so resizing the form counts even when the choice
    // is abandoned.
    Application::Parameters().SetWindowSize(WindowSizeKey, this);
    if (escape || !eventHandler || !treeView->SelectedMainLineItem())
        return;
    PickerFormDetail::Report(eventHandler, QString::number(MainLineID()));
}

void DropDownFormElectricBoardManagement::resizeEvent(QResizeEvent* event)
{
    if (event)
        DropDownForm::resizeEvent(event);
    const QRect c = ClientRectangle();
    label->setGeometry(QRect(c.topLeft(), QSize(c.width(), DpiHelper::ToDevice(22))));
    // Unscaled, a 300 by 400 client area at the origin gives a 300 by 22 label and a tree at (1,
    // 23) of 298 by 377: a gap of 1 at the left, right and top, none at the bottom. The sizes stop
    // at 0 when the form is smaller than the label.
    const QPoint treeAt = c.topLeft() + DpiHelper::ToDevice(QPoint(1, 23));
    treeView->setGeometry(QRect(treeAt,
        QSize(std::max(0, c.width() - 2 * DpiHelper::ToDevice(1)), std::max(0, c.y() + c.height() - treeAt.y()))));
}

} // namespace Orvane::Forms::Controls
