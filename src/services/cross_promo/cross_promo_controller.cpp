/*
 * Reads a text list of games, publishes it as four parallel lists and downloads the clips that are
 * not yet on disk. OnStart takes the packaged text or starts ReadGameFile; both lead to LoadAds,
 * which checks the text, replaces the lists together and starts DownloadClips. Index i means the
 * same game in all four lists, which are either all unset or all of one non-zero length;
 * GetShowIndex and the banner rely on this. Network waits happen in routines, file writing in a
 * background task.
 */
#include "services/cross_promo/cross_promo_controller.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/time/async.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/services.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace Zelmor::Glinterra
{
namespace
{
constexpr auto LIST_FOLDER = "cross/android/";
constexpr auto VIDEO_FOLDER = "cross/video/";
constexpr auto CLIP_FOLDER = "cross_promo";
constexpr std::size_t LONGEST_FILE_NAME = 100;
constexpr float PAUSE_BETWEEN_CLIPS = 0.3f;

// Splits at either line-end character and drops empty pieces, so "2\r\nA" gives "2" and "A": the
// gap between \r and \n has no length. A last line without a line end is kept, because a failed
// search is capped at the text's size.
std::vector<std::string> NonEmptyLines(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start)
            found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

// The whole line must be a number: "12" gives 12, while "12 games", " 12" and a value too large
// for long long give nothing. A negative number passes and later yields no entries.
std::optional<long long> ParseCount(const std::string& line)
{
    long long count = 0;
    const auto [end, fault] = std::from_chars(line.data(), line.data() + line.size(), count);
    if (fault != std::errc() || end != line.data() + line.size())
        return std::nullopt;
    return count;
}

/// A name that stays inside the clip folder: no separator, no parent, nothing hidden.
bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name.size() > LONGEST_FILE_NAME || name.front() == '.')
        return false;
    // Compared by range rather than by locale, so the bytes of non-ASCII letters are refused too,
    // as are spaces and slashes.
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::string ListFileName(const std::string& baseName)
{
    const std::string language = platform::Use<platform::Device>().Language();
    if (language == "en")
        return baseName + "_EN.txt";
    if (language == "tr")
        return baseName + "_TR.txt";
    return baseName + ".txt";
}

/// Runs on a thread of its own. Gives the reason when the clip could not be kept.
std::string StoreClip(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // A name that no listed clip can have, so a broken download is never taken for one.
    const fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".part");
    std::error_code fault;
    // The result is not checked here, as opening the file below then fails and is reported.
    fs::create_directories(target.parent_path(), fault);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing shows a full disk as well as a file that never opened, since the stream stays
        // failed after the first fault.
        if (!file.flush())
        {
            fs::remove(temporary, fault);
            return "can't write " + temporary.string();
        }
    }
    // Both names lie in one folder, so the rename needs no copy and the target appears only when
    // complete.
    fs::rename(temporary, target, fault);
    if (!fault)
        return {};
    fs::remove(temporary, fault);
    return "can't keep " + path;
}
} // namespace

CrossPromoController::CrossPromoController(Sources sources)
    : remoteGameFilename(std::move(sources.listName)), isLocale(sources.packagedList.has_value()),
      localFile(sources.packagedList.value_or(""))
{
    // The parts are joined without adding a slash, so the base must end in one. An empty base
    // leaves both folders empty, which the later code reads as no server.
    if (!sources.httpsUrl.empty())
    {
        serverURLHttps = sources.httpsUrl + LIST_FOLDER;
        serverVideoURLHttps = sources.httpsUrl + VIDEO_FOLDER;
    }
    if (!sources.httpUrl.empty())
    {
        serverURLHttp = sources.httpUrl + LIST_FOLDER;
        serverVideoURLHttp = sources.httpUrl + VIDEO_FOLDER;
    }
}

std::string CrossPromoController::ClipFolder()
{
    return platform::Use<platform::Device>().DataFolder() + "/" + CLIP_FOLDER;
}

void CrossPromoController::OnCreate()
{
    if (instance && instance != this)
        return Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
}

void CrossPromoController::OnStart()
{
    if (IsDoomed())
        return;
    // A packaged list wins even when its text is empty; then no server is asked.
    if (isLocale)
        LoadAds(localFile);
    else if (!serverURLHttps.empty())
        StartRoutine(ReadGameFile(serverURLHttps));
    else if (!serverURLHttp.empty())
        StartRoutine(ReadGameFile(serverURLHttp));
}

void CrossPromoController::OnDestroy()
{
    // A duplicate on its way out must leave the registered controller in place.
    if (instance == this)
        instance = nullptr;
}

Routine CrossPromoController::ReadGameFile(std::string folder)
{
    const std::string fileName = ListFileName(remoteGameFilename);
    for (std::string next = folder; !next.empty();)
    {
        platform::HttpRequest request{
            .url = next + fileName, .timeoutSeconds = LIST_TIMEOUT, .sizeLimit = MOST_LIST_BYTES};
        const Async<platform::HttpReply> pending = platform::Use<platform::Http>().Send(std::move(request));
        const platform::HttpReply reply = co_await pending;
        if (reply.Succeeded())
        {
            LoadAds(reply.body);
            co_return;
        }
        Log::Warning("Cross-promotion: the list of games can't be had ({})", reply.Problem());
        // One retry, over plain HTTP, and only where a plain address is set.
        next = next == serverURLHttp ? std::string() : serverURLHttp;
    }
}

void CrossPromoController::LoadAds(const std::string& text)
{
    lines = NonEmptyLines(text);
    const std::optional<long long> count = lines.empty() ? std::nullopt : ParseCount(lines.front());
    if (!count)
        return;

    // Built aside and moved in together, so a refused clip name drops its game from all four lists
    // and the indices still match.
    std::vector<std::string> foundNames;
    std::vector<std::string> foundIds;
    std::vector<std::string> foundRemote;
    std::vector<std::string> foundLocal;
    // Only whole entries count: a list shorter than it claims gives those it has.
    const long long complete = static_cast<long long>(lines.size() - 1) / 3;
    const long long entries = std::min({*count, complete, static_cast<long long>(MOST_ENTRIES)});
    for (long long i = 0; i < entries; ++i)
    {
        const std::string& clip = lines[static_cast<std::size_t>(3 + 3 * i)];
        if (!IsPlainFileName(clip))
        {
            Log::Warning("Cross-promotion: the clip name \"{}\" is not a plain file name, so its game is left out",
                         clip);
            continue;
        }
        foundNames.push_back(lines[static_cast<std::size_t>(1 + 3 * i)]);
        foundIds.push_back(lines[static_cast<std::size_t>(2 + 3 * i)]);
        // Clips come over HTTPS, unless the server has no such address at all.
        const std::string& videoFolder = serverVideoURLHttps.empty() ? serverVideoURLHttp : serverVideoURLHttps;
        foundRemote.push_back(videoFolder.empty() ? std::string() : videoFolder + clip);
        foundLocal.push_back(ClipFolder() + "/" + clip);
    }
    // A list without an entry shows no banner, as no list does.
    if (foundNames.empty())
        return;

    names = std::move(foundNames);
    androidAppBundleID = std::move(foundIds);
    videoClipRemoteURL = std::move(foundRemote);
    videoClipLocalURL = std::move(foundLocal);
    showIndex = 0;
    StartRoutine(DownloadClips());
}

Routine CrossPromoController::DownloadClips()
{
    m_isDownloading = true;
    // Copied: a later list may replace these while the clips come.
    const std::vector<std::string> remote = *videoClipRemoteURL;
    const std::vector<std::string> local = *videoClipLocalURL;
    for (std::size_t i = 0; i < local.size(); ++i)
    {
        std::error_code fault;
        // A clip already on disk is not fetched again, so changed content needs a new file name.
        // An error while looking counts as missing.
        if (remote[i].empty() || std::filesystem::exists(local[i], fault))
            continue;

        platform::HttpRequest request{.url = remote[i], .timeoutSeconds = CLIP_TIMEOUT, .sizeLimit = MOST_CLIP_BYTES};
        const Async<platform::HttpReply> pending = platform::Use<platform::Http>().Send(std::move(request));
        platform::HttpReply reply = co_await pending;
        if (!reply.Succeeded())
        {
            Log::Warning("Cross-promotion: the clip {} can't be had ({})", remote[i], reply.Problem());
            continue;
        }

        // The path is copied and the bytes are moved into the task, so it needs nothing of this
        // controller while it runs.
        const Async<std::string> stored =
            RunInBackground([path = local[i], bytes = std::move(reply.body)] { return StoreClip(path, bytes); });
        const std::string problem = co_await stored;
        if (!problem.empty())
            Log::Warning("Cross-promotion: {}", problem);
        co_await Seconds(PAUSE_BETWEEN_CLIPS);
    }
    m_isDownloading = false;
}

int CrossPromoController::GetShowIndex()
{
    if (!names)
        return 0;
    // Steps before returning: after three games are loaded, the calls give 1, 2, 0, 1. The size
    // can't be zero, as LoadAds never publishes an empty list.
    showIndex = (showIndex + 1) % static_cast<int>(names->size());
    return showIndex;
}
} // namespace Zelmor::Glinterra
