/*
 * Draws a fixed number of scraps, working out place, turn and colour anew from the index and the
 * clock on each call.
 */
#include "scenes/kit/parts/confetti_rain.h"

#include "engine/graphics/painter.h"
#include "engine/time/time.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{
constexpr int SCRAP_COUNT = 56;
constexpr Rect SCRAP = Rect::Around({}, {12, 20});
constexpr std::array TONES{Tone::Primary, Tone::Reward, Tone::Neutral, Tone::Booster, Tone::Danger, Tone::Cream};

float Fraction(double value)
{
    return static_cast<float>(value - std::floor(value));
}
} // namespace

void ConfettiRain::Draw(Painter& painter)
{
    const Rect area = Owner().LocalRect();
    const double now = Time::Now();
    for (int i = 0; i < SCRAP_COUNT; ++i)
    {
        const float pace = 0.7f + 0.6f * Fraction(i * 0.4142);
        // Runs from 0 to 1 and starts over. With a pace between 0.7 and 1.3, a fall takes about
        // 7.1 down to 3.8 units of time.
        const float fallen = Fraction(i * 0.5698 + now * pace * 0.2);
        const float flutter = static_cast<float>(i) + fallen * 22;

        const Vec2 position = area.At({Fraction(i * 0.7549), 1.02f - fallen}) + Vec2{18 * std::sin(flutter / 2), 0};
        const Transform placement = Transform::From(position, flutter * 25, {1, std::cos(flutter)});
        const Color color = PaletteOf(TONES[static_cast<std::size_t>(i) % TONES.size()]).top;
        // Fades over the last quarter of the fall: at 0.9 fallen, alpha is 4 * 0.1 = 0.4.
        painter.Nested(placement, color.WithAlpha(std::min(4 * (1 - fallen), 1.0f))).Quad(nullptr, SCRAP);
    }
}
} // namespace kit
