#include "scenes/system/test_ad_screens.h"

#include "localisation/localization_manager.h"
#include "platform/ads/test_ad_view.h"
#include "scenes/kit/kit.h"
#include "scenes/system/system_order.h"

#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
class TestAdScreens final : public platform::TestAdView
{
public:
    void ShowBanner(const std::string& network) override
    {
        bannerNetworkText->SetText(network);
        banner->SetActive(true);
    }

    // Only the network whose name is on the bar can hide it. If A shows its banner and B then
    // shows its own, a late HideBanner from A changes nothing and B's banner stays.
    void HideBanner(const std::string& network) override
    {
        if (bannerNetworkText->Text() == network)
            banner->SetActive(false);
    }

    void OpenFullScreen(const std::string& network, platform::AdFormat format) override
    {
        adNetworkText->SetText(network);
        // The same page serves both formats: the countdown card's inner part appears for rewarded
        // ads only.
        reward->SetActive(format == platform::AdFormat::Rewarded);
        // Closing a rewarded ad starts out in the warning tone, as the reward is not earned yet;
        // ShowCountdown changes it at the end.
        kit::SetTone(*adCloseButton, format == platform::AdFormat::Rewarded ? Tone::Danger : Tone::Primary);
        page->SetActive(true);
    }

    void CloseFullScreen() override { page->SetActive(false); }
    bool IsFullScreenOpen() const override { return page->IsActive(); }

    void ShowCountdown(float secondsLeft, float fullTime) override
    {
        // The bar fills as time runs out: with 7.5 of 30 seconds left it stands at 1 - 0.25 =
        // 0.75. `fullTime` is the divisor, so it must be above zero.
        progress->SetFill(1 - secondsLeft / fullTime);
        if (secondsLeft > 0)
        {
            // Rounded up, so 7.5 seconds read as 8 and the text doesn't show 0 while time is left.
            adCountdownText->SetText(LocalizationManager::GetTranslation(LocalizationKey::ad_reward_in,
                                                                         LocalizationParameter::ad_reward_in_n,
                                                                         static_cast<int>(std::ceil(secondsLeft))));
            return;
        }
        adCountdownText->SetText(LocalizationManager::GetTranslation(LocalizationKey::ad_reward_earned));
        kit::SetTone(*adCloseButton, Tone::Primary);
    }

    Handle<Object> banner;
    Widget<Label> bannerNetworkText{"bannerNetworkText"};
    Handle<Object> page;
    Widget<Label> adNetworkText{"adNetworkText"};
    Handle<Object> reward;
    Handle<Image> progress;
    Widget<Label> adCountdownText{"adCountdownText"};
    Widget<Button> adCloseButton{"adCloseButton"};
};

void BuildBanner(TestAdScreens& screens)
{
    Object& layer = kit::Layer(screens.Owner(), "Banner", SystemOrder::BANNER).SetActive(false);
    Object& bar = kit::Row(layer, {0, kit::BANNER_HEIGHT}).Pin(Anchor::BOTTOM).StretchAcross();
    kit::PaintFlat(bar, kit::Colors::INK);
    bar.Add<TouchTarget>();

    TextStyle quiet = kit::StyleOf(TextRole::Note);
    quiet.color = kit::PaletteOf(Tone::Locked).bottom;
    kit::Text(bar, LocalizationKey::ad_test, quiet);
    // The style is changed between the two labels, so the network's name gets a different shade
    // from the caption before it.
    quiet.color = kit::PaletteOf(Tone::Locked).lip;
    screens.bannerNetworkText = kit::Text(bar, "", quiet);
    screens.banner = layer;
}

void BuildFullScreen(TestAdScreens& screens)
{
    auto [page, area] =
        kit::Page(screens.Owner(), "FullScreenAd", kit::Backdrop::Wallpaper, SystemOrder::FULL_SCREEN_AD);
    Object& column = kit::Column(area, 36).SetWidth(600);

    Object& poster = kit::Box(column, {300, 260});
    kit::Glow(poster, 520, kit::PaletteOf(Tone::Neutral).top);
    kit::Art(poster, Icon::Video, 250);

    Object& heading = kit::Column(column, 4);
    kit::Text(heading, LocalizationKey::ad_test, TextRole::Display);
    screens.adNetworkText = kit::Text(heading, "", TextRole::Outlined);

    Object& card = kit::Card(column);
    kit::Text(card, LocalizationKey::ad_placeholder);
    Object& reward = kit::Well(card, 12);
    screens.adCountdownText = kit::Text(reward, "", TextRole::Heading);
    Object& meter = kit::Row(reward, 12);
    screens.progress = kit::ProgressBar(meter, {360, 40}).fill;
    kit::Art(meter, Icon::Gift, 72);
    screens.reward = reward;

    screens.adCloseButton = kit::Button(column, LocalizationKey::word_close);
    // The click only asks. The page stays open until the owner of the view calls CloseFullScreen,
    // which lets it decide what an early close means.
    screens.adCloseButton->clicked.Subscribe(screens, [&screens] { screens.closeRequested.Raise(); });
    screens.page = page;
}
} // namespace

void BuildTestAdScreens(Object& parent)
{
    auto& screens = parent.AddChild("TestAds").Stretch().Add<TestAdScreens>();
    BuildBanner(screens);
    BuildFullScreen(screens);
}
} // namespace Zelmor::Glinterra
