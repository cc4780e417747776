/*
 * Listens to the clips that audio sources start and compares their names with what the game should
 * play. The fixture collects each name, and Heard hands the list over and empties it, so every
 * check sees only what came since the last one. Most tests build the manager through StartManager,
 * which drops the music's own start. The tests for the settings and for the button depend on what
 * happens earlier or without a manager.
 */
#include "game/sound/sound_manager.h"

#include "engine/ui/control.h"
#include "game/sound/button_click.h"
#include "game/state/data.h"
#include "scenes/system/sound.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace Zelmor::Glinterra
{
namespace
{
using namespace testing;

// The subscription is made in the constructor, so clips are recorded before a test builds its
// manager.
class Sound : public EngineTest, public Tracked
{
protected:
    Sound()
    {
        AudioSource::Played().Subscribe(*this, [this](const AudioClip& clip) { m_heard.push_back(clip.name); });
    }

    Zelmor_SoundManager& StartManager()
    {
        auto& manager = BuildSoundManager(Root());
        // The music starts within this frame, and the list is cleared after it so that tests begin
        // with silence.
        RunFrames(1);
        m_heard.clear();
        return manager;
    }

    /// The clips started since the last call.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // Order and repeats are dropped, which suits sounds picked from several clips.
    std::set<std::string> HeardKinds()
    {
        const auto heard = Heard();
        return {heard.begin(), heard.end()};
    }

private:
    std::vector<std::string> m_heard;
};

TEST_F(Sound, EffectsAndMusicFollowTheirOwnSettings)
{
    // Set before the manager is built, so that no music is heard before the looped effect.
    preferences.SetInt("MUSIC", 0);
    auto& manager = BuildSoundManager(Root());
    RunFrames(1);
    manager.PlayUISoundLooped(UISounds::LEVELEND_CRYSTALCOUNTER_LOOP);
    EXPECT_THAT(Heard(), ElementsAre("levelend_crystalcounter_loop"));

    preferences.SetInt("MUSIC", 1);
    preferences.SetInt("SOUND", 0);
    // The changed settings take effect through this call: it starts the music and stops the looped
    // effect. The four effects that follow stay silent.
    manager.InitSoundSettings();
    manager.PlayHint();
    manager.PlayTapTile();
    manager.PlayConfetti();
    manager.PlayDiamond();
    EXPECT_THAT(Heard(), ElementsAre("music"));
    EXPECT_FALSE(manager._uiSource->LoopingClip());

    // Switching effects on again brings back neither the old loop nor a second start of the music.
    preferences.SetInt("SOUND", 1);
    manager.InitSoundSettings();
    EXPECT_THAT(Heard(), IsEmpty()) << "the music must not start again";
}

TEST_F(Sound, TheMatchSoundSuitsTheTileSet)
{
    struct Case
    {
        const char* tileSet;
        int tileId;
        std::set<std::string> clips;
    };
    const std::set<std::string> generic = {"tile_match_generic_1", "tile_match_generic_2"};
    // The instruments have a clip for each tile, but 31 lies beyond the tile ids and falls back on
    // the generic pair, as does an empty set name.
    const Case cases[] = {
        {"cakes", 3, {"tile_match_dessert"}},
        {"office", 3, {"tile_match_tools"}},
        {"instruments", 3, {"instrument_3"}},
        {"instruments", 31, generic},
        {"", 3, generic},
    };

    auto& manager = StartManager();
    for (const auto& [tileSet, tileId, clips] : cases)
    {
        // The set changes while the manager runs, so the next match has to follow the stored name
        // at once.
        preferences.SetString(Data::SaveTileSkin(), tileSet);
        // Forty plays give both generic clips the chance to turn up. The sets must then be equal,
        // so a clip from elsewhere fails as well.
        for (int i = 0; i < 40; ++i)
            manager.PlayCorrectTile(tileId);
        EXPECT_EQ(HeardKinds(), clips) << tileSet << ' ' << tileId;
    }
}

TEST_F(Sound, AFillUpSoundNeverPlaysTwiceInARow)
{
    auto& manager = StartManager();
    for (int i = 0; i < 40; ++i)
        manager.PlayStarsGoingUp();

    const auto heard = Heard();
    // adjacent_find returns the end only if no two neighbouring names are equal.
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    EXPECT_THAT(heard, IsSupersetOf({"tile_starfillup_1", "tile_starfillup_2", "tile_starfillup_3"}));
}

TEST_F(Sound, ASecondManagerGoesAndTheFirstPlaysOn)
{
    const Handle first = StartManager();
    Handle<Zelmor_SoundManager> second;
    // The handle empties once its object is gone, which shows that the newcomer was removed and
    // not just muted.
    LoadScene("Next", [&](Object& root) { second = BuildSoundManager(root); });
    RunFrames(2);

    EXPECT_FALSE(second);
    EXPECT_EQ(Zelmor_SoundManager::Instance(), first);
    EXPECT_EQ(first->_bgmSource->LoopingClip().name, "music");
    // The music must loop on without a new start, and a restart would appear in this list.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, AButtonSoundsWhenItIsPressed)
{
    auto& button = Make<Button>();
    auto& click = button.Owner().Add<Zelmor_ButtonClick>();
    click.UISoundType = UISounds::CLICK_CLOSE;
    RunFrames(1);
    button.pressed.Raise();
    EXPECT_THAT(Heard(), IsEmpty()) << "there is no sound manager yet";

    StartManager();
    button.pressed.Raise();
    EXPECT_THAT(Heard(), ElementsAre("click_close"));

    // A function name takes the place of the sound type set above.
    click.onClickSoundFuncName = "PlayTitleSfx";
    button.pressed.Raise();
    EXPECT_THAT(Heard(), ElementsAre("quick_swish"));
    // The title effect is a sequence in time: its second sound falls within these 75 frames and
    // its third within the next 6.
    RunFrames(75);
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("tile_starfillup_")));
    RunFrames(6);
    EXPECT_THAT(Heard(), ElementsAre("button_2"));

    // An unknown name must not fail silently: it is reported in the log by name.
    click.onClickSoundFuncName = "PlayKazoo";
    button.pressed.Raise();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("PlayKazoo")));
}
} // namespace
} // namespace Zelmor::Glinterra
