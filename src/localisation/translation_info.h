// One cell of a phrase: its text, its asset or both, in one language.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/text.h"

#include <optional>
#include <stdexcept>
#include <variant>

namespace Zelmor::Glinterra
{
namespace PhraseFile
{
struct Cell;
}

/// How a picture or label is shaded.
struct Material
{
    Color tint;
};

/// A font with the material to draw it in.
struct RichTextFontInfoAsset
{
    Font font;
    Material material;
};

class TranslationInfo
{
public:
    using AnyAsset = std::variant<std::monostate, Picture, Font, Material, RichTextFontInfoAsset>;

    TranslationInfo() = default;
    /// Throws std::runtime_error when the cell's asset is malformed.
    explicit TranslationInfo(const PhraseFile::Cell& cell);

    static const TranslationInfo& Empty();

    /// The text with its placeholders as written.
    const std::string& RawTranslation() const { return m_translation; }
    void SetTranslation(std::string translation) { m_translation = std::move(translation); }

    const AnyAsset& Asset() const { return m_asset; }
    bool HasAsset() const { return !std::holds_alternative<std::monostate>(m_asset); }
    bool IsEmpty() const { return m_translation.empty() && !HasAsset(); }

    /// Nothing when there is no asset. Throws std::runtime_error when it is of another kind.
    template <typename T>
    std::optional<T> AssetAs() const
    {
        if (!HasAsset())
            return std::nullopt;
        if (!std::holds_alternative<T>(m_asset))
            throw std::runtime_error("The phrase's asset is of another kind than the one asked for");
        return std::get<T>(m_asset);
    }

private:
    std::string m_translation;
    AnyAsset m_asset;
};
} // namespace Zelmor::Glinterra
