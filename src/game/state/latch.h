// A condition that several parties can hold at once: it lasts until the last of them lets go.
#pragma once

#include <memory>

namespace Zelmor::Glinterra
{
/// One party's grip on a latch. Kept in a routine or a component, it ends with that routine or component.
class [[nodiscard]] Hold
{
public:
    Hold() = default;

    void Release() { m_share.reset(); }
    explicit operator bool() const { return m_share != nullptr; }

private:
    friend class Latch;

    std::shared_ptr<void> m_share;
};

class Latch
{
public:
    Hold Take()
    {
        Hold hold;
        hold.m_share = IsHeld() ? m_holders.lock() : std::make_shared<char>();
        m_holders = hold.m_share;
        return hold;
    }

    bool IsHeld() const { return !m_holders.expired(); }
    explicit operator bool() const { return IsHeld(); }

    /// The holds taken so far no longer count.
    void Clear() { m_holders.reset(); }

private:
    std::weak_ptr<void> m_holders;
};
} // namespace Zelmor::Glinterra
