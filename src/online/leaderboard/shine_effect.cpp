/*
 * Draws a slanted band of light that crosses a picture once after Play. Play merely stores the
 * start time, and Draw works out from it how far the sweep has come, so calling Play again
 * restarts a running sweep. The light is cut from a whitened copy of the picture, made when a
 * sweep is first drawn and kept from then on.
 */
#include "online/leaderboard/shine_effect.h"

#include "engine/graphics/painter.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SWEEP_SECONDS = 0.7f;
constexpr float BRIGHTNESS = 0.75f;
// In fractions of the picture's width.
constexpr float BAND_WIDTH = 0.26f;
constexpr float SLANT = 0.4f;
/// The slanted band is drawn as this many level strips.
constexpr int STRIPS = 32;
} // namespace

void ShineEffect::Play()
{
    m_startTime = Time::Now();
}

void ShineEffect::Draw(Painter& painter)
{
    // Before the first Play this counts as a finished sweep, so nothing is drawn.
    const float progress = m_startTime ? static_cast<float>(Time::Now() - *m_startTime) / SWEEP_SECONDS : 1;
    if (progress >= 1)
        return;

    const Rect rect = Owner().LocalRect();
    Texture& silhouette = Silhouette(rect.Size() * painter.Density());
    const Painter light = painter.Nested({}, Color::White().WithAlpha(BRIGHTNESS));
    for (int strip = 0; strip < STRIPS; ++strip)
    {
        const float bottom = static_cast<float>(strip) / STRIPS;
        // The start value puts the whole band left of the picture, the end value right of it.
        // Halfway, strip 0 covers 0.17 to 0.43 of the width and strip 16, shifted by 0.2, covers
        // 0.37 to 0.63.
        const float left = Lerp(-BAND_WIDTH - SLANT, 1.0f, progress) + SLANT * bottom;
        // The same fractions choose the area on screen and in the silhouette, which keeps the
        // light aligned with the picture.
        const Rect part{{std::max(left, 0.0f), bottom}, {std::min(left + BAND_WIDTH, 1.0f), bottom + 1.0f / STRIPS}};
        if (!part.IsEmpty())
            light.Quad(&silhouette, {rect.At(part.min), rect.At(part.max)}, part);
    }
}

Texture& ShineEffect::Silhouette(Vec2 pixelSize)
{
    if (!m_silhouette)
    {
        Bitmap bitmap =
            m_picture.Rasterise(static_cast<int>(std::ceil(pixelSize.x)), static_cast<int>(std::ceil(pixelSize.y)));
        // Sets the low 24 bits and leaves the top eight as they were.
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel |= 0xffffff;
        m_silhouette.emplace(std::move(bitmap));
    }
    return *m_silhouette;
}
} // namespace Zelmor::Glinterra
