#pragma once

#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "Forms/Controls/report/kit/OfficeSuite.h"
#include "Forms/Controls/report/kit/Workbook.h"
#include "Forms/Controls/report/kit/ZipPackage.h"
#include "OrvaneSampleHost.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <functional>

#include <string>

namespace Orvane::Test::Report {

namespace Kit = Orvane::Forms::Controls::ReportKit;
using Orvane::Forms::Controls::ExcelReportCtrl;

inline QString PipingTemplate()
{
    return SampleHost::TemplatesFolder() + QStringLiteral("PipingMaterialList.xlsx");
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString CellText(Kit::Workbook& book, Kit::Sheet& sheet, const char* address)
{
    const auto pos = Kit::ParseA1(address);
    const Kit::Cell* c = sheet.FindCell(pos->col, pos->row);
    return c ? book.PlainText(*c) : QString();
}

// The piping template's parts, changed by `edit`, written to `path`.
inline QString WriteVariant(const QString& path, const std::function<void(Kit::ZipPackage&)>& edit)
{
    Kit::ZipPackage pkg;
    pkg.Read(PipingTemplate());
    edit(pkg);
    pkg.Write(path);
    return path;
}

// The piping template with a variable in each other place a template holds
// one: a formula whose answer is {{calc}} (H2), and a text box whose text
// holds {{checker}} and {{memo}}, the latter split over two runs.
inline QString TemplateWithEveryVariableKind(const QString& path)
{
    return WriteVariant(path, [](Kit::ZipPackage& p) {
        std::string sheet = p.Get("xl/worksheets/sheet1.xml");
        const std::size_t row2 = sheet.find("</row>", sheet.find("<row r=\"2\""));
        sheet.insert(row2, "<c r=\"H2\" t=\"str\"><f>\"{{\"&amp;\"calc}}\"</f><v>{{calc}}</v></c>");
        p.Set("xl/worksheets/sheet1.xml", sheet);
        std::string drawing = p.Get("xl/drawings/drawing1.xml");
        drawing.insert(drawing.find("</xdr:wsDr>"),
            "<xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>27</xdr:row>"
            "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>4</xdr:col><xdr:colOff>0</xdr:colOff>"
            "<xdr:row>29</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr>"
            "<xdr:cNvPr id=\"3\" name=\"Check\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr><a:prstGeom "
            "prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr><xdr:txBody><a:bodyPr/><a:p><a:r><a:t>Checked by "
            "{{checker}}</a:t></a:r></a:p><a:p><a:r><a:t>Memo {{me</a:t></a:r><a:r><a:rPr b=\"1\"/><a:t>mo}} "
            "end</a:t></a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>");
        p.Set("xl/drawings/drawing1.xml", drawing);
    });
}

// The texts of the text boxes of a saved sheet's drawing, joined.
inline QString DrawingText(Kit::Sheet& sheet)
{
    if (!sheet.drawing)
        return {};
    QString text;
    auto dom = Kit::Workbook::ParseXml(sheet.drawing->Serialize());
    for (pugi::xpath_node t : dom->select_nodes("//*[local-name()='t']"))
        text += QString::fromUtf8(t.node().text().get()) + u'|';
    return text;
}

// Fills the piping material list: `pages` pages of 20 items each.
inline void FillPipingList(ExcelReportCtrl& report, int pages)
{
    report.SelectSheet(QStringLiteral("MaterialList"));
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            report.NextPage();
        report.SetString(QStringLiteral("project"), QStringLiteral("Plant A / 第2工区"));
        report.SetValue(QStringLiteral("page"), p + 1);
        for (int i = 0; i < 20; ++i) {
            const int n = p * 20 + i + 1;
            report.SetValue(QStringLiteral("no"), 0, i, n);
            report.SetString(QStringLiteral("item"), 0, i, QStringLiteral("Pipe %1").arg(n));
            report.SetString(QStringLiteral("size"), 0, i, QStringLiteral("50A"));
            report.SetString(QStringLiteral("material"), 0, i, QStringLiteral("SGP"));
            report.SetValue(QStringLiteral("qty"), 0, i, 0.5 * n);
            report.SetString(QStringLiteral("unit"), 0, i, QStringLiteral("m"));
        }
    }
    report.CloseSheet();
}

// Why a conversion through the office suite failed, for a test's failure
// message. When the suite crashed on our workbook it is tried on a small
// workbook that the kit did not write; a crash there too means the suite
// itself is broken on this machine, which the message then says - the test
// still fails, it never passes over a broken suite.
inline std::string SuiteDiagnosis()
{
    const Kit::OfficeSuite::Run run = Kit::OfficeSuite::LastRun();
    std::string text = "office suite: exit code " + std::to_string(run.exitCode)
        + (run.crashed ? ", crashed with signal " + std::to_string(run.signal) : std::string())
        + (run.timedOut ? ", out of time" : "") + (run.produced ? "" : ", no output") + "\n" + run.output.toStdString();
    if (!run.crashed)
        return text;
    QTemporaryDir dir;
    const QString flat = dir.filePath(QStringLiteral("plain.fods"));
    QFile f(flat);
    if (f.open(QIODevice::WriteOnly))
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
                "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
                "<office:body><office:spreadsheet><table:table table:name=\"Sheet1\"><table:table-row>"
                "<table:table-cell><text:p>1</text:p></table:table-cell></table:table-row></table:table>"
                "</office:spreadsheet></office:body></office:document>\n");
    f.close();
    Kit::OfficeSuite::ToXlsx(flat, dir.filePath(QStringLiteral("plain.xlsx")));
    const Kit::OfficeSuite::Run plain = Kit::OfficeSuite::LastRun();
    if (plain.crashed)
        return "office suite broken: it crashes on a plain workbook too (signal " + std::to_string(plain.signal) + ")\n"
            + plain.output.toStdString();
    return "the office suite crashed on our workbook only: " + text;
}

} // namespace Orvane::Test::Report
