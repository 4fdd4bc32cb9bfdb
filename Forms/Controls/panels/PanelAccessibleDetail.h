#pragma once

// Private to the panels' sources: not installed, not in the umbrella header.

namespace Orvane::Forms::Controls::PanelAccessibleDetail {

// Makes the pagination bar, the split container and the small composites read
// with a role, a name and their value (idempotent; the constructors call it).
void InstallAccessibleFactory();

} // namespace Orvane::Forms::Controls::PanelAccessibleDetail
