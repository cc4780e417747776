/*
 * Counts errors, prints the lines that reach the threshold and hands every line to one listener.
 * The threshold and the count are atomic; a mutex guards the listener.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace
{
std::atomic<Log::Level> threshold = Log::Level::Info;
std::atomic<int> errorCount = 0;
std::mutex listenerMutex;
std::function<void(Log::Level, std::string_view)> currentListener;

std::string_view PrefixOf(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
    }
}
} // namespace

void Log::Write(Level level, std::string_view line)
{
    if (level == Level::Error)
        ++errorCount;
    if (level >= threshold)
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), line).c_str(), stderr);

    // Held while the listener runs, so SetListener returns only once the old one has finished. A
    // listener must not write to the log itself: one thread can't lock this mutex twice.
    const std::lock_guard lock(listenerMutex);
    if (currentListener)
        currentListener(level, line);
}

void Log::SetThreshold(Level level)
{
    threshold = level;
}

void Log::SetListener(std::function<void(Level, std::string_view)> listener)
{
    const std::lock_guard lock(listenerMutex);
    currentListener = std::move(listener);
}

int Log::ErrorCount()
{
    return errorCount;
}

void Log::CurrentException(std::string_view where)
{
    try
    {
        // Rethrown to learn its type. With no exception being handled, this ends the program.
        throw;
    }
    catch (const std::exception& exception)
    {
        Error("{}: {}", where, exception.what());
    }
    catch (...)
    {
        Error("{}: unknown exception", where);
    }
}
