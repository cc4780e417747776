// Base64 with the standard alphabet, padding and no line breaks.
#pragma once

#include <string>
#include <string_view>

namespace Zelmor::ZelmorLibs::Utils::Base64
{
std::string Encode(std::string_view bytes);
/// Throws when the text is not Base64.
std::string Decode(std::string_view text);
} // namespace Zelmor::ZelmorLibs::Utils::Base64
