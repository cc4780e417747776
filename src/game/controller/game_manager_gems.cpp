// Gems that were won earlier fly into the wallet.
#include "game/controller/game_manager.h"

#include "game/board/star.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"

#include <algorithm>
#include <limits>

namespace Zelmor::Glinterra
{
namespace
{
constexpr int TEST_GEMS = 10000;
/// Beyond this many, the first one carries the rest.
constexpr int MAX_FLYING_GEMS = 100;
constexpr float MIN_GEM_SPEED = 0.5f;
constexpr float MAX_GEM_SPEED = 1;
constexpr float GEM_ICON_END_SCALE = 0.9f;
constexpr float GEM_BOUNCE_DURATION = 0.1f;
} // namespace

void Zelmor_GameManager::InitGem()
{
    if (isTest)
    {
        Data::SetCollectedGem(TEST_GEMS);
        Data::UiManager->UpdatedGemText();
    }
    GainGems(Data::CurrentCollectedGem());
}

void Zelmor_GameManager::GainGems(int gemCount)
{
    // Refuses the whole request, not just the excess, when fewer gems are pending. A count of 0
    // passes and launches nothing.
    if (!gem || Data::CurrentCollectedGem() < gemCount)
        return;

    const int flyers = std::min(gemCount, MAX_FLYING_GEMS);
    for (int i = 0; i < flyers; ++i)
    {
        // For 250 gems, 100 fly: the first carries 250 - 100 + 1 = 151 and the other 99 carry 1
        // each. For 3 gems, each carries 1.
        const int load = i == 0 ? gemCount - flyers + 1 : 1;
        Zelmor_Star& flyer = Instantiate(gem, *Data::UiManager->flyerParent);
        flyer.RandomizeSpeed(MIN_GEM_SPEED, MAX_GEM_SPEED);
        flyer.Collect([this, load] { OnGemsLanded(load); }, 0);
    }
}

void Zelmor_GameManager::OnGemsLanded(int gemCount)
{
    // Trims the wallet before adding, so the sum stops at the largest int instead of overflowing.
    const int wallet = std::min(Data::CollectedGem(), std::numeric_limits<int>::max() - gemCount);
    Data::SetCollectedGem(wallet + gemCount);
    // Gems leave the pending count on landing, in the same step that pays them.
    Data::SetCurrentCollectedGem(Data::CurrentCollectedGem() - gemCount);
    Data::UiManager->UpdatedGemText();
    Zelmor_SoundManager::Instance()->PlayDiamond();
    // A bounce started halfway through another would take the shrunken size as the one to return
    // to.
    if (!m_gemBounce.IsRunning())
        m_gemBounce = gemIconTransform->ScaleTo(GEM_ICON_END_SCALE, GEM_BOUNCE_DURATION).SetLoops(2, Loop::Yoyo);
}
} // namespace Zelmor::Glinterra
