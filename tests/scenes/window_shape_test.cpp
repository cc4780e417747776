#include "engine/engine.h"
#include "support/app_test.h"

#include <fmt/core.h>

using namespace Zelmor::Glinterra;

namespace
{
using WindowShape = AppTest;

/// Where everything of the frame is drawn, in window pixels: each triangle's corners and each batch's clip.
std::vector<Vec2> Drawn()
{
    const DrawList& list = Engine::Current().BuildDrawList();
    std::vector<Vec2> points;
    for (const DrawList::Vertex& vertex : list.Vertices())
        points.push_back(vertex.position);
    for (const DrawList::Batch& batch : list.Batches())
        points.insert(points.end(), {batch.clip.min, batch.clip.max});
    return points;
}

/// Empty when the two frames draw the same at the same places; else the first few places that differ.
std::string Difference(const std::vector<Vec2>& resized, const std::vector<Vec2>& started)
{
    if (resized.size() != started.size())
        return fmt::format("{} points drawn after the resize, {} in a start at that size", resized.size(),
                           started.size());
    constexpr float PIXEL = 1.5f;
    constexpr int SHOWN = 5;
    std::string difference;
    int count = 0;
    for (std::size_t i = 0; i < resized.size(); ++i)
        if ((resized[i] - started[i]).Length() > PIXEL && ++count <= SHOWN)
            difference += fmt::format("point {}: ({}, {}) in place of ({}, {}); ", i, resized[i].x, resized[i].y,
                                      started[i].x, started[i].y);
    return count == 0 ? "" : fmt::format("{} points differ: {}", count, difference);
}
} // namespace

// The menu, a level and the tutorial, each resized twice: from a phone's shape to the narrowest and then to the widest.
TEST_F(WindowShape, AResizedWindowIsLaidOutAsAStartAtItsSize)
{
    constexpr int FRAMES_BEFORE = 30;
    constexpr int FRAMES_AFTER = 30;
    const Vec2 first{720, 1280};
    const std::vector<Vec2> resizes{{540, 1260}, {768, 1024}};
    for (const char* scene : {"Main", "Game", "Tutorial"})
    {
        const Launch launch{.scene = scene,
                            .preferences = {{"Tutorial", scene == std::string_view("Tutorial") ? 1 : 0}}};
        for (std::size_t count = 1; count <= resizes.size(); ++count)
        {
            Launch resized = launch;
            resized.size = first;
            Start(resized);
            for (std::size_t i = 0; i < count; ++i)
            {
                RunFrames(FRAMES_BEFORE);
                Engine::Current().Resize(resizes[i]);
            }
            RunFrames(FRAMES_AFTER);
            const std::vector<Vec2> afterResize = Drawn();

            Launch started = launch;
            started.size = resizes[count - 1];
            Start(started);
            RunFrames(FRAMES_BEFORE * static_cast<int>(count) + FRAMES_AFTER);
            EXPECT_EQ(Difference(afterResize, Drawn()), "")
                << scene << " at " << resizes[count - 1].x << "x" << resizes[count - 1].y;
        }
    }
}
