/*
 * Plays one audio ad at a time by driving the game's AudioAdView from a timed routine. A unit that
 * is available hands itself to Play, which opens the view, starts RunAd and raises shown. The end
 * of RunAd and an early CloseAd both lead to Finish, which closes the view and raises closed.
 * m_playing is shared by all units: it keeps the current one alive and blocks the others.
 */
#include "platform/ads/desktop_audio_ad_sdk.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/ads/audio_ad_view.h"
#include "platform/journal.h"

namespace platform
{
namespace
{
constexpr float LOAD_DELAY = 0.3f;
constexpr float AD_LENGTH = 15;
} // namespace

class DesktopAudioAdSdk::Unit final : public AudioAdUnit, public std::enable_shared_from_this<Unit>
{
public:
    explicit Unit(DesktopAudioAdSdk& sdk) : m_sdk(sdk) {}

    void LinkLogoTo(Object& object) override { anchor = object; }
    void SetMuteButton(float delaySeconds) override { muteButtonDelay = delaySeconds; }

    bool IsAdAvailable() const override
    {
        return m_sdk->m_hasAds && !m_sdk->m_playing && Time::UnscaledNow() >= m_loadedAt;
    }

    void ShowAd() override
    {
        if (IsAdAvailable())
            m_sdk->Play(shared_from_this());
    }

    // The ad that plays may be that of a unit which this one has replaced.
    void CloseAd() override { m_sdk->Finish(); }

    Handle<Object> anchor;
    // With this default the Mute button doesn't appear, since RunAd's loop ends before its check
    // could see 15 seconds played.
    float muteButtonDelay = AD_LENGTH;

private:
    Handle<DesktopAudioAdSdk> m_sdk;
    double m_loadedAt = Time::UnscaledNow() + LOAD_DELAY;
};

std::shared_ptr<AudioAdUnit> DesktopAudioAdSdk::CreateAudioLogoAd()
{
    return std::make_shared<Unit>(*this);
}

void DesktopAudioAdSdk::OnApplicationPause(bool paused)
{
    m_isPaused = paused;
    if (m_view)
        m_view->SetPaused(paused);
}

void DesktopAudioAdSdk::Play(std::shared_ptr<Unit> unit)
{
    // Without a view or an anchor nothing has changed yet: neither shown nor closed is raised, and
    // the unit stays available for another try.
    m_view = Scenes::KeptRoot().FindFirst<AudioAdView>();
    if (!m_view || !unit->anchor)
        return;

    if (m_logLevel == LogLevel::Info)
        Log::Info("Playing a test audio ad");
    Journal::Record("audio_ad", "show");
    m_playing = unit;
    m_view->Open(*unit->anchor);
    m_timeline = StartRoutine(*this, RunAd(unit->muteButtonDelay));
    unit->shown.Raise();
}

Routine DesktopAudioAdSdk::RunAd(float muteButtonDelay)
{
    for (float played = 0; played < AD_LENGTH;)
    {
        // This holds on every later frame as well, so the view has to accept repeated calls. With
        // a delay of 5, they go on from second 5 to the end.
        if (played >= muteButtonDelay)
            m_view->ShowMuteButton();
        co_await NextFrame();
        // Paused frames don't count towards the ad's length or the button's delay.
        if (!m_isPaused)
            played += Time::UnscaledDelta();
    }
    Finish();
}

void DesktopAudioAdSdk::Finish()
{
    // Clearing m_playing first makes a repeated call return early, so closed is raised once for
    // each ad. The local pointer keeps the unit alive while its listeners run.
    const std::shared_ptr<Unit> unit = std::exchange(m_playing, nullptr);
    if (!unit)
        return;

    m_timeline.Stop();
    m_view->Close();
    unit->closed.Raise();
}
} // namespace platform
