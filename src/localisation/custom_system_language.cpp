/*
 * Holds the table of supported languages, which the picker, the case rules and the choice of
 * language all draw on, and turns language numbers into names for messages. Lookups hand out views
 * of constant tables, which stay valid for the whole run.
 */
#include "localisation/custom_system_language.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
using enum CustomSystemLanguage;

// A new row also needs another slot in LanguagePopup, which takes one per row, and a native name
// in LanguageController, or it is shown under the fallback's name.
constexpr SupportedLanguage SUPPORTED[] = {
    {English, "en", "en", "en-US"},    {Turkish, "tr", "tr", "tr-TR"},
    {German, "de", "de", "de-DE"},     {Spanish, "es", "es", "es-ES"},
    {Italian, "it", "it", "it-IT"},    {Portuguese, "pt", "pt", "pt-BR"},
    {French, "fr", "fr", "fr-FR"},     {Hungarian, "hu", "hu", "hu-HU"},
    {Polish, "pl", "pl", "pl-PL"},     {Russian, "ru", "ru", "ru-RU"},
    {Malay, "ms", "ms", "ms-MY"},      {Czech, "cs", "cs", "cs-CZ"},
    {Thai, "th", "th", "th-TH"},       {ChineseTraditional, "zh", "zh-Hant", "zh-CN"},
    {Korean, "ko", "ko", "ko-KR"},     {Japanese, "ja", "ja", "ja-JP"},
    {Vietnamese, "vi", "vi", "vi-VN"}, {Indonesian, "id", "id", "id-ID"},
    {Romanian, "ro", "ro", "ro-RO"},
};

// A language's number is its position here, from 0 for "Afrikaans" through 10 for "English" to 42
// for "Unknown", so inserting or reordering names would mislabel the rest.
constexpr std::string_view NAMES_BY_NUMBER[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};
} // namespace

std::span<const SupportedLanguage> SupportedLanguages()
{
    return SUPPORTED;
}

const SupportedLanguage* FindSupportedLanguage(CustomSystemLanguage language)
{
    const auto* found = std::ranges::find(SUPPORTED, language, &SupportedLanguage::language);
    return found == std::end(SUPPORTED) ? nullptr : found;
}

std::string NameOf(CustomSystemLanguage language)
{
    const int number = static_cast<int>(language);
    if (number >= 0 && number < std::ssize(NAMES_BY_NUMBER))
        return std::string(NAMES_BY_NUMBER[number]);
    // Reached for numbers outside the table. A stored preference is cast to the enum unchecked, so
    // a number without a name is possible and is printed as digits.
    return language == Malay ? "Malay" : std::to_string(number);
}
} // namespace Zelmor::Glinterra
