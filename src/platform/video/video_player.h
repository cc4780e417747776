// Plays a video file into a texture, looped and without sound, for an Image to show.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/time/async.h"

#include <memory>
#include <optional>

namespace platform
{
class VideoClip;

class VideoPlayer final : public Component
{
public:
    /// The path of a local file.
    std::string url;
    /// Wider frames are scaled down to this.
    int maxWidth = 480;

    /// Opens the file in the background. A player that was playing stops.
    void Prepare();
    bool IsPreparing() const { return m_opening.has_value(); }
    bool IsPrepared() const { return m_clip != nullptr; }
    /// Why the last Prepare failed; empty when it didn't.
    const std::string& Problem() const { return m_problem; }

    /// Only once it is prepared.
    void Play();
    void Stop() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }

    /// Holds the first frame once prepared, and then each frame as it comes.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

private:
    struct Opened
    {
        std::shared_ptr<VideoClip> clip;
        std::optional<Bitmap> firstFrame;
        std::string problem;
    };

    void OnUpdate() override;
    void OnDestroy() override;
    Routine AwaitOpening(Async<Opened> opening, std::uint64_t attempt);

    std::shared_ptr<VideoClip> m_clip;
    std::shared_ptr<Texture> m_texture;
    std::optional<Async<Opened>> m_opening;
    std::uint64_t m_attempt = 0;
    std::string m_problem;
    bool m_isPlaying = false;
    double m_shownFor = 0;
};
} // namespace platform
