/*
 * Builds the JSON answers to the driver's queries from the game's shared state, the widget list,
 * the journal and the preferences. No frame is run here, so a reply describes the moment at which
 * it was asked for. StateReply nests BoardReply, which in turn makes one TileReply for each
 * occupied node. Positions are rounded window pixels, the same units that a tap takes. The ordered
 * JSON type keeps the keys in the order written.
 */
#include "playtest/replies.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "platform/journal.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "playtest/bot.h"
#include "playtest/widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace Zelmor::Glinterra;

namespace playtest
{
using Json = nlohmann::ordered_json;

namespace
{
Json TileReply(const Zelmor_Tile& tile)
{
    // Indexed by the kind's numeric value, so the names must keep the order of the enumerators. A
    // value past the last name makes at() throw, which the driver reports as an error.
    constexpr std::array SPECIAL_NAMES{"BOMB", "FROZEN", "NAUGHTY"};
    const Cell cell = tile.NodeReference()->ArrayPosition();
    const Vec2 pixel = PixelOf(tile);
    // "special" is always present and is null for an ordinary tile, so a reader needn't test for
    // the key.
    return {
        {"column", cell.column},
        {"row", cell.row},
        {"id", tile.Id()},
        {"special", tile.HaveSpecialTile() ? Json(SPECIAL_NAMES.at(static_cast<int>(tile.SpecialTileType()))) : Json()},
        {"x", std::lround(pixel.x)},
        {"y", std::lround(pixel.y)}};
}

Json BoardReply()
{
    // Without a finished board the reply is null, which is how a reader tells it from a built
    // board with an empty tile list.
    if (!Data::BoardManager || !Data::BoardManager->IsBuilt())
        return nullptr;

    Zelmor_BoardManager& board = *Data::BoardManager;
    // Starts as an array, because a default Json is null and would stay so if no tile were added.
    Json tiles = Json::array();
    for (const Zelmor_Node& node : board.GridNodes())
    {
        if (const auto& tile = node.TileReference())
            tiles.push_back(TileReply(*tile));
    }
    // The remaining time is held at 0, so -0.02 is reported as 0.
    return {{"columns", board.BoardSize().columns},
            {"rows", board.BoardSize().rows},
            {"time_left", std::max(Data::GameManager->CurrentTime(), 0.0f)},
            {"stars", Data::CollectedStar},
            {"combo", Data::CurrentCombo},
            {"accepts_taps", BoardAcceptsTaps()},
            {"tiles", std::move(tiles)}};
}
} // namespace

Json StateReply()
{
    // Without a UI manager the popup is reported as None, so the scene can be queried before or
    // without a HUD.
    return {{"scene", Scenes::ActiveName()},
            {"popup", NameOf(Data::UiManager ? Data::UiManager->ActivePopupWindow() : PopupWindowType::None)},
            {"errors", Log::ErrorCount()},
            {"level", Data::CurrentLevel()},
            {"board", BoardReply()}};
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
    // Each journal entry is reduced to its service, call and name.
    for (const auto& call : platform::Journal::Take())
        calls.push_back({{"service", call.service}, {"call", call.call}, {"name", call.name}});
    return {{"calls", std::move(calls)}};
}

Json PreferenceReply(std::string_view key)
{
    const auto* value = platform::Use<platform::Preferences>().Find(key);
    // The visitor keeps the stored type, so a number stays a number and a string a string. A
    // missing key gives a null value, not an error.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}
} // namespace playtest
