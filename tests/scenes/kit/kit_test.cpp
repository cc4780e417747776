/*
 * Builds widgets with the kit under the test's root, drives them with taps, frames and the back
 * key, and checks the state and layout that result. Handlers and texts are set first, then
 * RunFrames lets the layout settle, and then sizes, bounds and pictures are read. The checks on
 * fit share LiesWithin, which compares boxes in global coordinates, so the two objects may hang
 * under different parents.
 */
#include "scenes/kit/kit.h"

#include "core/windows/default_window.h"
#include "engine/time/time.h"
#include "localisation/language_controller.h"
#include "localisation/localization_manager.h"
#include "scenes/main/language_picker.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Zelmor::Glinterra;
using Kit = EngineTest;

namespace
{
// Two opposite corners are enough, since both boxes lie along the axes.
bool LiesWithin(const Object& inner, const Object& outer)
{
    return outer.GlobalBounds().Contains(inner.GlobalBounds().min) &&
           outer.GlobalBounds().Contains(inner.GlobalBounds().max);
}
} // namespace

TEST_F(Kit, EveryIconHasItsPicture)
{
    // Walks the enum by number, so it relies on the values running from 0 without a gap and on
    // Wheel being the last.
    for (int icon = 0; icon <= static_cast<int>(Icon::Wheel); ++icon)
    {
        const Bitmap bitmap = kit::PictureOf(static_cast<Icon>(icon)).Rasterise(16, 16);
        // A pixel counts as drawn when its top eight bits are not zero. Of the 256 pixels of a 16
        // by 16 picture more than 32 must be drawn, over an eighth.
        EXPECT_GT(std::ranges::count_if(bitmap.pixels, [](auto pixel) { return pixel >> 24 != 0; }), 32) << icon;
    }
}

TEST_F(Kit, ButtonSinksWhilePressedAndIsGreyWhileNotInteractable)
{
    Button& button = kit::Button(Root(), "Go");
    const Object& face = kit::Face(button);
    const Picture green = face.Get<Image>().GetPicture();
    float pressedAt = 0;
    // The position has to be caught in the handler, because the face is back at zero by the time
    // Tap returns.
    button.pressed.Subscribe([&] { pressedAt = face.Position().y; });
    // Switching the button off from its own click lets one tap check both the sinking and the grey
    // look.
    button.clicked.Subscribe([&] { button.SetInteractable(false); });
    RunFrames(1);

    Tap(button.Owner());
    EXPECT_LT(pressedAt, 0);
    EXPECT_EQ(face.Position(), Vec2{});
    EXPECT_EQ(face.Get<Image>().GetPicture(), kit::Toned(Picture("ui/button"), Tone::Locked));

    button.SetInteractable(true);
    EXPECT_EQ(face.Get<Image>().GetPicture(), green);
}

TEST_F(Kit, PopupGrowsWithItsTextAndStaysOnScreenWhileTimeStandsStill)
{
    auto [popup, body] = kit::Popup<DefaultWindow>(Root(), LocalizationKey::title_settings);
    Label& text = kit::Text(body, "One line");
    RunFrames(1);
    // The height with a single line, to compare with the 1440 characters (60 times 24) that
    // follow.
    const float shortHeight = body.Size().y;

    std::string story;
    for (int i = 0; i < 60; ++i)
        story += "Quite a few more words. ";
    text.SetText(story);
    // With scaled time stopped before the window opens, the opening and the layout have to get by
    // without it.
    Time::SetScale(0);
    popup.OpenWindow();
    RunFrames(30);

    EXPECT_GT(body.Size().y, shortHeight + 1000);
    // The text may not shrink to fit: it keeps the size of its style, so the body has to grow.
    EXPECT_EQ(text.Layout().fontSize, text.Style().size);
    EXPECT_TRUE(LiesWithin(text.Owner(), body));
    EXPECT_TRUE(LiesWithin(body, *popup.Owner().FindChild("board")));
    EXPECT_GT(body.GlobalBounds().Size().y, 1000);
}

TEST_F(Kit, CaptionsShareARowAndFitInEveryLanguage)
{
    Object& row = kit::Row(kit::Card(Root()));
    Button& privacy = kit::Button(row, LocalizationKey::privacy_settings, Tone::Neutral, {.icon = Icon::Shield});
    kit::Button(row, LocalizationKey::word_cancel);
    Object& picker = BuildLanguagePicker(Root(), Make<LanguageController>());
    Scenes::Find<LanguageController>()->currentLanguageText = kit::Text(kit::Box(Root(), {400, 60}), "");
    picker.SetActive(true);
    RunFrames(30);

    int picked = 0;
    for (const Button* slot : picker.FindAll<Button>())
    {
        // The picker has other buttons too. The count after the loop keeps the test from passing
        // with no language tapped.
        if (slot->Owner().Name() != "languageButton")
            continue;
        Tap(slot->Owner());
        ++picked;
        const Label& caption = kit::Caption(privacy);
        // The translation is looked up after the tap, so a caption that stays in the previous
        // language fails.
        EXPECT_EQ(caption.Text(), LocalizationManager::GetTranslation(LocalizationKey::privacy_settings));
        EXPECT_TRUE(LiesWithin(caption.Owner(), privacy.Owner())) << caption.Text();
        for (Label* label : Root().FindAll<Label>())
            EXPECT_FALSE(label->Layout().overflows || label->Layout().lacksGlyphs) << label->Text();
    }
    EXPECT_EQ(picked, 19);

    playtest::PressBack();
    EXPECT_FALSE(picker.IsActive());
}

TEST_F(Kit, TabsShowOnePageAndASwitchShowsItsMarker)
{
    Object& column = kit::Column(Root());
    Object& bar = kit::TabBar(column);
    Object& first = kit::Box(column, {100, 100});
    Object& second = kit::Box(column, {100, 100});
    kit::Tab(bar, "First", first);
    const Toggle& tab = kit::Tab(bar, "Second", second);
    const Toggle& sound = kit::Switch(column);
    RunFrames(1);
    // The tab added first has its page open without a tap.
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    EXPECT_TRUE(kit::OffMarker(sound).IsActive());

    Tap(tab.Owner());
    Tap(sound.Owner());
    EXPECT_TRUE(!first.IsActive() && second.IsActive());
    EXPECT_FALSE(kit::OffMarker(sound).IsActive());
}
