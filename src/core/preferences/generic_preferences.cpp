/*
 * Translates typed values to and from the few entry types of the preference store. An int or float
 * has its own entry type, a bool is kept as an int, and strings and vectors go in as text; an
 * array becomes one JSON text whose elements are all strings. ToText and FromText are the two
 * halves of the text form and have to change together, or stored values stop being readable. Each
 * Get likewise mirrors the Set of the same kind.
 */
#include "core/preferences/generic_preferences.h"

#include "platform/preferences/preferences.h"
#include "platform/services.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace PreferenceUtils
{
namespace
{
platform::Preferences& Store()
{
    // Looked up at each call, so the Preferences service has to be installed before the first read
    // or write.
    return platform::Use<platform::Preferences>();
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    // For blank text the search gives npos, which min cuts down to the size, as removing more than
    // there is would be undefined. The search below then gives npos as well, and npos + 1 wraps
    // round to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <typename Number>
Number ParseNumber(std::string_view text)
{
    const std::string_view digits = Trimmed(text);
    const char* const end = digits.data() + digits.size();
    Number number{};
    // from_chars ignores the locale and stops at the first character that doesn't fit, so the end
    // has to be checked too. For an int, "12" passes, while "12abc", "2.5", an empty text and a
    // number out of range all throw.
    if (const auto result = std::from_chars(digits.data(), end, number); result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the expected kind", text));
    return number;
}

bool ParseBool(std::string_view text)
{
    std::string word(Trimmed(text));
    // Folding the case accepts both "True", as ToText writes it, and "true". The letter is taken
    // as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false")
        throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", text));
    return word == "true";
}

// A string comes back untouched, blanks included; the other kinds are parsed and throw on text
// that doesn't fit.
template <Storable T>
T FromText(const std::string& text)
{
    if constexpr (std::same_as<T, std::string>)
        return text;
    else if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, Vec3>)
        return GenericPreferences::StringToVector3(text);
    else
        return ParseNumber<T>(text);
}
} // namespace

// For a bool only a stored 1 reads as true. A vector's default goes to the store as text, so if it
// comes back it has been rounded: 1.236 returns as 1.24.
template <Storable T>
T GenericPreferences::Get(std::string_view key, const T& defaultValue)
{
    if constexpr (std::same_as<T, int>)
        return Store().GetInt(key, defaultValue);
    else if constexpr (std::same_as<T, float>)
        return Store().GetFloat(key, defaultValue);
    else if constexpr (std::same_as<T, bool>)
        return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
    else
        return FromText<T>(Store().GetString(key, ToText(defaultValue)));
}

template <Storable T>
void GenericPreferences::Set(std::string_view key, const T& value)
{
    if constexpr (std::same_as<T, int>)
        Store().SetInt(key, value);
    else if constexpr (std::same_as<T, float>)
        Store().SetFloat(key, value);
    else if constexpr (std::same_as<T, bool>)
        Store().SetInt(key, value ? 1 : 0);
    else
        Store().SetString(key, ToText(value));
}

template <Storable T>
std::vector<T> GenericPreferences::Get(std::string_view key, const std::vector<T>& defaultValues)
{
    const std::string stored = Store().GetString(key);
    // An empty array is stored as {"values":[]}, which isn't an empty text, so it is read back as
    // empty and not replaced by the defaults.
    if (stored.empty())
        return defaultValues;

    // The elements must be JSON strings even for numbers: {"values":[8,9]} throws, as does an
    // object without "values".
    const auto texts = nlohmann::json::parse(stored).at("values").get<std::vector<std::string>>();
    std::vector<T> values;
    for (const std::string& text : texts)
        values.push_back(FromText<T>(text));
    return values;
}

template <Storable T>
void GenericPreferences::Set(std::string_view key, const std::vector<T>& values)
{
    Store().SetString(key, ToJsonFromArray(values));
}

template <Storable T>
std::string GenericPreferences::ToJsonFromArray(const std::vector<T>& values)
{
    auto texts = nlohmann::json::array();
    for (const auto& value : values)
        texts.push_back(ToText<T>(value));
    // A pair that starts with a text makes the library build an object, not an array. dump throws
    // if an element isn't valid UTF-8.
    return nlohmann::json{{"values", texts}}.dump();
}

// A float is written with as many digits as it takes to read back the same value. A vector isn't,
// so whatever lies beyond its second decimal is lost.
template <Storable T>
std::string GenericPreferences::ToText(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, Vec3>)
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
    else
        return fmt::format("{}", value);
}

Vec3 GenericPreferences::StringToVector3(std::string_view sVector)
{
    // The brackets are optional: "1, 2, 3" reads the same as "(1, 2, 3)".
    if (sVector.starts_with('(') && sVector.ends_with(')'))
        sVector = sVector.substr(1, sVector.size() - 2);

    Vec3 vector;
    for (float* component : {&vector.x, &vector.y, &vector.z})
    {
        // In "1.00, -2.50, 0.00" the first turn takes "1.00" and the second " -2.50", whose blank
        // ParseNumber trims. The third finds no comma, and substr with npos takes all that is
        // left.
        const std::size_t comma = sVector.find(',');
        *component = ParseNumber<float>(sVector.substr(0, comma));
        // With too few parts the rest becomes empty, and ParseNumber throws on the next turn.
        sVector = comma == std::string_view::npos ? std::string_view() : sVector.substr(comma + 1);
    }
    return vector;
}

// Instantiated here, so that those who only read a value need not compile the JSON library.
#define INSTANTIATE(T)                                                                                                 \
    template T GenericPreferences::Get<T>(std::string_view, const T&);                                                 \
    template void GenericPreferences::Set<T>(std::string_view, const T&);                                              \
    template std::vector<T> GenericPreferences::Get<T>(std::string_view, const std::vector<T>&);                       \
    template void GenericPreferences::Set<T>(std::string_view, const std::vector<T>&);                                 \
    template std::string GenericPreferences::ToJsonFromArray<T>(const std::vector<T>&);                                \
    template std::string GenericPreferences::ToText<T>(const T&);

// Each kind that Storable admits needs its line here. The template bodies are visible only in this
// source file, so a kind left out would compile for its callers and then fail to link.
INSTANTIATE(std::string)
INSTANTIATE(int)
INSTANTIATE(float)
INSTANTIATE(bool)
INSTANTIATE(Vec3)
#undef INSTANTIATE
} // namespace PreferenceUtils
