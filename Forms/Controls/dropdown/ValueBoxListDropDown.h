#pragma once

namespace Orvane::Forms::Controls {

class DropDownForm;
class ValueBox;

// Opens the list drop-down of a value box: the category form when the box's
// first item is a ValueBoxItemWithCategory, else an owner-drawn list whose
// rows the box measures and draws itself. The form reports back to the box
// (closed first, then the choice), so the box raises DropDownClosed, its
// value events and DropDownSelected in that order; a dismissal gives
// DropDownClosed alone.
class ValueBoxListDropDown {
public:
    ValueBoxListDropDown() = delete;

    // Creates, places and shows the form owned by `box`; returns it (it
    // deletes itself once closed).
    static DropDownForm* Open(ValueBox& box);

    // The widest of the box's rows as its OnMeasureItem measures them, asked
    // for every row. Rows the box measures as plain text are measured
    // together (TextItemWidthBatch), so that a long list does not cost one
    // text layout per row; a width a subclass or handler reports is taken as
    // it is.
    static int MeasureItems(ValueBox& box);
};

} // namespace Orvane::Forms::Controls
