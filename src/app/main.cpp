#include "app/app.h"
#include "app/command_line.h"
#include "engine/base/log.h"

#include <csignal>
#include <cstdlib>
#include <random>

using namespace Zelmor::Glinterra;

int main(int argc, char** argv)
{
    AppOptions options{.seed = std::random_device()(), .wallClock = SystemTime};
    if (const auto exitCode = ParseCommandLine(argc, argv, "Glinterra, a tile-matching puzzle game.", options))
        return *exitCode;

    // A server that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        App(options).Run();
    }
    catch (...)
    {
        Log::CurrentException("Glinterra can't start");
        return EXIT_FAILURE;
    }
    // All is saved. A request may still be out on its thread, and must not see the libraries shut down under it.
    std::quick_exit(EXIT_SUCCESS);
}
