// The engine as a whole: its parts, and the order in which a frame runs them. One exists at a time.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/raster_cache.h"
#include "engine/input/input_router.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

class Mixer;
class Window;

/// The game reaches its parts through Time, Scenes, Input and the like; only the app and the tools use this class.
class Engine
{
public:
    struct Options
    {
        /// Its shape gives the stage's, until Resize.
        Vec2 pixelSize{720, 1280};
        std::uint64_t seed = 0;
        /// Seconds since 1970, UTC.
        std::function<double()> wallClock;
        /// Without a window frames are not drawn, and without a mixer sounds are not heard. Both outlive the engine.
        Window* window = nullptr;
        Mixer* mixer = nullptr;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    /// The next frame handles it.
    void Post(InputEvent event) { m_events.push_back(std::move(event)); }
    void RunFrame(float realSeconds);
    /// Carries out a requested scene load without waiting for the end of a frame, as the first one has to be.
    void LoadRequestedScene();
    /// Tells the components that the app quits and destroys them. The destructor does so if nobody has.
    void ShutDown();

    /// The frames have this many pixels from now on. The stage takes the shape that a start at this size would give
    /// it, and raises stageResized when that shape is a new one. A window's frames call it themselves.
    void Resize(Vec2 pixelSize);

    /// What the frame looks like now.
    const DrawList& BuildDrawList();
    /// From global positions to the window's pixels.
    Transform StageToPixels() const;
    int FramesDrawn() const { return m_framesDrawn; }

    Window* const window;
    Mixer* const mixer;
    Clock clock;
    RasterCache rasters;
    Scheduler scheduler;
    TweenRunner tweens;
    Stage stage;
    SceneLoader scenes;
    InputRouter input;

    /// The very last step of every frame.
    Event<> frameEnded;
    Event<> stageResized;
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool shuttingDown = false;

private:
    void HandleEvents();
    void SetPaused(bool paused);
    void Draw();

    Vec2 m_pixelSize;
    std::vector<InputEvent> m_events;
    VisibleTree m_visibleTree;
    DrawList m_drawList;
    DrawList m_shownList;
    int m_framesDrawn = 0;
    double m_lastInput = 0;
};
