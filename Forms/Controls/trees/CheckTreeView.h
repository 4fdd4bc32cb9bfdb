#pragma once

#include "Forms/Controls/trees/PlatformTreeView.h"

namespace Orvane::Forms::Controls {

// A tree with two-state check boxes only below a chosen node level; a click
// in the box strip left of a node's text toggles it.
class CheckTreeView : public PlatformTreeView {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "ItemHeight")

public:
    explicit CheckTreeView(QWidget* parent = nullptr);
    ~CheckTreeView() override;

    int ItemHeight() const;
    void SetItemHeight(int value) override;
    int HideCheckBoxNodeLevel() const { return hideCheckBoxNodeLevel; }

    // Shows the boxes of every node deeper than the level (at every depth),
    // or of the given nodes only, without raising check events.
    void DisplayCheckBox(int hideCheckBoxNodeLevel);
    void DisplayCheckBox(int hideCheckBoxNodeLevel, const TreeNodeCollection& nodes);

    void ScaleControl(double factorX, double factorY) override;

protected:
    void OnBeforeCheck(TreeViewCancelEventArgs& e) override;
    void OnAfterCheck(const TreeViewEventArgs& e) override;
    void OnNodeMouseClick(const TreeNodeMouseClickEventArgs& e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    double itemHeight = 16;
    int hideCheckBoxNodeLevel = -1;
    bool noCheckEvent = false;
};

} // namespace Orvane::Forms::Controls
