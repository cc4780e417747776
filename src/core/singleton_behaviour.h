// The base of a component that is reached through a static Instance: the first one registers, later ones go.
#pragma once

#include "engine/scene/component.h"

/// `class Shop : public SingletonBehaviour<Shop>`. One that should outlive its scene calls KeepAcrossScenes itself.
template <typename T>
class SingletonBehaviour : public Component
{
public:
    /// Empty before the first one is created and after it is destroyed.
    static const Handle<T>& Instance() { return s_instance; }

protected:
    /// An override calls this first, and stops if IsDoomed() then says that it was refused.
    void OnCreate() override
    {
        T* const self = static_cast<T*>(this);
        if (s_instance && s_instance != self)
            Destroy();
        else
            s_instance = self;
    }

private:
    static inline Handle<T> s_instance;
};
