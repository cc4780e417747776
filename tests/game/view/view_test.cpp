/*
 * Checks the arithmetic of the camera fit and of the explosion force against values worked out by
 * hand.
 */
#include "engine/graphics/camera.h"
#include "engine/motion/body.h"
#include "game/view/explosion.h"
#include "game/view/view_port_handler.h"
#include "support/engine_test.h"

namespace Zelmor::Glinterra
{
using View = EngineTest;

TEST_F(View, FitsItsUnitsToTheHeightOrTheWidth)
{
    auto& camera = Make<Camera>();
    auto& viewport = camera.Owner().Add<Zelmor_ViewPortHandler>();
    viewport.UnitsSize = 10;
    RunFrames(1);
    // The orthographic size is half the visible height, so 10 units give 5. The right edge is 5 *
    // 9 / 16 = 2.8125 on this portrait screen.
    EXPECT_EQ(camera.OrthographicSize(), 5);
    EXPECT_EQ(viewport.TopRight(), (Vec2{2.8125f, 5}));

    viewport.constraint = Zelmor_ViewPortHandler::Constraint::Landscape;
    viewport.ComputeResolution();
    EXPECT_NEAR(viewport.Width(), 10, 0.001f);
    // Now the width is 10, and the height follows as 10 * 16 / 9.
    EXPECT_NEAR(viewport.Height(), 17.78f, 0.01f);
}

TEST_F(View, AnExplosionPushesWithinItsRadiusAndPullsBeyondIt)
{
    // The body's distance, the uplift, and the velocity after one step of 0.02 s.
    const std::vector<std::tuple<float, float, Vec2>> cases{
        {2.5f, 5, {0.5f, 0}}, {10, 0, {-1, 0}}, {0, 2.5f, {0, 0.5f}}};
    // The push fades with distance and changes sign past the radius of 5: 50 * (1 - 2.5 / 5) *
    // 0.02 = 0.5, but 50 * (1 - 10 / 5) * 0.02 = -1.
    for (const auto& [distance, uplift, velocity] : cases)
    {
        auto& body = Make<Body>();
        // Without this, falling would add to the velocity that is compared.
        body.gravity = {};
        body.Owner().SetPosition({distance, 0});
        Zelmor_Explosion::AddExplosionForce(body, 50, {}, 5, uplift);
        RunFrames(4);
        EXPECT_NEAR((body.velocity - velocity).Length(), 0, 0.001f) << distance;
    }
}
} // namespace Zelmor::Glinterra
