/*
 * Takes a component through its life by a few flags. Creation, enabling and teardown all end in
 * RefreshLive, which calls OnEnable or OnDisable only when the combined result changes, so the two
 * alternate.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_owner->IsActiveInTree() || m_tornDown)
        return {};
    m_hasRoutines = true;
    return ::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(m_hasRoutines, false))
        Engine::Current().scheduler.StopAll(*this);
}

void Component::Destroy()
{
    if (!std::exchange(m_doomed, true))
        Engine::Current().stage.QueueDestruction(*this);
}

void Component::Create()
{
    if (m_created || m_tornDown || !m_owner->IsActiveInTree())
        return;
    m_created = true;
    Stage::Call(*this, [this] { OnCreate(); });
    RefreshLive();
}

void Component::RefreshLive()
{
    const bool live = m_created && m_enabled && !m_tornDown && m_owner->IsActiveInTree();
    if (live == std::exchange(m_live, live))
        return;
    // Becoming live again before the first start queues it again; m_started ends that.
    if (live && !m_started)
        Engine::Current().stage.QueueStart(*this);
    Stage::Call(*this, [this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::TearDown()
{
    if (std::exchange(m_tornDown, true))
        return;
    // With m_tornDown already set, this finds the component no longer live, so OnDisable comes
    // before OnDestroy.
    RefreshLive();
    StopAllRoutines();
    if (m_created)
        Stage::Call(*this, [this] { OnDestroy(); });
}
