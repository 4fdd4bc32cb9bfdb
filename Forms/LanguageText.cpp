/*
 * Holds the wording behind every constant that LanguageText declares, one definition for each
 * declaration. The strings are independent of each other: none is built from another, so equal
 * wording in two groups has to be changed in both places. They are namespace-scope objects that
 * may be constructed at program start, so a static initialiser in another source file must not
 * count on them being ready. QStringLiteral lays the characters out at compile time and does not
 * go through Qt's translation, so installing a translator leaves these texts as they are.
 */
#include "Forms/LanguageText.h"

namespace Orvane::Forms::Controls {

// The only text that belongs to LanguageText itself and not to one of its nested groups.
const QString LanguageText::Arrow = QStringLiteral("Arrow");

const QString LanguageText::AddinSettingButton::Installed = QStringLiteral("Installed");
// The same word as ControlPaint::Text01 below, but a separate constant: changing one leaves the
// other as it was.
const QString LanguageText::ColorLabel::Text01 = QStringLiteral("Nothing");
const QString LanguageText::ControlPaint::Text01 = QStringLiteral("Nothing");
// The three dots are part of the text, so code that shows it must not add its own.
const QString LanguageText::DropDownFormListBox::Text01 = QStringLiteral("Color selection...");

// These three differ only by number in their names, so swapping two of them compiles without
// complaint and shows the wrong caption.
const QString LanguageText::ElectricCircuitNumberInfoButton::Text01 = QStringLiteral("Board name");
const QString LanguageText::ElectricCircuitNumberInfoButton::Text02 = QStringLiteral("Circuit number");
const QString LanguageText::ElectricCircuitNumberInfoButton::Text03 = QStringLiteral("Additional character");

// From Error03 on every error text ends with a full stop and two spaces.
const QString LanguageText::ExcelReportCtrl::Error01 = QStringLiteral("There is no error.");
// This text and Error01 have no trailing spaces, so code that joins an error text to something
// else gets no gap after these two, while the later ones bring their own.
const QString LanguageText::ExcelReportCtrl::Error02 = QStringLiteral("A file cannot open.");
// The two closing spaces count in comparisons and in the length: an exact match against the
// sentence without them fails.
const QString LanguageText::ExcelReportCtrl::Error03 = QStringLiteral("Be invalid file handles.  ");
// Close in wording to Error02 and Error50 but a constant of its own; the three are told apart by
// name, not by what the user reads.
const QString LanguageText::ExcelReportCtrl::Error04 = QStringLiteral("Non-opening error.  ");
const QString LanguageText::ExcelReportCtrl::Error05 = QStringLiteral("A seat number error.  ");
const QString LanguageText::ExcelReportCtrl::Error06 = QStringLiteral("A note error.  ");
const QString LanguageText::ExcelReportCtrl::Error07 = QStringLiteral("Operation mode error.  ");
const QString LanguageText::ExcelReportCtrl::Error08 = QStringLiteral("Data classification error.  ");
const QString LanguageText::ExcelReportCtrl::Error09 = QStringLiteral("An error level.  ");
const QString LanguageText::ExcelReportCtrl::Error10 = QStringLiteral("A compound type error.  ");
// Clear, copy, paste, insertion and deletion each have their own text, Error11 to Error15, so a
// failed edit can be reported by the operation that failed.
const QString LanguageText::ExcelReportCtrl::Error11 = QStringLiteral("A clear error.  ");
const QString LanguageText::ExcelReportCtrl::Error12 = QStringLiteral("A copy error.  ");
const QString LanguageText::ExcelReportCtrl::Error13 = QStringLiteral("A paste error.  ");
const QString LanguageText::ExcelReportCtrl::Error14 = QStringLiteral("An insertion error.  ");
const QString LanguageText::ExcelReportCtrl::Error15 = QStringLiteral("A deletion error.  ");
const QString LanguageText::ExcelReportCtrl::Error16 = QStringLiteral("A length error.  ");
const QString LanguageText::ExcelReportCtrl::Error17 = QStringLiteral("A coordinate error.  ");
const QString LanguageText::ExcelReportCtrl::Error18 = QStringLiteral("An attribute number error.  ");
const QString LanguageText::ExcelReportCtrl::Error19 = QStringLiteral("A parameter error.  ");
// Error20 and Error21 keep two cases apart: no data at all, and data that has run out.
const QString LanguageText::ExcelReportCtrl::Error20 = QStringLiteral("There are no data.  ");
const QString LanguageText::ExcelReportCtrl::Error21 = QStringLiteral("Be ends of data.  ");
const QString LanguageText::ExcelReportCtrl::Error22 = QStringLiteral("Variable that I specified does not exist.  ");
const QString LanguageText::ExcelReportCtrl::Error23
    = QStringLiteral("Number of the turning a page was beyond a limit.  ");
// Three neighbouring texts with different scope: internal memory here, memory in general in
// Error25, and an internal error that does not mention memory in Error26.
const QString LanguageText::ExcelReportCtrl::Error24 = QStringLiteral("Internal memory error.  ");
const QString LanguageText::ExcelReportCtrl::Error25 = QStringLiteral("Memory error.  ");
const QString LanguageText::ExcelReportCtrl::Error26 = QStringLiteral("An internal error.  ");
const QString LanguageText::ExcelReportCtrl::Error27 = QStringLiteral("Calculating equation type error.  ");
const QString LanguageText::ExcelReportCtrl::Error28 = QStringLiteral("Have already opened.  ");
// Separates Excel not being found from Excel being found but not opening, which is Error30.
const QString LanguageText::ExcelReportCtrl::Error29 = QStringLiteral("Excel object is not found.  ");
const QString LanguageText::ExcelReportCtrl::Error30 = QStringLiteral("Excel cannot open.  ");
// Start and End have to pair up; Error47 is the related case in which Start was not called at all.
const QString LanguageText::ExcelReportCtrl::Error31 = QStringLiteral("End does not fit Start.  ");
const QString LanguageText::ExcelReportCtrl::Error32 = QStringLiteral("Seat which I specified does not exist.  ");
const QString LanguageText::ExcelReportCtrl::Error33 = QStringLiteral("Available printer does not exist.  ");
// A cancelled save has its own text, apart from the failed save in Error36. Printing makes the
// same distinction with Error38 and Error39, so a user's cancel need not be shown as a failure.
const QString LanguageText::ExcelReportCtrl::Error34 = QStringLiteral("Canceled preservation in a file.  ");
const QString LanguageText::ExcelReportCtrl::Error35 = QStringLiteral("Object which I specified is not available.  ");
const QString LanguageText::ExcelReportCtrl::Error36 = QStringLiteral("Failed in preservation.  ");
const QString LanguageText::ExcelReportCtrl::Error37 = QStringLiteral("Variable character string is not found.  ");
const QString LanguageText::ExcelReportCtrl::Error38 = QStringLiteral("Canceled printing.  ");
const QString LanguageText::ExcelReportCtrl::Error39 = QStringLiteral("Failed in print.  ");
// Names the installed Excel version as the cause, while Error44 is only a general version error.
const QString LanguageText::ExcelReportCtrl::Error40
    = QStringLiteral("Cannot handle it in version of installed Excel.  ");
const QString LanguageText::ExcelReportCtrl::Error41 = QStringLiteral("Cannot perform this control during printing.  ");
// Repeat and Next have to pair up, like Start and End in Error31. Error43 covers the other rule of
// that block: some members cannot be used between the two calls.
const QString LanguageText::ExcelReportCtrl::Error42 = QStringLiteral("Next does not fit Repeat.  ");
const QString LanguageText::ExcelReportCtrl::Error43
    = QStringLiteral("Cannot use this property, method during Repeat,Next.  ");
const QString LanguageText::ExcelReportCtrl::Error44 = QStringLiteral("A version error.  ");
const QString LanguageText::ExcelReportCtrl::Error45 = QStringLiteral("A destination stream error.  ");
const QString LanguageText::ExcelReportCtrl::Error46 = QStringLiteral("Failed in the deletion of the Excel file.  ");
const QString LanguageText::ExcelReportCtrl::Error47 = QStringLiteral("Start is not called.  ");
const QString LanguageText::ExcelReportCtrl::Error48 = QStringLiteral("File making error.  ");
// Error49 is about making a file and Error50 about opening one; the wording is otherwise nearly
// the same, so they are easily confused.
const QString LanguageText::ExcelReportCtrl::Error49 = QStringLiteral("Cannot make a file at one time.  ");
const QString LanguageText::ExcelReportCtrl::Error50 = QStringLiteral("File cannot open at one time.  ");
const QString LanguageText::ExcelReportCtrl::Error51 = QStringLiteral("Stream error.  ");
const QString LanguageText::ExcelReportCtrl::Error52 = QStringLiteral("Be protected seats.  ");
const QString LanguageText::ExcelReportCtrl::Error53 = QStringLiteral("Mutex error.  ");
// A name that is too long is reported apart from one that is invalid, which is Error55.
const QString LanguageText::ExcelReportCtrl::Error54 = QStringLiteral("File name is too long.  ");
const QString LanguageText::ExcelReportCtrl::Error55 = QStringLiteral("Be invalid file names.  ");
const QString LanguageText::ExcelReportCtrl::Error56 = QStringLiteral("Implantation error.  ");
const QString LanguageText::ExcelReportCtrl::Error57 = QStringLiteral("Because Excel is used, cannot operate it.  ");
const QString LanguageText::ExcelReportCtrl::Error58 = QStringLiteral("Document is not made.  ");
const QString LanguageText::ExcelReportCtrl::Error59 = QStringLiteral("Be during report processing.  ");
// The general text for an error without a more precise one; it ends the numbered series.
const QString LanguageText::ExcelReportCtrl::Error60 = QStringLiteral("Be unknown errors.  ");
// From here on the texts are captions and not error sentences, so they have no full stop and no
// trailing spaces.
const QString LanguageText::ExcelReportCtrl::Text01 = QStringLiteral("Report");
const QString LanguageText::ExcelReportCtrl::ProgressBar01 = QStringLiteral("Save of PDF file");
const QString LanguageText::ExcelReportCtrl::ErrorCaption01 = QStringLiteral("PDF output");

// This first list is the fullest of the three alignment lists: the automatic choice, then left,
// center, right, top, bottom and the four corners. The other two leave entries out at the front
// and number again from 01, so the same number means a different alignment in each list.
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text01
    = QStringLiteral("Automatically");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text02 = QStringLiteral("Left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text03
    = QStringLiteral("Center");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text04
    = QStringLiteral("Right");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text05 = QStringLiteral("Top");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text06
    = QStringLiteral("Bottom");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text07
    = QStringLiteral("Upper left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text08
    = QStringLiteral("Upper right");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text09
    = QStringLiteral("Lower left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentEditor::Text10
    = QStringLiteral("Lower right");
// Without the automatic choice every number is one lower than in the list above: Left is Text01
// here and Text02 there, Lower right is Text09 here and Text10 there.
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text01
    = QStringLiteral("Left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text02
    = QStringLiteral("Center");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text03
    = QStringLiteral("Right");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text04
    = QStringLiteral("Top");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text05
    = QStringLiteral("Bottom");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text06
    = QStringLiteral("Upper left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text07
    = QStringLiteral("Upper right");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text08
    = QStringLiteral("Lower left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormTextAlignmentHideAutoEditor::Text09
    = QStringLiteral("Lower right");
// Left, center and right are missing as well, so the numbers are four lower than in the first
// list: Top is Text01 here and Text05 there, Lower right is Text06 here and Text10 there.
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text01
    = QStringLiteral("Top");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text02
    = QStringLiteral("Bottom");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text03
    = QStringLiteral("Upper left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text04
    = QStringLiteral("Upper right");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text05
    = QStringLiteral("Lower left");
const QString LanguageText::DropDownFormTextAlignment::DropDownFormArticleMarkSubscriptAlignmentEditor::Text06
    = QStringLiteral("Lower right");

// Only the first part of a caption: the bracket is left open, with a space after it, so the code
// that uses it has to supply the rest and the closing bracket.
const QString LanguageText::DropDownFormIfcEntityClass::Text01 = QStringLiteral("Automatically ( ");
const QString LanguageText::ElectricBoardManagementTreeView::NewMainLine = QStringLiteral("New main line");

// The four edit commands are plain words without an "&", so they define no mnemonic key when used
// as Qt menu texts.
const QString LanguageText::ValueBox::Text01 = QStringLiteral("Cut");
const QString LanguageText::ValueBox::Text02 = QStringLiteral("Copy");
const QString LanguageText::ValueBox::Text03 = QStringLiteral("Paste");
const QString LanguageText::ValueBox::Text04 = QStringLiteral("Delete");

// Titles and entries are numbered separately in this group: Title01 and Text01 are unrelated
// texts.
const QString LanguageText::SelectPropertyButton::Title01 = QStringLiteral("Category");
const QString LanguageText::SelectPropertyButton::Title02 = QStringLiteral("Property item");
const QString LanguageText::SelectPropertyButton::Text01 = QStringLiteral("Custom");
const QString LanguageText::SelectPropertyButton::Text02 = QStringLiteral("Space");
const QString LanguageText::SelectPropertyButton::Text03 = QStringLiteral("System management");
const QString LanguageText::SelectPropertyButton::Text04 = QStringLiteral("Hyperlink");
const QString LanguageText::SelectPropertyButton::Text05 = QStringLiteral("Parts parameter");
const QString LanguageText::SelectPropertyButton::Text06 = QStringLiteral("Parts information");
const QString LanguageText::SelectPropertyButton::Text07 = QStringLiteral("Picture");
// This text and the next differ in two ways, parent board against board and secondary against
// primary side, so they are not simply two sides of the same board.
const QString LanguageText::SelectPropertyButton::TextParentBoardManagementSecondaryTable
    = QStringLiteral("Parent board information (secondary side)");
const QString LanguageText::SelectPropertyButton::TextBoardManagementPrimaryTable
    = QStringLiteral("Board information (primary side)");

// The square brackets belong to the text, here and in Text02; code that adds or compares brackets
// has to allow for them.
const QString LanguageText::DropDownFormPinList::Text01 = QStringLiteral("[Electric appliance]");
const QString LanguageText::DropDownFormPinList::Text02 = QStringLiteral("[Electric attribute]");

} // namespace Orvane::Forms::Controls
