/*
 * Decodes a video file into bitmaps through FFmpeg functions held in a table of pointers.
 * VideoClip::Open makes a Decoder, which reads the file through its own callbacks, picks the video
 * stream and settles the output size and frame duration. NextFrame then calls Decode, which feeds
 * packets until a frame comes out, and Convert, which scales that frame to BGRA. When no frame
 * comes, it rewinds and tries once more. The Decoder owns the file and the FFmpeg objects, and its
 * destructor also cleans up after an Open that threw halfway.
 */
#include "platform/video/video_clip.h"

#include "platform/video/video_libraries.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace platform
{
namespace
{
using video::Libraries;

/// The containers that a promotional clip comes in. Playlists and the like, which name other files, are not among them.
constexpr auto CONTAINERS = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,ivf";
constexpr int LARGEST_SIDE = 4096;
constexpr int IO_BUFFER_SIZE = 32 * 1024;
/// A clip whose packets stop giving frames is given up on, rather than read for ever.
constexpr int MOST_PACKETS_PER_FRAME = 512;
constexpr double DEFAULT_FRAME_DURATION = 1.0 / 25;

std::string Describe(const Libraries& av, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.errorText(code, text, sizeof text);
    return text;
}

// FFmpeg expects an end code rather than 0 when nothing is left. A read error is reported as the
// end of the file too.
int ReadFile(void* file, std::uint8_t* buffer, int size)
{
    const std::size_t read = std::fread(buffer, 1, static_cast<std::size_t>(size), static_cast<std::FILE*>(file));
    return read > 0 ? static_cast<int>(read) : AVERROR_EOF;
}

std::int64_t SeekFile(void* file, std::int64_t offset, int whence)
{
    auto* stream = static_cast<std::FILE*>(file);
    // This request asks for the file's length, not for a move, so the position is put back after
    // measuring.
    if (whence == AVSEEK_SIZE)
    {
        const long here = std::ftell(stream);
        std::fseek(stream, 0, SEEK_END);
        const long size = std::ftell(stream);
        std::fseek(stream, here, SEEK_SET);
        return size;
    }
    // AVSEEK_FORCE is a flag mixed into `whence`; fseek doesn't know it, so it is masked out.
    if (std::fseek(stream, static_cast<long>(offset), whence & ~AVSEEK_FORCE) != 0)
        return -1;
    return std::ftell(stream);
}

/// Any other file or address that the container names stays closed.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}
} // namespace

struct VideoClip::Decoder
{
    // Loading comes first: if it throws, nothing has been opened or allocated yet.
    const Libraries& av = video::Load();
    std::FILE* file = nullptr;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    // Width, height and pixel format of the frames that the present scaler was made for.
    int scalerSource[3] = {};
    int stream = -1;
    int width = 0;
    int height = 0;
    double frameDuration = DEFAULT_FRAME_DURATION;
    bool isDraining = false;

    // Works from any stage of Open, since these FFmpeg calls accept null pointers. The order
    // matters: the input goes before the io it reads through, and the io before the file beneath
    // it.
    ~Decoder()
    {
        av.freeScaler(scaler);
        av.freeFrame(&frame);
        av.freePacket(&packet);
        av.freeCodec(&codec);
        av.closeInput(&format);
        if (io)
        {
            // Freed through the io, because FFmpeg may have replaced the buffer that Open handed
            // over.
            av.freep(&io->buffer);
            av.freeIo(&io);
        }
        if (file)
            std::fclose(file);
    }

    void Fail(const std::string& what, int code) const { throw std::runtime_error(what + ": " + Describe(av, code)); }

    void Open(const std::string& path, int maxWidth)
    {
        file = std::fopen(path.c_str(), "rb");
        if (!file)
            throw std::runtime_error("there is no clip at " + path);

        // The buffer must come from FFmpeg's allocator, as the library may free or replace it
        // itself.
        auto* buffer = static_cast<std::uint8_t*>(av.malloc(IO_BUFFER_SIZE));
        io = av.allocIo(buffer, IO_BUFFER_SIZE, 0, file, ReadFile, nullptr, SeekFile);
        format = av.allocFormat();
        if (!buffer || !io || !format)
            throw std::runtime_error("out of memory for a clip");
        format->pb = io;
        // With this flag closeInput leaves the io alone, so the destructor is the one place that
        // frees it.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        format->io_open = RefuseToOpen;

        AVDictionary* options = nullptr;
        av.dictSet(&options, "format_whitelist", CONTAINERS, 0);
        av.dictSet(&options, "protocol_whitelist", "none", 0);
        // On failure FFmpeg frees the context and sets `format` to null, so the destructor doesn't
        // free it again. The options that were not used remain in the dictionary and are freed
        // next.
        const int opened = av.openInput(&format, nullptr, nullptr, &options);
        av.dictFree(&options);
        if (opened < 0)
            Fail("not a video clip", opened);
        if (const int found = av.findStreamInfo(format, nullptr); found < 0)
            Fail("an unreadable clip", found);

        const AVCodec* decoder = nullptr;
        stream = av.findBestStream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder)
            Fail("a clip without a video that can play", stream);
        const AVStream& video = *format->streams[stream];
        const AVCodecParameters& parameters = *video.codecpar;
        // These limits also bound each bitmap: 4096 by 4096 pixels of 4 bytes make 64 MiB at most.
        if (parameters.width <= 0 || parameters.height <= 0 || parameters.width > LARGEST_SIDE ||
            parameters.height > LARGEST_SIDE)
            throw std::runtime_error("a clip of an unplayable size");

        codec = av.allocCodec(decoder);
        packet = av.allocPacket();
        frame = av.allocFrame();
        if (!codec || !packet || !frame)
            throw std::runtime_error("out of memory for a clip");
        // Must come before openCodec, which needs the stream's size and setup data in the context.
        if (const int copied = av.parametersToContext(codec, &parameters); copied < 0)
            Fail("a clip of an unknown kind", copied);
        if (const int started = av.openCodec(codec, decoder, nullptr); started < 0)
            Fail("a clip that can't be decoded", started);

        // A 1920 by 1080 clip with a maxWidth of 960 shrinks by 0.5 to 960 by 540. A narrower clip
        // keeps its size, and a very flat one keeps at least one row.
        const float shrink = std::min(1.0f, static_cast<float>(maxWidth) / static_cast<float>(parameters.width));
        width = std::max(1, static_cast<int>(static_cast<float>(parameters.width) * shrink));
        height = std::max(1, static_cast<int>(static_cast<float>(parameters.height) * shrink));
        // The base rate, where it is a sensible one: the average is skewed by the last frame's length.
        const auto duration = [](AVRational rate) {
            // A rate of 30000/1001 gives about 0.0334 seconds. An unset rate gives 0, which fails
            // both tests below.
            return rate.num > 0 && rate.den > 0 ? static_cast<double>(rate.den) / rate.num : 0.0;
        };
        const double base = duration(video.r_frame_rate);
        const double average = duration(video.avg_frame_rate);
        // A base rate of 1000 a second falls outside these limits, so the average is used, clamped
        // to the same range. With neither, the default stays.
        if (base >= 1.0 / 120 && base <= 1)
            frameDuration = base;
        else if (average > 0)
            frameDuration = std::clamp(average, 1.0 / 120, 1.0);
    }

    /// Leaves the next frame in `frame`, or tells that the clip has ended.
    bool Decode()
    {
        for (int packets = 0; packets < MOST_PACKETS_PER_FRAME; ++packets)
        {
            // Frames are asked for before more packets are read, since one packet may yield
            // several frames and one frame may need several packets.
            const int received = av.receiveFrame(codec, frame);
            if (received == 0)
                return true;
            // EAGAIN means that the decoder wants another packet. Any other code, whether the end
            // or an error, finishes this pass.
            if (received != AVERROR(EAGAIN))
                return false;

            if (av.readFrame(format, packet) < 0)
            {
                // The decoder still holds the last frames.
                isDraining = true;
                // The null packet starts the draining: the following rounds receive the held
                // frames, and then an end code that leaves the loop.
                av.sendPacket(codec, nullptr);
                continue;
            }
            // A damaged packet only costs its own frame.
            if (packet->stream_index == stream)
                av.sendPacket(codec, packet);
            // Packets of other streams, such as sound, are released here as well; without this
            // their data would leak.
            av.unrefPacket(packet);
        }
        return false;
    }

    void Rewind()
    {
        av.seekFrame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
        // A drained decoder takes no packets until it is flushed, and frames from before the seek
        // must not show up after it.
        av.flushBuffers(codec);
        isDraining = false;
    }

    Bitmap Convert()
    {
        const int source[3] = {frame->width, frame->height, frame->format};
        // The scaler is kept from frame to frame and made anew only when the frame's size or pixel
        // format changes, which can happen in the middle of a clip.
        if (!scaler || !std::equal(source, source + 3, scalerSource))
        {
            av.freeScaler(scaler);
            scaler = av.getScaler(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), width, height,
                                  AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            std::copy(source, source + 3, scalerSource);
            if (!scaler)
                throw std::runtime_error("a clip in a picture format that can't be shown");
        }

        Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), true};
        // BGRA in memory is 0xAARRGGBB in a little-endian word.
        std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data())};
        const int strides[4] = {width * 4};
        av.scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        // The top byte is alpha; setting it makes each pixel opaque whatever the scaler wrote
        // there.
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel |= 0xff000000;
        return bitmap;
    }
};

std::unique_ptr<VideoClip> VideoClip::Open(const std::string& path, int maxWidth)
{
    auto decoder = std::make_unique<Decoder>();
    // A maxWidth of zero or less counts as 1, so the scale factor stays above zero.
    decoder->Open(path, std::max(1, maxWidth));
    // The constructor is private, which puts it out of make_unique's reach.
    return std::unique_ptr<VideoClip>(new VideoClip(std::move(decoder)));
}

VideoClip::VideoClip(std::unique_ptr<Decoder> decoder) : m_decoder(std::move(decoder)) {}

// Defined here, where Decoder is a complete type, as the unique_ptr needs it to delete one.
VideoClip::~VideoClip() = default;

int VideoClip::Width() const
{
    return m_decoder->width;
}

int VideoClip::Height() const
{
    return m_decoder->height;
}

double VideoClip::FrameDuration() const
{
    return m_decoder->frameDuration;
}

Bitmap VideoClip::NextFrame()
{
    // The first pass may merely find the end of the clip; the second starts from the beginning. If
    // that gives nothing either, the clip has no usable frame, and throwing avoids an endless
    // loop.
    for (int pass = 0; pass < 2; ++pass)
    {
        if (m_decoder->Decode())
            return m_decoder->Convert();
        m_decoder->Rewind();
    }
    throw std::runtime_error("the clip gives no frames");
}
} // namespace platform
