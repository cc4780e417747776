/*
 * Routes each request to one of several audio sources, with the clip looked up by enum value or
 * taken from a field. The source decides what a stop cuts off: confetti, stars and the swish run
 * on _otherSource, so stopping the interface sounds leaves them alone. OnCreate settles which
 * component is the single instance, and OnStart then applies the stored settings to the sources.
 * The play methods use the source handles without testing them, so these have to be set
 * beforehand.
 */
#include "game/sound/sound_manager.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "game/state/data.h"

#include <algorithm>
#include <array>
#include <span>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::array TAP_SOUNDS = {GameSounds::TILE_MATCH_SELECT_GENERIC_1, GameSounds::TILE_MATCH_SELECT_GENERIC_2,
                                   GameSounds::TILE_MATCH_SELECT_GENERIC_3};
constexpr std::array MATCH_SOUNDS = {GameSounds::TILE_MATCH_GENERIC_1, GameSounds::TILE_MATCH_GENERIC_2};
constexpr std::array FILL_UP_SOUNDS = {UISounds::TILE_STARFILLUP_1, UISounds::TILE_STARFILLUP_2,
                                       UISounds::TILE_STARFILLUP_3};
constexpr float FILL_UP_VOLUME = 0.8f;

constexpr std::string_view DESSERT_SETS[] = {"icecream", "donuts", "cakes", "cupcakes", "candles"};
constexpr std::string_view TOOL_SETS[] = {"kitchenware", "gardening", "office"};
constexpr std::string_view INSTRUMENT_SET = "instruments";

bool IsOneOf(std::string_view tileSet, std::span<const std::string_view> sets)
{
    return std::ranges::find(sets, tileSet) != sets.end();
}

template <typename Sound>
AudioClip ClipOf(const SerializableDictionary<Sound, AudioClip>& map, Sound sound)
{
    const auto found = map.find(sound);
    return found == map.end() ? AudioClip() : found->second;
}
} // namespace

Handle<Zelmor_SoundManager> Zelmor_SoundManager::m_instance;

Handle<Zelmor_SoundManager> Zelmor_SoundManager::Instance()
{
    // The scenes are searched only while no instance is known, which covers callers that come
    // before OnCreate.
    if (!m_instance)
        m_instance = Scenes::Find<Zelmor_SoundManager>();
    return m_instance;
}

void Zelmor_SoundManager::OnCreate()
{
    // Instance() may have found this very one before its creation step.
    if (m_instance && m_instance != this)
    {
        // Without a start it never switches its music on, which would take over from the music that is playing.
        SetEnabled(false);
        Owner().Destroy();
        // Returning here keeps the duplicate from replacing m_instance and from being kept across
        // scenes.
        return;
    }
    m_instance = this;
    Owner().KeepAcrossScenes();
}

void Zelmor_SoundManager::InitSoundSettings()
{
    // Music follows its own setting, and the other five sources share the sound setting. Nothing
    // else in this class switches the sources, so a changed setting needs another call.
    _bgmSource->SetEnabled(Data::IsMusicOn());
    for (const auto& source : {_boosterSource, _tileSource, _specialTileSource, _otherSource, _uiSource})
        source->SetEnabled(Data::IsSoundOn());
}

void Zelmor_SoundManager::StopLoopingSounds()
{
    // These two are the sources on which this class plays looped clips.
    for (const auto& source : {_tileSource, _uiSource})
    {
        if (source->LoopingClip())
            source->Stop();
    }
}

void Zelmor_SoundManager::PlayTileSound(GameSounds sound)
{
    _tileSource->PlayOneShot(ClipOf(gameSoundsMap, sound));
}

void Zelmor_SoundManager::PlayTileSoundLooped(GameSounds sound)
{
    _tileSource->PlayLooped(ClipOf(gameSoundsMap, sound));
}

void Zelmor_SoundManager::PlayTapTile()
{
    PlayTileSound(Random::Shared().Pick(TAP_SOUNDS));
}

void Zelmor_SoundManager::PlayCorrectTile(int tileId)
{
    // The set is read at each call rather than kept. Only the instrument set looks at tileId, and
    // an id without a clip there falls through to a random generic match sound.
    const std::string tileSet = Data::LoadString(Data::SaveTileSkin());
    if (IsOneOf(tileSet, DESSERT_SETS))
        PlayTileSound(GameSounds::TILE_MATCH_DESSERT);
    else if (IsOneOf(tileSet, TOOL_SETS))
        PlayTileSound(GameSounds::TILE_MATCH_TOOLS);
    else if (tileSet == INSTRUMENT_SET && _instrumentMatchAudioClip.contains(tileId))
        _tileSource->PlayOneShot(_instrumentMatchAudioClip.at(tileId));
    else
        PlayTileSound(Random::Shared().Pick(MATCH_SOUNDS));
}

void Zelmor_SoundManager::PlayBoosterSound(GameSounds sound)
{
    _boosterSource->PlayOneShot(ClipOf(gameSoundsMap, sound));
}

void Zelmor_SoundManager::PlayShuffle(bool disappear)
{
    PlayBoosterSound(disappear ? GameSounds::BOOSTER_SHUFFLE_START : GameSounds::BOOSTER_SHUFFLE_END);
}

void Zelmor_SoundManager::PlayUISound(UISounds sound, float volume)
{
    _uiSource->PlayOneShot(ClipOf(UISoundMap, sound), volume);
}

void Zelmor_SoundManager::PlayUISoundLooped(UISounds sound)
{
    _uiSource->PlayLooped(ClipOf(UISoundMap, sound));
}

void Zelmor_SoundManager::PlayConfetti()
{
    _otherSource->PlayOneShot(ClipOf(UISoundMap, UISounds::CONFETTI_STINGER));
}

void Zelmor_SoundManager::PlayStarsGoingUp()
{
    constexpr int COUNT = std::ssize(FILL_UP_SOUNDS);
    // An offset of 1 or 2 modulo 3 lands on another index: from 2, an offset of 2 gives 4 % 3 = 1.
    // An offset of 3 would repeat the sound.
    latestStarsGoingUp = (latestStarsGoingUp + Random::Shared().Range(1, COUNT)) % COUNT;
    _otherSource->PlayOneShot(ClipOf(UISoundMap, FILL_UP_SOUNDS[latestStarsGoingUp]), FILL_UP_VOLUME);
}

Routine Zelmor_SoundManager::TitleSequence()
{
    // The swish comes at once, the stars 0.3 seconds later and the button sound a second after
    // that, 1.3 seconds in.
    PlayQuickSwish();
    co_await Seconds(0.3f);

    PlayStarsGoingUp();
    co_await Seconds(1);

    PlayButton2();
}
} // namespace Zelmor::Glinterra
