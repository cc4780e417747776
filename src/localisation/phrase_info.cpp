#include "localisation/phrase_info.h"

#include "engine/base/log.h"
#include "localisation/phrase_file.h"

#include <algorithm>
#include <utility>

namespace Zelmor::Glinterra
{
namespace
{
// Every label of a screen asks, so the same language is not reported twice in a row.
void ReportUnsupported(CustomSystemLanguage language)
{
    static std::optional<CustomSystemLanguage> lastReported;
    if (std::exchange(lastReported, language) != language)
        Log::Warning("Language isn't supported, fallback language will be used --> {}",
                     NameOf(PhraseInfo::FALLBACK_LANGUAGE));
}
} // namespace

PhraseInfo::PhraseInfo(const PhraseFile::Phrase& phrase)
    : m_key(phrase.key), m_cells(phrase.cells.begin(), phrase.cells.end())
{
    for (const auto& parameter : phrase.parameters)
        m_parameterInfos.push_back({.name = parameter.name, .value = parameter.defaultValue});
}

PhraseInfo& PhraseInfo::Empty()
{
    static PhraseInfo empty(PhraseFile::Phrase{});
    return empty;
}

const TranslationInfo& PhraseInfo::GetTranslationInfo(CustomSystemLanguage language) const
{
    const SupportedLanguage* supported = FindSupportedLanguage(language);
    if (!supported)
    {
        ReportUnsupported(language);
        supported = FindSupportedLanguage(FALLBACK_LANGUAGE);
    }
    return m_cells[std::ranges::find(PhraseFile::COLUMNS, supported->column) - PhraseFile::COLUMNS.begin()];
}

void PhraseInfo::SetParameterValue(std::string_view name, std::string_view value)
{
    const auto parameter = std::ranges::find(m_parameterInfos, name, &ParameterInfo::name);
    if (parameter != m_parameterInfos.end())
        parameter->value = value;
}
} // namespace Zelmor::Glinterra
