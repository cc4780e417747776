/*
 * Each time the banner is enabled it takes the controller's next index, then a routine shows the
 * frame, sets the texts and waits until the clip can play. The index stays fixed until the next
 * enabling, and the download button uses the same one to open the store page. Without a controller
 * or a list, the frame and background stay hidden. Disabling stops the routine and the player.
 */
#include "services/cross_promo/cross_promo_script.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/video/video_player.h"
#include "services/cross_promo/cross_promo_controller.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::pair<const char*, const char*> PLAY_TEXTS[]{
    {"ar", "لعب"},    {"nl", "SPELEN"}, {"fr", "JOUER"},     {"de", "SPIELEN"},   {"it", "GIOCA"},
    {"ja", "プレイ"}, {"ko", "플레이"}, {"pt", "JOGAR"},     {"ru", "ИГРАТЬ"},    {"es", "JUGAR"},
    {"th", "เล่น"},    {"tr", "OYNA"},   {"zh-Hans", "开始"}, {"zh-Hant", "開始"},
};

/// The store page's address, with the package id escaped so that it can't add to the query.
std::string StoreLink(const std::string& packageId)
{
    std::string link = "market://details?id=";
    for (const unsigned char c : packageId)
    {
        // Working on unsigned bytes keeps isalnum defined for non-ASCII text; "a&b" becomes
        // "a%26b".
        const bool isPlain = std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~';
        link += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return link;
}

bool Exists(const std::string& path)
{
    std::error_code fault;
    return std::filesystem::exists(path, fault);
}
} // namespace

std::string CrossPromoScript::PlayText(const std::string& systemLanguage)
{
    // Tags must match exactly: "zh-Hans" is found, while "zh" and "en" fall through to "PLAY".
    for (const auto& [language, text] : PLAY_TEXTS)
        if (systemLanguage == language)
            return text;
    return "PLAY";
}

void CrossPromoScript::SetButtonPlayText()
{
    buttonPlayText->SetText(PlayText(platform::Use<platform::Device>().Language()));
}

void CrossPromoScript::ButtonDownload()
{
    const Handle<CrossPromoController>& controller = CrossPromoController::instance;
    if (!controller || !controller->AndroidAppBundleID())
        return;
    const std::vector<std::string>& ids = *controller->AndroidAppBundleID();
    // The index was taken at enabling, and a list loaded since may be shorter.
    if (showIndex < static_cast<int>(ids.size()) && !ids[showIndex].empty())
        platform::Use<platform::Device>().OpenLink(StoreLink(ids[showIndex]));
}

void CrossPromoScript::OnEnable()
{
    frame->SetActive(false);
    bg->SetActive(false);
    const Handle<CrossPromoController>& controller = CrossPromoController::instance;
    if (!controller || !controller->Names())
        return;
    showIndex = controller->GetShowIndex();
    m_display = StartRoutine(Display());
}

void CrossPromoScript::OnDisable()
{
    // The routine goes first, or it could start the player again after the stop.
    m_display.Stop();
    if (videoPlayer)
        videoPlayer->Stop();
}

Routine CrossPromoScript::Display()
{
    const Handle<CrossPromoController>& controller = CrossPromoController::instance;
    if (!controller || showIndex >= static_cast<int>(controller->VideoClipLocalURL()->size()))
        co_return;

    frame->SetActive(true);
    bg->SetActive(true);
    nameText->SetText(controller->Names()->at(showIndex));
    SetButtonPlayText();

    // Copied, since a later list may replace the original while the routine waits.
    const std::string clip = controller->VideoClipLocalURL()->at(showIndex);
    videoPlayer->url = clip;
    videoPlayer->Prepare();
    bool wasThere = Exists(clip);
    // Only a change from missing to present prepares again: a clip absent at one check and found
    // at the next, 0.1 s later, triggers it, while a present file that can't be prepared isn't
    // retried on each check. The wait has no limit of its own and lasts until the clip is ready or
    // OnDisable stops the routine.
    while (!videoPlayer->IsPrepared())
    {
        co_await Seconds(PREPARE_CHECK_INTERVAL);
        // A clip that arrives while the banner is up plays at once.
        const bool isThere = Exists(clip);
        if (!videoPlayer->IsPreparing() && !videoPlayer->IsPrepared() && isThere && !wasThere)
            videoPlayer->Prepare();
        wasThere = isThere;
    }
    rawImage->SetTexture(videoPlayer->texture());
    videoPlayer->Play();
}
} // namespace Zelmor::Glinterra
