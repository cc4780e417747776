/*
 * Checks how settings text is read: valid text replaces only the packaged values it names, and
 * faulty text throws an error that names the file and the fault but does not repeat the value.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

using Zelmor::Glinterra::Settings;

TEST(Settings, ThePlayersFileIsLaidOverThePackagedOne)
{
    // The note after the closing brace shows that comments are accepted in the file.
    const Settings settings = Settings::Parse(R"({"social": {"tiktok_id": "@ana"}} // mine)", "mine.json");
    EXPECT_EQ(settings.Text("social.tiktok_id"), "@ana");
    // Not named in the text above, so the packaged value shows through, although its neighbour in
    // "social" was replaced.
    EXPECT_EQ(settings.Text("social.facebook_id"), "zelmorworks");
    EXPECT_EQ(settings.Text("save_key"), "gLiNt!TeRrAsAvEs!KeY");
}

TEST(Settings, AFaultIsNamedWithItsFileAndWithoutQuotingAValue)
{
    // Each pair is a faulty text and a part of the message it must cause. The word "secret" stands
    // where a value would, so that the last matcher notices a message that quotes it. The 100000
    // brackets must end in an ordinary error, not in exhausted stack.
    const std::pair<std::string, std::string> cases[]{
        {"{\n\"save_key\": \"secret", "line 2"},
        {R"({"social": {"myspace": "secret"}})", "no setting \"social.myspace\""},
        {R"({"save_key": 5})", "\"save_key\" must be a text"},
        {R"({"social": "secret"})", "\"social\" must be an object"},
        {"[]", "it must be an object"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_THAT([&text = text] { Settings::Parse(text, "mine.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr("mine.json"),
                                                                              testing::HasSubstr(complaint),
                                                                              Not(testing::HasSubstr("secret")))));
}
