// The sheet's signed-number text and the text comparison of its captions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quibo {

// Decimal digits after one blank for 0 or more (" 0", " 50"),
// after the minus sign alone for a negative number ("-4").
std::string numbertext(std::int16_t number);

// Exact comparison of two texts.
constexpr bool sametext(std::string_view a, std::string_view b)
{
    return a == b;
}

} // namespace quibo
