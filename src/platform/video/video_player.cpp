#include "platform/video/video_player.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/video/video_clip.h"

namespace platform
{
void VideoPlayer::Prepare()
{
    m_isPlaying = false;
    m_clip.reset();
    m_problem.clear();
    const std::string path = url;
    const int width = maxWidth;
    // Opening reads the file's headers and loads the libraries the first time: neither should stall a frame.
    m_opening = RunInBackground([path, width] {
        Opened opened;
        try
        {
            opened.clip = VideoClip::Open(path, width);
            opened.firstFrame = opened.clip->NextFrame();
        }
        catch (const std::runtime_error& fault)
        {
            opened.clip.reset();
            opened.problem = fault.what();
        }
        return opened;
    });
    StartRoutine(AwaitOpening(*m_opening, ++m_attempt));
}

Routine VideoPlayer::AwaitOpening(Async<Opened> opening, std::uint64_t attempt)
{
    Opened opened = co_await opening;
    // A later Prepare has taken over.
    if (attempt != m_attempt)
        co_return;

    m_opening.reset();
    if (!opened.clip)
    {
        m_problem = opened.problem;
        Log::Warning("The video {} can't play: {}", url, m_problem);
        co_return;
    }
    m_clip = std::move(opened.clip);
    if (m_texture)
        m_texture->Replace(std::move(*opened.firstFrame));
    else
        m_texture = std::make_shared<Texture>(std::move(*opened.firstFrame));
}

void VideoPlayer::Play()
{
    if (!m_clip)
        return;
    m_isPlaying = true;
    m_shownFor = 0;
}

void VideoPlayer::OnUpdate()
{
    if (!m_isPlaying)
        return;
    m_shownFor += Time::UnscaledDelta();
    const double frameDuration = m_clip->FrameDuration();
    if (m_shownFor < frameDuration)
        return;
    // A slow frame skips the time it lost instead of hurrying to catch up.
    m_shownFor = std::min(m_shownFor - frameDuration, frameDuration);
    try
    {
        m_texture->Replace(m_clip->NextFrame());
    }
    catch (const std::runtime_error& fault)
    {
        Log::Warning("The video {} stopped: {}", url, fault.what());
        m_isPlaying = false;
        m_clip.reset();
    }
}

void VideoPlayer::OnDestroy()
{
    // A clip still opening is dropped when its thread ends.
    m_opening.reset();
}
} // namespace platform
