// Asks for the player's consent where it is needed, and hands over to the ads once they are allowed.
#pragma once

#include "engine/scene/component.h"
#include "platform/ads/ad_privacy.h"

#include <optional>

namespace Zelmorworks::ZelmorLibs::GDPR
{
class CustomGdpr;

/// Which privacy settings a player is offered.
enum class ZelmorGdprType
{
    /// The consent service's privacy-options form.
    Default,
    /// The game's own do-not-sell panel.
    Custom,
    None,
};

/// Main thread only: the consent service's answers are moved there.
class ZelmorGdprManager final : public Component
{
public:
    static constexpr auto DoNotSellKey = "com.zelmorgdpr.doNotSell";

    /// Finds or makes the manager when there is none.
    static ZelmorGdprManager& Instance();

    /// `initAdManager` is called at most once a run, and not at all while the player refuses.
    void Init(std::function<void()> initAdManager);
    /// After the hand-over the callback is called at once.
    void SubscribeOnInitialize(Tracked& owner, std::function<void()> callback);

    static bool IsDoNotSell();
    static void SetIsDoNotSell(bool doNotSell);
    /// What the ad networks must be told.
    static platform::AdPrivacy Privacy();

    /// None while the region check is under way.
    static ZelmorGdprType GdprType();
    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

    /// Raised, and set, at the hand-over.
    static inline Event<> OnInitialized;
    static inline bool initilized = false;
    /// Raised when Privacy or GdprType may have changed.
    static inline Event<> ChoicesChanged;

    Handle<CustomGdpr> customGdpr;
    std::string testDeviceHashedId;
    /// The IP-geolocation service. Without one, no player is in a do-not-sell region.
    std::string regionCheckUrl;

private:
    using Error = std::optional<std::string>;

    void OnCreate() override;
    void OnDestroy() override;

    void OnConsentInfoUpdated(const Error& error);
    void OnConsentFormDismissed(const Error& error);
    void HandOver();
    void ShowLoadedPrivacyOptionsForm();

    static inline Handle<ZelmorGdprManager> _instance;
    static inline std::optional<bool> _isDoNotSell;

    std::function<void()> _initAdManager;
    bool _isInitAdManagerCalled = false;
};
} // namespace Zelmorworks::ZelmorLibs::GDPR
