/*
 * Checks the chain that turns a value into JSON, gzips it, and encrypts the Base64 form of the
 * result, and the same chain backwards. Fixed vectors pin the exact output, damaged inputs aim at
 * one layer after another, and the preference tests apply the chain to both names and values. The
 * fixture sets the static key that Crypto uses, on which all the vectors depend. GZip's file
 * functions are tested apart from it, since they involve no key.
 */
#include "core/saves/base64.h"
#include "core/saves/preference_extensions.h"
#include "platform/preferences/memory_preferences.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

using namespace Zelmor::ZelmorLibs::Utils;

namespace
{
// Made without this code: python3's zlib for the gzip member, then `openssl enc -des-ede -K <MD5 of the key>`.
constexpr char LEVEL_KEY[] = "1hIL8jHv2LfvmxiViLWDp/E2Vm+mvowzDuexKm1YPsDkFS0D8O5Is7yu8Drvxfe+xcjIYFE6bBY=";
constexpr char EVENT_KEY[] = "1hIL8jHv2LfvmxiViLWDp8hS4zyfdZcEfvBSUiqwc6oKQUd7Q0WQ6Blnctl060X5+OujYv5AozjeI3PVqhZEug==";
constexpr char TWELVE[] = "1hIL8jHv2LeSbHP+EVl1JcRpMnjVo2GE/Oz6RwKQtrPeI3PVqhZEug==";
constexpr char LEAST_INT[] = "1hIL8jHv2LfGZEoAzfVSOLiKL4Hj7kWpGGscrEiQQngmlRvooDoEI0E0/onHPjRH";
constexpr char ESCAPES[] = "1hIL8jHv2LcSax0Q8PdSuzr7Ua2uXfkLLkq5olNkvWyoIdsOl6UL+gz8Utp9UVjlQqBpkIdYSareI3PVqhZEug==";
constexpr char REPEATS[] = "1hIL8jHv2LfvmxiViLWDpxp8TYS/30aP9LnmNKOKNNswcq6jEOjld27xCoOUCr/rpXECGCx8yFXeI3PVqhZEug==";

class SaveEncoding : public testing::Test
{
protected:
    // The key is static and outlives a test, so it is set again each time;
    // RefusesDamageAtEveryLayer leaves a different one behind.
    SaveEncoding() { Crypto::KEY = "gLiNt!TeRrAsAvEs!KeY"; }

    template <typename T>
    static void ExpectEncoding(const T& value, const char* encoded)
    {
        EXPECT_EQ(SerializationExtensions::Serialize(value), encoded);
        EXPECT_EQ(SerializationExtensions::Deserialize<T>(encoded), value);
    }

    // Skips the JSON step, so a test can wrap text that Serialize would never produce. The text
    // must not be empty, because CompressData then gives nullopt and there is nothing to
    // dereference.
    static std::string Encode(std::string_view text) { return Crypto::Encrypt(*GZip::CompressData(text)); }
};

enum class Slot
{
    Volume,
};

const char* NameOf(Slot)
{
    return "Volume";
}

struct Profile
{
    std::string name;
    std::vector<int> levels;
    std::map<std::string, int> boosters;

    bool operator==(const Profile&) const = default;
};

void to_json(Json& json, const Profile& profile)
{
    json = {{"name", profile.name}, {"levels", profile.levels}, {"boosters", profile.boosters}};
}

void from_json(const Json& json, Profile& profile)
{
    // The braces fill the members in the order of their declaration, so reordering Profile means
    // reordering this line. at throws on an absent member, so this function alone can't convert a
    // partial record.
    profile = {json.at("name"), json.at("levels"), json.at("boosters")};
}
} // namespace

TEST_F(SaveEncoding, EqualsVectorsMadeByOtherTools)
{
    std::string repeats;
    // 2,000 characters that repeat every five, so the compressor has to encode long matches and
    // not just literals.
    for (int i = 0; i < 400; ++i)
        repeats += "tile ";

    // The type is spelled out because a literal would otherwise deduce a char array. The
    // comparison is exact, so a change to the compression or the header fails here even where
    // round trips still work.
    ExpectEncoding<std::string>("safeCurrentLevel;", LEVEL_KEY);
    ExpectEncoding<std::string>("safeLevelCustomEvent", EVENT_KEY);
    ExpectEncoding<std::string>("Grüße \"星\"\n", ESCAPES);
    ExpectEncoding(repeats, REPEATS);
    ExpectEncoding(12, TWELVE);
    ExpectEncoding(std::numeric_limits<int>::min(), LEAST_INT);
}

TEST_F(SaveEncoding, RefusesDamageAtEveryLayer)
{
    // The raw gzip bytes, without their Base64 wrapping, so that one of them can be cut off below.
    const std::string member = Base64::Decode(*GZip::CompressData("12"));
    // The entries go inwards through the layers. Dropping four characters of TWELVE keeps the
    // Base64 valid but takes three of its 40 bytes, and 37 is no multiple of the cipher's 8-byte
    // block. The last number is 2^32 + 12, which would pass as 12 if it were cut down to 32 bits.
    const std::string damaged[] = {"",
                                   "not Base64!",
                                   "====",
                                   std::string(TWELVE).substr(4),
                                   Crypto::Encrypt(""),
                                   Crypto::Encrypt(Base64::Encode("not gzip")),
                                   Crypto::Encrypt(Base64::Encode(member.substr(0, member.size() - 1))),
                                   Encode("{"),
                                   Encode("\"12\""),
                                   Encode("12.5"),
                                   Encode("4294967308")};
    for (const std::string& text : damaged)
        EXPECT_ANY_THROW(SerializationExtensions::Deserialize<int>(text)) << text;

    Crypto::KEY = "another key";
    EXPECT_ANY_THROW(SerializationExtensions::Deserialize<int>(TWELVE));
}

TEST_F(SaveEncoding, GivesNothingForNothingAndMendsInvalidText)
{
    EXPECT_EQ(GZip::CompressData(""), std::nullopt);
    EXPECT_EQ(GZip::DecompressData(""), std::nullopt);
    EXPECT_EQ(SerializationExtensions::Serialize(nullptr), std::nullopt);
    // The byte 0xFF can't occur in UTF-8 and comes back as the replacement character.
    EXPECT_EQ(GZip::DecompressData(*GZip::CompressData("a\xffz")), "a\uFFFDz");
}

TEST_F(SaveEncoding, HidesBothTheNameAndTheValueOfAnEntry)
{
    auto& store = platform::Install<platform::Preferences, platform::MemoryPreferences>();
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences("safeCurrentLevel;", 1), 1);
    PreferenceExtensions::SetToPreferences(12, "safeCurrentLevel;");
    // The entry's name is encoded like any string value, which is why the store's key equals
    // LEVEL_KEY.
    EXPECT_EQ(store.All(), (platform::MemoryPreferences::Entries{{LEVEL_KEY, TWELVE}}));

    PreferenceExtensions::SetToPreferences(3, Slot::Volume);
    // Written under the enum value and read under its name: both lead to the same entry.
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences("Volume", 0), 3);
    EXPECT_EQ(PreferenceExtensions::GetFromPreferences(Slot::Volume, 0), 3);
}

TEST_F(SaveEncoding, FillsAnExistingRecordInPlace)
{
    using Helper = SerializationHelper<Profile>;
    Profile profile{"Ada", {1}, {{"hint", 1}, {"bomb", 1}}};
    // Merging appends to lists, overwrites equal map keys and keeps whatever the text omits:
    // levels 1 and 2 are joined, hint becomes 5, while bomb and the name stay.
    Helper::DeserializeInto(Encode(R"({"levels":[2],"boosters":{"hint":5}})"), profile, true);
    Helper::DeserializeInto("", profile, true);
    EXPECT_EQ(Helper::Serialize(profile, false), R"({"name":"Ada","levels":[1,2],"boosters":{"bomb":1,"hint":5}})");

    Profile copy;
    Helper::CloneObject(copy, profile);
    EXPECT_EQ(copy, profile);
}

TEST(GZipFiles, SurviveARoundTripAndReportMissingOnes)
{
    const TemporaryFolder folder;
    std::string content;
    // The casts wrap around, which gives binary content with zero bytes in it.
    for (int i = 0; i < 20'000; ++i)
        content += static_cast<char>(i * i / 7);

    GZip::CompressFile(folder.Write("plain", content), folder / "packed");
    // The ten-byte gzip header carries neither a file name nor a time, so equal input gives equal
    // files. The length is passed because the zeros would otherwise end the string early.
    EXPECT_THAT(folder.Read("packed"), testing::StartsWith(std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10)));
    GZip::DecompressFile(folder / "packed", folder / "unpacked");
    EXPECT_EQ(folder.Read("unpacked"), content);

    EXPECT_ANY_THROW(GZip::DecompressFile(folder / "plain", folder / "unpacked"));
    EXPECT_ANY_THROW(GZip::CompressFile(folder / "missing", folder / "packed"));
    // Unlike the file functions above, these two report a missing path as an error code and don't
    // throw.
    EXPECT_EQ(GZip::SaveCompressedObject(content, folder / "missing/file"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(GZip::LoadCompressedObject(folder / "missing", content), std::errc::no_such_file_or_directory);
    // A failed load empties its target, so old content can't be mistaken for loaded content.
    EXPECT_EQ(content, "");
}
