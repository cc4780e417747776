// What playtest answers when it is asked about the game.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace playtest
{
nlohmann::ordered_json StateReply();
nlohmann::ordered_json WidgetsReply();
nlohmann::ordered_json CallsReply();
nlohmann::ordered_json PreferenceReply(std::string_view key);
} // namespace playtest
