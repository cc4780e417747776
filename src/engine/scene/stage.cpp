/*
 * Drives components through queues and lists. The queues for creation and start hold handles and
 * are emptied in build order; a started component joins three lists of raw pointers that the
 * update passes walk. Because of those pointers, destruction has a fixed order: tear down, drop
 * from the lists, expire the handles, then free. Start, update and notification steps run through
 * Call, so one that throws does not keep the others from running.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

// The size is declared ahead of the roots and so is set before MakeRoot reads it.
Stage::Stage(Vec2 size) : m_size(size), m_keptRoot(MakeRoot("Kept")), m_sceneRoot(MakeRoot("Scene")) {}

std::unique_ptr<Object> Stage::MakeRoot(std::string name) const
{
    auto root = std::make_unique<Object>(std::move(name));
    root->SetSize(m_size);
    return root;
}

void Stage::Resize(Vec2 size)
{
    m_size = size;
    m_keptRoot->SetSize(size);
    m_sceneRoot->SetSize(size);
}

std::string Stage::Describe(const Component& component)
{
    const char* mangled = typeid(component).name();
    // The demangled name is allocated with malloc and must be released with free. It is null on
    // failure, and then the mangled name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

void Stage::QueueCreation(Component& component)
{
    // Zero means not numbered yet. A component that is queued again keeps its first number and so
    // its place.
    if (component.m_buildOrder == 0)
        component.m_buildOrder = ++m_lastBuildOrder;
    m_toCreate.emplace_back(component);
}

void Stage::BeginBuild()
{
    // Only the outermost build notes where the queue stood. With three components already waiting
    // and two added by the build, EndBuild creates from index 3 and leaves the first three for
    // Settle.
    if (m_buildDepth++ == 0)
        m_firstOfBuild = m_toCreate.size();
}

void Stage::EndBuild()
{
    if (--m_buildDepth == 0)
        CreateFrom(m_firstOfBuild);
}

std::vector<Handle<Component>> Stage::TakeInBuildOrder(std::vector<Handle<Component>>& queue, std::size_t first)
{
    // The entries leave the queue before any of them runs, since a step may queue more. Empty
    // handles have to go before the sort, which reads the build order through them.
    std::vector<Handle<Component>> taken(queue.begin() + static_cast<std::ptrdiff_t>(first), queue.end());
    queue.resize(first);
    std::erase_if(taken, [](const auto& component) { return !component; });
    std::ranges::sort(taken, {}, [](const auto& component) { return component->m_buildOrder; });
    return taken;
}

void Stage::CreateFrom(std::size_t first)
{
    // Creating a component can queue others, so this goes on until nothing is left beyond the
    // given index.
    while (m_toCreate.size() > first)
        for (const auto& component : TakeInBuildOrder(m_toCreate, first))
            component->Create();
}

void Stage::Settle()
{
    while (!m_toCreate.empty() || !m_toStart.empty())
    {
        CreateFrom(0);
        for (const auto& component : TakeInBuildOrder(m_toStart, 0))
        {
            // Things may have changed since the component was queued. One that is not live is
            // dropped here and starts only if it is queued again; one queued twice starts once.
            if (!component->m_live || component->m_started || component->m_doomed)
                continue;
            component->m_started = true;
            // Joins all three lists whatever steps it has; Run sorts out the unused ones later.
            // This comes before OnStart, so a component whose start throws is still updated.
            for (auto* list : {&m_fixedUpdating, &m_updating, &m_lateUpdating})
                list->push_back(component.Get());
            Call(*component, [&component] { component->OnStart(); });
        }
    }
}

void Stage::Run(std::vector<Component*>& list, Component::Step step, void (Component::*call)())
{
    bool anyUnused = false;
    // Settle and DestroyDoomed change these lists, so neither may run from within a step.
    for (Component* component : list)
    {
        if (!component->m_live)
            continue;
        Call(*component, [component, call] { (component->*call)(); });
        // Read after the call, so that a step marked unused during it counts at once. Erasing
        // waits for the end of the loop, as it would move the elements being walked.
        anyUnused |= (component->m_unusedSteps & step) != 0;
    }
    if (anyUnused)
        std::erase_if(list, [step](const Component* component) { return (component->m_unusedSteps & step) != 0; });
}

void Stage::FixedUpdate()
{
    Run(m_fixedUpdating, Component::FIXED_UPDATE, &Component::OnFixedUpdate);
}

void Stage::Update()
{
    Run(m_updating, Component::UPDATE, &Component::OnUpdate);
}

void Stage::LateUpdate()
{
    Run(m_lateUpdating, Component::LATE_UPDATE, &Component::OnLateUpdate);
}

// The components are gathered before the first callback runs, so a callback that changes the tree
// does not disturb the walk.
std::vector<Handle<Component>> Stage::ActiveComponents() const
{
    std::vector<Handle<Component>> all;
    for (const Object* root : {m_keptRoot.get(), m_sceneRoot.get()})
        root->VisitComponents(Search::ActiveOnly, [&all](Component& component) {
            if (component.m_created && !component.m_doomed)
                all.emplace_back(component);
        });
    return all;
}

void Stage::NotifyPause(bool paused)
{
    for (const auto& component : ActiveComponents())
        Call(*component, [&] { component->OnApplicationPause(paused); });
}

void Stage::NotifyQuit()
{
    for (const auto& component : ActiveComponents())
        Call(*component, [&] { component->OnApplicationQuit(); });
}

void Stage::TearDown(Object& object)
{
    for (Component* component : object.FindAll<Component>(Search::InactiveToo))
        component->TearDown();
}

// Handles go empty before any destructor runs, so that none of them can reach something half destroyed.
void Stage::Expire(Object& object)
{
    object.Expire();
    for (const auto& component : object.m_components)
        component->Expire();
    for (const auto& child : object.m_children)
        Expire(*child);
}

void Stage::ForgetTornDown()
{
    // Reads a flag through the raw pointers, so it must run while the components still exist.
    for (auto* list : {&m_fixedUpdating, &m_updating, &m_lateUpdating})
        std::erase_if(*list, [](const Component* component) { return component->m_tornDown; });
}

void Stage::DestroyDoomed()
{
    // Tearing down may doom more. Both queues are swapped out first, so newcomers wait for another
    // round.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty())
    {
        const auto components = std::exchange(m_doomedComponents, {});
        const auto objects = std::exchange(m_doomedObjects, {});
        for (const auto& component : components)
            if (component)
                component->TearDown();
        for (const auto& object : objects)
            if (object)
                TearDown(*object);
        ForgetTornDown();

        for (const auto& handle : components)
            if (Component* component = handle.Get())
            {
                component->Expire();
                component->Owner().Remove(*component);
            }
        // Each handle is looked up again, because an earlier pass of the loop may have emptied it,
        // as for a doomed child of a doomed parent.
        for (const auto& handle : objects)
            if (Object* object = handle.Get())
            {
                Expire(*object);
                object->Detach();
            }
    }
}

void Stage::Clear(std::unique_ptr<Object>& root)
{
    TearDown(*root);
    ForgetTornDown();
    Expire(*root);
    // The new root takes its name from the old one before the assignment frees the old tree.
    root = MakeRoot(root->Name());
}

void Stage::ClearScene()
{
    Clear(m_sceneRoot);
}

void Stage::ClearAll()
{
    // The scene goes first, while the kept objects are still there for its teardown to use.
    Clear(m_sceneRoot);
    Clear(m_keptRoot);
}
