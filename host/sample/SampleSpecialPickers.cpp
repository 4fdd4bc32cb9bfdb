// The sample host's data for the tree, special and document pickers: an IFC
// schema excerpt, attached drawings, layouts with viewports, construction
// divisions, zones, fire-compartment parts and equipment paths.
#include "host/sample/SampleSpecialPickers.h"

#include "OrvaneSampleHost.h"
#include "host/ConstructDivisionSetting.h"
#include "host/DocumentObjects.h"
#include "host/FireCompartmentPartsInfos.h"

#include <QPainter>

namespace Orvane::SampleHost {

namespace {

// ChildClassCount counts the direct children of type 0, that is classes, and falls back to the
// number of children if there are none. IfcFlowSegment with three classes gets 3; IfcWall, whose
// one child is a type, gets 1; IfcAnnotation without children gets 0.
Tools::IfcEntityInfo entity(const QString& id, int type, bool isAbstract, QList<Tools::IfcEntityInfo> children = {})
{
    Tools::IfcEntityInfo info;
    info.Id = id;
    info.EntityType = type;
    info.IsAbstract = isAbstract;
    info.Values = std::move(children);
    for (const auto& c : info.Values)
        info.ChildClassCount += c.EntityType == 0 ? 1 : 0;
    // A class with types only still lists them as its children.
    if (info.ChildClassCount == 0 && !info.Values.isEmpty())
        info.ChildClassCount = static_cast<int>(info.Values.size());
    return info;
}

// Builds the tree from the leaves upwards, because entity() counts the children it is given and
// does not notice later additions. Both schema variants share the building branch and differ in
// the flow branch.
Tools::IfcEntityInfos schema(bool ifc4)
{
    using Tools::IfcEntityInfo;
    // Shorthands for the two kinds of node: 0 marks a class, 1 a type. Neither is abstract;
    // abstract groups call entity() directly.
    const auto cls = [](const QString& id, QList<IfcEntityInfo> types = {}) { return entity(id, 0, false, types); };
    const auto type = [](const QString& id) { return entity(id, 1, false); };
    Tools::IfcEntityInfos infos;
    QList<IfcEntityInfo> building = {
        cls(QStringLiteral("IfcWall"), { type(QStringLiteral("IfcWallType")) }),
        cls(QStringLiteral("IfcSlab"), { type(QStringLiteral("IfcSlabType")) }),
        cls(QStringLiteral("IfcColumn"), { type(QStringLiteral("IfcColumnType")) }),
        cls(QStringLiteral("IfcDoor"), { type(QStringLiteral("IfcDoorType")) }),
    };
    QList<IfcEntityInfo> flow = {
        entity(QStringLiteral("IfcFlowSegment"), 0, true,
            { cls(QStringLiteral("IfcPipeSegment"), { type(QStringLiteral("IfcPipeSegmentType")) }),
                cls(QStringLiteral("IfcDuctSegment"), { type(QStringLiteral("IfcDuctSegmentType")) }),
                cls(QStringLiteral("IfcCableCarrierSegment"),
                    { type(QStringLiteral("IfcCableCarrierSegmentType")) }) }),
        entity(QStringLiteral("IfcFlowFitting"), 0, true,
            { cls(QStringLiteral("IfcPipeFitting"), { type(QStringLiteral("IfcPipeFittingType")) }),
                cls(QStringLiteral("IfcDuctFitting"), { type(QStringLiteral("IfcDuctFittingType")) }) }),
        entity(QStringLiteral("IfcFlowController"), 0, true,
            { cls(QStringLiteral("IfcValve"), { type(QStringLiteral("IfcValveType")) }),
                cls(QStringLiteral("IfcDamper"), { type(QStringLiteral("IfcDamperType")) }) }),
        entity(QStringLiteral("IfcFlowMovingDevice"), 0, true,
            { cls(QStringLiteral("IfcPump"), { type(QStringLiteral("IfcPumpType")) }),
                cls(QStringLiteral("IfcFan"), { type(QStringLiteral("IfcFanType")) }) }),
    };
    // Drops whatever stands last, at present IfcFlowMovingDevice with its pump and fan. A group
    // added for both schemas must go before it. The removal also has to precede the entity() call
    // below, so that the parent counts 3 groups here and 4 for the newer schema.
    if (!ifc4) // the older schema knows fewer kinds
        flow.removeLast();
    infos.Values = {
        entity(QStringLiteral("IfcBuildingElement"), 0, true, building),
        entity(QStringLiteral("IfcDistributionFlowElement"), 0, true, flow),
        // No sub-classes: not shown.
        entity(QStringLiteral("IfcAnnotation"), 0, false),
    };
    return infos;
}

} // namespace

// The numbers have gaps and are not list positions. The endings dwg, dxf, jww, ifc and kvt each
// have a "file_" glyph in AddSpecialPickerGlyphs(), while pdf has none of its own there. The
// survey comes without a group name, and S-102 is the one entry whose last field is false.
Tools::ExternalReferenceSetting ExternalReferences()
{
    return Tools::ExternalReferenceSetting({
        { 5, QStringLiteral("Architecture"), QStringLiteral("A-101 Floor plan.dwg"), true },
        { 7, QStringLiteral("Architecture"), QStringLiteral("A-201 Sections.dxf"), true },
        { 11, QStringLiteral("Structure"), QStringLiteral("S-101 Beams.jww"), true },
        { 12, QStringLiteral("Structure"), QStringLiteral("S-102 Columns.ifc"), false },
        { 20, QStringLiteral("Mechanical"), QStringLiteral("M-301 Plant room.kvt"), true },
        { 21, QString(), QStringLiteral("Survey.pdf"), true },
    });
}

// Layouts and viewports draw on one range of numbers without repeats, such as 100 with 101 and 102
// below it. Colours are 0xRRGGBB and belong to the layout, not to its group: the riser diagram is
// Plumbing too, but green instead of blue. It is also the one layout without viewports.
QList<Tools::DocumentInformation::Layout> DocumentLayouts()
{
    using Tools::DocumentInformation;
    return {
        { 100, QStringLiteral("1F Plumbing"), QStringLiteral("Plumbing"), 0x2B6CC4,
            { { 101, QStringLiteral("Plan 1:100") }, { 102, QStringLiteral("Detail A 1:20") } } },
        { 110, QStringLiteral("2F Plumbing"), QStringLiteral("Plumbing"), 0x2B6CC4,
            { { 111, QStringLiteral("Plan 1:100") } } },
        { 200, QStringLiteral("1F HVAC"), QStringLiteral("HVAC"), 0xD03B32,
            { { 201, QStringLiteral("Plan 1:100") }, { 202, QStringLiteral("Plant room 1:50") } } },
        { 300, QStringLiteral("Riser diagram"), QStringLiteral("Plumbing"), 0x2E9D4B, {} },
    };
}

// The second number selects the pattern and is independent of the first, even though the two agree
// for the first four entries. Removal is the only entry with its last field set.
Tools::ConstructDivisionSetting ConstructDivisions()
{
    return Tools::ConstructDivisionSetting({
        { 1, QStringLiteral("New work"), 1, false }, { 2, QStringLiteral("Existing"), 2, false },
        { 3, QStringLiteral("Removal"), 3, true }, { 4, QStringLiteral("Separate contract"), 4, false },
        { 5, QStringLiteral("Future"), 999, false }, // a pattern the table lacks: solid
    });
}

// Blue, yellow, red and green repeat the values used in AddSpecialPickerGlyphs(). No constant is
// shared, so a change of palette has to be made in both places.
Tools::ZoneCategory Zones()
{
    return Tools::ZoneCategory({
        { QStringLiteral("Zone A - Office"), QColor(0x2B, 0x6C, 0xC4) },
        { QStringLiteral("Zone B - Lobby"), QColor(0xE8, 0xB4, 0x2C) },
        { QStringLiteral("Zone C - Plant"), QColor(0xD0, 0x3B, 0x32) },
        { QStringLiteral("Zone D - Parking"), QColor(0x80, 0x80, 0x80) },
        { QStringLiteral("Zone E - Retail"), QColor(0x2E, 0x9D, 0x4B) },
    });
}

// A flat list: the kind of penetration is repeated in each row, and rows of one kind stand
// together. The third field may be empty, as for the mortar fill. The outer braces make the result
// object, the next pair its list.
Tools::FireCompartmentPartsInfos FireCompartmentParts()
{
    return { {
        { QStringLiteral("Pipe penetration"), QStringLiteral("Fire collar 50A"), QStringLiteral("PS060FL-0101") },
        { QStringLiteral("Pipe penetration"), QStringLiteral("Fire collar 100A"), QStringLiteral("PS060FL-0102") },
        { QStringLiteral("Pipe penetration"), QStringLiteral("Mortar fill"), QString() },
        { QStringLiteral("Duct penetration"), QStringLiteral("Fire damper 300x200"), QStringLiteral("CAS-0231") },
        { QStringLiteral("Duct penetration"), QStringLiteral("Sleeve and rock wool"), QStringLiteral("PS060WL-0877") },
        { QStringLiteral("Cable penetration"), QStringLiteral("Fire-stop putty"), QStringLiteral("PS060FL-1450") },
    } };
}

// A path starts with a backslash and uses it between levels; the doubled ones in the source are
// escapes. Folders have no entries of their own and appear only as parts of paths, at differing
// depths: the roof fan lies two folders down, the others one.
QStringList EquipmentPaths()
{
    return {
        QStringLiteral("\\Pumps\\Line pump 40A"),
        QStringLiteral("\\Pumps\\Line pump 50A"),
        QStringLiteral("\\Pumps\\Booster set"),
        QStringLiteral("\\Fans\\Supply fan SF-1"),
        QStringLiteral("\\Fans\\Exhaust fan EF-1"),
        QStringLiteral("\\Fans\\Roof\\Roof fan RF-1"),
        QStringLiteral("\\Tanks\\Elevated water tank"),
        QStringLiteral("\\Tanks\\Hot water storage"),
    };
}

namespace Detail {

// Keys are the enum values as int. The tables are const behind shared pointers, so copies of the
// map share them instead of duplicating the trees; a new call builds new ones.
QMap<int, std::shared_ptr<const Tools::IfcEntityInfos>> MakeIfcEntityInfos()
{
    using V = Tools::IfcSchemaVersionInfo::Versions;
    return {
        { static_cast<int>(V::IFC2X3), std::make_shared<const Tools::IfcEntityInfos>(schema(false)) },
        { static_cast<int>(V::IFC4), std::make_shared<const Tools::IfcEntityInfos>(schema(true)) },
    };
}

// Label first, value second. The values W, HW, D and V are also the endings of the
// "Facility.PurposeMark." glyph keys below, so the two sets have to be changed together.
void AddSpecialPickerValueLists(Tools::ValueLists& lists)
{
    lists.Add(QStringLiteral("PurposeMarkImage"),
        Tools::ValueList({ { QStringLiteral("Supply water"), QStringLiteral("W") },
            { QStringLiteral("Hot water"), QStringLiteral("HW") }, { QStringLiteral("Drainage"), QStringLiteral("D") },
            { QStringLiteral("Vent"), QStringLiteral("V") }, { QStringLiteral("Fire"), QStringLiteral("F") } }));
}

// Adds painters to a table that should already hold "File", which the drawing-file icons build on.
// The shapes drawn here stay within a square of 16 units. The painters run after this function has
// returned, so they capture colours and other painters by value; a reference to a local would
// dangle. Keys are case-sensitive, and inserting one that exists replaces its painter.
void AddSpecialPickerGlyphs(QHash<QString, std::function<void(QPainter&)>>& g)
{
    const QColor ink(0x30, 0x3A, 0x46), blue(0x2B, 0x6C, 0xC4), red(0xD0, 0x3B, 0x32), green(0x2E, 0x9D, 0x4B),
        yellow(0xE8, 0xB4, 0x2C), paper(0xFA, 0xFA, 0xFA);
    // The host's file icon with a coloured band: the drawing-file kinds.
    const auto sheet = [file = g.value(QStringLiteral("File"))](const QColor& band) {
        return [=](QPainter& p) {
            // The "File" painter was copied when sheet was made, so replacing that entry later has
            // no effect here. If it was missing, the copy is empty and calling it would throw; the
            // band is then drawn alone.
            if (file)
                file(p);
            // Set after the file icon, whose painter may leave another pen and brush behind.
            // Drawing the band last puts it on top.
            p.setPen(Qt::NoPen);
            p.setBrush(band);
            p.drawRect(QRectF(4, 9, 8, 4));
        };
    };
    g.insert(QStringLiteral("File_other"), sheet(QColor(0x9A, 0xA5, 0xB1)));
    g.insert(QStringLiteral("file_dwg"), sheet(red));
    g.insert(QStringLiteral("file_dxf"), sheet(QColor(0xE0, 0x7B, 0x28)));
    g.insert(QStringLiteral("file_jww"), sheet(green));
    g.insert(QStringLiteral("file_ifc"), sheet(QColor(0x7A, 0x4F, 0xB5)));
    g.insert(QStringLiteral("file_kvt"), sheet(blue));
    // Two overlapping boxes; the lighter one is painted first and so lies behind. The half-unit
    // coordinates centre the 1.0 wide outline on whole units, which keeps it sharp at a scale of
    // one.
    g.insert(QStringLiteral("Group"), [=](QPainter& p) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(yellow.lighter(120));
        p.drawRect(QRectF(1.5, 5.5, 9, 8));
        p.setBrush(yellow);
        p.drawRect(QRectF(5.5, 2.5, 9, 8));
    });
    // The grey strip shares the sheet's left, top and right edges and covers its upper three
    // units, so it must be painted after the sheet.
    g.insert(QStringLiteral("Layout"), [=](QPainter& p) {
        p.setPen(QPen(ink, 1.0));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 3.5, 13, 10));
        p.setBrush(QColor(0x9A, 0xA5, 0xB1));
        p.drawRect(QRectF(1.5, 3.5, 13, 3));
    });
    // A fixed pin-list entry has no pin: nothing is drawn.
    g.insert(QStringLiteral("Transparence"), [](QPainter&) {});
    // Purpose-mark line types.
    const auto line = [=](const QColor& colour, Qt::PenStyle style) {
        // The flat cap ends the line exactly at 0.5 and 15.5 and keeps the dashes from growing
        // into the gaps. Qt measures dash patterns in pen widths, so another width than 1.6 would
        // also change how many dashes fit.
        return [=](QPainter& p) {
            p.setPen(QPen(colour, 1.6, style, Qt::FlatCap));
            p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
        };
    };
    // Each purpose has a colour and a line style of its own, so the marks can be told apart
    // without colour as well.
    g.insert(QStringLiteral("Facility.PurposeMark.W"), line(blue, Qt::SolidLine));
    g.insert(QStringLiteral("Facility.PurposeMark.HW"), line(red, Qt::DashLine));
    g.insert(QStringLiteral("Facility.PurposeMark.D"), line(QColor(0x99, 0x66, 0x33), Qt::DashDotLine));
    g.insert(QStringLiteral("Facility.PurposeMark.V"), line(green, Qt::DotLine));
    // "F" has no image: its entry is listed by name alone.
}

} // namespace Detail

} // namespace Orvane::SampleHost
