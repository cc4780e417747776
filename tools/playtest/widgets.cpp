/*
 * Walks the visible tree once and turns its items into widgets, merging each label into the
 * control it sits on. An item outside its clip is left out. A control is noted with its place in
 * the list when it is met, so it has to come before its labels; a label without a noted control is
 * listed by itself. The other two functions filter a fresh list, so their results hold only until
 * the next frame.
 */
#include "playtest/widgets.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

#include <map>

namespace playtest
{
namespace
{
std::string KindOf(const Control& control)
{
    if (dynamic_cast<const Toggle*>(&control))
        return "toggle";
    // Any control that is neither a toggle nor a text input counts as a button.
    return dynamic_cast<const TextInput*>(&control) ? "input" : "button";
}

bool IsOnScreen(const VisibleTree::Item& item)
{
    const Rect bounds = item.transform.Bounds(item.rect);
    // The centre test also admits an item without any area, whatever its intersection with the
    // clip amounts to.
    return item.clip.Contains(bounds.Centre()) || !bounds.Intersection(item.clip).IsEmpty();
}

WidgetInfo Describe(const Component& widget, const VisibleTree::Item& item, std::string kind)
{
    const Rect pixels = (Engine::Current().StageToPixels() * item.transform).Bounds(item.rect);
    return {.name = widget.Owner().Name(), .kind = std::move(kind), .centre = pixels.Centre(), .size = pixels.Size()};
}
} // namespace

std::vector<WidgetInfo> ListWidgets()
{
    std::vector<WidgetInfo> widgets;
    // Holds indices, not pointers, since the list may move its elements as it grows.
    std::map<const Control*, std::size_t> placeOfControl;
    VisibleTree tree;
    for (const VisibleTree::Item& item : tree.Collect(Engine::Current().stage))
    {
        if (!IsOnScreen(item))
            continue;

        if (const auto* control = dynamic_cast<const Control*>(item.touchTarget))
        {
            placeOfControl[control] = widgets.size();
            WidgetInfo& info = widgets.emplace_back(Describe(*control, item, KindOf(*control)));
            // The centre is tested in stage units, not pixels. If a popup covers the control, the
            // target found there is another one and the control isn't reachable.
            info.reachable = control->Answers() && tree.TargetAt(item.transform.Apply(item.rect.Centre())) == control;
        }

        auto* label = dynamic_cast<Label*>(item.graphic);
        if (!label || label->Text().empty())
            continue;
        const bool overflow = label->Layout().overflows || label->Layout().lacksGlyphs;
        // A label with no control above it, or with one that was left out as off screen, isn't
        // found here and gets an entry of its own.
        if (const auto owner = placeOfControl.find(label->Owner().FindInParents<Control>());
            owner != placeOfControl.end())
        {
            WidgetInfo& control = widgets[owner->second];
            control.overflow |= overflow;
            // An input reports what it holds, even if that is empty while its label shows
            // something else. For other controls the first label with text wins: "Play" followed
            // by "3" gives "Play".
            if (const auto* input = dynamic_cast<const TextInput*>(owner->first))
                control.text = input->Text();
            else if (control.text.empty())
                control.text = label->Text();
        }
        WidgetInfo& info = widgets.emplace_back(Describe(*label, item, "label"));
        info.text = label->Text();
        info.overflow = overflow;
    }
    return widgets;
}

std::vector<WidgetInfo> ListControls()
{
    auto controls = ListWidgets();
    std::erase_if(controls, [](const WidgetInfo& widget) { return !widget.reachable || widget.kind == "label"; });
    return controls;
}

std::optional<WidgetInfo> FindControl(std::string_view nameOrText)
{
    const auto widgets = ListWidgets();
    // Searched from the back of the list, so a popup's "OK" is found before one behind it. Labels
    // keep reachable at false and can't match.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (widget->reachable && (widget->name == nameOrText || widget->text == nameOrText))
            return *widget;
    return std::nullopt;
}
} // namespace playtest
