/*
 * Checks that the word after --notification ends up in the options, and that the data stays unset
 * without that switch.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using namespace Zelmor::Glinterra;

TEST(CommandLine, AReminderHandsItsDataToTheLaunch)
{
    const auto parse = [](std::vector<std::string> words) {
        std::vector<char*> argv;
        argv.reserve(words.size());
        // The pointers lead into the words' own buffers, which live until the lambda returns.
        for (std::string& word : words)
            argv.push_back(word.data());
        AppOptions options;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "test", options), std::nullopt);
        return options.notificationData;
    };
    EXPECT_EQ(parse({"glinterra", "--notification", "next_day"}), "next_day");
    EXPECT_EQ(parse({"glinterra", "--data-dir", "/tmp/d"}), std::nullopt);
}
