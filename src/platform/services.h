// Where the game finds what the device supplies. The app, or a test, installs one form of each interface.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace platform
{
namespace detail
{
template <typename Interface>
inline std::unique_ptr<Interface> installed;

void AtUninstall(std::function<void()> remove);
[[noreturn]] void ThrowNotInstalled(const std::type_info& type);
} // namespace detail

/// `Install<Device, DesktopDevice>(folder)` makes the form and returns it.
template <typename Interface, typename Form = Interface, typename... Args>
Form& Install(Args&&... args)
{
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    Form& made = *form;
    detail::installed<Interface> = std::move(form);
    detail::AtUninstall([] { detail::installed<Interface>.reset(); });
    return made;
}

/// Null when none is installed.
template <typename Interface>
Interface* Find()
{
    return detail::installed<Interface>.get();
}

/// Throws when none is installed.
template <typename Interface>
Interface& Use()
{
    if (!Find<Interface>())
        detail::ThrowNotInstalled(typeid(Interface));
    return *Find<Interface>();
}

/// Destroys the forms, the last installed first.
void UninstallAll();
} // namespace platform
