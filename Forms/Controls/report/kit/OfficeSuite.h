#pragma once

#include <QString>

namespace Orvane::Forms::Controls::ReportKit {

// The headless office suite that converts between the binary and the XML
// workbook formats. It runs as a separate process with an argument list (no
// shell), a private user profile and a time limit.
class OfficeSuite {
public:
    // The suite's executable, or empty when none is installed.
    static QString Executable();
    static bool IsAvailable() { return !Executable().isEmpty(); }
    // Lets a host (or a test) point at another executable; an empty path
    // restores the search, "-" means "no suite".
    static void SetExecutable(const QString& path);

    // Whether the file starts like a zip package (.xlsx) rather than the
    // binary format.
    static bool IsZipFile(const QString& fileName);

    // How the last conversion ended, for diagnosis.
    struct Run {
        bool started = false;
        bool timedOut = false;
        bool crashed = false; // killed by a signal (or its shell said so)
        int signal = 0;
        int exitCode = 0;
        bool produced = false; // an output file was there
        QString output; // what the suite printed
    };
    static Run LastRun();

    // Converts `input` into `output`. `filter` is the suite's export filter
    // ("xls:MS Excel 97", "xlsx:Calc MS Excel 2007 XML", ...); the output
    // extension is the filter's first word. Success needs exit code 0 and an
    // output file. Returns a kit error number: ExcelNotFound without a suite,
    // ExcelCannotOpen when it cannot start, runs out of time or crashes,
    // SaveFailed when it ends without converting.
    static int Convert(const QString& input, const QString& filter, const QString& output, int timeoutMs = 120000);
    static int ToXls(const QString& xlsx, const QString& xls)
    {
        return Convert(xlsx, QStringLiteral("xls:MS Excel 97"), xls);
    }
    static int ToXlsx(const QString& xls, const QString& xlsx)
    {
        return Convert(xls, QStringLiteral("xlsx:Calc MS Excel 2007 XML"), xlsx);
    }
};

} // namespace Orvane::Forms::Controls::ReportKit
