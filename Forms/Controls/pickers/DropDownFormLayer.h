#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/LayerTreeView.h"

namespace Orvane::Forms::Controls {

// The drawing's layers in their folders under one root. Flagged: a click on
// a layer's text, or Enter on it, closes the form and reports the layer's
// path (without its leading backslash: Folder\Layer) through Selected once
// the form has closed. Folders are chosen only with EnabledSelectFolder and
// are not opened or closed by clicks.
class DropDownFormLayer : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormLayer(QWidget* owner = nullptr);
    ~DropDownFormLayer() override;

    bool EnabledSelectFolder = false;

    void SetNodes(
        const std::optional<QList<LayerTreeView::Item>>& items, const QString& rootText, bool folderOnly = false);
    QString SelectedNode() const;
    void SetSelectedNode(const QString& path);
    TreeNode GetNode(const QString& path) const;
    static TreeNode NextNode(const TreeNode& node);
    static TreeNode PrevNode(const TreeNode& node);
    QString NodeFullName(const TreeNode& node) const;
    void CalcBounds(const QRect& cellBounds);

    LayerTreeView* Tree() const { return treeView; }

signals:
    void Selected(const QString& path);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    LayerTreeView* treeView;
    bool selected = false;
};

} // namespace Orvane::Forms::Controls
