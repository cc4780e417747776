#include "platform/game_server/wire_format.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace
{
std::string Arrays(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string Objects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}
} // namespace

TEST(WireFormat, NestingDeeperThanARealReplyIsRefusedWhereItStarts)
{
    for (const auto& nested : {Arrays, Objects})
    {
        EXPECT_FALSE(platform::wire::ParseJson(nested(32)).is_null());
        EXPECT_TRUE(platform::wire::ParseJson(nested(33)).is_null());
        // Built whole, this tree would hold the frame up, and could overflow the stack as it goes.
        EXPECT_TRUE(platform::wire::ParseJson(nested(2'000'000)).is_null());
    }
    EXPECT_TRUE(platform::wire::ParseJson(R"({"a":)").is_null());
}
