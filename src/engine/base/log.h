// The log, on standard error. Safe to use from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Log
{
enum class Level
{
    Info,
    Warning,
    Error,
};

void Write(Level level, std::string_view line);

/// Lines below this level are not printed. They still reach the listener.
void SetThreshold(Level level);

/// Hears every line, on the thread that wrote it. An empty function removes the listener.
void SetListener(std::function<void(Level, std::string_view)> listener);

/// How many errors were logged so far. An error is a fault of the game or its files, not a failed request.
int ErrorCount();

/// Logs the exception being handled as an error; call it from a catch block.
void CurrentException(std::string_view where);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs an action; what it throws is logged as an error and goes no further.
template <typename Action>
void Guarded(std::string_view where, Action&& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        CurrentException(where);
    }
}
} // namespace Log
