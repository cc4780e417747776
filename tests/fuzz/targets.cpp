/*
 * Feeds arbitrary bytes to the game's decoders and parsers, and makes the mutated inputs to feed
 * them. Targets() pairs a name with a reader and its seeds; a caller looks one up with Find, takes
 * the seeds and calls the reader over and over. Readers that need a running game share one World,
 * which lasts from the first TheWorld() to EndWorld(), so a reader that depends on the store or
 * the HTTP body must set it anew for its input. An exception that leaves a reader fails the run,
 * so refusals that are expected are caught inside it.
 */
#include "fuzz/targets.h"

#include "app/settings.h"
#include "core/saves/crypto.h"
#include "core/saves/gzip.h"
#include "core/saves/serialization_helper.h"
#include "engine/base/assets.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/time/async.h"
#include "engine/time/time.h"
#include "game/level/level.h"
#include "game/level/level_catalog.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "online/server/record_metadata.h"
#include "platform/device/desktop_device.h"
#include "platform/game_server/session.h"
#include "platform/game_server/wire_format.h"
#include "platform/http/http.h"
#include "platform/preferences/memory_preferences.h"
#include "platform/remote_config/http_remote_config.h"
#include "platform/services.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "services/remote_config/firebase_controller.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <utility>

using namespace Zelmor::Glinterra;
namespace Utils = Zelmor::ZelmorLibs::Utils;

namespace fuzz
{
namespace
{
/// Answers a request at once with the body that is being read.
class EchoHttp final : public platform::Http
{
public:
    Async<platform::HttpReply> Send(platform::HttpRequest request) override
    {
        // The promotions' clips are never fetched.
        if (request.url.find("/video/") != std::string::npos)
            return Resolved(
                platform::HttpReply{.outcome = platform::HttpReply::Outcome::NeverSent, .error = "offline"});
        // The status is 200 whatever the body holds, so the bytes reach the code that parses a
        // good reply instead of its error path.
        return Resolved(platform::HttpReply{.status = 200, .body = body});
    }

    // Must be set before the frames in which a controller sends its request; it stays as it is
    // until the next reader replaces it.
    std::string body;
};

/// An engine with an empty scene and no window, as the game has it before its first scene, made once.
struct World
{
    // The process id keeps two runs at the same time out of each other's folder, which the
    // destructor deletes whole. The wall clock is a fixed number plus engine time, so what a
    // reader makes of the time does not hang on the day of the run.
    World()
        : folder(std::filesystem::temp_directory_path() / ("glinterra-fuzz-" + std::to_string(getpid()))),
          engine({.wallClock = [] { return 1770120000 + Time::UnscaledNow(); }})
    {
        std::filesystem::create_directories(folder);
        store = &platform::Install<platform::Preferences, platform::MemoryPreferences>();
        platform::Install<platform::Device, platform::DesktopDevice>(
            platform::DesktopDevice::Options{.dataFolder = folder.string(),
                                             .locale = "en_US",
                                             .network = platform::DesktopDevice::Network::Online,
                                             .links = platform::DesktopDevice::Links::Record});
        http = &platform::Install<platform::Http, EchoHttp>();
        Utils::Crypto::KEY = "gLiNt!TeRrAsAvEs!KeY";
        // Load only asks for the scene; LoadRequestedScene carries it out here, so that
        // Scenes::Root() is there for readers to add their objects to.
        Scenes::Register("Fuzz", {[](Object&) {}});
        Scenes::Load("Fuzz");
        engine.LoadRequestedScene();
    }
    ~World()
    {
        // The engine goes first, while the services that its objects may still call are installed.
        // The store and http pointers are not to be used after UninstallAll.
        engine.ShutDown();
        platform::UninstallAll();
        std::filesystem::remove_all(folder);
    }

    /// The store as a new player's, for a new run.
    platform::Preferences& FreshStore() const
    {
        for (const std::string& key : store->Keys())
            store->DeleteKey(key);
        // The new run begins only after the keys are gone, so that it starts from the empty store
        // and not from what the last input left.
        Data::BeginRun();
        return *store;
    }

    std::filesystem::path folder;
    Engine engine;
    platform::MemoryPreferences* store;
    EchoHttp* http;
    bool hasRemoteConfig = false;
};

// Null before the first TheWorld() and again after EndWorld(). As a plain pointer it is not
// destroyed when the process exits; only EndWorld() ends it.
World* world = nullptr;

World& TheWorld()
{
    if (!world)
        world = new World;
    return *world;
}

void RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Engine::Current().RunFrame(1.0f / 60);
}

/// The first byte says what the rest is, so that mutations reach each layer of the save encoding.
void ReadSaveEntry(std::string_view bytes)
{
    TheWorld();
    // An empty input counts as layer 0 with an empty rest. The start given to substr is capped at
    // the size, since a start past the end throws.
    const char layer = bytes.empty() ? 0 : bytes.front();
    const std::string rest(bytes.substr(std::min<std::size_t>(bytes.size(), 1)));
    std::string entry = rest;
    if (layer % 3 == 1)
        entry = Utils::Crypto::Encrypt(rest);
    else if (layer % 3 == 2)
        entry = Utils::Crypto::Encrypt(Utils::GZip::CompressData(rest).value_or(""));

    // Straight through the decoding, as each type the game keeps that way.
    try
    {
        (void)Utils::SerializationExtensions::Deserialize<int>(entry);
    }
    catch (const std::exception&)
    {
    }
    // A try of its own, so that a refusal of the entry as an int does not skip reading it as a
    // list.
    try
    {
        (void)Utils::SerializationExtensions::Deserialize<std::vector<std::string>>(entry);
    }
    catch (const std::exception&)
    {
    }

    // As the stored level, and as plain entries under the keys that the game reads at start.
    auto& store = TheWorld().FreshStore();
    // Setting a level makes the game write its own entries. The loop then puts the input under
    // whatever keys the store now holds, except the plain CURRENT_LEVEL, without having to know
    // their names.
    Data::SetCurrentLevel(5);
    for (const std::string& key : store.Keys())
        if (key != Data::ConstStrings::CURRENT_LEVEL)
            store.SetString(key, entry);
    // Comes after the entries are replaced and before the level is read, the same order that
    // FreshStore keeps.
    Data::BeginRun();
    (void)Data::CurrentLevel();
    // These get the rest of the input as it stands, without the encryption or compression that the
    // layer may have added to the entry.
    for (const char* key :
         {Data::ConstStrings::COLLECTED_GEM, Data::ConstStrings::SELECTED_AVATAR, Data::ConstStrings::BACKGROUND_ID,
          Data::ConstStrings::CUSTOM_TILE_SELECTED, Data::ConstStrings::REMAINING_DUEL_COUNT,
          Data::ConstStrings::COOL_DOWN_START, Data::ConstStrings::NICK_NAME, Data::ConstStrings::CURRENT_TILE_SKIN})
        store.SetString(key, rest);
    (void)Data::CollectedGem();
    (void)Data::GetSelectedAvatar();
    (void)Data::GetNickName();
    (void)Data::BackgroundId();
    (void)Data::TileCustomId();
    (void)Data::CustomTileSelected();
    (void)DuelTickets::Count();
    (void)DuelTickets::ClockStart();
    (void)DuelTickets::CollectEarned(30);
}

// LevelError is the one accepted way to refuse a file. Anything else that is thrown leaves the
// reader and fails the run, so the catch must not be widened.
void ReadLevelFile(std::string_view bytes)
{
    try
    {
        const Zelmor_Level level = Zelmor_Level::FromJson(bytes);
        // A level that reads back is one the game can also write and read again.
        (void)Zelmor_Level::FromJson(level.ToJson());
    }
    catch (const LevelError&)
    {
    }
}

void ReadSettings(std::string_view bytes)
{
    TheWorld();
    try
    {
        // Parsing and both lookups share one try, as bytes that parse can still lack a value or
        // hold it with the wrong type. The dotted name reaches into a nested object, as in the
        // seed with a game_server that has a port.
        const Settings settings = Settings::Parse(bytes, "fuzz");
        (void)settings.Text("save_key");
        (void)settings.Integer("game_server.port");
    }
    catch (const std::exception&)
    {
    }
}

/// What the client and the leaderboards take from a reply: its members, a session's tokens, a record's metadata.
void ReadServerReply(std::string_view bytes)
{
    // There is no try in this reader: the wire helpers have to bear a reply that is no JSON, is
    // not an object, or has members of the wrong type.
    const nlohmann::json reply = platform::wire::ParseJson(bytes);
    for (const char* name : {"token", "refresh_token", "payload", "owner_id", "score", "rank", "metadata"})
    {
        (void)platform::wire::TextOf(reply, name);
        (void)platform::wire::IntegerOf(reply, name);
    }
    // Metadata is read both as text that holds JSON and as a JSON tree, so a mutation that turns
    // one form into the other still meets a parser.
    for (const char* list : {"records", "owner_records"})
        for (const auto& record : platform::wire::ArrayOf(reply, list))
        {
            (void)platform::wire::TextOf(record, "score");
            (void)RecordMetadata::FromText(platform::wire::TextOf(record, "metadata"));
            (void)RecordMetadata::FromTree(platform::wire::Member(record, "metadata"));
        }
    (void)platform::wire::JsonText(reply);
    (void)platform::wire::ClaimsOf(bytes);
    (void)platform::wire::ParseTime(std::string(bytes));
    (void)platform::wire::ParseInteger(bytes);
    (void)platform::Session::Restore(std::string(bytes), std::string(bytes));
    (void)RecordMetadata::FromText(bytes);
}

void ReadPromotionList(std::string_view bytes)
{
    // As the server would send it.
    World& world = TheWorld();
    // Set before the controller exists, so that its request is answered with this input and not
    // the previous one.
    world.http->body = bytes;
    auto& promotions = Scenes::Root().AddChild().Add<CrossPromoController>(
        CrossPromoController::Sources{.httpsUrl = "http://127.0.0.1:9/", .listName = "games"});
    RunFrames(3);
    (void)promotions.GetShowIndex();
    // The object is destroyed and given one more frame, so that the engine can finish removing it
    // before the next input adds another to the same scene.
    promotions.Owner().Destroy();
    RunFrames(1);
}

void ReadRemoteConfig(std::string_view bytes)
{
    World& world = TheWorld();
    world.FreshStore();
    world.http->body = bytes;
    // exchange returns the old flag, so the service is installed for the first input and skipped
    // for later ones. The flag belongs to the World: after EndWorld() has uninstalled everything,
    // the next World starts at false and installs it again.
    if (!std::exchange(world.hasRemoteConfig, true))
        platform::Install<platform::RemoteConfig, platform::HttpRemoteConfig>("http://127.0.0.1:9/config.json");
    auto& controller = Scenes::Root().AddChild().Add<FirebaseController>();
    RunFrames(4);
    (void)LevelCatalog::FileFor(Data::CurrentLevel(), controller.c_use_level_group());
    (void)controller.c_duel_start_level();
    (void)controller.rc_duel_mode_cooldown_period();
    (void)controller.InterstitialCap();
    (void)controller.c_show_notif_after_days();
    controller.Owner().Destroy();
    RunFrames(1);
}

std::vector<std::string> SaveEntrySeeds()
{
    // The first byte picks the layer of the save encoding that the rest goes in at.
    const auto stored = [](char kind, std::string_view rest) { return kind + std::string(rest); };
    // With '\x02' in front, "37" is compressed and then encrypted before it is read; with '\0',
    // the output of Serialize goes in untouched. The last two are numbers out of range: 1e400 is
    // too big for a double, and -2147483649 is one below the least 32-bit int.
    return {stored('\0', Utils::SerializationExtensions::Serialize(12).value()),
            stored('\x01', "garbage"),
            stored('\x02', "37"),
            stored('\x02', R"(["flowers","","shoes"])"),
            stored('\x02', "1e400"),
            stored('\x02', "-2147483649")};
}

std::vector<std::string> LevelSeeds()
{
    // Seeds are asked for before any input is read, so the World may not exist yet when the assets
    // are wanted.
    TheWorld();
    return {Assets::Read("levels/a/001.json"), Assets::Read("levels/f/100.json"), Assets::Read("levels/duel/001.json")};
}

std::vector<std::string> SettingsSeeds()
{
    return {"{}", R"({"consent": {"geography": "eea"}, "ads": {"max": {"fail_to_load": true}}})",
            R"({"game_server": {"scheme": "http", "host": "127.0.0.1", "port": 7350, "key": "k"}})",
            "// a comment\n{\"save_key\": \"x\"}"};
}

std::vector<std::string> ServerReplySeeds()
{
    // The metadata of the second seed is JSON inside a JSON string, hence the escaped quotes. The
    // last seed is no JSON object but a bare time, for the helpers that take the raw bytes.
    return {R"({"token":"a.eyJ1aWQiOiIxIiwiZXhwIjoxNzcwMTIwMDAwfQ.c","refresh_token":"x.y.z"})",
            R"({"records":[{"score":"12","rank":"1","metadata":"{\"nickname\":\"Ana\",\"avatar\":3}"}]})",
            R"({"payload":"{\"displayNames\":[\"Ana\"]}"})", "2026-02-03T12:00:00Z"};
}

std::vector<std::string> PromotionSeeds()
{
    // The first seed is a count of 2 and then three lines for each promotion. The second has blank
    // lines and a path that climbs out of its folder; the count in the third, twenty nines, does
    // not fit in 64 bits.
    return {"2\nFirst Game\ncom.example.first\nfirst.mp4\nSecond\ncom.example.second\nsecond.mp4\n", "1\n\n\n../x\n",
            "99999999999999999999\n"};
}

std::vector<std::string> RemoteConfigSeeds()
{
    // The second seed has a negative level, a number given as text, and a level group with a path
    // in it, which the reader passes on to LevelCatalog::FileFor.
    return {R"({"c_duel_start_level": 10, "c_use_level_group": "b", "rc_force_duel": true})",
            R"({"c_interstitial_start_level": -5, "rc_interstitial_cap": "7", "c_use_level_group": "../z"})"};
}
} // namespace

const std::vector<Target>& Targets()
{
    // A local static, so the references that Find returns stay valid between calls. The names must
    // match those that the test suite lists, or Find throws.
    static const std::vector<Target> targets{
        {"save_entry", ReadSaveEntry, SaveEntrySeeds},
        {"level_file", ReadLevelFile, LevelSeeds},
        {"settings", ReadSettings, SettingsSeeds},
        {"server_reply", ReadServerReply, ServerReplySeeds},
        {"promotion_list", ReadPromotionList, PromotionSeeds},
        {"remote_config", ReadRemoteConfig, RemoteConfigSeeds},
    };
    return targets;
}

void EndWorld()
{
    // The pointer is already null while the World is being destroyed. Without a World this deletes
    // null, which does nothing, so it can be called after a target that never made one.
    delete std::exchange(world, nullptr);
}

const Target& Find(std::string_view name)
{
    // name is turned into a string_view for the comparison, so the text is compared and not the
    // pointers.
    for (const Target& target : Targets())
        if (target.name == name)
            return target;
    throw std::invalid_argument("there is no fuzz target " + std::string(name));
}

// Callers use the result as an index, so it must be less than bound, and bound must be at least 1
// and fit in an int.
std::size_t Mutator::Below(std::size_t bound)
{
    return static_cast<std::size_t>(m_random.Range(0, static_cast<int>(bound)));
}

// Works on its own copy, so the pool entry it came from stays as it was. The pool must not be
// empty, because a splice picks an entry from it.
std::string Mutator::Mutate(std::string bytes, const std::vector<std::string>& pool)
{
    static constexpr std::string_view TOKENS[]{"{",    "}",    "[",       "]",    "\"",         ",",
                                               ":",    "\n",   "-",       "0",    "9999999999", "1e308",
                                               "null", "true", "\\u0000", "\xff", "\xc3\xa9",   "../"};
    const std::size_t edits = 1 + Below(4);
    for (std::size_t edit = 0; edit < edits; ++edit)
    {
        // Drawn again for each edit, as the last one may have changed the length. The size itself
        // is allowed and means the end, where insert appends and erase removes nothing; anything
        // larger would make them throw.
        const std::size_t at = Below(bytes.size() + 1);
        switch (Below(6))
        {
        case 0:
            // Flips one bit. With 5 bytes, at can be 5, which is brought back to 4, the last byte;
            // an empty input has no bit to flip.
            if (!bytes.empty())
                bytes[std::min(at, bytes.size() - 1)] ^= static_cast<char>(1 << Below(8));
            break;
        case 1: bytes.insert(at, 1, static_cast<char>(Below(256))); break;
        case 2: bytes.erase(at, Below(8)); break;
        case 3: bytes.insert(at, TOKENS[Below(std::size(TOKENS))]); break;
        // substr makes a copy first, so inserting a piece of the string into itself is sound.
        case 4: bytes.insert(at, bytes.substr(Below(bytes.size() + 1), Below(16))); break;
        default: {
            // Keeps the first at bytes and adds the tail of a pool entry, which may be the very
            // one being mutated. Either part can be empty.
            const std::string& other = pool[Below(pool.size())];
            bytes = bytes.substr(0, at) + other.substr(Below(other.size() + 1));
        }
        }
    }
    // Splices can nearly double a string and results go back into the pool, so without a limit the
    // inputs could keep growing.
    constexpr std::size_t LONGEST = 64 * 1024;
    if (bytes.size() > LONGEST)
        bytes.resize(LONGEST);
    return bytes;
}
} // namespace fuzz
