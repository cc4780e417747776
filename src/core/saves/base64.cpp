#include "core/saves/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Zelmor::ZelmorLibs::Utils
{
std::string Base64::Encode(std::string_view bytes)
{
    // One more for the terminator that OpenSSL writes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    // OpenSSL reads '=' as six zero bits wherever it stands, and counts them as data.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    const int padding = static_cast<int>(text.size() - digits);
    const bool isPaddedWell = padding <= 2 && text.find('=') >= digits;

    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size < padding || !isPaddedWell)
        throw std::runtime_error("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}
} // namespace Zelmor::ZelmorLibs::Utils
