// A short seeded fuzz of each reader of outside input. Longer runs:
//   GLINTERRA_FUZZ_SECONDS=300 build/address/glinterra_tests --gtest_filter='Fuzz*'
// and, when clang builds the game, the libFuzzer programs of fuzz/.
#include "fuzz/targets.h"

#include "engine/base/log.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace
{
class Fuzz : public testing::TestWithParam<std::string>
{
protected:
    ~Fuzz() override
    {
        fuzz::EndWorld();
        Log::SetListener({});
    }
};
} // namespace

TEST_P(Fuzz, ReadsAnyBytesWithoutCrashingOrThrowing)
{
    const fuzz::Target& target = fuzz::Find(GetParam());
    // Bad input is expected to be reported, many times over.
    Log::SetThreshold(Log::Level::Error);
    Log::SetListener([](Log::Level, std::string_view) {});
    const int errorsBefore = Log::ErrorCount();

    const char* seconds = std::getenv("GLINTERRA_FUZZ_SECONDS");
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds ? std::atof(seconds) : 0);
    constexpr long AT_LEAST = 2000;
    std::vector<std::string> pool = target.seeds();
    fuzz::Mutator mutator(1);
    long runs = 0;
    for (const std::string& seed : pool)
        ASSERT_NO_THROW(target.read(seed)) << "seed " << runs++;
    for (; runs < AT_LEAST || std::chrono::steady_clock::now() < until; ++runs)
    {
        std::string input = mutator.Mutate(pool[runs % pool.size()], pool);
        ASSERT_NO_THROW(target.read(input)) << "input: " << testing::PrintToString(input);
        // What came out of a mutation goes back in now and then, so that mutations pile up.
        if (runs % 7 == 0 && pool.size() < 500)
            pool.push_back(std::move(input));
    }
    std::cout << fmt::format("{}: {} inputs, {} errors logged\n", target.name, runs, Log::ErrorCount() - errorsBefore);
    Log::SetListener({});
    Log::SetThreshold(Log::Level::Info);
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz,
                         testing::Values("save_entry", "level_file", "settings", "server_reply", "promotion_list",
                                         "remote_config"));
