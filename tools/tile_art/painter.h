// Turns a flat silhouette into a finished picture; assets/tiles/README.md tells what a silhouette may say.
#pragma once

#include "tile_art/ink_bounds.h"
#include "tile_art/palette.h"
#include "tile_art/recipe.h"

#include <pugixml.hpp>

#include <set>

namespace TileArt
{
class Painter
{
public:
    /// The finished SVG document. Throws when the recipe names something that doesn't exist.
    static std::string PaintPicture(const Recipe& recipe, const Palette& palette, const std::filesystem::path& sources);

private:
    Painter(const Recipe& recipe, const Palette& palette, const std::filesystem::path& sources);

    std::string PaintChildren(pugi::xml_node parent);
    std::string PaintElement(pugi::xml_node element);
    std::string PaintShape(pugi::xml_node shape);
    std::string PaintSolid(pugi::xml_node shape);
    std::string PaintDecorations(const Bounds& area);

    Paint Resolve(const std::string& name) const;
    std::string Geometry(pugi::xml_node shape, const std::string& attributes) const;
    std::string Gradient(const Paint& paint);
    std::string Veil(const Paint& paint);

    const Recipe& m_recipe;
    const Palette& m_palette;
    std::filesystem::path m_sources;
    std::set<std::string> m_definitions;
    int m_clipCount = 0;
    bool m_isDecorated = false;
    bool m_coloursSwapped = false;
};
} // namespace TileArt
