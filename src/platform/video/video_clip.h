// One video file on disk, decoded frame by frame into pixels. Its sound is never decoded.
#pragma once

#include "engine/graphics/bitmap.h"

#include <memory>
#include <string>

namespace platform
{
/// The video libraries load at the first Open, on whichever thread that is. After Open, one thread at a time.
class VideoClip
{
public:
    /// Reads only that file, as a plain video container: no playlist, address or other file that it names is
    /// followed. Frames wider than `maxWidth` are scaled down. Throws std::runtime_error with the reason.
    static std::unique_ptr<VideoClip> Open(const std::string& path, int maxWidth);
    ~VideoClip();

    int Width() const;
    int Height() const;
    /// Seconds a frame stays on screen.
    double FrameDuration() const;

    /// The next frame; after the last one, the first again. Throws when the clip can't give any.
    Bitmap NextFrame();

private:
    struct Decoder;

    explicit VideoClip(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> m_decoder;
};
} // namespace platform
