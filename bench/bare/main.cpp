// The bare scene as a program, for the figures that are about a whole process: start-up and memory.
#include "bare/bare_scene.h"
#include "engine/base/log.h"

int main()
{
    constexpr int FRAME_COUNT = 120;
    bench::BareScene scene;
    scene.Frame();
    Log::Info("The first frame is drawn");
    for (int frame = 1; frame < FRAME_COUNT; ++frame)
        scene.Frame();
}
