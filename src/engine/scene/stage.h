// Owns the scene tree and takes its components through their life: creation, start, updates and destruction.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

class Stage
{
public:
    explicit Stage(Vec2 size);

    Vec2 Size() const { return m_size; }
    /// Both roots take the new size, and everything anchored to them follows at the next layout.
    void Resize(Vec2 size);
    Object& SceneRoot() const { return *m_sceneRoot; }
    Object& KeptRoot() const { return *m_keptRoot; }

    void QueueCreation(Component& component);
    void QueueStart(Component& component) { m_toStart.emplace_back(component); }
    void QueueDestruction(Component& component) { m_doomedComponents.emplace_back(component); }
    void QueueDestruction(Object& object) { m_doomedObjects.emplace_back(object); }
    void BeginBuild();
    void EndBuild();

    /// Creates and starts whatever waits for it.
    void Settle();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyDoomed();
    /// Destroys the scene's objects and leaves an empty root.
    void ClearScene();
    void ClearAll();

    /// Runs one of a component's steps; what it throws is logged with the component's type.
    template <typename Step>
    static void Call(const Component& component, Step&& step)
    {
        try
        {
            step();
        }
        catch (...)
        {
            Log::CurrentException(Describe(component));
        }
    }

private:
    static std::string Describe(const Component& component);
    static void TearDown(Object& object);
    static void Expire(Object& object);
    static std::vector<Handle<Component>> TakeInBuildOrder(std::vector<Handle<Component>>& queue, std::size_t first);

    std::unique_ptr<Object> MakeRoot(std::string name) const;
    void CreateFrom(std::size_t first);
    void Run(std::vector<Component*>& list, Component::Step step, void (Component::*call)());
    std::vector<Handle<Component>> ActiveComponents() const;
    void ForgetTornDown();
    void Clear(std::unique_ptr<Object>& root);

    Vec2 m_size;
    std::unique_ptr<Object> m_keptRoot;
    std::unique_ptr<Object> m_sceneRoot;

    std::vector<Handle<Component>> m_toCreate;
    std::vector<Handle<Component>> m_toStart;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<Handle<Object>> m_doomedObjects;
    std::vector<Component*> m_fixedUpdating;
    std::vector<Component*> m_updating;
    std::vector<Component*> m_lateUpdating;

    int m_buildDepth = 0;
    std::size_t m_firstOfBuild = 0;
    unsigned m_lastBuildOrder = 0;
};
