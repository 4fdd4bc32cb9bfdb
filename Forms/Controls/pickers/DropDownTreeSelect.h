#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"

#include <QString>

#include <memory>
#include <vector>

namespace Orvane::Forms::Controls {

class TreeView;

// What DropDownTreeSelect reports: the chosen node's path (its keys joined
// by backslashes), key and value.
class DropDownTreeSelectEventArgs {
public:
    DropDownTreeSelectEventArgs(QString path, QString key, QString value)
        : path_(std::move(path)), key_(std::move(key)), value_(std::move(value))
    {
    }
    const QString& Path() const { return path_; }
    const QString& Key() const { return key_; }
    const QString& Value() const { return value_; }

private:
    QString path_;
    QString key_;
    QString value_;
};

// A tree of nodes keyed by backslash paths that the caller fills with Add
// and that reaches the view level by level, as the user opens groups: a
// group shows an expand button before its children are copied into the view.
// Report-then-close: a click on a node (or Enter) raises Selected while the
// form is still open and registered, then closes it. Groups are chosen only
// with FolderSelectable; a click on a group's text opens or closes it.
class DropDownTreeSelect : public DropDownForm {
    Q_OBJECT
    Q_PROPERTY(bool FolderSelectable READ FolderSelectable WRITE SetFolderSelectable)

public:
    // The text of the child that stands in for an unsynced group's children.
    static const QString DummyText;
    static const QString RootKey;

    explicit DropDownTreeSelect(QWidget* owner = nullptr);
    ~DropDownTreeSelect() override;

    // Creates the nodes along the path (key = text = value = the path element)
    // and sets the last node's text and value when they are not null.
    void Add(const QString& path, const QString& text = QString(), const QString& value = QString());
    // The selected node's path, null for none. Setting it copies every level
    // along the path into the view and selects the node.
    QString SelectedPath() const;
    void SetSelectedPath(const QString& path);
    // The selected node's value, null for none.
    QString SelectedValue() const;
    bool FolderSelectable() const { return folderSelectable; }
    void SetFolderSelectable(bool value) { folderSelectable = value; }
    void Expand(const QString& path);
    void ExpandAll(const QString& path);
    void Collapse(const QString& path);
    void CollapseAll(const QString& path);
    // Under the reference rectangle, at least as wide as it; the size is
    // also the form's minimum size.
    void UpdateBounds(const QRect& refBounds);

    TreeView* Tree() const { return treeView; }

signals:
    void Selected(const Orvane::Forms::Controls::DropDownTreeSelectEventArgs& e);

protected:
    void OnShown() override;
    bool ProcessDialogKey(QKeyEvent& e) override;

private:
    struct Node {
        QString Key;
        QString Text;
        QString Value;
        std::vector<std::unique_ptr<Node>> Nodes;
        bool Synced = false;
        Node* Child(const QString& key) const;
    };

    void Load();
    void Sync(Node& model, TreeNodeCollection view);
    // The view node of a path, syncing every level along it; null when the
    // path names no node.
    TreeNode SyncPath(const QString& path);
    static Node* ModelOf(const TreeNode& node);
    void Choose(const TreeNode& node);

    TreeView* treeView;
    Node rootNode;
    bool folderSelectable = false;
};

} // namespace Orvane::Forms::Controls
