// Preference entries whose name and value are both stored in the save encoding.
#pragma once

#include "core/saves/serialization_helper.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

namespace Zelmor::ZelmorLibs::Utils::PreferenceExtensions
{
/// An enumeration serves as a key when a `NameOf` beside it gives its members' names.
template <typename Key>
concept NamedEnumeration = std::is_enum_v<Key> && requires(Key key)
{
    std::string_view(NameOf(key));
};

inline std::string EntryName(std::string_view key)
{
    return SerializationExtensions::Serialize(std::string(key)).value();
}

template <typename M>
void SetToPreferences(const M& value, std::string_view key)
{
    const std::string encoded = SerializationExtensions::Serialize(value).value_or("");
    platform::Use<platform::Preferences>().SetString(EntryName(key), encoded);
}

/// The default stands in for an absent or empty entry; one that can't be decoded throws.
template <typename M>
M GetFromPreferences(std::string_view key, const M& defaultValue)
{
    const std::string encoded = platform::Use<platform::Preferences>().GetString(EntryName(key));
    return encoded.empty() ? defaultValue : SerializationExtensions::Deserialize<M>(encoded);
}

template <typename M>
void SetToPreferences(const M& value, NamedEnumeration auto key)
{
    SetToPreferences(value, std::string_view(NameOf(key)));
}

template <typename M>
M GetFromPreferences(NamedEnumeration auto key, const M& defaultValue)
{
    return GetFromPreferences(std::string_view(NameOf(key)), defaultValue);
}
} // namespace Zelmor::ZelmorLibs::Utils::PreferenceExtensions
