#include "online/duel/nickname.h"

#include <gtest/gtest.h>

namespace Zelmor::Glinterra
{
TEST(Nickname, IsTrimmedAndCutToSixteenCharactersInAnyScript)
{
    struct Case
    {
        const char* typed;
        const char* kept;
    };
    const Case CASES[] = {
        {"  Ana ", "Ana"},
        {"\u3000\u00a0Mei\u2003", "Mei"},
        {" \t\n ", ""},
        {"Abcdefghijklmnopqrstu", "Abcdefghijklmnop"},
        // Characters of several bytes, and marks that combine with the letter before them.
        {"ศักดิ์สิทธิ์มากมายเหลือเกิน", "ศักดิ์สิทธิ์มากม"},
        {"東京タワーの上から見る夜景はとても綺麗", "東京タワーの上から見る夜景はとて"},
        {"Fifteen letter x", "Fifteen letter x"},
        // The cut leaves a blank at the end.
        {"Fifteen letters  x", "Fifteen letters"},
        {"Ana\x01\x7f\xff\xc0\xaf"
         "Bob",
         "AnaBob"},
    };
    for (const Case& entry : CASES)
        EXPECT_EQ(CleanNickname(entry.typed), entry.kept) << entry.typed;
}
} // namespace Zelmor::Glinterra
