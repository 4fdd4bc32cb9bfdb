#pragma once

#include <stdexcept>
#include <string>

namespace Orvane::Forms::Controls::ReportKit {

// The report kit's error numbers. The report writer turns them into the user
// messages; the numbers are part of the writer's contract.
namespace ErrorNo {
constexpr int None = 0;
constexpr int FileCannotOpen = 1;
constexpr int InvalidSheetNumber = 4;
constexpr int CopyError = 21;
constexpr int PasteError = 22;
constexpr int InsertError = 23;
constexpr int DeleteError = 24;
constexpr int LengthError = 31;
constexpr int CoordinateError = 32;
constexpr int ParameterError = 34;
constexpr int NoData = 35;
constexpr int VariableNotFound = 37;
constexpr int PageLimit = 38;
constexpr int MemoryError = 41;
constexpr int InternalError = 50;
constexpr int AlreadyOpen = 200;
constexpr int ExcelNotFound = 202;
constexpr int ExcelCannotOpen = 203;
constexpr int EndWithoutStart = 204;
constexpr int SheetNotFound = 205;
constexpr int SaveFailed = 216;
constexpr int StartNotCalled = 227;
constexpr int FileMakingError = 300;
constexpr int FileNameTooLong = 401;
constexpr int InvalidFileName = 402;
constexpr int DocumentNotMade = 500;
} // namespace ErrorNo

// Thrown inside the kit; every public kit entry point catches it and turns it
// into an error number, so callers see numbers, never this exception.
class KitError : public std::runtime_error {
public:
    KitError(int code, const std::string& what) : std::runtime_error(what), code_(code) { }
    int code() const { return code_; }

private:
    int code_;
};

} // namespace Orvane::Forms::Controls::ReportKit
