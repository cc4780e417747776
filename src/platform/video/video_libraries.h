// The entry points of FFmpeg's libraries that the clips use, looked up when they are first needed: linking them would
// cost every start of the game, though most runs never play a video.
#pragma once

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace platform::video
{
struct Libraries
{
    decltype(&avformat_alloc_context) allocFormat;
    decltype(&avformat_open_input) openInput;
    decltype(&avformat_find_stream_info) findStreamInfo;
    decltype(&av_find_best_stream) findBestStream;
    decltype(&av_read_frame) readFrame;
    decltype(&av_seek_frame) seekFrame;
    decltype(&avformat_close_input) closeInput;
    decltype(&avio_alloc_context) allocIo;
    decltype(&avio_context_free) freeIo;

    decltype(&avcodec_find_decoder) findDecoder;
    decltype(&avcodec_alloc_context3) allocCodec;
    decltype(&avcodec_parameters_to_context) parametersToContext;
    decltype(&avcodec_open2) openCodec;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&avcodec_flush_buffers) flushBuffers;
    decltype(&avcodec_free_context) freeCodec;
    decltype(&av_packet_alloc) allocPacket;
    decltype(&av_packet_free) freePacket;
    decltype(&av_packet_unref) unrefPacket;

    decltype(&av_frame_alloc) allocFrame;
    decltype(&av_frame_free) freeFrame;
    decltype(&av_malloc) malloc;
    decltype(&av_freep) freep;
    decltype(&av_dict_set) dictSet;
    decltype(&av_dict_free) dictFree;
    decltype(&av_strerror) errorText;
    decltype(&av_log_set_level) setLogLevel;

    decltype(&sws_getContext) getScaler;
    decltype(&sws_scale) scale;
    decltype(&sws_freeContext) freeScaler;
};

/// Loads them once, from any thread. Throws std::runtime_error when they can't be had.
const Libraries& Load();
} // namespace platform::video
