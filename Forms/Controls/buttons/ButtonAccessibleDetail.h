#pragma once

// Private to the buttons' sources: not installed, not in the umbrella header.

namespace Orvane::Forms::Controls::ButtonAccessibleDetail {

// Makes the flat, split, skinned and host dialog buttons read as buttons
// (or check boxes, a slider, a label) with their text and state, and lets
// assistive technology press them (idempotent; the constructors call it).
void InstallAccessibleFactory();

} // namespace Orvane::Forms::Controls::ButtonAccessibleDetail
