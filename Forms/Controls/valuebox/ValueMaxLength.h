#pragma once

namespace Orvane::Forms::Controls {

// The editor's maximum text length for each kind of value box.
class ValueMaxLength {
public:
    ValueMaxLength() = delete;

    static constexpr int Integer = 11; // sign and ten digits
    static constexpr int Double = 23;
    static constexpr int Text = 32766;
};

} // namespace Orvane::Forms::Controls
