// What a leaderboard record says about its player.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Zelmor::Glinterra
{
struct RecordMetadata
{
    static constexpr int NO_AVATAR = -1;

    /// Another player's game wrote it, so what is missing or makes no sense is left at its default.
    static RecordMetadata FromTree(const nlohmann::json& tree);
    static RecordMetadata FromText(std::string_view text);

    std::string ToText() const;

    std::string nickname;
    /// From 1.
    int avatar = NO_AVATAR;
};
} // namespace Zelmor::Glinterra
