// The cipher of the save encoding: two-key triple DES in ECB mode, as Base64 text.
#pragma once

#include <string>
#include <string_view>

/// It deters casual editing and keeps no secret: entries are found by their enciphered names, so equal texts
/// must give equal results.
namespace Zelmor::ZelmorLibs::Utils::Crypto
{
/// The `save_key` setting. What was written under one key can be read only under the same.
inline std::string KEY;

std::string Encrypt(std::string_view value);
/// Throws when the text was not made by `Encrypt` with this key.
std::string Decrypt(std::string_view value);
} // namespace Zelmor::ZelmorLibs::Utils::Crypto
