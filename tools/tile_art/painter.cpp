/*
 * Turns a plain silhouette and a recipe into a shaded SVG picture. PaintPicture walks down the
 * silhouette's tree: PaintElement handles groups, transforms and copies, PaintShape chooses
 * between lines, flat fills and solids, and PaintSolid stacks the layers that give a part its
 * depth. On the way the painter gathers gradients and clip paths in m_definitions, which go in
 * front of the parts once all are painted. Decorations come from files of their own and pass
 * through the same steps.
 */
#include "tile_art/painter.h"

#include <fmt/format.h>

#include <algorithm>

namespace TileArt
{
namespace
{
// The width that shows on each side of a shape. A stroke straddles its edge, so a solid is stroked
// at twice this width and its fill covers the inner half.
constexpr float OUTLINE_WIDTH = 1.5f;
constexpr float OUTLINE_DARKNESS = 0.38f;
constexpr float SHADOW_DARKNESS = 0.16f;
/// The shadow along a part's lower right edge, as a share of the part's size.
constexpr float SHADOW_DEPTH = 0.075f;
/// Emoji leave about this much room around themselves.
constexpr float PADDING = 0.02f;

pugi::xml_document Load(const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(file.string() + ": " + result.description());
    return document;
}

// Looks for the name anywhere in the attribute, so no class name may contain another one.
bool HasClass(pugi::xml_node element, std::string_view name)
{
    return std::string_view(element.attribute("class").value()).find(name) != std::string_view::npos;
}

std::string Transformed(std::string_view transform, const std::string& content)
{
    return fmt::format(R"svg(<g transform="{}">{}</g>)svg", transform, content);
}
} // namespace

std::string Painter::PaintPicture(const Recipe& recipe, const Palette& palette, const std::filesystem::path& sources)
{
    Painter painter(recipe, palette, sources);
    const pugi::xml_document silhouette = Load(sources / (recipe.silhouette + ".svg"));
    // The parts have to be painted before the definitions are joined and m_isDecorated is tested,
    // since painting fills in both.
    const std::string parts = painter.PaintChildren(silhouette.document_element());
    if (!recipe.decorations.empty() && !painter.m_isDecorated)
        throw std::runtime_error(recipe.silhouette + " has no part to put " + recipe.decorations.front() + " on");

    const std::string content =
        fmt::format("<defs>{}</defs>\n<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n{}</g>",
                    fmt::join(painter.m_definitions, "\n"), parts);
    // Measures the finished content, so the box includes outlines and copies.
    const Bounds ink = InkBounds(content);
    // The view is a square around the middle of the ink. Ink of 80 x 60 gives a side of 80 * 1.04
    // = 83.2, which starts 1.6 left of the ink and 11.6 above it.
    const float side = std::max(ink.width, ink.height) * (1 + 2 * PADDING);
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" )svg"
                       R"svg(viewBox="{0:.2f} {1:.2f} {2:.2f} {2:.2f}">{3}</svg>)svg",
                       ink.x + (ink.width - side) / 2, ink.y + (ink.height - side) / 2, side, content);
}

Painter::Painter(const Recipe& recipe, const Palette& palette, const std::filesystem::path& sources)
    : m_recipe(recipe), m_palette(palette), m_sources(sources)
{
}

std::string Painter::PaintChildren(pugi::xml_node parent)
{
    std::string painted;
    for (const pugi::xml_node child : parent.children())
        painted += PaintElement(child) + '\n';
    return painted;
}

std::string Painter::PaintElement(pugi::xml_node element)
{
    std::string original = std::string_view(element.name()) == "g" ? PaintChildren(element) : PaintShape(element);
    // The element's own transform goes innermost, so that the copies below mirror and turn the
    // element as it was placed.
    if (const pugi::xml_attribute transform = element.attribute("transform"))
        original = Transformed(transform.value(), original);

    std::string painted = original;
    // The matrix maps x to 100 - x, which mirrors about the middle of the 100 units: 30 becomes
    // 70.
    if (HasClass(element, "mirrored"))
        painted += Transformed("matrix(-1 0 0 1 100 0)", original);
    // The count includes the original, so 5 adds four copies, turned by 72, 144, 216 and 288
    // degrees. They repeat the painted text, clip references included, and need no new
    // definitions.
    const int copies = element.attribute("data-around").as_int(1);
    for (int copy = 1; copy < copies; ++copy)
        painted += Transformed(fmt::format("rotate({:.1f} 50 50)", 360.0 * copy / copies), original);
    return painted;
}

std::string Painter::PaintShape(pugi::xml_node shape)
{
    const auto line = [&](const Paint& paint, float width) {
        return Geometry(shape, fmt::format(R"svg(fill="none" stroke="#{}" stroke-width="{}")svg", paint.Hex(), width));
    };

    if (HasClass(shape, "shine"))
        return Geometry(shape, R"svg(fill="none" stroke="#fff" stroke-width="3.2" stroke-opacity=".75")svg");
    // A stroke decides how the shape is painted, and a fill beside it is ignored.
    if (const pugi::xml_attribute stroke = shape.attribute("stroke"))
    {
        const Paint paint = Resolve(stroke.value());
        const float width = shape.attribute("stroke-width").as_float(2);
        if (HasClass(shape, "flat"))
            return line(paint, width);
        const std::string glint = line(paint.Lighter(0.3f), width * 0.35f);
        // Three strokes on top of each other. For a width of 10, the dark outline is 13 wide, the
        // line itself 10, and the glint 3.5, moved 1.4 up and to the left, towards the light.
        return line(paint.Darker(OUTLINE_DARKNESS), width + 2 * OUTLINE_WIDTH) + line(paint, width) +
               Transformed(fmt::format("translate({0:.2f} {0:.2f})", -width * 0.14f), glint);
    }
    if (HasClass(shape, "flat"))
        return Geometry(shape, fmt::format(R"svg(fill="#{}")svg", Resolve(shape.attribute("fill").value()).Hex()));
    return PaintSolid(shape);
}

std::string Painter::PaintSolid(pugi::xml_node shape)
{
    const Paint paint = Resolve(shape.attribute("fill").value());
    // Geometry leaves out the transform, so the area is in the shape's own coordinates. The face
    // and the decorations are placed in the same ones, and PaintElement transforms the whole
    // afterwards.
    const Bounds area = InkBounds(Geometry(shape, ""));
    // Kept in a local, because painting the children below may raise the count before the id is
    // used.
    const int clip = ++m_clipCount;
    m_definitions.insert(fmt::format(R"svg(<clipPath id="clip{}">{}</clipPath>)svg", clip, Geometry(shape, "")));

    // The outline lies under the fill, so that overlapping pieces of one path merge into one shape.
    const std::string outline = Geometry(shape, fmt::format(R"svg(fill="none" stroke="#{}" stroke-width="{}")svg",
                                                            paint.Darker(OUTLINE_DARKNESS).Hex(), 2 * OUTLINE_WIDTH));
    const std::string shadow = Geometry(shape, fmt::format(R"svg(fill="#{}")svg", paint.Darker(SHADOW_DARKNESS).Hex()));

    // The face moves up and to the left by this much and uncovers the shadow at the lower right.
    // An area of 80 x 60 gives 60 * 0.075 = 4.5.
    const float depth = std::min(area.width, area.height) * SHADOW_DEPTH;
    std::string face = Transformed(fmt::format("translate({0:.2f} {0:.2f})", -depth), Geometry(shape, Gradient(paint)));
    if (HasClass(shape, "decorated") && !m_recipe.decorations.empty())
    {
        // On a part in the accent colour the two colours change places, or the decorations wouldn't show.
        m_coloursSwapped = std::string_view(shape.attribute("fill").value()) == "accent";
        // The veil has to come after the decorations to shade them, and it is mixed from the
        // part's own paint, which was resolved before the colours changed places.
        face += PaintDecorations(area) + Geometry(shape, Veil(paint));
        // Put back before the children are painted, so that only the decorations see the swap.
        m_coloursSwapped = false;
        m_isDecorated = true;
    }
    // Shapes nested in a solid lie on top of its face and are clipped to its outline, as the face
    // and the decorations are.
    face += PaintChildren(shape);
    return fmt::format(R"svg({}{}<g clip-path="url(#clip{})">{}</g>)svg", outline, shadow, clip, face);
}

std::string Painter::PaintDecorations(const Bounds& area)
{
    std::string painted;
    for (const std::string& name : m_recipe.decorations)
    {
        const pugi::xml_document decoration = Load(m_sources / "decorations" / (name + ".svg"));
        const pugi::xml_node root = decoration.document_element();
        // The nested svg fits the decoration's 100 x 100 units to the part. By default it keeps
        // its proportions and is centred, so on an area of 80 x 40 it is drawn 40 x 40 with 20
        // free on either side. What spills over is left to the part's clip path.
        painted += fmt::format(R"svg(<svg x="{}" y="{}" width="{}" height="{}" viewBox="0 0 100 100" )svg"
                               R"svg(overflow="visible" preserveAspectRatio="{}">{}</svg>)svg",
                               area.x, area.y, area.width, area.height,
                               root.attribute("preserveAspectRatio").as_string("xMidYMid"), PaintChildren(root));
    }
    return painted;
}

Paint Painter::Resolve(const std::string& name) const
{
    // Suffixes come off from the end, one per call, so "main-light-dark" is the main colour made
    // lighter and then darker. Without a dash, base is the whole name.
    const std::string base = name.substr(0, name.rfind('-'));
    if (name.ends_with("-light"))
        return Resolve(base).Lighter(0.5f);
    if (name.ends_with("-dark"))
        return Resolve(base).Darker(0.26f);
    if (name != "main" && name != "accent")
        return m_palette.Find(name);
    // The comparison works as an exclusive or: "main" gives the main colour unless the colours are
    // swapped, and "accent" gives it only when they are.
    return m_palette.Find((name == "main") != m_coloursSwapped ? m_recipe.main : m_recipe.accent);
}

std::string Painter::Geometry(pugi::xml_node shape, const std::string& attributes) const
{
    // The painter sets these itself. Keeping a paint attribute would give it twice in one element,
    // and keeping the transform would apply it twice, as PaintElement already wraps it around the
    // result.
    static const std::set<std::string_view> PAINTED_HERE{"class",        "fill",      "stroke",
                                                         "stroke-width", "transform", "data-around"};
    std::string kept;
    for (const pugi::xml_attribute attribute : shape.attributes())
    {
        if (!PAINTED_HERE.contains(attribute.name()))
            kept += fmt::format(R"svg({}="{}" )svg", attribute.name(), attribute.value());
    }
    // The letter comes from the recipe, not from the silhouette, and is written as a character
    // reference, "A" as &#65;, so that it needs no escaping. Empty text makes at() throw.
    if (std::string_view(shape.name()) == "text")
        return fmt::format("<text {}{}>&#{};</text>", kept, attributes, static_cast<int>(m_recipe.text.at(0)));
    return fmt::format("<{} {}{}/>", shape.name(), kept, attributes);
}

std::string Painter::Gradient(const Paint& paint)
{
    // The id is made of the colour, so parts of the same paint refer to the same gradient. It is
    // centred up and to the left, which agrees with the shadow at the lower right.
    m_definitions.insert(fmt::format(R"svg(<radialGradient id="lit{0}" cx=".32" cy=".24" r=".9">)svg"
                                     R"svg(<stop stop-color="#{1}"/><stop offset=".55" stop-color="#{0}"/>)svg"
                                     R"svg(<stop offset="1" stop-color="#{2}"/></radialGradient>)svg",
                                     paint.Hex(), paint.Lighter(0.26f).Hex(), paint.Darker(0.07f).Hex()));
    return fmt::format(R"svg(fill="url(#lit{})")svg", paint.Hex());
}

/// A see-through shade that rounds off the flat decorations under it.
std::string Painter::Veil(const Paint& paint)
{
    // Fully clear up to half the radius, then ever darker up to 35% at the rim, so the middle of
    // the decorations keeps its colours.
    m_definitions.insert(
        fmt::format(R"svg(<radialGradient id="veil{0}" cx=".32" cy=".24" r=".9">)svg"
                    R"svg(<stop offset=".5" stop-color="#{0}" stop-opacity="0"/>)svg"
                    R"svg(<stop offset="1" stop-color="#{0}" stop-opacity=".35"/></radialGradient>)svg",
                    paint.Darker(OUTLINE_DARKNESS).Hex()));
    return fmt::format(R"svg(fill="url(#veil{})")svg", paint.Darker(OUTLINE_DARKNESS).Hex());
}
} // namespace TileArt
