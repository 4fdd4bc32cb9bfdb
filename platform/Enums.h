#pragma once

namespace Orvane::Platform {

// Horizontal placement of a text in its rectangle.
enum class HorizontalAlignment { Left = 0, Right = 1, Center = 2 };

// The side of a tab page a tab sits on.
enum class TabAlignment { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// The direction of a scroll button.
enum class ScrollButton { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace Orvane::Platform
