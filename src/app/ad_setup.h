// Turns the settings for ads, consent and analytics into their platform services and their managers.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class Settings;

void InstallAdServices(const Settings& settings);

void CreateAnalytics(Object& root, const Settings& settings);
/// The ad policy starts the consent flow as soon as it is created.
void CreateConsentAndAds(Object& root, const Settings& settings);
} // namespace Zelmor::Glinterra
