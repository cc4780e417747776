#include "localisation/translation_info.h"

#include "localisation/phrase_file.h"

#include <charconv>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::size_t FONT_FIELDS = 3;

int ReadNumber(std::string_view text, int base)
{
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (fault != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("\"" + std::string(text) + "\" in the phrases is not a number");
    return number;
}

Material ReadMaterial(std::string_view text)
{
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    return {.tint = Color::Hex(ReadNumber(text, 16))};
}

TranslationInfo::AnyAsset ReadFont(const std::string& text)
{
    const auto fields = PhraseFile::FieldsOf(text);
    if (fields.size() < FONT_FIELDS)
        throw std::runtime_error("The font \"" + text + "\" in the phrases lacks its weight or language");

    Font font{.family = fields[0], .weight = ReadNumber(fields[1], 10), .language = fields[2]};
    if (fields.size() == FONT_FIELDS)
        return font;
    return RichTextFontInfoAsset{.font = std::move(font), .material = ReadMaterial(fields[FONT_FIELDS])};
}
} // namespace

TranslationInfo::TranslationInfo(const PhraseFile::Cell& cell) : m_translation(cell.text)
{
    switch (cell.assetKind)
    {
    case PhraseFile::AssetKind::None: break;
    case PhraseFile::AssetKind::Font: m_asset = ReadFont(cell.asset); break;
    case PhraseFile::AssetKind::Sprite: m_asset = Picture(cell.asset); break;
    case PhraseFile::AssetKind::Material: m_asset = ReadMaterial(cell.asset); break;
    }
}

const TranslationInfo& TranslationInfo::Empty()
{
    static const TranslationInfo empty;
    return empty;
}
} // namespace Zelmor::Glinterra
