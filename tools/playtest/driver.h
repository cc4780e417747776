// The app without a window, on a simulated clock, carrying out the commands of docs/playtest.md.
#pragma once

#include "app/app.h"

#include <nlohmann/json_fwd.hpp>

namespace playtest
{
class Driver
{
public:
    /// Makes the options those of a scripted run. `startTime` is the wall clock at the first frame.
    Driver(Zelmor::Glinterra::AppOptions options, double startTime);
    ~Driver();

    /// One command gives one line of JSON; one that can't be carried out gives {"error": ...}.
    std::string Execute(std::string_view command);
    bool HasQuit() const;

    void MoveClock(double seconds) { m_clockStart += seconds; }
    void Screenshot(const std::string& file);

private:
    nlohmann::ordered_json Run(std::string_view name, std::string_view arguments);

    double m_clockStart;
    Vec2 m_pixelSize;
    /// Opened for the first screenshot.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Zelmor::Glinterra::App> m_app;
};
} // namespace playtest
