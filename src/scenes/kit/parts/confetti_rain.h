// Draws paper scraps that flutter down over its object's rectangle.
#pragma once

#include "engine/graphics/graphic.h"

namespace kit
{
/// Where a scrap is follows from the time alone, so it has no state and draws no random numbers from the game.
class ConfettiRain final : public Graphic
{
public:
    void Draw(Painter& painter) override;
};
} // namespace kit
