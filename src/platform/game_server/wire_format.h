// The encodings of the game server's messages. The readers take whatever arrives and never throw.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::wire
{
/// Null for a text that is not JSON, or is nested too deeply to be handled safely.
nlohmann::json ParseJson(std::string_view text);
/// Bytes that are not UTF-8 are replaced.
std::string JsonText(const nlohmann::json& value);

/// Null when it is missing, or the value is not an object.
const nlohmann::json& Member(const nlohmann::json& value, std::string_view name);
/// Empty when the member is not an array.
const nlohmann::json& ArrayOf(const nlohmann::json& value, std::string_view name);
/// A text member, or the digits of a number; otherwise empty.
std::string TextOf(const nlohmann::json& value, std::string_view name);
/// A whole number, which the server may have written as a text.
std::optional<std::int64_t> IntegerOf(const nlohmann::json& value, std::string_view name);
std::optional<std::int64_t> ParseInteger(std::string_view text);

/// "2026-02-03T12:00:00Z" and back.
std::string TimeText(std::int64_t unixSeconds);
std::optional<std::int64_t> ParseTime(const std::string& text);

std::string EscapeForUrl(const std::string& text);
/// The Authorization header that presents the server key.
std::string BasicAuthorization(std::string_view serverKey);

/// A token is three parts with dots between them, and the middle one holds its claims.
std::string TokenPart(const nlohmann::json& value);
nlohmann::json ClaimsOf(std::string_view token);
} // namespace platform::wire
