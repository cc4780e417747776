/*
 * Adds images to objects, in two families: functions that create a child to hold a picture, and
 * Paint functions that add an Image to the object they are given. The Paint functions differ in
 * how the picture stretches, and they share PaintSliced, PaintCapsule and Tinted for that. Colour
 * comes either from a toned picture or from a tint over a plain one.
 */
#include "scenes/kit/pictures.h"

#include "engine/ui/image.h"

namespace kit
{
namespace
{
Image& PaintSliced(Object& object, Picture picture, Insets borders, float scale = 1)
{
    return object.Add<Image>(picture, ImageMode::NineSlice).SetBorders(borders, scale);
}

Image& Tinted(Image& image, Color color)
{
    image.SetTint(color);
    return image;
}
} // namespace

Image& Art(Object& parent, Artwork artwork, float size)
{
    return Art(parent, artwork, {size, size});
}

Image& Art(Object& parent, Artwork artwork, Vec2 size)
{
    return parent.AddChild("Art").SetSize(size).Add<Image>(artwork.GetPicture());
}

Object& Medallion(Object& parent, Artwork icon, Tone tone, float size)
{
    Object& medallion = parent.AddChild("Medallion").SetSize({size, size});
    PaintDisc(medallion, tone);
    // Sized and raised in proportion to the ball: at size 72 the icon is about 40 wide and sits
    // 3.6 above the middle.
    Art(medallion, icon.On(tone), size * 0.56f).Owner().SetPosition({0, size * 0.05f});
    return medallion;
}

Image& Portrait(Object& parent, float size, Tone tone)
{
    Object& frame = Art(parent, Toned(Picture("ui/portrait"), tone), size).Owner().SetName("Portrait");
    // Starts without a picture; the caller sets one through the returned image.
    Image& avatar = Art(frame, {}, size * 0.64f);
    avatar.Owner().SetPosition({0, size * 0.02f});
    return avatar;
}

Image& Scenery(Object& parent, Picture picture)
{
    return parent.AddChild("Scenery").Stretch().Add<Image>(picture, ImageMode::Cover);
}

Image& PaintCard(Object& object)
{
    return PaintSliced(object, Picture("ui/card"), {52, 52, 52, 70});
}

Image& PaintPlate(Object& object, Tone tone)
{
    return PaintSliced(object, Toned(Picture("ui/plate"), tone), {26, 26, 26, 30});
}

Image& PaintWell(Object& object)
{
    return PaintSliced(object, Picture("ui/well"), Insets::All(31));
}

Image& PaintFrame(Object& object, Tone tone)
{
    return PaintSliced(object, Toned(Picture("ui/frame"), tone), Insets::All(32));
}

Image& PaintDisc(Object& object, Tone tone)
{
    return object.Add<Image>(Toned(Picture("ui/disc"), tone));
}

Image& PaintChip(Object& object, Tone tone)
{
    return PaintCapsule(object, Toned(Picture("ui/chip"), tone));
}

Image& PaintPill(Object& object, Color color)
{
    return Tinted(PaintCapsule(object, Picture("ui/pill")), color);
}

Image& PaintRounded(Object& object, Color color, float radius)
{
    constexpr float DRAWN_RADIUS = 28;
    // The borders are cut at the radius that the picture is drawn with, then scaled to the one
    // asked for: a radius of 14 gives a scale of 0.5.
    return Tinted(PaintSliced(object, Picture("ui/rounded"), Insets::All(DRAWN_RADIUS), radius / DRAWN_RADIUS), color);
}

Image& PaintFlat(Object& object, Color color)
{
    return Tinted(object.Add<Image>(Picture::Solid(), ImageMode::Stretch), color);
}

Image& PaintCapsule(Object& object, Picture picture, float cap)
{
    // Only the left and right ends are kept from stretching; the height scales as a whole.
    return object.Add<Image>(picture, ImageMode::Capsule).SetBorders({.left = cap, .right = cap});
}
} // namespace kit
