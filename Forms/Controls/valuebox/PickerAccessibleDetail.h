#pragma once

// Private to the pickers' sources: not installed, not in the umbrella header.

namespace Orvane::Forms::Controls::PickerDetail {

// Makes every IAccessibleValue widget read as a combo box with its value
// (idempotent; the pickers' constructors call it).
void InstallAccessibleFactory();

} // namespace Orvane::Forms::Controls::PickerDetail
