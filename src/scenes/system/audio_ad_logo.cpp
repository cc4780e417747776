/*
 * Shows a logo and loops a jingle while an audio ad plays. The ad service drives it through
 * AudioAdView: Open places the logo at an anchor, ShowMuteButton swaps the note for the button,
 * and Close ends both. The component's enabled state decides whether OnUpdate runs, and OnUpdate
 * alone starts the jingle.
 */
#include "scenes/system/audio_ad_logo.h"

#include "engine/audio/audio_source.h"
#include "game/state/data.h"
#include "platform/ads/audio_ad_view.h"
#include "scenes/kit/kit.h"
#include "scenes/system/system_order.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr Vec2 LOGO_SIZE{270, 76};
constexpr float JINGLE_VOLUME = 0.35f;

class AudioAdLogo final : public platform::AudioAdView
{
public:
    void Open(const Object& anchor) override
    {
        // An ad starts with sound, even if the player muted the one before.
        SetMuted(false);
        muteButton->Owner().SetActive(false);
        note->SetActive(true);
        // The global position is used because the logo and the anchor needn't have the same
        // parent.
        logo->SetActive(true).SetGlobalPosition(anchor.GlobalPosition());
        SetEnabled(true);
    }

    void ShowMuteButton() override
    {
        note->SetActive(false);
        muteButton->Owner().SetActive(true);
    }

    void SetPaused(bool paused) override { m_isPaused = paused; }

    void Close() override
    {
        // Stopping the jingle isn't enough: with the component still enabled, the next OnUpdate
        // would start it again.
        SetEnabled(false);
        jingle->Stop();
        logo->SetActive(false);
    }

    Handle<Object> logo;
    Handle<Object> note;
    Widget<Button> muteButton{"muteButton"};
    Handle<AudioSource> jingle;

private:
    void OnCreate() override
    {
        muteButton->clicked.Subscribe(*this, [this] { SetMuted(!m_isMuted); });
    }

    // The sound switch may be turned while the ad plays.
    void OnUpdate() override
    {
        // Checked on each update, so mute, pause and the sound setting take effect without events.
        // The test for a looping clip keeps the jingle from starting over each frame.
        if (m_isMuted || m_isPaused || !Data::IsSoundOn())
            jingle->Stop();
        else if (!jingle->LoopingClip())
            jingle->PlayLooped({"audio_ad_jingle"});
    }

    void SetMuted(bool muted)
    {
        m_isMuted = muted;
        kit::SetTone(*muteButton, muted ? Tone::Locked : Tone::Neutral);
    }

    bool m_isMuted = false;
    bool m_isPaused = false;
};
} // namespace

Object& BuildAudioAdLogo(Object& parent)
{
    Object& layer = kit::Layer(parent, "AudioAd", SystemOrder::AUDIO_AD);
    auto& view = layer.Add<AudioAdLogo>();
    // Disabled until Open, or the first update would play the jingle without an ad.
    view.SetEnabled(false);
    view.jingle = layer.Add<AudioSource>();
    view.jingle->volume = JINGLE_VOLUME;

    Object& logo = kit::Pad(kit::Row(layer, LOGO_SIZE, 4), {.left = 4, .right = 20}).SetActive(false);
    kit::PaintPill(logo);
    // As wide as the Mute button, 72, so the row keeps its size when one replaces the other.
    Object& note = kit::Box(logo, {72, 72});
    kit::Art(note, Icon::Music, 48);
    view.muteButton = kit::RoundButton(logo, Icon::Sound, Tone::Neutral, 72);
    kit::FlexText(logo, LocalizationKey::ad_test, TextRole::Small).SetAlign(Align::Centre);
    view.logo = logo;
    view.note = note;

    // The anchor marks the logo's middle. Half its height, 76 / 2 = 38, is added to the margin so
    // that the margin remains free above it.
    return layer.AddChild("AudioAdAnchor").Pin(Anchor::TOP, {0, -kit::MARGIN - LOGO_SIZE.y / 2});
}
} // namespace Zelmor::Glinterra
