// Who won a duel.
#pragma once

#include <string_view>

namespace Zelmor::Glinterra
{
enum class DuelMatchResult
{
    UserWin = 0,
    Draw = 1,
    OpponentWin = 2,
};

std::string_view NameOf(DuelMatchResult result);
} // namespace Zelmor::Glinterra
