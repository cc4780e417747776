/*
 * Enciphers text in two layers, triple DES and then Base64, and undoes them in reverse order. Both
 * directions share RunCipher, which derives the cipher key from Crypto::KEY on each call, so KEY
 * must be set before the first call and a change takes effect with the next. A failed cipher step
 * ends as an exception through Require.
 */
#include "core/saves/crypto.h"

#include "core/saves/base64.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Zelmor::ZelmorLibs::Utils
{
namespace
{
constexpr std::size_t BLOCK_SIZE = 8;

/// The numbers are OpenSSL's.
enum class Direction
{
    Decrypt = 0,
    Encrypt = 1,
};

void Require(int result, const char* fault)
{
    if (result == 1)
        return;
    // Left in the thread's queue, the error would be blamed on its next TLS call.
    ERR_clear_error();
    throw std::runtime_error(fault);
}

std::string RunCipher(std::string_view input, Direction direction)
{
    // MD5 fills the first 16 bytes, which are the two 8-byte keys that the cipher reads; the rest
    // goes unused.
    std::array<unsigned char, EVP_MAX_MD_SIZE> key{};
    Require(EVP_Digest(Crypto::KEY.data(), Crypto::KEY.size(), key.data(), nullptr, EVP_md5(), nullptr),
            "MD5 is not available");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit(cipher.get(), EVP_des_ede_ecb(), key.data(), nullptr, static_cast<int>(direction)),
            "triple DES is not available");

    // Enciphering pads with 1 to 8 bytes: 13 bytes become 16, and 16 become 24, so one extra block
    // is room enough.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* const bytes = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    Require(EVP_CipherUpdate(cipher.get(), bytes, &bodySize, reinterpret_cast<const unsigned char*>(input.data()),
                             static_cast<int>(input.size())),
            "the cipher refused the text");
    Require(EVP_CipherFinal(cipher.get(), bytes + bodySize, &tailSize),
            "the cipher text is damaged or was written under another key");
    output.resize(bodySize + tailSize);
    return output;
}
} // namespace

std::string Crypto::Encrypt(std::string_view value)
{
    return Base64::Encode(RunCipher(value, Direction::Encrypt));
}

std::string Crypto::Decrypt(std::string_view value)
{
    return RunCipher(Base64::Decode(value), Direction::Decrypt);
}
} // namespace Zelmor::ZelmorLibs::Utils
