// Gzip for texts and files. The same input always gives the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Zelmor::ZelmorLibs::Utils::GZip
{
/// One gzip member as Base64; nothing for an empty text.
std::optional<std::string> CompressData(std::string_view dataToCompress);
/// Nothing for an empty text. Throws unless the text is a gzip member as Base64.
std::optional<std::string> DecompressData(std::string_view compressedData);

/// These two move bytes that are compressed already, unchanged. `data` is empty after a failed load.
std::error_code SaveCompressedObject(std::string_view data, const std::string& destinationPath);
std::error_code LoadCompressedObject(const std::string& sourcePath, std::string& data);

/// These two throw when they fail.
void CompressFile(const std::string& sourcePath, const std::string& destinationPath);
void DecompressFile(const std::string& sourcePath, const std::string& destinationPath);
} // namespace Zelmor::ZelmorLibs::Utils::GZip
