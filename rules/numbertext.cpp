/*
 * Formats a signed number, with a blank standing where a minus would.
 */
#include "numbertext.h"

namespace quibo {

std::string numbertext(std::int16_t number)
{
    std::string digits = std::to_string(number);
    return number < 0 ? digits : " " + digits;
}

} // namespace quibo
