/*
 * Adds layout objects to a parent. Rows and columns carry a Stack, and they choose their width by
 * looking at the parent's Stack, so the parent must have its own before children are added. Cards,
 * wells and plates are padded columns or rows with a painted ground.
 */
#include "scenes/kit/containers.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/pictures.h"

namespace kit
{
namespace
{
// False without a Stack, so a Box or a Grid counts as neither row nor column.
bool IsStack(const Object& object, Axis axis)
{
    const auto* stack = object.Find<Stack>();
    return stack && stack->axis == axis;
}
} // namespace

Object& Row(Object& parent, float gap)
{
    Object& row = Row(parent, Vec2{}, gap);
    auto& stack = row.Get<Stack>();
    stack.fitAcross = true;
    // Either fits its children or stretches over the column, not both.
    stack.fitAlong = !IsColumn(parent);
    return stack.fitAlong ? row : row.StretchAcross();
}

Object& Row(Object& parent, Vec2 size, float gap)
{
    Object& row = parent.AddChild("Row").SetSize(size);
    row.Add<Stack>(Axis::Horizontal, gap);
    return row;
}

Object& Column(Object& parent, float gap)
{
    Object& column = parent.AddChild("Column");
    column.Add<Stack>(Axis::Vertical, gap).fitAlong = true;
    // Stretches in a column, shares the free room in a row, and otherwise has a fixed width to
    // start from.
    if (IsColumn(parent))
        return column.StretchAcross();
    return IsRow(parent) ? column.SetFlex(1) : column.SetWidth(CONTENT_WIDTH);
}

Object& Grid(Object& parent, int columns, Vec2 cell, float gap)
{
    Object& grid = parent.AddChild("Grid");
    grid.Add<::Grid>(columns, cell, Vec2{gap, gap});
    return grid;
}

Object& Box(Object& parent, Vec2 size)
{
    return parent.AddChild("Box").SetSize(size);
}

Object& Space(Object& parent, float length)
{
    // Any parent that is not a Row gets the length as height.
    return parent.AddChild("Space").SetSize(IsRow(parent) ? Vec2{length, 0} : Vec2{0, length});
}

Object& Spring(Object& row)
{
    return row.AddChild("Spring").SetFlex(1);
}

Object& Pad(Object& container, Insets padding)
{
    // Needs a layout on the container. Refresh follows the change, so that the children are placed
    // with the new padding.
    auto& layout = container.Get<Layout>();
    layout.padding = padding;
    layout.Refresh();
    return container;
}

Object& Card(Object& parent, float gap)
{
    Object& card = Pad(Column(parent, gap), {40, 40, 40, 56}).SetName("Card");
    PaintCard(card);
    return card;
}

Object& Well(Object& parent, float gap)
{
    Object& well = Pad(Column(parent, gap), Insets::All(18)).SetName("Well");
    PaintWell(well);
    return well;
}

Object& PlateRow(Object& parent, Tone tone)
{
    Object& row = Pad(Row(parent, 16), {20, 10, 20, 16});
    PaintPlate(row, tone);
    return row;
}

ScrollListParts ScrollList(Object& parent, float height, float gap)
{
    Object& list = parent.AddChild("ScrollList").SetClipping(true);
    if (IsColumn(parent))
        list.StretchAcross().SetHeight(height);
    else
        list.Stretch();

    // The list has no Stack, so Column gives the content its default width, which StretchAcross
    // then replaces. Pinned to the top, it grows downwards past the clipped edge.
    Object& content = Pad(Column(list, gap), {.top = gap, .bottom = gap}).Pin(Anchor::TOP).StretchAcross();
    auto& view = list.Add<ScrollView>();
    // The list is its own viewport.
    view.viewport = list;
    view.content = content;
    return {view, content};
}

bool IsRow(const Object& object)
{
    return IsStack(object, Axis::Horizontal);
}

bool IsColumn(const Object& object)
{
    return IsStack(object, Axis::Vertical);
}
} // namespace kit
