/*
 * Fixes the report's format as .xlsx by passing false to the shared base, which does the opening.
 */
#include "Forms/Controls/report/ExcelReportCtrlXlsx.h"

namespace Orvane::Forms::Controls {

ExcelReportCtrlXlsx::ExcelReportCtrlXlsx() : ExcelReportCtrlKit(false)
{
}

void ExcelReportCtrlXlsx::OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode)
{
    ExcelReportCtrlKit::OpenBook(fileName, varInsertMode);
}

} // namespace Orvane::Forms::Controls
