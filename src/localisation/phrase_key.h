// The key of a phrase: a type of its own, so that a function can tell a phrase from plain text.
#pragma once

#include <string_view>

namespace Zelmor::Glinterra
{
/// The constants are in localisation/localization_key.h, which the build makes from assets/phrases.txt.
class PhraseKey
{
public:
    constexpr PhraseKey() = default;

    /// The text must outlive the key.
    constexpr explicit PhraseKey(std::string_view name) : m_name(name) {}

    constexpr operator std::string_view() const { return m_name; }
    constexpr std::string_view Name() const { return m_name; }
    constexpr bool IsEmpty() const { return m_name.empty(); }

    constexpr bool operator==(const PhraseKey&) const = default;

private:
    std::string_view m_name;
};
} // namespace Zelmor::Glinterra
