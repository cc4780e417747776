// What a nickname may be: the text the player typed, without the blanks around it, and not too long for a list.
#pragma once

#include <string>
#include <string_view>

namespace Zelmor::Glinterra
{
/// In characters, in any script.
inline constexpr int MAX_NICKNAME_LENGTH = 16;

/// Trims blanks of any script from both ends and keeps at most MAX_NICKNAME_LENGTH characters. Text that is not UTF-8
/// loses its broken bytes.
std::string CleanNickname(std::string_view typed);
} // namespace Zelmor::Glinterra
