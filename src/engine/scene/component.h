// The base of all behaviour: a part of an object that the engine calls at the steps of its life.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

/// Made by Object::Add. The constructor only stores values: Owner() is set after it, and the references that the scene
/// fills in are there from OnCreate on.
class Component : public Tracked
{
public:
    Object& Owner() const { return *m_owner; }

    /// A disabled component gets no updates and no start, but its routines run on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// Created, enabled and on an active object.
    bool IsLive() const { return m_live; }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated;
    /// on an inactive object it doesn't start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component, and leaves its object, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return m_doomed; }

protected:
    /// Once, when the scene or template is built and the object is active; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the creation step of everything built with it and before its first update.
    virtual void OnStart() {}
    // An override must not call these three: that is how the engine learns that a component has no use for them.
    virtual void OnFixedUpdate() { m_unusedSteps |= FIXED_UPDATE; }
    virtual void OnUpdate() { m_unusedSteps |= UPDATE; }
    virtual void OnLateUpdate() { m_unusedSteps |= LATE_UPDATE; }
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed with it is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Stage;

    enum Step : unsigned char
    {
        FIXED_UPDATE = 1,
        UPDATE = 2,
        LATE_UPDATE = 4,
    };

    void Create();
    void RefreshLive();
    void TearDown();

    Object* m_owner = nullptr;
    unsigned m_buildOrder = 0;
    unsigned char m_unusedSteps = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
    bool m_doomed = false;
    bool m_tornDown = false;
    bool m_hasRoutines = false;
};
