// Copies of one template that are collected and released in place of being created and destroyed.
#pragma once

#include "core/pooling/pooling_object.h"

namespace pooling
{
/// `T` is a component that implements IPooling. The copies belong to their parent; the pool only lists them.
template <typename T>
class Pooling
{
public:
    /// Forgets the objects made so far and makes `amount` new ones, in use if `startState` is set.
    Pooling& Initialize(int amount, Template<T> refObject, Object& parent, Vec2 worldPos, bool startState)
    {
        m_parent = parent;
        m_referenceObject = std::move(refObject);
        m_startPos = worldPos;
        m_objects.clear();
        for (int i = 0; i < amount; ++i)
        {
            T& object = CreateObject(parent, worldPos);
            if (startState)
                object.OnCollect();
            else
                object.OnRelease();
            m_objects.emplace_back(object);
        }
        return *this;
    }

    Pooling& Initialize(int amount, Template<T> refObject, Object& parent, bool startState)
    {
        return Initialize(amount, std::move(refObject), parent, {}, startState);
    }

    Pooling& Initialize(Template<T> refObject, Object& parent)
    {
        return Initialize(0, std::move(refObject), parent, false);
    }

    /// The earliest free object, or a new one; null when none is free and the pool may not grow.
    T* Collect(Object* parent = nullptr, std::optional<Vec2> position = {}, bool localPosition = true)
    {
        Object& home = parent ? *parent : *m_parent;
        const Vec2 place = position.value_or(m_startPos);

        T* object = FirstFree();
        if (!object && !createMoreIfNeeded)
            return nullptr;
        if (!object)
        {
            object = &CreateObject(home, place);
            m_objects.emplace_back(object);
        }

        Object& owner = object->Owner();
        if (owner.Parent() != &home)
            owner.SetParent(home);
        if (localPosition)
            owner.SetPosition(place);
        else
            owner.SetGlobalPosition(place);
        object->OnCollect();
        return object;
    }

    void Release(const Handle<T>& obj)
    {
        if (obj)
            obj->OnRelease();
    }

    /// The objects that are in use, or those that are free, in creation order.
    std::vector<T*> GetAllWithState(bool active) const
    {
        std::vector<T*> found;
        for (const Handle<T>& object : m_objects)
            if (object && object->IsUsing() == active)
                found.push_back(object.Get());
        return found;
    }

    /// In creation order.
    const std::vector<Handle<T>>& Objects() const { return m_objects; }

    bool createMoreIfNeeded = true;
    Event<T*> OnObjectCreationCallBack;

private:
    T* FirstFree() const
    {
        for (const Handle<T>& object : m_objects)
            if (object && !object->IsUsing())
                return object.Get();
        return nullptr;
    }

    T& CreateObject(Object& parent, Vec2 position)
    {
        T& object = Instantiate(m_referenceObject, parent);
        object.Owner().SetRotation(0).SetPosition(position);
        object.Owner().SetName(object.ObjectName() + std::to_string(m_objects.size()));
        OnObjectCreationCallBack.Raise(&object);
        return object;
    }

    std::vector<Handle<T>> m_objects;
    Handle<Object> m_parent;
    Vec2 m_startPos;
    Template<T> m_referenceObject;
};
} // namespace pooling
