/*
 * Changes letter case through ICU by a language's own rules, and builds one such rule set for each
 * supported language. Text goes from UTF-8 to ICU's string type and back.
 */
#include "localisation/culture_info.h"

#include "engine/base/log.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Zelmor::Glinterra
{
namespace
{
std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}
} // namespace

std::string CultureInfo::ToUpper(std::string_view text) const
{
    // The locale matters: under "tr-TR" a small "i" becomes "İ", elsewhere "I".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(m_code.c_str())));
}

std::string CultureInfo::ToLower(std::string_view text) const
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale(m_code.c_str())));
}

CultureInfoItems::CultureInfoItems()
{
    for (const SupportedLanguage& entry : SupportedLanguages())
        cultureInfoItemDict.emplace(entry.language, CultureInfoItem{entry.language, CultureInfo(entry.cultureCode)});
}

// The pointer leads into this object's map, so it must not outlive the object.
const CultureInfoItem* CultureInfoItems::GetCultureInfoItem(CustomSystemLanguage language) const
{
    const auto found = cultureInfoItemDict.find(language);
    if (found != cultureInfoItemDict.end())
        return &found->second;
    Log::Error("GetCultureInfo() --> Requested language ({}) doesn't exist!", NameOf(language));
    return nullptr;
}
} // namespace Zelmor::Glinterra
