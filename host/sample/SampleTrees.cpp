// The sample host's tree data: the drawing's layers, the spot-parts
// catalogue and the electrical board-management structure.
#include "host/sample/SampleTrees.h"

#include "OrvaneSampleHost.h"
#include "host/ElectricBoardManagementInfo.h"
#include "host/Layers.h"
#include "host/SpotPartsTree.h"
#include "host/ValueLists.h"

namespace Orvane::SampleHost {

// The path places a layer in the tree, with one backslash (written twice in the source) between
// levels. A path that ends in a backslash is a folder: it has an invalid colour and order 0.
// Folders without such an entry, such as Ducting or Piping\Fire, exist just through the paths of
// their layers. The order number starts again in each folder, so Sprinkler is 1 although Vent, one
// level up, is 4.
QList<Tools::LayerInfo> Layers()
{
    // Building-services drawing layers by trade, ordered within each folder.
    return {
        { QStringLiteral("\\0-Base"), QColor(0, 0, 0), 0 },
        { QStringLiteral("\\Architecture\\"), QColor(), 0 },
        { QStringLiteral("\\Architecture\\Walls"), QColor(128, 128, 128), 1 },
        { QStringLiteral("\\Architecture\\Columns"), QColor(96, 96, 96), 2 },
        { QStringLiteral("\\Architecture\\Doors and windows"), QColor(0, 160, 160), 3 },
        { QStringLiteral("\\Architecture\\Grid\\Grid lines"), QColor(255, 0, 255), 1 },
        { QStringLiteral("\\Architecture\\Grid\\Grid labels"), QColor(255, 0, 255), 2 },
        { QStringLiteral("\\Piping\\"), QColor(), 0 },
        { QStringLiteral("\\Piping\\Supply water"), QColor(0, 0, 255), 1 },
        { QStringLiteral("\\Piping\\Hot water"), QColor(255, 0, 0), 2 },
        { QStringLiteral("\\Piping\\Drainage"), QColor(153, 102, 51), 3 },
        { QStringLiteral("\\Piping\\Vent"), QColor(0, 153, 0), 4 },
        { QStringLiteral("\\Piping\\Fire\\Sprinkler"), QColor(255, 64, 64), 1 },
        { QStringLiteral("\\Piping\\Fire\\Hydrant"), QColor(192, 0, 0), 2 },
        { QStringLiteral("\\Ducting\\Supply air"), QColor(0, 128, 255), 1 },
        { QStringLiteral("\\Ducting\\Return air"), QColor(255, 128, 0), 2 },
        { QStringLiteral("\\Ducting\\Exhaust air"), QColor(128, 0, 128), 3 },
        { QStringLiteral("\\Electrical\\Lighting"), QColor(255, 200, 0), 1 },
        { QStringLiteral("\\Electrical\\Power"), QColor(200, 0, 200), 2 },
        { QStringLiteral("\\Electrical\\Cable tray"), QColor(64, 64, 160), 3 },
        { QStringLiteral("\\注記\\寸法"), QColor(0, 0, 0), 1 },
        { QStringLiteral("\\注記\\文字"), QColor(0, 0, 0), 2 },
    };
}

// Builds a new tree on each call and numbers the parts from the start again, so repeated calls
// give the same ids.
std::shared_ptr<Tools::SpotPartsTree> SpotPartsCatalogue()
{
    auto root = std::make_shared<Tools::SpotPartsTree>();
    int id = 1000;
    // The counter is captured by reference, so numbering runs on across folders. It is raised
    // before use, which makes the first part SP-1001 and the first check valve, the fourth part,
    // SP-1004. Inserting a part shifts the ids of those added after it.
    auto parts = [&](Tools::SpotPartsTree& folder, const QStringList& names) {
        for (const QString& n : names)
            folder.AddPartsItem({ QStringLiteral("SP-%1").arg(++id), n });
    };
    // AddChild hands back the new child, which is then filled in place. The code counts on that
    // reference staying valid while more children are added: piping is used again after its valves
    // and fittings are in.
    Tools::SpotPartsTree& piping = root->AddChild(QStringLiteral("配管"));
    Tools::SpotPartsTree& valves = piping.AddChild(QStringLiteral("バルブ"));
    parts(valves.AddChild(QStringLiteral("仕切弁")), { "仕切弁 10K 50A", "仕切弁 10K 80A", "仕切弁 10K 100A" });
    parts(valves.AddChild(QStringLiteral("逆止弁")), { "スイング逆止弁 50A", "リフト逆止弁 25A" });
    parts(valves.AddChild(QStringLiteral("ボール弁")), { "ボール弁 15A", "ボール弁 20A" });
    Tools::SpotPartsTree& fittings = piping.AddChild(QStringLiteral("継手"));
    parts(fittings.AddChild(QStringLiteral("エルボ")), { "90°エルボ 50A", "45°エルボ 50A" });
    parts(fittings.AddChild(QStringLiteral("チーズ")), { "チーズ 50A", "径違いチーズ 50x25A" });
    // A chain of single folders: expanding its top opens it down to the parts.
    Tools::SpotPartsTree& pumps = piping.AddChild(QStringLiteral("ポンプ"));
    // This folder and its parent have a single child each, and the branching starts below 鋳鉄製 with
    // 40A and 50A. A sibling added at this level would break the chain.
    Tools::SpotPartsTree& lineMounted = pumps.AddChild(QStringLiteral("ラインポンプ"));
    Tools::SpotPartsTree& cast = lineMounted.AddChild(QStringLiteral("鋳鉄製"));
    parts(cast.AddChild(QStringLiteral("40A")), { "ラインポンプ 40A 0.4kW" });
    parts(cast.AddChild(QStringLiteral("50A")), { "ラインポンプ 50A 0.75kW" });
    parts(piping.AddChild(QStringLiteral("_work")), { "作業用" });

    // The folder names 丸ダクト and フレキ here, and ネック under 材料, also appear in the Japanese list of
    // MakeLanguageValueLists(), so a rename has to be made in both places.
    Tools::SpotPartsTree& duct = root->AddChild(QStringLiteral("ダクト[材料]"));
    parts(
        duct.AddChild(QStringLiteral("丸ダクト")).AddChild(QStringLiteral("スパイラル")), { "スパイラルダクト 150φ" });
    parts(duct.AddChild(QStringLiteral("フレキ")).AddChild(QStringLiteral("アルミ")), { "アルミフレキ 100φ" });
    parts(duct.AddChild(QStringLiteral("角ダクト")).AddChild(QStringLiteral("亜鉛鉄板")), { "角ダクト 300x200" });
    parts(duct.AddChild(QStringLiteral("制気口")), { "アネモ型吹出口 #20", "ユニバーサル吹出口 300x150" });

    Tools::SpotPartsTree& material = root->AddChild(QStringLiteral("材料"));
    parts(material.AddChild(QStringLiteral("ネック")), { "ネック 150φ" });
    parts(material.AddChild(QStringLiteral("支持金物")), { "吊りボルト W3/8", "形鋼振れ止め" });

    Tools::SpotPartsTree& electrical = root->AddChild(QStringLiteral("電気"));
    parts(electrical.AddChild(QStringLiteral("照明器具")), { "LEDベースライト 40形", "ダウンライト 100φ" });
    parts(electrical.AddChild(QStringLiteral("コンセント")), { "2口コンセント", "接地付コンセント" });
    return root;
}

std::shared_ptr<Tools::ElectricBoardManagementInfo> BoardManagementInfo()
{
    using namespace Tools;
    auto info = std::make_shared<ElectricBoardManagementInfo>();
    info->AddClassification({ 1, QStringLiteral("動力盤") });
    info->AddClassification({ 2, QStringLiteral("電灯盤") });
    info->AddClassification({ 3, QStringLiteral("受変電設備") });
    // This value is above the largest signed 32-bit integer, so the id needs an unsigned or wider
    // type. The root item uses the same number as its classification, and the two must match.
    info->AddClassification({ 0x80000001, QStringLiteral("引込") });
    info->RootBoardItem = { 1, QStringLiteral("受電点"), 0x80000001, false, true, { 101, 102 } };
    info->AddMainLine({ 101, QStringLiteral("高圧幹線 6.6kV"), { 11 } });
    // The emergency line goes from the root straight to board 14 and bypasses the main substation,
    // board 11.
    info->AddMainLine({ 102, QStringLiteral("非常用幹線"), { 14 } });
    info->AddBoard({ 11, QStringLiteral("主変電設備 CUB-1"), 3, true, true, { 111, 112, 113 } });
    info->AddMainLine({ 111, QStringLiteral("動力幹線 P-1"), { 12 } });
    // One line can feed several boards, here 13 and 15.
    info->AddMainLine({ 112, QStringLiteral("電灯幹線 L-1"), { 13, 15 } });
    info->AddMainLine({ 113, QStringLiteral("電灯幹線 L-2"), { 16 } });
    info->AddBoard({ 12, QStringLiteral("動力盤 P-1F-1"), 1, true, false, {} });
    info->AddBoard({ 13, QStringLiteral("電灯盤 L-1F-1"), 2, true, false, {} });
    info->AddBoard({ 15, QStringLiteral("電灯盤 L-2F-1"), 2, false, false, {} });
    info->AddBoard({ 16, QStringLiteral("分電盤 L-3F-1"), 2, false, true, { 161 } });
    info->AddMainLine({ 161, QStringLiteral("分岐幹線 L-3F-1a"), { 17 } });
    info->AddBoard({ 17, QStringLiteral("電灯盤 L-3F-2"), 2, false, false, {} });
    info->AddBoard({ 14, QStringLiteral("非常用発電機盤"), 1, true, true, {} });
    info->AddCircuit({ 1, QStringLiteral("回路 1") });
    return info;
}

namespace Detail {

// The map is keyed by the language enum cast to int. A language other than the two inserted has no
// entry, and QMap::value() then gives a null pointer.
QMap<int, std::shared_ptr<Tools::ValueLists>> MakeLanguageValueLists()
{
    QMap<int, std::shared_ptr<Tools::ValueLists>> all;
    // Both languages share the list key and the stored values, and differ in the displayed text
    // alone. The arguments are matched to "Neck", "PipeDuct" and "FlexBend" by position, so their
    // order matters.
    auto make = [](const QString& neck, const QString& round, const QString& flex) {
        auto lists = std::make_shared<Tools::ValueLists>();
        lists->Add(QStringLiteral("SpotPartsTreeViewRemove"),
            Tools::ValueList({ { neck, QStringLiteral("Neck") }, { round, QStringLiteral("PipeDuct") },
                { flex, QStringLiteral("FlexBend") } }));
        return lists;
    };
    // The names start with the backslash that separates path levels, so they read as the beginning
    // of a folder name and not as loose text.
    all.insert(static_cast<int>(Tools::SpotPartsTreeLanguage::Japanese),
        make(QStringLiteral("\\ネック"), QStringLiteral("\\丸ダクト"), QStringLiteral("\\フレキ")));
    all.insert(static_cast<int>(Tools::SpotPartsTreeLanguage::English),
        make(QStringLiteral("\\Neck"), QStringLiteral("\\Round duct"), QStringLiteral("\\Flexible")));
    return all;
}

} // namespace Detail
} // namespace Orvane::SampleHost
