/*
 * Declares the user-interface texts as static constants in nested classes, which serve purely as
 * name scopes: they hold no data of their own and no object of them is needed. A control reads a
 * text by its full path, such as LanguageText::ValueBox::Text01. Only declarations stand here and
 * the wording is in the source file, so a changed text does not make the including files
 * recompile. A new constant needs a definition there too, or its first use fails at link time.
 */
#pragma once

#include <QString>

namespace Orvane::Forms::Controls {

// The English user-interface texts of the controls, grouped by the control
// that shows them. The controls use these texts literally.
class LanguageText {
public:
    static const QString Arrow;

    class AddinSettingButton {
    public:
        static const QString Installed;
    };

    class ColorLabel {
    public:
        static const QString Text01;
    };

    // Inside LanguageText this name means the group of texts and hides the drawing helper of the
    // same name in the enclosing namespace. The same holds for ValueBox below.
    class ControlPaint {
    public:
        static const QString Text01;
    };

    class DropDownFormListBox {
    public:
        static const QString Text01;
    };

    class ElectricCircuitNumberInfoButton {
    public:
        static const QString Text01;
        static const QString Text02;
        static const QString Text03;
    };

    // The numbers are part of the names and not values: nothing here maps an error code to a text,
    // so code that starts from a code has to choose the constant itself.
    class ExcelReportCtrl {
    public:
        // Stands for success, so a numbered text is not by itself a sign that something failed.
        static const QString Error01;
        static const QString Error02;
        static const QString Error03;
        static const QString Error04;
        static const QString Error05;
        static const QString Error06;
        static const QString Error07;
        static const QString Error08;
        static const QString Error09;
        static const QString Error10;
        static const QString Error11;
        static const QString Error12;
        static const QString Error13;
        static const QString Error14;
        static const QString Error15;
        static const QString Error16;
        static const QString Error17;
        static const QString Error18;
        static const QString Error19;
        static const QString Error20;
        static const QString Error21;
        static const QString Error22;
        static const QString Error23;
        static const QString Error24;
        static const QString Error25;
        static const QString Error26;
        static const QString Error27;
        static const QString Error28;
        static const QString Error29;
        static const QString Error30;
        static const QString Error31;
        static const QString Error32;
        static const QString Error33;
        static const QString Error34;
        static const QString Error35;
        static const QString Error36;
        static const QString Error37;
        static const QString Error38;
        static const QString Error39;
        static const QString Error40;
        static const QString Error41;
        static const QString Error42;
        static const QString Error43;
        static const QString Error44;
        static const QString Error45;
        static const QString Error46;
        static const QString Error47;
        static const QString Error48;
        static const QString Error49;
        static const QString Error50;
        static const QString Error51;
        static const QString Error52;
        static const QString Error53;
        static const QString Error54;
        static const QString Error55;
        static const QString Error56;
        static const QString Error57;
        static const QString Error58;
        static const QString Error59;
        static const QString Error60;
        // Numbered apart from the errors: this Text01 has nothing to do with Error01.
        static const QString Text01;
        static const QString ProgressBar01;
        static const QString ErrorCaption01;
    };

    // Only a scope for three lists of alignment names. Each list has its own numbering, so a
    // constant must be taken from the list that matches the editor showing it.
    class DropDownFormTextAlignment {
    public:
        // Ten entries, the first being the automatic choice.
        class DropDownFormTextAlignmentEditor {
        public:
            static const QString Text01;
            static const QString Text02;
            static const QString Text03;
            static const QString Text04;
            static const QString Text05;
            static const QString Text06;
            static const QString Text07;
            static const QString Text08;
            static const QString Text09;
            static const QString Text10;
        };

        // Nine entries: the list above without the automatic choice.
        class DropDownFormTextAlignmentHideAutoEditor {
        public:
            static const QString Text01;
            static const QString Text02;
            static const QString Text03;
            static const QString Text04;
            static const QString Text05;
            static const QString Text06;
            static const QString Text07;
            static const QString Text08;
            static const QString Text09;
        };

        // Six entries: top, bottom and the four corners, with no automatic, left, center or right.
        class DropDownFormArticleMarkSubscriptAlignmentEditor {
        public:
            static const QString Text01;
            static const QString Text02;
            static const QString Text03;
            static const QString Text04;
            static const QString Text05;
            static const QString Text06;
        };
    };

    class DropDownFormIfcEntityClass {
    public:
        // Not a complete caption; it has to be followed by more text where it is shown.
        static const QString Text01;
    };

    class ElectricBoardManagementTreeView {
    public:
        static const QString NewMainLine;
    };

    // The texts of the edit commands cut, copy, paste and delete, in that order.
    class ValueBox {
    public:
        static const QString Text01;
        static const QString Text02;
        static const QString Text03;
        static const QString Text04;
    };

    class SelectPropertyButton {
    public:
        static const QString Title01;
        static const QString Title02;
        static const QString Text01;
        static const QString Text02;
        static const QString Text03;
        static const QString Text04;
        static const QString Text05;
        static const QString Text06;
        static const QString Text07;
        // The last two are named by their table and not by a number, so they stand outside the
        // Text01 to Text07 sequence.
        static const QString TextParentBoardManagementSecondaryTable;
        static const QString TextBoardManagementPrimaryTable;
    };

    class DropDownFormPinList {
    public:
        // Shares its name with the first text of many other groups; only the class in front tells
        // them apart.
        static const QString Text01;
        static const QString Text02;
    };
};

} // namespace Orvane::Forms::Controls
