/*
 * Converts a player's nickname and avatar to and from the JSON text stored with a leaderboard
 * record. Reading is tolerant, with a default for an unusable avatar.
 */
#include "online/server/record_metadata.h"

#include "platform/game_server/wire_format.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace Zelmor::Glinterra
{
namespace wire = platform::wire;

RecordMetadata RecordMetadata::FromTree(const nlohmann::json& tree)
{
    const std::int64_t avatar = wire::IntegerOf(tree, "avatar").value_or(NO_AVATAR);
    // Zero, negative numbers and values too large for an int, such as 5000000000, become
    // NO_AVATAR.
    const bool isUsable = avatar > 0 && std::in_range<int>(avatar);
    return {wire::TextOf(tree, "nickname"), isUsable ? static_cast<int>(avatar) : NO_AVATAR};
}

RecordMetadata RecordMetadata::FromText(std::string_view text)
{
    return FromTree(wire::ParseJson(text));
}

// Nickname Ann with avatar 3 gives {"nickname":"Ann","avatar":3}. JsonText supplies the quotes, so
// the format has none around the nickname.
std::string RecordMetadata::ToText() const
{
    // By hand, as a JSON tree would sort the members.
    return fmt::format(R"({{"nickname":{},"avatar":{}}})", wire::JsonText(nickname), avatar);
}
} // namespace Zelmor::Glinterra
