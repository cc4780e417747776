// A language's rules for letter case, and the table of them for the supported languages.
#pragma once

#include "localisation/custom_system_language.h"

#include <map>

namespace Zelmor::Glinterra
{
class CultureInfo
{
public:
    /// A tag such as "tr-TR". Without one, the rules are those of no language in particular.
    explicit CultureInfo(std::string_view code = {}) : m_code(code) {}

    const std::string& Code() const { return m_code; }
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

private:
    std::string m_code;
};

struct CultureInfoItem
{
    CustomSystemLanguage language;
    CultureInfo cultureInfo;
};

class CultureInfoItems
{
public:
    CultureInfoItems();

    /// Null, with an error logged, for a language that is not supported.
    const CultureInfoItem* GetCultureInfoItem(CustomSystemLanguage language) const;

private:
    std::map<CustomSystemLanguage, CultureInfoItem> cultureInfoItemDict;
};
} // namespace Zelmor::Glinterra
