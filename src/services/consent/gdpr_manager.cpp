/*
 * Runs the consent flow that Init starts: an update of the consent information, then a form if one
 * is required, then HandOver, which starts the ads and tells subscribers. The service's answers
 * pass through OnMainThread before they touch the manager. The do-not-sell choice is separate: it
 * lives in Preferences, with a static copy in _isDoNotSell. Privacy and GdprType ask for the
 * service's status at each call, and ChoicesChanged tells listeners to ask again.
 */
#include "services/consent/gdpr_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/consent/consent_service.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/gdpr_utilities.h"
#include "services/on_main_thread.h"

namespace Zelmorworks::ZelmorLibs::GDPR
{
using platform::ConsentStatus;

namespace
{
platform::ConsentService& Consent()
{
    return platform::Use<platform::ConsentService>();
}
} // namespace

ZelmorGdprManager& ZelmorGdprManager::Instance()
{
    if (!_instance)
    {
        // A manager placed in a scene comes first, since one made here starts with default fields,
        // such as an empty regionCheckUrl.
        auto* placed = Scenes::Find<ZelmorGdprManager>();
        _instance = placed ? *placed : Scenes::Root().AddChild("ZelmorGdprManager").Add<ZelmorGdprManager>();
        _instance->Owner().KeepAcrossScenes();
    }
    return *_instance;
}

void ZelmorGdprManager::OnCreate()
{
    if (&Instance() != this)
        Destroy();
}

void ZelmorGdprManager::OnDestroy()
{
    // A surplus manager, destroyed by OnCreate, must not clear the static state that the one in
    // use relies on.
    if (_instance != this)
        return;
    initilized = false;
    _isDoNotSell.reset();
    ZelmorGdprUtilities::Forget();
}

void ZelmorGdprManager::Init(std::function<void()> initAdManager)
{
    _initAdManager = std::move(initAdManager);

    const platform::ConsentRequest request{.isUnderAgeOfConsent = false,
                                           .debugGeography = platform::DebugGeography::Eea,
                                           .testDeviceHashedIds = {testDeviceHashedId}};
    Consent().Update(request, OnMainThread(*this, [this](const Error& error) { OnConsentInfoUpdated(error); }));
    CloseCustomGdpr();
}

void ZelmorGdprManager::OnConsentInfoUpdated(const Error& error)
{
    if (!error)
        Consent().LoadAndShowFormIfRequired(
            OnMainThread(*this, [this](const Error& formError) { OnConsentFormDismissed(formError); }));

    ChoicesChanged.Raise();
    // Without an error, the hand-over waits for OnConsentFormDismissed while CanRequestAds is
    // false. With an error it goes ahead here, as no form was asked for and no dismissal will
    // follow.
    if (error || Consent().CanRequestAds())
        HandOver();
}

void ZelmorGdprManager::OnConsentFormDismissed(const Error& error)
{
    ChoicesChanged.Raise();
    if (error || Consent().CanRequestAds())
        HandOver();
}

void ZelmorGdprManager::HandOver()
{
    // The flag is set before anyone is told, so a callback that subscribes during OnInitialized
    // runs at once and does not wait for an event that this manager raises no more.
    if (std::exchange(_isInitAdManagerCalled, true))
        return;

    if (_initAdManager)
        Zelmorworks::Utilities::ThreadDispatcher::AddAction(_initAdManager);
    OnInitialized.Raise();
    initilized = true;
}

void ZelmorGdprManager::SubscribeOnInitialize(Tracked& owner, std::function<void()> callback)
{
    if (_isInitAdManagerCalled)
        callback();
    else
        OnInitialized.Subscribe(owner, std::move(callback));
}

bool ZelmorGdprManager::IsDoNotSell()
{
    if (!_isDoNotSell)
        _isDoNotSell = platform::Use<platform::Preferences>().GetInt(DoNotSellKey) == 1;
    return *_isDoNotSell;
}

void ZelmorGdprManager::SetIsDoNotSell(bool doNotSell)
{
    // An empty optional differs from both values, so a call before the first read saves in either
    // case. Once true has been read, setting true again saves and raises nothing.
    if (std::exchange(_isDoNotSell, doNotSell) == doNotSell)
        return;
    platform::Use<platform::Preferences>().SetInt(DoNotSellKey, doNotSell ? 1 : 0);
    ChoicesChanged.Raise();
}

platform::AdPrivacy ZelmorGdprManager::Privacy()
{
    const ConsentStatus status = Consent().Status();
    // Obtained alone is not agreement: with CanRequestAds false, hasUserConsent is false. With
    // NotRequired it is true whatever CanRequestAds says.
    const bool hasAgreed = status == ConsentStatus::Obtained && Consent().CanRequestAds();
    return {.hasUserConsent = status == ConsentStatus::NotRequired || hasAgreed, .doNotSell = IsDoNotSell()};
}

ZelmorGdprType ZelmorGdprManager::GdprType()
{
    const ConsentStatus status = Consent().Status();
    if (status == ConsentStatus::Obtained)
        return ZelmorGdprType::Default;
    if (status == ConsentStatus::NotRequired && ZelmorGdprUtilities::IsCustomGdprRegion())
        return ZelmorGdprType::Custom;
    return ZelmorGdprType::None;
}

void ZelmorGdprManager::ShowPrivacyOptionsForm()
{
    ZelmorGdprManager& manager = Instance();
    if (Consent().IsFormAvailable())
        return manager.ShowLoadedPrivacyOptionsForm();

    // A failed load ends with the warning; ChoicesChanged is raised only once the form itself
    // reports no error.
    Consent().LoadForm(OnMainThread(manager, [&manager](const Error& error) {
        if (error)
            Log::Warning("Loading consent form with error: {}", *error);
        else
            manager.ShowLoadedPrivacyOptionsForm();
    }));
}

void ZelmorGdprManager::ShowLoadedPrivacyOptionsForm()
{
    Consent().ShowPrivacyOptionsForm(OnMainThread(*this, [](const Error& error) {
        if (error)
            Log::Warning("Show privacy options form with error: {}", *error);
        else
            ChoicesChanged.Raise();
    }));
}

void ZelmorGdprManager::OpenCustomGdpr()
{
    if (const auto& panel = Instance().customGdpr)
        panel->Open();
}

void ZelmorGdprManager::CloseCustomGdpr()
{
    if (const auto& panel = Instance().customGdpr)
        panel->Close();
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
