/*
 * Fixes the report's format as .xls by passing true to the shared base, which does the opening for
 * both OpenBook and OpenBook2.
 */
#include "Forms/Controls/report/ExcelReportCtrlXls.h"

namespace Orvane::Forms::Controls {

ExcelReportCtrlXls::ExcelReportCtrlXls() : ExcelReportCtrlKit(true)
{
}

void ExcelReportCtrlXls::OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode)
{
    ExcelReportCtrlKit::OpenBook(fileName, varInsertMode);
}

void ExcelReportCtrlXls::OpenBook2(const QString& fileName, const QString& keyWord, ScaleMode scale)
{
    Open(fileName, 0, scale, keyWord);
}

} // namespace Orvane::Forms::Controls
