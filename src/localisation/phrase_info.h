// One phrase: a cell for each language, and the placeholders that code can fill.
#pragma once

#include "localisation/custom_system_language.h"
#include "localisation/translation_info.h"

#include <vector>

namespace Zelmor::Glinterra
{
namespace PhraseFile
{
struct Phrase;
}

struct ParameterInfo
{
    std::string name;
    /// Starts as the file's default. What code sets stays, for every later lookup of the phrase.
    std::string value;
};

class PhraseInfo
{
public:
    /// Shown for a language that is not supported, or whose cell is empty.
    static constexpr CustomSystemLanguage FALLBACK_LANGUAGE = CustomSystemLanguage::English;

    explicit PhraseInfo(const PhraseFile::Phrase& phrase);

    /// Stands in for a key that doesn't exist. It has no parameters, so nothing can change it.
    static PhraseInfo& Empty();

    const std::string& Key() const { return m_key; }
    const std::vector<ParameterInfo>& ParameterInfos() const { return m_parameterInfos; }

    /// That language's cell, even when it is empty.
    const TranslationInfo& GetTranslationInfo(CustomSystemLanguage language) const;

    /// A name that the phrase doesn't have changes nothing.
    void SetParameterValue(std::string_view name, std::string_view value);

private:
    std::string m_key;
    std::vector<TranslationInfo> m_cells;
    std::vector<ParameterInfo> m_parameterInfos;
};
} // namespace Zelmor::Glinterra
