// A component that a pool hands out and takes back.
#pragma once

#include "engine/scene/component.h"

namespace pooling
{
class IPooling
{
public:
    virtual ~IPooling() = default;

    /// The pool names the object by this and its number.
    virtual std::string ObjectName() const = 0;
    virtual bool IsUsing() const = 0;
    virtual void SetIsUsing(bool isUsing) = 0;
    virtual void OnCollect() = 0;
    virtual void OnRelease() = 0;
};

/// Active while it is in use.
class PoolingObject : public Component, public IPooling
{
public:
    std::string ObjectName() const override { return {}; }
    bool IsUsing() const final { return m_isUsing; }
    void SetIsUsing(bool isUsing) final { m_isUsing = isUsing; }

    void OnCollect() override
    {
        m_isUsing = true;
        Owner().SetActive(true);
    }

    void OnRelease() override
    {
        m_isUsing = false;
        Owner().SetActive(false);
    }

private:
    bool m_isUsing = false;
};
} // namespace pooling
