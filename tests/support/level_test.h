// A fixture that starts the whole app in a level, on a board drawn as text or on a packaged one.
#pragma once

#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "playtest/bot.h"
#include "support/app_test.h"

namespace Zelmor::Glinterra
{
class LevelTest : public AppTest
{
protected:
    struct Drawing
    {
        /// Rows from the top with blanks between them. `A` is a tile with the id 1, `a` the same frozen, `@` a naughty
        /// tile and `.` an empty cell.
        std::string rows;
        GravityType gravity = GravityType::NONE;
        /// 0 for a level without a timer.
        int seconds = 100;
        std::vector<Cell> bombs;
    };

    ~LevelTest() override;

    /// Both start in "Game", as a player who has seen every introduction, unless the launch stores otherwise.
    void StartLevel(int level, Launch launch = Defaults());
    void StartBoard(const Drawing& drawing, Launch launch = Defaults());
    static Launch Defaults() { return {}; }

    static Zelmor_BoardManager& Board() { return *Data::BoardManager; }
    /// Throws when the cell is empty.
    static Zelmor_Tile& TileAt(Cell cell) { return *Board().Grid().At(cell).TileReference(); }
    static void TapPair(Cell first, Cell second);
    /// The tiles in play, written like Drawing::rows.
    static std::string Rows();
};
} // namespace Zelmor::Glinterra
