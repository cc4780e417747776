/*
 * Runs the game frame by frame: size and events come in, the clock advances, then fixed steps,
 * updates and tweens change the stage. The result becomes a draw list, which goes to the window
 * only if it differs from the one shown or the window needs a redraw. Doomed objects and scene
 * changes wait until after the drawing. One global pointer leads Current and the Application
 * functions to the engine.
 */
#include "engine/engine.h"

#include "engine/application.h"
#include "engine/backend/mixer.h"
#include "engine/backend/window.h"
#include "engine/base/random.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr Vec2 REFERENCE_SIZE{720, 1280};
constexpr float NARROWEST_ASPECT = 9.0f / 21;
constexpr float WIDEST_ASPECT = 3.0f / 4;
/// How long what follows a touch, as a tile on its way out, is drawn at the full rate.
constexpr double ANSWERING_SECONDS = 2;

Engine* current = nullptr;

Vec2 StageSizeFor(Vec2 pixelSize)
{
    // Beyond the limits the stage keeps the nearest allowed shape. 1080 by 2400 pixels have an
    // aspect of 0.45 and give 720 by 1600; 1920 by 1080 are clamped to 0.75 and give 960 by 1280.
    const float aspect = std::clamp(pixelSize.x / pixelSize.y, NARROWEST_ASPECT, WIDEST_ASPECT);
    return {std::max(REFERENCE_SIZE.x, REFERENCE_SIZE.y * aspect),
            std::max(REFERENCE_SIZE.y, REFERENCE_SIZE.x / aspect)};
}
} // namespace

Engine::Engine(Options options)
    : window(options.window), mixer(options.mixer), clock{.wallClock = std::move(options.wallClock)},
      stage(StageSizeFor(options.pixelSize)), input(stage), m_pixelSize(options.pixelSize)
{
    // Thrown before the pointer is set, and a constructor that throws runs no destructor, so the
    // first engine stays current.
    if (current)
        throw std::logic_error("There can be only one engine at a time");
    current = this;
    Random::Shared() = Random(options.seed);
}

Engine::~Engine()
{
    // Comes before the pointer is cleared, so that components can still reach the engine while
    // they are destroyed.
    ShutDown();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("There is no engine");
    return *current;
}

bool Engine::Exists()
{
    return current != nullptr;
}

void Engine::ShutDown()
{
    if (shuttingDown)
        return;
    // The flag is set between the notice and the clearing: Application::IsRunning still says true
    // to components told of the quit, and false while they are destroyed.
    stage.NotifyQuit();
    shuttingDown = true;
    stage.ClearAll();
    scheduler.Clear();
}

void Engine::RunFrame(float realSeconds)
{
    if (window)
    {
        window->SetTyping(input.Focused() != nullptr);
        window->PollEvents(m_events);
        // Before the events are handled, as their pixels are mapped to the stage with this size.
        Resize(window->PixelSize());
    }
    clock.Advance(realSeconds);
    HandleEvents();

    stage.Settle();
    // A frame may run no fixed step, one or several, depending on what the clock has left to give.
    while (clock.TakeFixedStep())
    {
        stage.FixedUpdate();
        scheduler.Run(Scheduler::Phase::FixedStep);
    }
    stage.Update();
    scheduler.Run(Scheduler::Phase::Frame);
    // After the updates and before the late update, which therefore sees this frame's tweened
    // values.
    tweens.Advance(clock.delta);
    // Also here, so that nothing made or shown in this frame is drawn before its start.
    stage.Settle();
    stage.LateUpdate();
    stage.Settle();

    if (window)
        Draw();
    scheduler.Run(Scheduler::Phase::EndOfFrame);
    stage.DestroyDoomed();
    LoadRequestedScene();
    frameEnded.Raise();
}

void Engine::LoadRequestedScene()
{
    if (scenes.Advance(stage))
        rasters.ForgetUnusedSoon();
}

void Engine::HandleEvents()
{
    input.BeginFrame();
    const Transform toStage = StageToPixels().Inverse();
    for (const InputEvent& event : m_events)
    {
        if (event.kind == InputEvent::Kind::Quit)
            quitRequested = true;
        else if (event.kind == InputEvent::Kind::Pause || event.kind == InputEvent::Kind::Resume)
            SetPaused(event.kind == InputEvent::Kind::Pause);
        else
        {
            // Quit, pause and resume don't come here, so they don't count as a touch that keeps
            // drawing at the full rate.
            m_lastInput = clock.unscaledNow;
            // Guarded one by one: an event whose handling throws is logged, and those after it are
            // still handled.
            Log::Guarded("Handling input failed", [&] { input.Route(event, toStage.Apply(event.pixel)); });
        }
    }
    m_events.clear();
}

void Engine::Resize(Vec2 pixelSize)
{
    // Stored even when the stage keeps its size: going from 720 by 1280 pixels to 1440 by 2560
    // changes only the scale.
    m_pixelSize = pixelSize;
    const Vec2 stageSize = StageSizeFor(pixelSize);
    if (stageSize == stage.Size())
        return;
    stage.Resize(stageSize);
    // The listeners read sizes and places.
    Layout::Update();
    stageResized.Raise();
}

void Engine::SetPaused(bool paused)
{
    // The exchange stores the new state and returns the old one, so a repeated pause or resume
    // notifies nobody.
    if (paused == std::exchange(clock.paused, paused))
        return;
    if (paused)
        input.CancelPointers();
    if (mixer)
        mixer->SetPaused(paused);
    stage.NotifyPause(paused);
}

Transform Engine::StageToPixels() const
{
    // The smaller ratio keeps the whole stage in view. With 1440 by 2560 pixels for a stage of 720
    // by 1280 the scale is 2, and the point (100, 50) lands on pixel (920, 1180): the origin is
    // the middle, and y turns downwards.
    const float scale = std::min(m_pixelSize.x / stage.Size().x, m_pixelSize.y / stage.Size().y);
    return {{scale, 0}, {0, -scale}, m_pixelSize / 2};
}

// The list returned is the engine's own, and the next call clears and refills it.
const DrawList& Engine::BuildDrawList()
{
    const Transform toPixels = StageToPixels();
    m_drawList.Clear();
    for (const VisibleTree::Item& item : m_visibleTree.Collect(stage))
    {
        if (!item.graphic)
            continue;
        const Color tint = item.graphic->Tint();
        // Opacity multiplies the tint's alpha, so 0.5 and 0.5 give 0.25. The x axis alone gives
        // the pixel scale, as StageToPixels never turns.
        Painter painter(m_drawList, toPixels * item.transform, toPixels.Bounds(item.clip),
                        tint.WithAlpha(tint.a * item.opacity), toPixels.xAxis.x * item.rasterScale);
        Stage::Call(*item.graphic, [&] { item.graphic->Draw(painter); });
    }
    rasters.Sweep();
    return m_drawList;
}

void Engine::Draw()
{
    // The list is built first in this test, so the one presented below is fresh.
    if (BuildDrawList() == m_shownList && !window->NeedsRedraw())
        return;
    // A bee crossing the map or a flower in the wind, while nobody touches the game, goes at half the rate: motion
    // that a player follows answers a touch, or takes much of the screen.
    const bool answering = clock.unscaledNow - m_lastInput < ANSWERING_SECONDS;
    // When the window puts the change off, the shown list stays as it was, and the next frame is
    // compared with what is really on screen.
    if (!window->Present(m_drawList, answering ? Window::Pace::Full : Window::Pace::HalfForSmallChanges))
        return;
    // Swapping avoids a copy; the older list left in m_drawList is cleared by the next build.
    std::swap(m_drawList, m_shownList);
    if (++m_framesDrawn == 1)
        Log::Info("The first frame is drawn");
}

namespace Application
{
void Quit()
{
    // Only sets a flag, so the frame under way still runs to its end.
    Engine::Current().quitRequested = true;
}

bool IsRunning()
{
    // Reads the pointer itself, as Current would throw where there is no engine.
    return current && !current->shuttingDown;
}

bool IsPaused()
{
    return Engine::Current().clock.paused;
}

void SetTargetFrameRate(int framesPerSecond)
{
    Engine::Current().targetFrameRate = framesPerSecond;
}

void BringToFront()
{
    if (Window* window = Engine::Current().window)
        window->BringToFront();
}

void CopyToClipboard(std::string_view text)
{
    if (Window* window = Engine::Current().window)
        window->CopyToClipboard(std::string(text));
}
} // namespace Application
