#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace Orvane::Tools {

// The languages the host keeps catalogue value lists in.
enum class SpotPartsTreeLanguage { Japanese = 0, English = 1 };
// Every member of the enumeration, in order.
QList<SpotPartsTreeLanguage> SpotPartsTreeLanguages();

struct SpotPartsItem {
    QString PartsID;
    QString Name;
};

// One folder of the host's spot-parts catalogue: sub-folders and the parts
// items stored directly in it.
class SpotPartsTree {
public:
    explicit SpotPartsTree(QString name = {}) : name_(std::move(name)) { }

    QString Name() const { return name_; }
    const QList<std::shared_ptr<SpotPartsTree>>& Children() const { return children_; }
    bool HasSubFolders() const { return !children_.isEmpty(); }
    const QList<SpotPartsItem>& PartsItems() const { return items_; }

    SpotPartsTree& AddChild(const QString& name);
    void AddPartsItem(const SpotPartsItem& item) { items_.append(item); }

    // The folder at a path of child names joined by backslashes, relative to
    // this folder ("" is this folder); none when a part is missing.
    const SpotPartsTree* FindTreeByFullName(const QString& fullName) const;

private:
    QString name_;
    QList<std::shared_ptr<SpotPartsTree>> children_;
    QList<SpotPartsItem> items_;
};

} // namespace Orvane::Tools
