/*
 * Fills an event log past its size limit and reads both of its files back, then blocks its folder
 * and counts the warnings. The fixture supplies the data folder and the captured log that the
 * checks read.
 */
#include "platform/analytics/event_log.h"

#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace
{
using EventLogFile = EngineTest;

TEST_F(EventLogFile, KeepsTheLatestLinesWithinItsLimit)
{
    constexpr int SIZE_LIMIT = 500;
    const std::string path = dataFolder / "analytics/events.jsonl";
    platform::EventLog events(path, SIZE_LIMIT);
    for (int number = 1; number <= 100; ++number)
        events.Append("line\nbreak \xff", {{"number", number}});

    int expected = 0;
    // The older part is read first, so the numbers must run on without a gap from one file into
    // the other and end at 100, which leaves expected at 101.
    for (const std::string& part : {path + ".1", path})
    {
        EXPECT_LE(std::filesystem::file_size(part), SIZE_LIMIT);
        std::ifstream file(part);
        for (std::string line; std::getline(file, line);)
        {
            const int number = nlohmann::json::parse(line)["parameters"]["number"];
            // The first number read may be any, because the earliest lines have been dropped by
            // then.
            EXPECT_TRUE(expected == 0 || number == expected);
            expected = number + 1;
        }
    }
    EXPECT_EQ(expected, 101);
}

TEST_F(EventLogFile, AFileThatCannotBeWrittenCostsOneWarning)
{
    // A plain file takes the folder's name, so events.jsonl cannot be created beneath it.
    std::ofstream(dataFolder / "analytics") << "in the way";
    platform::EventLog events(dataFolder / "analytics/events.jsonl");
    events.Append("one");
    events.Append("two");
    EXPECT_EQ(log.Count("Can't write"), 1);
}
} // namespace
