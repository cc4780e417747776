// The platform's achievements service.
#pragma once

#include "engine/time/async.h"

#include <string_view>

namespace platform
{
class Achievements
{
public:
    virtual ~Achievements() = default;

    /// Once, before the first sign-in.
    virtual void Activate() = 0;
    /// Signs the player in, and tells whether that worked.
    virtual Async<bool> Authenticate() = 0;
    virtual bool IsSignedIn() const = 0;
    /// 100 percent unlocks. Tells whether the service took the report.
    virtual Async<bool> ReportProgress(std::string_view id, int percent) = 0;
    virtual void ShowScreen() = 0;
};
} // namespace platform
