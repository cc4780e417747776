/*
 * Packs and unpacks gzip members in memory, for Base64 text and for whole files. Compress and
 * Decompress each set up a zlib stream and hand it to RunToEnd, which collects the output piece by
 * piece until the member is complete. Damaged data is reported by an exception, while the plain
 * load and save return an error code.
 */
#include "core/saves/gzip.h"

#include "core/saves/base64.h"

#include <unicode/unistr.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <memory>
#include <new>

namespace Zelmor::ZelmorLibs::Utils
{
namespace
{
/// A 15-bit window; the 16 on top asks zlib for the gzip wrapper, and for no other.
constexpr int WINDOW_BITS = 15 + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr int SYSTEM_UNIX = 3;
constexpr std::size_t CHUNK_SIZE = 4096;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Z_OK means that there is more to do. Cut or empty input makes inflate return Z_BUF_ERROR once it
// can't go on, which ends the loop and throws. Bytes after the first member are left unread.
std::string RunToEnd(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, CHUNK_SIZE> chunk{};
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = CHUNK_SIZE;
        result = step(&stream, flush);
        output.append(chunk.data(), CHUNK_SIZE - stream.avail_out);
    }
    if (result != Z_STREAM_END)
        throw std::runtime_error("the data is not a whole gzip member");
    return output;
}

std::string Compress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);

    // zlib would name the system it was built for, and saves would differ between machines.
    gz_header header{.os = SYSTEM_UNIX};
    // This has to come after the init and before the first deflate. zlib keeps only the pointer,
    // so the header must live until RunToEnd returns.
    deflateSetHeader(&stream, &header);
    return RunToEnd(stream, deflate, Z_FINISH, bytes);
}

std::string Decompress(std::string_view member)
{
    z_stream stream{};
    if (inflateInit2(&stream, WINDOW_BITS) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return RunToEnd(stream, inflate, Z_NO_FLUSH, member);
}

/// Replaces what is not UTF-8 with the replacement character.
std::string ToValidText(const std::string& bytes)
{
    std::string text;
    icu::UnicodeString::fromUTF8(bytes).toUTF8String(text);
    return text;
}

std::error_code LastFileError()
{
    // Streams don't promise to set errno, and a code of 0 would read as success, so EIO stands in.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

void ConvertFile(const std::string& sourcePath, const std::string& destinationPath,
                 std::string (*convert)(std::string_view))
{
    std::string content;
    if (const auto error = GZip::LoadCompressedObject(sourcePath, content))
        throw std::system_error(error, sourcePath);
    // The conversion ends before the destination is opened, so one that throws leaves an existing
    // file as it was.
    if (const auto error = GZip::SaveCompressedObject(convert(content), destinationPath))
        throw std::system_error(error, destinationPath);
}
} // namespace

std::optional<std::string> GZip::CompressData(std::string_view dataToCompress)
{
    if (dataToCompress.empty())
        return std::nullopt;
    return Base64::Encode(Compress(dataToCompress));
}

std::optional<std::string> GZip::DecompressData(std::string_view compressedData)
{
    if (compressedData.empty())
        return std::nullopt;
    return ToValidText(Decompress(Base64::Decode(compressedData)));
}

std::error_code GZip::SaveCompressedObject(std::string_view data, const std::string& destinationPath)
{
    std::ofstream file(destinationPath, std::ios::binary);
    file << data;
    // Closing writes out what is still buffered, so a full disk may show only now; the state is
    // tested afterwards.
    file.close();
    return file ? std::error_code() : LastFileError();
}

std::error_code GZip::LoadCompressedObject(const std::string& sourcePath, std::string& data)
{
    data.clear();
    std::ifstream file(sourcePath, std::ios::binary);
    std::array<char, CHUNK_SIZE> chunk{};
    // The last, short read sets the fail bit but still delivers bytes, so the count decides: 5000
    // bytes come as 4096, then 904, then 0.
    while (file.read(chunk.data(), CHUNK_SIZE).gcount() > 0)
        data.append(chunk.data(), file.gcount());
    if (file.eof())
        return {};

    data.clear();
    return LastFileError();
}

void GZip::CompressFile(const std::string& sourcePath, const std::string& destinationPath)
{
    ConvertFile(sourcePath, destinationPath, Compress);
}

void GZip::DecompressFile(const std::string& sourcePath, const std::string& destinationPath)
{
    ConvertFile(sourcePath, destinationPath, Decompress);
}
} // namespace Zelmor::ZelmorLibs::Utils
