#include "playtest/replies.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/state/data.h"
#include "platform/journal.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "playtest/widgets.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Zelmor::Glinterra;

namespace playtest
{
using Json = nlohmann::ordered_json;

Json StateReply()
{
    return {{"scene", Scenes::ActiveName()},
            {"popup", "None"},
            {"errors", Log::ErrorCount()},
            {"level", Data::CurrentLevel()},
            {"board", nullptr}};
}

Json WidgetsReply()
{
    Json widgets = Json::array();
    for (const WidgetInfo& widget : ListWidgets())
        widgets.push_back({{"name", widget.name},
                           {"kind", widget.kind},
                           {"text", widget.text},
                           {"x", std::lround(widget.centre.x)},
                           {"y", std::lround(widget.centre.y)},
                           {"width", std::lround(widget.size.x)},
                           {"height", std::lround(widget.size.y)},
                           {"reachable", widget.reachable},
                           {"overflow", widget.overflow}});
    return {{"widgets", std::move(widgets)}};
}

Json CallsReply()
{
    Json calls = Json::array();
    for (const auto& call : platform::Journal::Take())
        calls.push_back({{"service", call.service}, {"call", call.call}, {"name", call.name}});
    return {{"calls", std::move(calls)}};
}

Json PreferenceReply(std::string_view key)
{
    const auto* value = platform::Use<platform::Preferences>().Find(key);
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}
} // namespace playtest
