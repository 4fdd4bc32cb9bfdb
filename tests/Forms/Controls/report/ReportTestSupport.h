#pragma once

#include "Forms/Controls/report/ExcelReportCtrl.h"
#include "Forms/Controls/report/kit/Workbook.h"
#include "Forms/Controls/report/kit/ZipPackage.h"
#include "OrvaneSampleHost.h"

#include <QFile>
#include <QString>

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

} // namespace Orvane::Test::Report
