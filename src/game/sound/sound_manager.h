// Plays every sound of the game, as the sound and music settings allow. One lives for the whole run.
#pragma once

#include "core/serializable_dictionary.h"
#include "engine/audio/audio_source.h"
#include "game/sound/game_sounds.h"
#include "game/sound/ui_sounds.h"

namespace Zelmor::Glinterra
{
/// A sound that has no clip in its map plays nothing.
class Zelmor_SoundManager final : public Component
{
public:
    using AudioClipMap = SerializableDictionary<int, AudioClip>;
    using UISoundsMap = SerializableDictionary<UISounds, AudioClip>;
    using GameSoundsMap = SerializableDictionary<GameSounds, AudioClip>;

    /// Empty when there is none.
    static Handle<Zelmor_SoundManager> Instance();

    /// Switches the sources on or off as the stored settings say.
    void InitSoundSettings();

    /// Stops the sources that are looping a clip, and lets the others ring out.
    void StopLoopingSounds();

    // Tiles.
    void PlayTileSound(GameSounds sound);
    void PlayTileSoundLooped(GameSounds sound);
    void StopTileSound() { _tileSource->Stop(); }
    void PlayTapTile();
    void PlayCorrectTile() { _tileSource->PlayOneShot(_correctTile); }
    /// The match sound that suits the level's tile set.
    void PlayCorrectTile(int tileId);
    void PlayOpponentMatch() { _tileSource->PlayOneShot(_opponentCorrectTile); }
    void PlayWrongTile() { PlayTileSound(GameSounds::TILE_MATCH_FAIL_1); }

    // Boosters.
    void PlayBoosterSound(GameSounds sound);
    void PlayHint() { PlayBoosterSound(GameSounds::BOOSTER_HINT); }
    void PlayBomb() { PlayBoosterSound(GameSounds::BOOSTER_BOMB); }
    void PlayFreeze() { PlayBoosterSound(GameSounds::BOOSTER_TIMEFREEZE); }
    void PlayShuffle(bool disappear);

    // The interface.
    void PlayUISound(UISounds sound, float volume = 1);
    void PlayUISound(const AudioClip& clip) { _uiSource->PlayOneShot(clip); }
    void PlayUISoundLooped(UISounds sound);
    void StopUISound() { _uiSource->Stop(); }
    void PlayContinueBtn() { PlayUISound(_continueBtn); }
    void PlayButton1() { PlayUISound(_uiBtn1); }
    void PlayButton2() { PlayUISound(_uiBtn2); }
    void PlayButton3() { PlayUISound(_uiBtn3); }
    void PlaySpinWheel() { PlayUISound(_spinWheel); }
    void PlayAddGem() { PlayUISound(_addGemButton); }
    void PlayPopupSlide() { PlayUISound(_popupSlide); }
    void PlayDiamond() { PlayUISound(_diamond); }
    void PlayDoubleContinueBtnAppear() { PlayUISound(_doubleContinueBtnAppear); }

    // Effects that outlast StopUISound.
    void PlayConfetti();
    /// Never the same fill-up sound twice in a row.
    void PlayStarsGoingUp();
    void PlayQuickSwish() { _otherSource->PlayOneShot(_quickSwish); }

    void PlayTitleSfx() { StartRoutine(TitleSequence()); }

    Handle<AudioSource> _bgmSource;
    Handle<AudioSource> _boosterSource;
    Handle<AudioSource> _tileSource;
    Handle<AudioSource> _specialTileSource;
    Handle<AudioSource> _otherSource;
    Handle<AudioSource> _uiSource;

    UISoundsMap UISoundMap;
    GameSoundsMap gameSoundsMap;
    /// By tile id, for the "instruments" set.
    AudioClipMap _instrumentMatchAudioClip;

    AudioClip _correctTile;
    AudioClip _opponentCorrectTile;
    AudioClip _quickSwish;
    AudioClip _doubleContinueBtnAppear;
    AudioClip _continueBtn;
    AudioClip _uiBtn1;
    AudioClip _uiBtn2;
    AudioClip _uiBtn3;
    AudioClip _addGemButton;
    AudioClip _popupSlide;
    AudioClip _spinWheel;
    AudioClip _diamond;

private:
    void OnCreate() override;
    void OnStart() override { InitSoundSettings(); }

    Routine TitleSequence();

    static Handle<Zelmor_SoundManager> m_instance;

    int latestStarsGoingUp = 0;
};
} // namespace Zelmor::Glinterra
