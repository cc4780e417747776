// A band of light that sweeps across a picture, keeping to its outline.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"

#include <optional>

namespace Zelmor::Glinterra
{
/// Lay its object exactly over the picture.
class ShineEffect : public Graphic
{
public:
    explicit ShineEffect(Picture picture) : m_picture(picture) {}

    /// One sweep, from left to right.
    void Play();

    void Draw(Painter& painter) override;

private:
    Texture& Silhouette(Vec2 pixelSize);

    Picture m_picture;
    std::optional<Texture> m_silhouette;
    std::optional<double> m_startTime;
};
} // namespace Zelmor::Glinterra
