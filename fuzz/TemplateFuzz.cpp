// Feeds arbitrary bytes to the report kit as a template file. A template that
// opens is also filled, saved and its first page drawn; anything the kit
// cannot read must come back as an error number, never a crash or a hang.
//
// An input starting with "PK" is the file itself. Any other input lists the
// package's parts as "\x01name\x02content..." and is zipped (stored) first:
// mutating a deflated zip mostly breaks its checksums, so the parts' XML
// would hardly be reached otherwise.
#include "Forms/Controls/report/kit/KitErrors.h"
#include "Forms/Controls/report/kit/PageRenderer.h"
#include "Forms/Controls/report/kit/Report.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace Kit = Orvane::Forms::Controls::ReportKit;

namespace {

QTemporaryDir* g_dir = nullptr; // lives as long as the process

bool WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Zips the parts listed in `data`; false when there are none.
bool WriteParts(const QString& path, const uint8_t* data, size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    int error = 0;
    zip_t* zip = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    int added = 0;
    for (size_t at = all.find('\x01'); at != std::string_view::npos;) {
        const size_t nameEnd = all.find('\x02', at + 1);
        if (nameEnd == std::string_view::npos)
            break;
        const size_t next = all.find('\x01', nameEnd + 1);
        const std::string name(all.substr(at + 1, nameEnd - at - 1));
        const std::string_view content
            = all.substr(nameEnd + 1, next == std::string_view::npos ? next : next - nameEnd - 1);
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
        } else {
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
            ++added;
        }
        at = next;
    }
    if (added == 0 || zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    g_dir = new QTemporaryDir();
    if (!g_dir->isValid())
        std::abort();
    // Small pieces, so that inputs of a few kilobytes reach the seams where
    // rows and shared strings are cut for parsing.
    Kit::Workbook::SetParseChunkSize(256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString in = g_dir->filePath(QStringLiteral("in.xlsx"));
    const QString out = g_dir->filePath(QStringLiteral("out.xlsx"));
    const bool raw = size >= 2 && data[0] == 'P' && data[1] == 'K';
    if ((raw || !WriteParts(in, data, size)) && !WriteFile(in, data, size))
        std::abort();

    Kit::Report report;
    report.varInsertMode = size > 2 ? data[size / 2] & 7 : 0;
    if (!report.Open(in)) {
        if (report.ErrorNo() == Kit::ErrorNo::None)
            std::abort(); // a failure must say why
        return 0;
    }
    auto& sheets = report.Book().Sheets();
    if (!sheets.empty() && report.PageStart(QString::fromStdString(sheets.front()->name), QStringLiteral("1"))) {
        int n = 0;
        for (const QString& var : report.VarNames()) {
            report.FillTextBoxes(var, QStringLiteral("箱 %1").arg(n));
            report.SetStr(report.GetVarNamePos(var, 0), QStringLiteral("値 %1").arg(++n));
            if (n == 1)
                report.SetValue(report.GetVarNamePos(var, 0), 42.5);
        }
        report.SetStr(Kit::CellPos { 0, 0 }, QStringLiteral("fuzz"));
        report.PageRepeat(2);
        report.PageEnd();
    }
    report.SaveXlsx(out);

    const std::vector<Kit::Sheet*> outSheets = report.OutputSheets();
    if (!outSheets.empty() && outSheets.front()) {
        Kit::PageRenderer renderer(report.Book(), *outSheets.front());
        const std::vector<Kit::CellRange> pages = renderer.Pages();
        if (!pages.empty()) {
            // A small fixed-size image: the paper's shape does not matter here.
            QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.PaintPage(painter, pages.front(), QRectF(0, 0, 210, 297));
        }
    }
    return 0;
}
