#pragma once

#include "Forms/Controls/report/ExcelReportCtrlKit.h"

namespace Orvane::Forms::Controls {

// A report in the XML Excel format (.xlsx), read and written natively.
class ExcelReportCtrlXlsx final : public ExcelReportCtrlKit {
public:
    ExcelReportCtrlXlsx();

protected:
    friend class ExcelReportCtrl;
    void OpenBook(const QString& fileName, ExcelReportVarInsertMode varInsertMode) override;
};

} // namespace Orvane::Forms::Controls
