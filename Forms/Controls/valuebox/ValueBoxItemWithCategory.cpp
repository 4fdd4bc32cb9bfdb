/*
 * Builds category items from the texts as given, without checking them, so a category or name may
 * be empty.
 */
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"

namespace Orvane::Forms::Controls {

ValueBoxItemWithCategory::ValueBoxItemWithCategory(
    const QString& category, const QString& name, const QString& value, const QString& displayText)
    : Category(category), Name(name), Value(value), DisplayText(displayText)
{
}

// DisplayText stays empty here, which selects the "name(category)" form.
ValueBoxItemWithCategory::ValueBoxItemWithCategory(const QString& category, const QString& name, const QString& value)
    : Category(category), Name(name), Value(value)
{
}

} // namespace Orvane::Forms::Controls
