// The scenes by name, and the loading of one in place of another.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Scenes
{
struct Definition
{
    /// Builds the whole scene under a root that is as large as the stage.
    std::function<void(Object& root)> build;
    /// Slow preparations that LoadAsync runs first, one a frame.
    std::vector<std::function<void()>> warmUps;
};

void Register(std::string name, Definition definition);

/// Replaces the scene at the end of the frame. Of several requests in one frame the last one holds.
void Load(std::string_view name);
/// Runs the scene's warm-ups over the next frames, then loads it.
void LoadAsync(std::string_view name);
bool IsLoading();
/// From 0 to 1.
float LoadProgress();

const std::string& ActiveName();
/// Raised with the scene's name, after its components' creation step and before their start.
Event<std::string>& Loaded();

Object& Root();
/// The root of what survives scene loads.
Object& KeptRoot();

/// The size of the screen in stage units: 720 wide or 1280 high, and no less the other way. It follows the window's
/// shape.
Vec2 StageSize();
/// Raised when the window takes another shape, after the roots have taken the new stage size and before the frame's
/// updates. Whatever was fitted to the stage when it was built fits itself again here.
Event<>& StageResized();

/// The first component of a kind on any active object. It walks the whole tree, so keep the answer.
template <typename T>
T* Find()
{
    T* kept = KeptRoot().FindFirst<T>();
    return kept ? kept : Root().FindFirst<T>();
}
} // namespace Scenes
