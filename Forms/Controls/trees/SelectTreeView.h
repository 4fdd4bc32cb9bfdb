#pragma once

#include "Forms/Controls/trees/PlatformTreeView.h"
#include "host/Interfaces.h"

namespace Orvane::Forms::Controls {

// A menu-like tree: the node under the pointer is highlighted, a click on a
// folder opens or closes it and a click on a leaf reports it.
class SelectTreeView : public PlatformTreeView, public Orvane::Tools::IMouseEnterPanel {
    Q_OBJECT
public:
    explicit SelectTreeView(QWidget* parent = nullptr);
    ~SelectTreeView() override;

    TreeNode HilightNode() const { return hilighNode; }

    void OnMouseWheel(const QPoint& location, int delta) override;
    void OnMouseWheel(quintptr wParam) override;

signals:
    void SelectNode(const Orvane::Forms::Controls::TreeViewEventArgs& e);

protected:
    void OnDrawNode(DrawTreeNodeEventArgs& e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void SetHilight(const TreeNode& node);
    TreeNode hilighNode;
    QPoint lastMouse { -1, -1 };
};

} // namespace Orvane::Forms::Controls
