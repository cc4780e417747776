// Reads the format of assets/phrases.txt, for the game and for the tool that makes the key constants.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmor::Glinterra::PhraseFile
{
/// The names of the language columns, in the order of PhraseInfo's cells.
inline constexpr std::array<std::string_view, 20> COLUMNS = {"en", "tr", "de", "es", "it", "pt", "fr",
                                                             "hu", "pl", "ru", "ms", "cs", "th", "zh",
                                                             "ko", "ja", "ar", "vi", "id", "ro"};

enum class AssetKind
{
    None,
    Font,
    Sprite,
    Material,
};

struct Cell
{
    std::string text;
    AssetKind assetKind = AssetKind::None;
    std::string asset;
};

struct Parameter
{
    std::string name;
    std::string defaultValue;
};

struct Phrase
{
    std::string key;
    std::vector<Parameter> parameters;
    std::array<Cell, COLUMNS.size()> cells;
};

/// Throws std::runtime_error, naming the line, for anything malformed or given twice.
std::vector<Phrase> Parse(std::string_view source);

/// The pieces of an asset's description, which stand between upright bars.
std::vector<std::string> FieldsOf(std::string_view description);
} // namespace Zelmor::Glinterra::PhraseFile
