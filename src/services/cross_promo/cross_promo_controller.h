// Fetches, once a run, the list of our other games that the level-end banner advertises, and keeps their clips in a
// folder of the data folder.
#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace Zelmor::Glinterra
{
class CrossPromoController final : public Component
{
public:
    /// Where the list comes from. An empty address is never asked.
    struct Sources
    {
        /// The content server, such as "https://cdn.example.com/"; its lists are in cross/android/, clips in
        /// cross/video/.
        std::string httpsUrl;
        /// The same server over plain HTTP, asked only when the first address fails.
        std::string httpUrl;
        std::string listName;
        /// Read in place of the server's, when set.
        std::optional<std::string> packagedList;
    };

    /// A list longer than this is cut.
    static constexpr int MOST_ENTRIES = 50;
    static constexpr std::size_t MOST_LIST_BYTES = 64 * 1024;
    static constexpr std::size_t MOST_CLIP_BYTES = 16 * 1024 * 1024;
    static constexpr float LIST_TIMEOUT = 15;
    static constexpr float CLIP_TIMEOUT = 120;

    explicit CrossPromoController(Sources sources);

    /// The registered controller; a later one goes.
    static inline Handle<CrossPromoController> instance;

    /// Reads a list and starts fetching the clips that are missing. A bad list leaves none.
    void LoadAds(const std::string& text);
    /// The next entry to show, in turn; 0 without a list.
    int GetShowIndex();

    /// Empty before a list was read.
    const std::optional<std::vector<std::string>>& Names() const { return names; }
    const std::optional<std::vector<std::string>>& AndroidAppBundleID() const { return androidAppBundleID; }
    const std::optional<std::vector<std::string>>& VideoClipRemoteURL() const { return videoClipRemoteURL; }
    const std::optional<std::vector<std::string>>& VideoClipLocalURL() const { return videoClipLocalURL; }
    /// The folder in the data folder that holds the clips and nothing else.
    static std::string ClipFolder();
    /// While clips of the list are still being fetched.
    bool IsDownloading() const { return m_isDownloading; }

    std::string remoteGameFilename;
    bool isLocale = false;
    std::string localFile;
    std::string serverURLHttps;
    std::string serverURLHttp;
    std::string serverVideoURLHttps;
    std::string serverVideoURLHttp;
    std::vector<std::string> lines;
    int showIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine ReadGameFile(std::string folder);
    Routine DownloadClips();

    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<std::string>> androidAppBundleID;
    std::optional<std::vector<std::string>> videoClipRemoteURL;
    std::optional<std::vector<std::string>> videoClipLocalURL;
    bool m_isDownloading = false;
};
} // namespace Zelmor::Glinterra
