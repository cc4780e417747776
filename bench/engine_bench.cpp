// The bare scene again, as objects and components: what the engine itself costs.
#include "measure.h"

#include "engine/engine.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "playtest/player.h"

namespace bench
{
namespace
{
using namespace content;

// The name of the allocations row below spells out this number, so the two have to change
// together.
constexpr int FRAME_COUNT = 600;
// These frames run before the counting starts, so that what is allocated once at the beginning
// stays out of the row.
constexpr int WARM_UP_FRAMES = 30;

// Moves its object along the same path as the bare scene's part of that index, with the engine's
// frame number in place of the scene's own.
class Sway final : public Component
{
public:
    Sway(Vec2 (*centreOf)(int, int), int index) : m_centreOf(centreOf), m_index(index) {}

private:
    void OnUpdate() override
    {
        // From window pixels, counted from the top left with y down, to an offset from the centre
        // with y up. In a 540x960 window (60, 170) becomes (-210, 310).
        Owner().SetPosition((m_centreOf(m_index, static_cast<int>(Time::Frame())) - WindowSize() / 2) * Vec2{1, -1});
    }

    Vec2 (*m_centreOf)(int, int);
    int m_index;
};

void BuildScene(Object& root)
{
    // Lets everything under `pixels` be given in window pixels: a root 1080 units wide over a
    // 540-pixel window gives a scale of 2.
    const float unitsPerPixel = root.Size().x / WindowSize().x;
    root.AddChild().Stretch().Add<Image>(Background(), ImageMode::Stretch);
    Object& pixels = root.AddChild().SetScale(unitsPerPixel).SetRasterScale(unitsPerPixel);
    for (int index = 0; index < TILE_COUNT; ++index)
    {
        Object& tile = pixels.AddChild().SetSize(FACE_SIZE);
        // The picture is a child of the tile, so one Sway moves both, and it is added after the
        // face as the bare scene draws it.
        tile.Add<Sway>(CentreOfTile, index);
        tile.Add<Image>(Face(), ImageMode::Stretch);
        tile.AddChild().SetSize(PICTURE_SIZE).Add<Image>(PictureOf(index));
    }
    for (int index = 0; index < LABEL_COUNT; ++index)
    {
        Object& label = pixels.AddChild().SetSize(LABEL_SIZE);
        label.Add<Sway>(CentreOfLabel, index);
        label.Add<Label>(LabelStyle(), TextOf(index));
    }
}

/// Gives the bare frame's time.
double MeasureWholeFrames()
{
    BareScene bare;
    Screen screen;
    // Declared after the screen whose window it is given, so it is destroyed first.
    Engine engine({.pixelSize = WindowSize(), .window = &screen.window});
    BuildScene(Scenes::Root());

    // In turns, so that whatever else the machine does slows both alike.
    std::vector<double> bareFrames;
    std::vector<double> engineFrames;
    for (int frame = 0; frame < FRAME_COUNT; ++frame)
    {
        bareFrames.push_back(SecondsOf([&] { bare.Frame(); }));
        engineFrames.push_back(SecondsOf([&] { screen.Frame(); }));
    }
    const double bareFrame = Median(bareFrames);
    Report("engine: a frame with everything moving / bare frame", Median(engineFrames) / bareFrame, Bound::AtMost, 1.15,
           Milliseconds(Median(engineFrames)) + " / " + Milliseconds(bareFrame));

    // With the sways off nothing changes from frame to frame, so the count of drawn frames must
    // not rise at all.
    for (Sway* sway : Scenes::Root().FindAll<Sway>())
        sway->SetEnabled(false);
    const int drawn = engine.FramesDrawn();
    playtest::RunFrames(FRAME_COUNT);
    Report("engine: frames drawn with nothing moving", engine.FramesDrawn() - drawn, Bound::AtMost, 0);
    return bareFrame;
}

void MeasureEngine()
{
    const double bareFrame = MeasureWholeFrames();

    // This engine has no window, so the row holds the update and the draw list without any
    // rendering.
    Engine engine({.pixelSize = WindowSize()});
    BuildScene(Scenes::Root());
    const std::function<void()> frame = [&engine] {
        playtest::RunFrames(1);
        engine.BuildDrawList();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    // Sized before the count begins, since a growing vector would add allocations of its own.
    std::vector<double> frames(FRAME_COUNT);
    const long allocationsBefore = Allocations();
    for (double& seconds : frames)
        seconds = SecondsOf(frame);
    // Read before the reports, whose strings may allocate too.
    const long allocations = Allocations() - allocationsBefore;
    Report("engine: update and draw list / bare frame", Median(frames) / bareFrame, Bound::AtMost, 0.05,
           Milliseconds(Median(frames)) + " / " + Milliseconds(bareFrame));
    Report("engine: allocations in 600 warm frames", static_cast<double>(allocations), Bound::AtMost, 0);
}

const Benchmark ENGINE("engine", MeasureEngine);
} // namespace
} // namespace bench
