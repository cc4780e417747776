// The banner on the level-end panel that advertises another of our games with its looping clip; each time it is shown
// it takes the next game of the list.
#pragma once

#include "core/singleton_behaviour.h"

class Image;
class Label;

namespace platform
{
class VideoPlayer;
} // namespace platform

namespace Zelmor::Glinterra
{
class CrossPromoScript final : public SingletonBehaviour<CrossPromoScript>
{
public:
    /// How often a clip that isn't ready is looked at again.
    static constexpr float PREPARE_CHECK_INTERVAL = 0.1f;

    /// Opens the store page of the game on show.
    void ButtonDownload();
    /// In the device's language, which may differ from the game's.
    void SetButtonPlayText();
    static std::string PlayText(const std::string& systemLanguage);

    int ShownIndex() const { return showIndex; }

    /// Shown while a game is on show.
    Handle<Object> frame;
    Handle<Object> bg;
    Handle<Image> rawImage;
    Handle<platform::VideoPlayer> videoPlayer;
    Widget<Label> nameText{"crossPromoName"};
    Widget<Label> buttonPlayText{"crossPromoPlayText"};

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Display();

    int showIndex = 0;
    RoutineHandle m_display;
};
} // namespace Zelmor::Glinterra
