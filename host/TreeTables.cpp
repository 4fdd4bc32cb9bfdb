/*
 * Walks the parts folder tree by path and looks up electric board records by ID. Each folder owns
 * its children through shared pointers, and a path search descends one level per name. Record
 * lookups report a miss through their return value and leave the caller's item unchanged.
 */
#include "host/ElectricBoardManagementInfo.h"
#include "host/SpotPartsTree.h"

namespace Orvane::Tools {

QList<SpotPartsTreeLanguage> SpotPartsTreeLanguages()
{
    // Written out by hand, so a new language must be added here as well.
    return { SpotPartsTreeLanguage::Japanese, SpotPartsTreeLanguage::English };
}

SpotPartsTree& SpotPartsTree::AddChild(const QString& name)
{
    children_.append(std::make_shared<SpotPartsTree>(name));
    // The folder lives on the heap, so this reference stays valid when more children are added.
    // Names are not checked for duplicates.
    return *children_.last();
}

const SpotPartsTree* SpotPartsTree::FindTreeByFullName(const QString& fullName) const
{
    const SpotPartsTree* current = this;
    // Empty parts are dropped, so leading, trailing or doubled separators do no harm, and an empty
    // path leaves no parts and returns this folder.
    const QStringList parts = fullName.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const SpotPartsTree* next = nullptr;
        for (const auto& child : current->children_) {
            // The match is case-sensitive, and the first of several equal names wins.
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

namespace {
template <typename Map, typename Item> bool tryGet(const Map& map, quint32 id, Item& item)
{
    const auto it = map.constFind(id);
    if (it == map.constEnd())
        return false;
    item = *it;
    return true;
}
} // namespace

bool ElectricBoardManagementInfo::TryGetMainLineItem(quint32 id, ElectricBoardManagementInfoMainLineItem& item) const
{
    return tryGet(mainLines_, id, item);
}

bool ElectricBoardManagementInfo::TryGetBoardItem(quint32 id, ElectricBoardManagementInfoBoardItem& item) const
{
    // The root board is kept outside the map, yet a map entry with the same ID takes precedence
    // over it.
    if (id == RootBoardItem.ID && !boards_.contains(id)) {
        item = RootBoardItem;
        return true;
    }
    return tryGet(boards_, id, item);
}

bool ElectricBoardManagementInfo::TryGetCircuitItem(quint32 id, ElectricBoardManagementInfoCircuitItem& item) const
{
    return tryGet(circuits_, id, item);
}

std::optional<ElectricBoardClassificationItem> ElectricBoardManagementInfo::BoardClassificationItem(quint32 id) const
{
    const auto it = classifications_.constFind(id);
    if (it == classifications_.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace Orvane::Tools
