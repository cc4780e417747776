/*
 * Builds a slot holding the script, the video player and a plate with everything that is seen: the
 * framed clip, the name and the play button. The script is handed each part it has to fill or
 * hide, and a press on the button goes to its ButtonDownload.
 */
#include "scenes/game/cross_promo_banner.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/video/video_player.h"
#include "scenes/kit/kit.h"
#include "services/cross_promo/cross_promo_script.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float BANNER_HEIGHT = 190;
/// 16:9, as promotional clips are.
constexpr Vec2 CLIP_SIZE{240, 135};
constexpr float CLIP_BORDER = 8;
constexpr Insets PADDING{20, 20, 20, 20};
constexpr float GAP = 16;
} // namespace

Object& BuildCrossPromoBanner(Object& parent, float width)
{
    Object& slot = parent.AddChild("CrossPromo").SetWidth(width);
    // Sized by the plate, so that a hidden banner leaves no gap.
    slot.Add<Stack>(Axis::Vertical).fitAlong = true;
    auto& banner = slot.Add<CrossPromoScript>();
    // Script and player both sit on the slot, beside the plate and not in it, so hiding the plate
    // doesn't switch them off.
    banner.videoPlayer = slot.Add<platform::VideoPlayer>();
    // The clip is drawn at its size on screen, so it is decoded no larger.
    banner.videoPlayer->maxWidth = static_cast<int>(CLIP_SIZE.x);

    Object& plate = slot.AddChild("Plate").SetHeight(BANNER_HEIGHT).StretchAcross();
    kit::PaintPlate(plate, Tone::Cream);
    banner.bg = plate;
    Object& row = kit::Pad(kit::Row(plate, Vec2{}, 0).Stretch(), PADDING);

    // The border adds 8 on each side, so the frame is 256 by 151 and the clip keeps 240 by 135. In
    // a banner 500 wide, the padding, the frame and the gap leave 500 - 40 - 256 - 16 = 188 for
    // the name and button.
    Object& frame = kit::Box(row, CLIP_SIZE + Vec2{2 * CLIP_BORDER, 2 * CLIP_BORDER});
    kit::PaintRounded(frame, kit::Colors::INK, 12);
    banner.rawImage = frame.AddChild("Clip")
                          .Stretch({CLIP_BORDER, CLIP_BORDER, CLIP_BORDER, CLIP_BORDER})
                          .Add<Image>(Picture(), ImageMode::Cover);
    banner.frame = frame;

    kit::Space(row, GAP);
    Object& column = kit::Column(row, 8);
    kit::Text(column, LocalizationKey::crosspromo_othergames, TextRole::Note);
    banner.nameText = kit::CutToFit(kit::Text(column, std::string(), TextRole::Heading));
    ::Button& play = kit::Button(column, std::string("PLAY"), Tone::Primary, {.size = kit::SMALL_BUTTON});
    banner.buttonPlayText = kit::Caption(play);
    play.clicked.Subscribe(banner, &CrossPromoScript::ButtonDownload);
    return slot;
}
} // namespace Zelmor::Glinterra
