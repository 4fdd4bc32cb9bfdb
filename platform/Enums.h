#pragma once

namespace Orvane::Platform {

// Horizontal placement of a text in its rectangle.
enum class HorizontalAlignment { Left = 0, Right = 1, Center = 2 };

// The side of a tab page a tab sits on.
enum class TabAlignment { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// How a window-system combo box takes its text: typed and listed, typed
// with a drop-down list, or chosen from the list only.
enum class ComboBoxStyle { Simple = 0, DropDown = 1, DropDownList = 2 };

// The direction of a scroll button.
enum class ScrollButton { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace Orvane::Platform
