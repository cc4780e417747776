// The crash-reporting service, which also keeps the failures that the game catches.
#pragma once

#include <exception>

namespace platform
{
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;

    virtual void Record(const std::exception& failure) = 0;
};
} // namespace platform
