// A blocker on one tile: a bomb that loses the level when its countdown ends, ice that keeps the tile out of play until
// a match is made next to it, or a naughty tile that hops to a neighbouring cell after every attempt.
#pragma once

#include "engine/scene/component.h"
#include "game/level/level_data.h"

class Animator;
class Label;

namespace Zelmor::Glinterra
{
class Zelmor_Node;
class Zelmor_Tile;

/// A child of its tile's object, so it goes with the tile.
class Zelmor_SpecialTile final : public Component
{
public:
    using Type = SpecialTileKind;

    struct Bomb
    {
        /// Seconds left.
        float timer = 30;
        Handle<Label> timerTxt;
        /// Its parent is the bomb's picture, which goes with the blast.
        Handle<Object> explosionFx;
    };

    struct Frozen
    {
        /// Plays the thaw once it is enabled.
        Handle<Animator> frozenAnim;
        Handle<Animator> lightSweepAnim;
    };

    struct Naughty
    {
        static constexpr float SWAP_DELAY = 0.8f;
    };

    /// The countdown's last seconds, from which it ticks aloud.
    static constexpr float COUNTDOWN_SOUND_FROM = 5;
    static constexpr float EXPLOSION_DURATION = 0.6f;
    static constexpr float THAW_DURATION = 1.5f;
    static constexpr float SWAP_DURATION = 0.2f;

    explicit Zelmor_SpecialTile(Type type) : _specialTileType(type) {}

    Type SpecialTileType() const { return _specialTileType; }
    const Handle<Zelmor_Tile>& TileReference() const { return _tileReference; }
    void SetTileReference(Zelmor_Tile& tile);
    Bomb& BombTile() { return _bomb; }
    Frozen& FrozenTile() { return _frozen; }

    /// The first-time explanation, once a level at most.
    void Instruction();
    void Activate();
    /// Defuses a bomb or thaws ice. The tile is then an ordinary one.
    void DeActivate();
    /// Reacts to a match attempt that this special tile's own tile had no part in.
    void Check(bool isValid, const Handle<Zelmor_Tile>& tile1, const Handle<Zelmor_Tile>& tile2);
    /// The OK of the explanation panel.
    void OnOk();

    /// Thaws every frozen tile of the board; for when no shuffle could make a pair.
    static void ThawAll();

    /// Shown on this special tile while its explanation is up.
    Handle<Object> instruction;
    /// Whether this level has settled its explanation.
    static inline bool instructionIsSet = false;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Countdown();
    void Explode();
    Routine CheckSequence(bool isValid, Handle<Zelmor_Tile> tile1, Handle<Zelmor_Tile> tile2);
    Routine Swap();
    Zelmor_Node* ChooseSwapNode() const;
    static bool IsTakenByMatchedTile(const Zelmor_Node& node);

    Type _specialTileType;
    Handle<Zelmor_Tile> _tileReference;
    Bomb _bomb;
    Frozen _frozen;
    bool m_defused = false;
};
} // namespace Zelmor::Glinterra
