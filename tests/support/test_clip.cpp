/*
 * Paints frames in memory and encodes them into a file with FFmpeg. The encoder is opened before
 * its parameters are copied to the stream, and the header is written before the first packet. Each
 * painted frame is sent to the encoder, and Drain moves the finished packets into the container.
 * The trailer comes last, once the encoder is flushed.
 */
#include "support/test_clip.h"

// These are plain C headers without C linkage of their own; without this the linker would look for
// C++ names.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <stdexcept>

namespace
{
void Check(int result, const char* what)
{
    if (result < 0)
        throw std::runtime_error(std::string("can't make a test clip: ") + what);
}

void Paint(AVFrame& frame, int index)
{
    const int square = frame.height / 3;
    // At 160x90 the square is 30 wide, so `left` goes 0, 14, 28 and on to 130 at index 9. The
    // modulo keeps later frames inside the picture: index 10 gives 144 % 131 = 13.
    const int left = index * (frame.width - square) / 9 % (frame.width - square + 1);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
        {
            const bool inSquare = x >= left && x < left + square && y >= square && y < 2 * square;
            // Rows are linesize apart, which can be more than the width because of padding.
            frame.data[0][y * frame.linesize[0] + x] = inSquare ? 235 : 40;
        }
    // In YUV 4:2:0 the two colour planes have half the width and half the height.
    for (int y = 0; y < frame.height / 2; ++y)
        for (int x = 0; x < frame.width / 2; ++x)
        {
            frame.data[1][y * frame.linesize[1] + x] = 160;
            frame.data[2][y * frame.linesize[2] + x] = 110;
        }
}

void Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet)
{
    while (avcodec_receive_packet(codec, packet) == 0)
    {
        // The muxer may choose another time base when it writes the header, so the encoder's
        // tenths of a second are converted.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet), "write");
    }
}
} // namespace

void WriteTestClip(const std::string& path, int frames, int width, int height)
{
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()), "container");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder)
        throw std::runtime_error("can't make a test clip: no MPEG-4 encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, 10};
    codec->framerate = {10, 1};
    // Only key frames: the encoder may leave out an inter frame, and the clip must have all ten.
    codec->gop_size = 1;
    codec->bit_rate = 400000;
    // Such containers keep the codec's headers once, outside the packets. The flag has to be set
    // before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec, encoder, nullptr), "encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "parameters");
    stream->time_base = codec->time_base;
    Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "file");
    Check(avformat_write_header(format, nullptr), "header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    Check(av_frame_get_buffer(frame, 0), "frame");
    AVPacket* packet = av_packet_alloc();
    for (int i = 0; i < frames; ++i)
    {
        // The encoder may still hold the previous frame's buffer; this gives the frame its own
        // copy in that case.
        Check(av_frame_make_writable(frame), "frame");
        Paint(*frame, i);
        frame->pts = i;
        Check(avcodec_send_frame(codec, frame), "encode");
        Drain(codec, format, stream, packet);
    }
    // A null frame ends the input and makes the encoder release the packets it still holds.
    avcodec_send_frame(codec, nullptr);
    Drain(codec, format, stream, packet);
    Check(av_write_trailer(format), "trailer");

    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}
