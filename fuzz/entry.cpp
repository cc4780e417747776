// One reader of outside input under libFuzzer; FUZZ_TARGET names it. GLINTERRA_FUZZ_SEEDS=DIR writes the reader's
// seeds into DIR first, to start a corpus from.
#include "fuzz/targets.h"

#include "engine/base/log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetThreshold(Log::Level::Error);
    Log::SetListener([](Log::Level, std::string_view) {});
    if (const char* folder = std::getenv("GLINTERRA_FUZZ_SEEDS"))
    {
        int number = 0;
        for (const std::string& seed : fuzz::Find(FUZZ_TARGET).seeds())
            std::ofstream(std::string(folder) + "/seed" + std::to_string(++number), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::Target& target = fuzz::Find(FUZZ_TARGET);
    target.read({reinterpret_cast<const char*>(data), size});
    return 0;
}
