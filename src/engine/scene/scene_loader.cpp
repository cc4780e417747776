/*
 * Holds scene definitions by name and replaces the running scene step by step. Request only marks
 * a definition; each Advance then runs one warm-up or, when none is left, clears the old scene and
 * builds the new one. The functions in Scenes pass calls on to the current engine's loader and
 * stage.
 */
#include "engine/scene/scene_loader.h"

#include "engine/engine.h"

#include <stdexcept>

void SceneLoader::Register(std::string name, Scenes::Definition definition)
{
    // Registering a name again replaces its definition in place, so an iterator in m_requested
    // stays valid.
    m_scenes[std::move(name)] = std::move(definition);
}

void SceneLoader::Request(std::string_view name, WarmUp warmUp)
{
    const auto scene = m_scenes.find(name);
    if (scene == m_scenes.end())
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    m_requested = scene;
    // Counting all warm-ups as done sends the next Advance straight to the load.
    m_warmUpsDone = warmUp == WarmUp::Run ? 0 : scene->second.warmUps.size();
}

float SceneLoader::Progress() const
{
    // Without warm-ups there is nothing to divide by. With four of them, one done gives 0.25.
    if (!IsLoading() || m_requested->second.warmUps.empty())
        return 1;
    return static_cast<float>(m_warmUpsDone) / static_cast<float>(m_requested->second.warmUps.size());
}

bool SceneLoader::Advance(Stage& stage)
{
    if (!IsLoading())
        return false;
    const std::string& name = m_requested->first;
    const Scenes::Definition& scene = m_requested->second;
    if (m_warmUpsDone < scene.warmUps.size())
    {
        // The count moves on before the warm-up runs, so one that fails is not tried again.
        Log::Guarded("Preparing a scene failed", scene.warmUps[m_warmUpsDone++]);
        return false;
    }

    // Reset before the build, so that a load requested during it is kept for a later Advance.
    m_requested = m_scenes.end();
    stage.ClearScene();
    m_activeName = name;
    Log::Guarded("Building the scene " + name + " failed", [&] {
        const BuildScope scope;
        scene.build(stage.SceneRoot());
    });
    stage.DestroyDoomed();
    loaded.Raise(m_activeName);
    return true;
}

namespace Scenes
{
void Register(std::string name, Definition definition)
{
    Engine::Current().scenes.Register(std::move(name), std::move(definition));
}

void Load(std::string_view name)
{
    Engine::Current().scenes.Request(name, SceneLoader::WarmUp::Skip);
}

void LoadAsync(std::string_view name)
{
    Engine::Current().scenes.Request(name, SceneLoader::WarmUp::Run);
}

bool IsLoading()
{
    return Engine::Current().scenes.IsLoading();
}

float LoadProgress()
{
    return Engine::Current().scenes.Progress();
}

const std::string& ActiveName()
{
    return Engine::Current().scenes.ActiveName();
}

Event<std::string>& Loaded()
{
    return Engine::Current().scenes.loaded;
}

Object& Root()
{
    return Engine::Current().stage.SceneRoot();
}

Object& KeptRoot()
{
    return Engine::Current().stage.KeptRoot();
}

Vec2 StageSize()
{
    return Engine::Current().stage.Size();
}

Event<>& StageResized()
{
    return Engine::Current().stageResized;
}
} // namespace Scenes
