// Keeps the registered scenes and carries out a requested load at the end of the frame.
#pragma once

#include "engine/scene/scenes.h"

#include <map>

class Stage;

class SceneLoader
{
public:
    enum class WarmUp
    {
        Skip,
        Run,
    };

    void Register(std::string name, Scenes::Definition definition);
    /// Throws for a name that is not registered.
    void Request(std::string_view name, WarmUp warmUp);
    /// Runs one warm-up or the load itself, and tells whether the scene was replaced.
    bool Advance(Stage& stage);

    bool IsLoading() const { return m_requested != m_scenes.end(); }
    float Progress() const;
    const std::string& ActiveName() const { return m_activeName; }

    Event<std::string> loaded;

private:
    using Registry = std::map<std::string, Scenes::Definition, std::less<>>;

    Registry m_scenes;
    Registry::const_iterator m_requested = m_scenes.end();
    std::size_t m_warmUpsDone = 0;
    std::string m_activeName;
};
