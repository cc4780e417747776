// The boosters of a level: shuffle, hint, bomb and time freeze, the dialog that sells them for gems, and the shuffle
// that the board runs by itself when no pair can be joined.
#pragma once

#include "core/singleton_behaviour.h"
#include "game/boosters/booster_item.h"
#include "game/state/latch.h"

#include <vector>

class Label;

namespace Zelmor::Glinterra
{
class Zelmor_Node;
class Zelmor_Star;
class Zelmor_Tile;

class Zelmor_Booster final : public SingletonBehaviour<Zelmor_Booster>
{
public:
    using AddBoosterCallback = std::function<void(int count)>;

    static constexpr int BOMB_COUNT = 4;
    static constexpr float FREEZE_DURATION = 60;
    static constexpr float DIALOG_TWEEN_DURATION = 0.4f;
    static constexpr float SHUFFLE_SCALE_DURATION = 0.2f;
    static constexpr float BLAST_DURATION = 0.6f;

    /// Raised by the booster reward; it outlives the scene, and so do its listeners' subscriptions.
    static inline Event<int> AddBooster;

    // The buttons.
    void OnShuffle(Zelmor_BoosterItem& item);
    void ShowHint(Zelmor_BoosterItem& item);
    void OnBombTiles(Zelmor_BoosterItem& item);
    void OnFreezeTime(Zelmor_BoosterItem& item);
    void OnShowAddBoosterPanel(Zelmor_BoosterItem* item);
    void OnCloseAddBoosterPanel();
    void OnShowBoosterMessagePanel(std::string_view text);
    /// What those ask before they do anything: whether the item can be used now, and whether the buy dialog (or the
    /// warning of a booster still locked) can come.
    bool TakesUse(const Zelmor_BoosterItem& item) const;
    static bool TakesOffer();

    /// Mixes the tiles in play over the cells they hold. A request while one runs is dropped.
    void Shuffle();
    /// Whether a shuffle runs; nothing else moves a tile meanwhile.
    static bool IsShuffling();
    void AddShuffle(int count) { shuffle->UpdateBooster(count); }
    void AddHint(int count) { hint->UpdateBooster(count); }
    void AddBomb(int count) { bomb->UpdateBooster(count); }
    void AddTimeFreeze(int count) { timeFreeze->UpdateBooster(count); }
    static void CountBoosterUse();
    static void ShuffleList(std::vector<Handle<Zelmor_Tile>>& tiles);
    void UpdateCurrentStarText() const;
    int GetStartLevel(Zelmor_BoosterItem::Type type) const;
    /// Introduces a booster that is new in this level, once those before it have been tried.
    void Introduce(Zelmor_BoosterItem& item);
    /// A new booster waits to be tried: the board takes no tap, and the clock and the bombs wait.
    bool IsIntroducing() const { return !m_introductions.empty(); }
    /// The buy dialog is showing.
    bool IsOpen() const;
    /// The message dialog is showing.
    bool IsMessageOpen() const;

    bool HintActive() const { return m_hintActive; }
    void SetHintActive(bool active) { m_hintActive = active; }
    bool IsBombActive() const { return m_bombActive; }
    bool IsFreezeActive() const { return m_freezetimeActive; }

    Template<Object> bombExplosion;
    Template<Zelmor_Star> bombTemplate;
    /// A burst whose children are stars.
    Template<Object> bombStarsTemplate;
    Handle<Object> addBoosterPanel;
    Handle<Object> addBooster;
    Handle<Object> addBoosterMessage;
    Handle<Label> currentStarTxt;
    Handle<Label> messageTxt;
    Handle<Zelmor_BoosterItem> bomb;
    Handle<Zelmor_BoosterItem> hint;
    Handle<Zelmor_BoosterItem> timeFreeze;
    Handle<Zelmor_BoosterItem> shuffle;
    /// Behind a button whose free first use is pending.
    Handle<Object> firstTimeDimmer;

private:
    void OnCreate() override;

    /// The player's use has been carried out: the free first one, or one from the stock.
    static void Spend(Zelmor_BoosterItem& item, std::string_view analyticsName);
    void OnShuffleNeeded();
    Routine ShuffleSequence();
    void Hint();
    void SpawnBomb(Vec2 from);
    std::vector<Handle<Zelmor_Tile>> PickBombTargets() const;
    void BombTiles(Handle<Zelmor_Tile> tile);
    void SpawnBombStars(Vec2 position);
    Routine ExplosionCheck(std::vector<Zelmor_Node*> nodes, Hold selection);
    Routine FreezeTime();
    void PlayDialogTween() const;
    /// The first of the waiting introductions shows; with none left, the level goes on.
    void ShowNextIntroduction();

    bool m_bombActive = false;
    bool m_freezetimeActive = false;
    bool m_hintActive = false;
    Hold m_dialogFreeze;
    /// The new boosters of this level, the one showing first.
    std::vector<Handle<Zelmor_BoosterItem>> m_introductions;
    Hold m_introductionFreeze;
    Handle<Zelmor_BoosterItem> m_currentBooster;
};
} // namespace Zelmor::Glinterra
