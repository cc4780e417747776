// Lists the controls and labels on screen, as a player would find them.
#pragma once

#include "engine/base/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest
{
struct WidgetInfo
{
    std::string name;
    /// "button", "toggle", "input" or "label".
    std::string kind;
    /// A control's is that of the first label on it.
    std::string text;
    /// In window pixels.
    Vec2 centre;
    Vec2 size;
    /// A tap at its centre would land on it, and it would answer.
    bool reachable = false;
    /// Its text doesn't fit, or lacks a glyph.
    bool overflow = false;
};

/// The hindmost first.
std::vector<WidgetInfo> ListWidgets();

/// What a tap would reach and answer, labels left out; the hindmost first.
std::vector<WidgetInfo> ListControls();

/// The foremost reachable control with that name or that text.
std::optional<WidgetInfo> FindControl(std::string_view nameOrText);
} // namespace playtest
