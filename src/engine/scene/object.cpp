/*
 * Keeps the tree, the components of each object and the activity that flows down from parent to
 * child. A parent owns its children, so every move takes the object out through Detach, puts it
 * into a list again and then restores m_parent. Creation and destruction are only queued here; the
 * stage carries them out.
 */
#include "engine/scene/object.h"

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <stdexcept>

namespace
{
Routine DestroyLater(Object* object, float gameSeconds)
{
    co_await Seconds(gameSeconds);
    object->Destroy();
}

template <typename Role>
void TakeRole(Role*& holder, Component& component, const Object& object)
{
    auto* role = dynamic_cast<Role*>(&component);
    // A second component in a role is logged and still takes it over. The earlier one stays
    // attached, but the object's pointer no longer leads to it.
    if (role && holder)
        Log::Error("The object \"{}\" has two components that play the same role", object.Name());
    if (role)
        holder = role;
}
} // namespace

void ThrowMissingComponent(const Object& object)
{
    throw std::logic_error("The object \"" + object.Name() + "\" lacks a component that it needs");
}

BuildScope::BuildScope()
{
    Engine::Current().stage.BeginBuild();
}

BuildScope::~BuildScope()
{
    Engine::Current().stage.EndBuild();
}

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

Object& Object::SetName(std::string name)
{
    m_name = std::move(name);
    return *this;
}

Object& Object::AddChild(std::string name)
{
    Object& child = *m_children.emplace_back(std::make_unique<Object>(std::move(name)));
    child.m_parent = this;
    // A new object is itself active, so its state in the tree is simply its parent's.
    child.m_activeInTree = m_activeInTree;
    child.InvalidateLayout();
    return child;
}

Object* Object::FindChild(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_children, [name](const auto& child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

std::unique_ptr<Object> Object::Detach()
{
    if (!m_parent)
        throw std::logic_error(m_name + ": a scene's root belongs to the stage and can't be moved");
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership moves out before the slot is erased; erasing it first would destroy this object.
    auto self = std::move(*place);
    siblings.erase(place);
    if (m_parent->m_layout)
        m_parent->InvalidateLayout();
    m_parent = nullptr;
    return self;
}

void Object::SetParent(Object& parent)
{
    if (&parent == m_parent)
        return;
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    // The slot was given by the old parent's layout and means nothing under the new one.
    m_slot = {};
    InvalidateLayout();
    RefreshActivity();
}

void Object::MoveToFront()
{
    // Detach clears m_parent, so it is kept here and put back afterwards.
    Object* parent = m_parent;
    parent->m_children.push_back(Detach());
    m_parent = parent;
}

void Object::MoveToBack()
{
    Object* parent = m_parent;
    // Detached before begin() is taken, because the erase would invalidate that iterator.
    auto self = Detach();
    parent->m_children.insert(parent->m_children.begin(), std::move(self));
    m_parent = parent;
}

void Object::Attach(std::unique_ptr<Component> component)
{
    Component& added = *m_components.emplace_back(std::move(component));
    // The owner must be set before the creation is queued, since Create asks it whether it is
    // active.
    added.m_owner = this;
    TakeRoles(added);
    InvalidateLayout();
    Engine::Current().stage.QueueCreation(added);
}

void Object::TakeRoles(Component& component)
{
    TakeRole(m_canvas, component, *this);
    TakeRole(m_graphic, component, *this);
    TakeRole(m_layout, component, *this);
    TakeRole(m_touchTarget, component, *this);
}

void Object::Remove(const Component& component)
{
    std::erase_if(m_components, [&component](const auto& held) { return held.get() == &component; });
    // Any of these may point at the component just freed, so all are cleared and found again among
    // those that remain.
    m_canvas = nullptr;
    m_graphic = nullptr;
    m_layout = nullptr;
    m_touchTarget = nullptr;
    for (const auto& kept : m_components)
        TakeRoles(*kept);
}

void Object::VisitComponents(Search search, const std::function<void(Component&)>& visit) const
{
    if (search == Search::ActiveOnly && !m_activeInTree)
        return;
    for (const auto& component : m_components)
        visit(*component);
    for (const auto& child : m_children)
        child->VisitComponents(search, visit);
}

Object& Object::SetActive(bool active)
{
    if (active != std::exchange(m_active, active))
    {
        if (m_parent && m_parent->m_layout)
            m_parent->InvalidateLayout();
        RefreshActivity();
    }
    return *this;
}

void Object::RefreshActivity()
{
    // The whole branch changes first and hears of it afterwards, since a component may change the tree when it does.
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);

    const BuildScope scope;
    for (const auto& component : affected)
    {
        // Read now rather than when the list was gathered, as a component called earlier in this
        // loop may have switched the branch again.
        const bool active = component->Owner().m_activeInTree;
        // A component added while its object was inactive was never created. RefreshLive below
        // does nothing for it yet, as its creation waits for the scope to end; Create then calls
        // RefreshLive itself.
        if (active && !component->m_created)
            Engine::Current().stage.QueueCreation(*component);
        if (!active)
            component->StopAllRoutines();
        component->RefreshLive();
    }
}

void Object::PropagateActivity(std::vector<Handle<Component>>& affected)
{
    const bool active = m_active && (!m_parent || m_parent->m_activeInTree);
    // An unchanged object ends the walk, as nothing below it can change either: a child that is
    // switched off itself stays inactive when its parent comes on, and its branch isn't touched.
    if (active == std::exchange(m_activeInTree, active))
        return;
    for (const auto& component : m_components)
        affected.emplace_back(*component);
    for (const auto& child : m_children)
        child->PropagateActivity(affected);
}

void Object::Destroy()
{
    if (!std::exchange(m_doomed, true))
        Engine::Current().stage.QueueDestruction(*this);
}

void Object::DestroyAfter(float gameSeconds)
{
    StartRoutine(*this, DestroyLater(this, gameSeconds));
}

void Object::KeepAcrossScenes()
{
    Object& keptRoot = Scenes::KeptRoot();
    const Object* top = this;
    while (top->m_parent)
        top = top->m_parent;
    // An object already somewhere below the kept root stays under its present parent.
    if (top != &keptRoot)
        SetParent(keptRoot);
}
