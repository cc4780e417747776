/*
 * Turns the server's texts into values and back. The JSON readers build on each other: Member
 * answers a shared null for whatever is missing, so TextOf, ArrayOf and IntegerOf need no checks
 * of their own and calls can be chained on a null tree. ClaimsOf cuts the middle part out of a
 * token, decodes it and hands it to ParseJson, so a bad token ends as the same null as bad JSON.
 */
#include "platform/game_server/wire_format.h"

#include <Poco/Base64Decoder.h>
#include <Poco/Base64Encoder.h>
#include <Poco/DateTimeFormat.h>
#include <Poco/DateTimeFormatter.h>
#include <Poco/StreamCopier.h>
#include <Poco/URI.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <sstream>

namespace platform::wire
{
namespace
{
using nlohmann::json;

/// Copying or printing a tree takes a stack frame for each level.
constexpr int DEEPEST_NESTING = 32;
// TokenPart writes with these options and ClaimsOf reads with them, so the two must stay the same.
constexpr int TOKEN_ENCODING = Poco::BASE64_URL_ENCODING | Poco::BASE64_NO_PADDING;

/// Thrown by the parser's callback, which so stops at once.
struct TooDeep
{
};

std::string Base64(std::string_view bytes, int options)
{
    std::ostringstream text;
    Poco::Base64Encoder encoder(text, options);
    // The encoder would otherwise break long text into lines, which neither a header nor a token
    // may contain.
    encoder.rdbuf()->setLineLength(0);
    encoder << bytes;
    // Writes out the last group of fewer than three bytes and its padding; without it the end of
    // the text would be missing.
    encoder.close();
    return text.str();
}
} // namespace

// A reply is parsed on the main thread, so nesting that is too deep ends the parse where it starts, rather than after
// the whole tree has been built.
json ParseJson(std::string_view text)
{
    const auto limitDepth = [](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The outermost array or object opens at depth 0, so 32 levels pass and the 33rd throws.
        if (opens && depth >= DEEPEST_NESTING)
            throw TooDeep();
        return true;
    };
    try
    {
        // The last argument turns off the parser's own exceptions: a syntax error gives a
        // discarded value, which becomes null below.
        json value = json::parse(text, limitDepth, false);
        return value.is_discarded() ? nullptr : value;
    }
    catch (const TooDeep&)
    {
        return nullptr;
    }
}

std::string JsonText(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& Member(const json& value, std::string_view name)
{
    // Static, because callers get a reference. A found member is a reference into `value`, and so
    // lives no longer than that tree.
    static const json missing;
    const auto found = value.find(name);
    return found != value.end() ? *found : missing;
}

const json& ArrayOf(const json& value, std::string_view name)
{
    static const json empty = json::array();
    const json& member = Member(value, name);
    return member.is_array() ? member : empty;
}

std::string TextOf(const json& value, std::string_view name)
{
    const json& member = Member(value, name);
    if (member.is_string())
        return member.get<std::string>();
    return member.is_number() ? member.dump() : std::string();
}

std::optional<std::int64_t> IntegerOf(const json& value, std::string_view name)
{
    const json& member = Member(value, name);
    // A float is cast here because its text, such as "1500.0", would not parse as an integer. The
    // bound keeps the cast within 64 bits, and a fraction is cut off: 12.9 gives 12.
    if (member.is_number_float() && std::abs(member.get<double>()) < 1e18)
        return static_cast<std::int64_t>(member.get<double>());
    return ParseInteger(TextOf(value, name));
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12a" stops at the "a" and gives nothing, as do an empty
    // text and one that overflows.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string TimeText(std::int64_t unixSeconds)
{
    return Poco::DateTimeFormatter::format(Poco::Timestamp::fromEpochTime(unixSeconds),
                                           Poco::DateTimeFormat::ISO8601_FORMAT);
}

std::optional<std::int64_t> ParseTime(const std::string& text)
{
    std::tm time{};
    // Reading stops after the seconds, so a "Z" or a fraction behind them is ignored, and timegm
    // takes the fields as UTC.
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time))
        return std::nullopt;
    return timegm(&time);
}

std::string EscapeForUrl(const std::string& text)
{
    std::string escaped;
    // The reserved characters are listed so that they are escaped too: "a&b=c" becomes "a%26b%3Dc"
    // and stays a single value.
    Poco::URI::encode(text, "!#$&'()*+,/:;=?@[]", escaped);
    return escaped;
}

std::string BasicAuthorization(std::string_view serverKey)
{
    // Basic authorization encodes "user:password"; the key is the user and the password is empty.
    return "Basic " + Base64(std::string(serverKey) + ":", 0);
}

std::string TokenPart(const json& value)
{
    return Base64(JsonText(value), TOKEN_ENCODING);
}

json ClaimsOf(std::string_view token)
{
    // A token goes into a header and an address, where any other character could change the request.
    const auto isSafe = [](unsigned char character) {
        return std::isalnum(character) || std::string_view("-_.=").find(character) != std::string_view::npos;
    };
    if (std::ranges::count(token, '.') != 2 || !std::ranges::all_of(token, isSafe))
        return nullptr;

    const std::size_t start = token.find('.') + 1;
    // For "ab.cde.f" the start is 3 and the last dot is at 6, which leaves the three characters
    // "cde".
    std::istringstream encoded(std::string(token.substr(start, token.rfind('.') - start)));
    Poco::Base64Decoder decoder(encoded, TOKEN_ENCODING);
    std::string claims;
    Poco::StreamCopier::copyToString(decoder, claims);
    return ParseJson(claims);
}
} // namespace platform::wire
