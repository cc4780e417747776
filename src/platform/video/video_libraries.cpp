/*
 * Opens four FFmpeg libraries at run time and fills a table of pointers to their functions. Load
 * does this once for the whole process and gives each caller the same table. One missing library
 * or function fails the whole load, so a table that is handed out has no null entries. A failure
 * is remembered as text and thrown again at each later call, without another attempt.
 */
#include "platform/video/video_libraries.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace platform::video
{
namespace
{
std::string SharedObject(const char* library, int major)
{
    // For example, "avcodec" and 60 give libavcodec.so.60. The number comes from the headers used
    // in the build, because the clips read FFmpeg's structs directly and their layout may differ
    // between major versions.
    return "lib" + std::string(library) + ".so." + std::to_string(major);
}

void* Open(const char* library, int major)
{
    const std::string name = SharedObject(library, major);
    // RTLD_NOW resolves the symbols here, so an incomplete library fails at loading and not in the
    // middle of a clip. RTLD_LOCAL keeps its symbols from serving libraries loaded later.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error("the video library " + name + " is missing (" + dlerror() + ")");
    return handle;
}

// The pointer type is deduced from the field, and dlsym knows only the name. Nothing checks that
// the two belong together, so a new entry must pair them with care.
template <typename Function>
void Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw std::runtime_error(std::string("the video libraries lack ") + name);
}

Libraries LoadAll()
{
    void* format = Open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* codec = Open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* util = Open("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* scaling = Open("swscale", LIBSWSCALE_VERSION_MAJOR);

    Libraries found{};
    Find(format, "avformat_alloc_context", found.allocFormat);
    Find(format, "avformat_open_input", found.openInput);
    Find(format, "avformat_find_stream_info", found.findStreamInfo);
    Find(format, "av_find_best_stream", found.findBestStream);
    Find(format, "av_read_frame", found.readFrame);
    Find(format, "av_seek_frame", found.seekFrame);
    Find(format, "avformat_close_input", found.closeInput);
    Find(format, "avio_alloc_context", found.allocIo);
    Find(format, "avio_context_free", found.freeIo);

    Find(codec, "avcodec_find_decoder", found.findDecoder);
    Find(codec, "avcodec_alloc_context3", found.allocCodec);
    Find(codec, "avcodec_parameters_to_context", found.parametersToContext);
    Find(codec, "avcodec_open2", found.openCodec);
    Find(codec, "avcodec_send_packet", found.sendPacket);
    Find(codec, "avcodec_receive_frame", found.receiveFrame);
    Find(codec, "avcodec_flush_buffers", found.flushBuffers);
    Find(codec, "avcodec_free_context", found.freeCodec);
    Find(codec, "av_packet_alloc", found.allocPacket);
    Find(codec, "av_packet_free", found.freePacket);
    Find(codec, "av_packet_unref", found.unrefPacket);

    Find(util, "av_frame_alloc", found.allocFrame);
    Find(util, "av_frame_free", found.freeFrame);
    Find(util, "av_malloc", found.malloc);
    Find(util, "av_freep", found.freep);
    Find(util, "av_dict_set", found.dictSet);
    Find(util, "av_dict_free", found.dictFree);
    Find(util, "av_strerror", found.errorText);
    Find(util, "av_log_set_level", found.setLogLevel);

    Find(scaling, "sws_getContext", found.getScaler);
    Find(scaling, "sws_scale", found.scale);
    Find(scaling, "sws_freeContext", found.freeScaler);

    // A damaged clip is reported once, by us, not frame by frame on standard error.
    found.setLogLevel(AV_LOG_FATAL);
    return found;
}
} // namespace

const Libraries& Load()
{
    // The handles stay open for the rest of the run: frames of a clip may be decoded until the very end.
    static std::once_flag once;
    static Libraries libraries;
    static std::string failure;
    // The exception is caught inside the callback because call_once would otherwise count the call
    // as not done, and the next caller would run the whole load again.
    std::call_once(once, [] {
        try
        {
            libraries = LoadAll();
        }
        catch (const std::runtime_error& fault)
        {
            failure = fault.what();
        }
    });
    // Needs no lock: call_once holds other threads back until the first has finished, and neither
    // variable changes after that.
    if (!failure.empty())
        throw std::runtime_error(failure);
    return libraries;
}
} // namespace platform::video
