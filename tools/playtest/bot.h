// Plays the running level by taps alone, through the same input path as a finger.
#pragma once

#include "engine/base/geometry.h"

#include <functional>
#include <string>

namespace Zelmor::Glinterra
{
class Zelmor_Tile;
} // namespace Zelmor::Glinterra

namespace playtest
{
/// The middle of the tile's cell.
Vec2 PixelOf(const Zelmor::Glinterra::Zelmor_Tile& tile);
void Tap(const Zelmor::Glinterra::Zelmor_Tile& tile);

/// The tiles still in play; 0 without a board.
int TilesLeft();

/// Waits until the board takes taps and has a pair, and taps it, a bomb's first. False when that doesn't come in time,
/// or when something in front of the board takes the tap.
bool PlayMove(float limitSeconds = 5);

/// A tap on the board would reach a tile: the board holds none back, and nothing in front of it takes the tap, as a
/// popup, a system screen or a dimmer does. False without a board.
bool BoardAcceptsTaps();

/// A board is built and takes taps, and its level isn't over.
bool BoardTakesMoves();

/// Taps the pair that the tutorial's current step asks for. False outside the tutorial.
bool TapTutorialPair();

/// Plays until no move comes, and tells whether the board was cleared. The last pair is then still on its way out.
bool PlayBoard(const std::function<void()>& afterMove = {});

/// What is wrong with the board: a tile without its cell, two in one, one without a partner. Empty for a sound board.
std::string BoardFault();
} // namespace playtest
