// Guides the first level: one pair at a time takes taps, each step says what it teaches, and the last one hands over
// to the game.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "localisation/phrase_key.h"

#include <vector>

class Animator;
class Image;
class Label;

namespace Zelmor::Glinterra
{
class Zelmor_Tile;

/// One step: the pair to match, and what shows it.
struct TutorialSequenceData
{
    /// The level-data id of the step's two tiles.
    std::string idSequnce;
    /// The board's tiles of that id, found at the start.
    std::vector<Handle<Zelmor_Tile>> pairTile;
    /// Optional: the tick shown once the step is done.
    Handle<Object> check;
    bool showTileLine = false;
    /// The drawn link of the pair, shown after its match when `showTileLine` is set.
    Handle<Object> tileLine;
    /// Optional: the step's entry in the list of steps.
    Handle<Image> hightLightSprite;
    /// The step's message; steps from the seventh on have none.
    PhraseKey info;
};

class Zelmor_Tutorial final : public Component
{
public:
    static constexpr float LEVEL_TRANSITION_DELAY = 0.5f;
    /// The board of the tutorial has this many tiles.
    static constexpr std::size_t TILE_COUNT = 20;

    static const Handle<Zelmor_Tutorial>& Instance() { return s_instance; }

    /// After every tried pair, with whether it was joined and how long to wait; the start calls it with true and 0.
    void SequenceNext(bool pathValid, float t);
    void Next(bool pathValid, float t) { SequenceNext(pathValid, t); }
    void GetTileSequence();
    void DisableTiles();
    void SetTileStatus(bool status, TutorialSequenceData& step) const;
    void ShowInfo(int step);
    /// The skip button: on to the game, and no tutorial again.
    void OnSkip();

    int CurrentSequence() const { return currentSequence; }

    std::vector<TutorialSequenceData> tutorialSequence;
    /// Of the entry of a finished step.
    Color unselectColor{0.6f, 0.6f, 0.6f, 1};
    /// Of the tiles that take no taps.
    Color disableColor{0.55f, 0.55f, 0.6f, 1};
    /// The list of steps, shown from the second step on.
    Handle<Object> patterns;
    /// The pointing hand of the first step.
    Handle<Object> handAnim;
    Handle<Object> skipBtn;
    Handle<Object> infoPanel;
    Handle<Label> infoTxt;

private:
    /// The skip button shows from this step on.
    static constexpr int SKIP_FROM_STEP = 7;
    static constexpr int MESSAGE_STEPS = 6;
    static constexpr float LINE_TIME = 2;

    void OnCreate() override;
    void OnStart() override;

    Routine Opening();
    /// Puts the hand on the first step's first tile, where it is drawn now.
    void PointAtFirstPair();
    Routine Step(bool pathValid, float t);
    Routine Finish();

    static inline Handle<Zelmor_Tutorial> s_instance;
    int currentSequence = 0;
    /// A step is about to open; tries meanwhile don't count.
    bool m_stepPending = false;
    bool m_finishing = false;
};
} // namespace Zelmor::Glinterra
