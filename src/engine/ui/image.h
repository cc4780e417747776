// Draws a picture over its object's rectangle: in the UI, or as a sprite in a camera's world.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/raster.h"

enum class ImageMode
{
    /// As large as fits, keeping its shape.
    Fit,
    /// Covers the rectangle, keeping its shape, and is cropped around its middle.
    Cover,
    Stretch,
    /// The corners keep their native size, and the rest stretches.
    NineSlice,
    /// Scaled to the rectangle's height; what is between the left and right borders stretches.
    Capsule,
};

enum class FillDirection
{
    FromLeft,
    FromRight,
    /// From the top; not for the sliced modes.
    Clockwise,
};

/// It is rasterised again whenever its size changes, so animate the scale or the fill instead; only NineSlice resizes
/// freely.
class Image : public Graphic
{
public:
    Image() = default;
    explicit Image(Picture picture, ImageMode mode = ImageMode::Fit) : m_picture(picture), m_mode(mode) {}

    Picture GetPicture() const { return m_picture; }
    Image& SetPicture(Picture picture);
    /// Shows pixels that come from elsewhere, such as a video, in place of the picture. Null ends that.
    Image& SetTexture(std::shared_ptr<Texture> texture);
    /// For the sliced modes, in the picture's native units. `scale` is the size of one such unit in a NineSlice.
    Image& SetBorders(Insets borders, float scale = 1);
    /// A background image is also prepared while it is off screen.
    Image& SetLoading(Loading loading);
    /// Gives the object the picture's native size.
    Image& SetNativeSize();

    /// How much of it shows, from 0 to 1.
    float Fill() const { return m_fill; }
    Image& SetFill(float fill);
    Image& SetFillDirection(FillDirection direction);

    void Draw(Painter& painter) override;

protected:
    void OnDisable() override { m_raster.Release(); }

private:
    void DrawWhole(const Painter& painter, Rect rect);
    void DrawSliced(const Painter& painter, const Rect& rect);
    Rect FilledPart(const Rect& rect) const;

    Picture m_picture;
    std::shared_ptr<Texture> m_texture;
    Raster m_raster;
    ImageMode m_mode = ImageMode::Fit;
    Insets m_borders;
    float m_borderScale = 1;
    Loading m_loading = Loading::Immediate;
    float m_fill = 1;
    FillDirection m_fillDirection = FillDirection::FromLeft;
};
