#pragma once

#include "Forms/Controls/report/ExcelReportCtrlKit.h"

namespace Orvane::Forms::Controls {

// A report in the binary Excel format (.xls). Templates in that format are
// converted on open, and the filled workbook on save, by the office suite.
class ExcelReportCtrlXls final : public ExcelReportCtrlKit {
public:
    ExcelReportCtrlXls();
    // Opens like OpenFile with the given length unit and, when not empty,
    // the text that marks template variables.
    void OpenBook2(const QString& fileName, const QString& keyWord, ScaleMode scale);

protected:
    friend class ExcelReportCtrl;
    void OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode) override;
};

} // namespace Orvane::Forms::Controls
