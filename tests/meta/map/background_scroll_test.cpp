/*
 * Checks the level map: which page it opens on, how a page is filled, where the avatar pin sits,
 * and how dragging recycles pages. Page indices run from the top, so index 17 is the bottom page
 * and holds the first ten levels of a round. A few pooled page objects show whichever indices are
 * near, and UpdateScrollObject fills one from its record. Parts that a page does not need are
 * parked at poolPosition, which the tests read as not shown. Each test begins with StartAt, which
 * waits until the opening scroll is over.
 */
#include "meta/map/background_scroll.h"

#include "engine/motion/skeleton_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/data.h"
#include "meta/items/avatar_manager.h"
#include "meta/map/map_pages.h"
#include "meta/map/scroll_animation_manager.h"
#include "meta/menu/main.h"
#include "support/app_test.h"

#include <algorithm>

using namespace Zelmor::Glinterra;

namespace
{
class LevelMapTest : public AppTest
{
protected:
    void StartAt(int level)
    {
        // The margin of 0.2 seconds lets both waits run out, so that tests find the map at rest
        // and ready to be dragged.
        Start({.scene = "Main", .preferences = {{"CurrentLevel;", level}}});
        // The scroll to the current page, and the wait after it.
        playtest::Wait(BackgroundScroll::SCROLL_DOWN_DURATION + BackgroundScroll::REARM_DELAY + 0.2f);
    }

    static BackgroundScroll& Map() { return *Zelmor_Main::Instance()->backgroundScroll; }

    // The pages in use at present. A page object can show another index after a scroll, so look it
    // up again then.
    static std::vector<DynamicScrollBackground*> Pages() { return Map().List().objectPool.GetAllWithState(true); }

    static DynamicScrollBackground& PageShowing(int index)
    {
        for (DynamicScrollBackground* page : Pages())
            if (page->CurrentIndex() == index)
                return *page;
        throw std::logic_error("No page shows " + std::to_string(index));
    }

    static std::vector<std::string> Numbers(const DynamicScrollBackground& page)
    {
        std::vector<std::string> numbers;
        for (const auto& text : page.levelTexts)
            numbers.push_back(text->Text());
        return numbers;
    }

    /// The pictures that levels first to last of the page should show, with `current` the current one.
    static std::vector<Picture> Expected(const DynamicScrollBackground& page, int first, int current)
    {
        std::vector<Picture> pictures;
        // The order of the choices matters: a completed hard level shows as completed, while a
        // hard level that is current shows the hard picture.
        for (int level = first; level < first + static_cast<int>(page.levelButtons.size()); ++level)
            pictures.push_back(level < current            ? page.completedLevel
                               : Data::IsHardLevel(level) ? page.hardLevel
                               : level == current         ? page.currentLevel
                                                          : page.lockedLevel);
        return pictures;
    }

    static std::vector<Picture> Shown(const DynamicScrollBackground& page)
    {
        std::vector<Picture> pictures;
        for (const auto& button : page.levelButtons)
            pictures.push_back(button->GetPicture());
        return pictures;
    }
};

// The button texts of a page. The current level's button is blank because the pin carries its
// number: 91 to 100 with 95 current gives "91" to "94", "", then "96" to "100".
std::vector<std::string> Texts(int from, int to, int current)
{
    std::vector<std::string> texts;
    for (int level = from; level <= to; ++level)
        texts.push_back(level == current ? "" : std::to_string(level));
    return texts;
}
} // namespace

TEST_F(LevelMapTest, OpensOnTheCurrentLevelWithThePinOverItAboveThePlayButton)
{
    struct Case
    {
        int level;
        int page;
        int firstShown;
    };
    // The bottom page holds the first levels of each round of 180.
    for (const Case expected : {Case{1, 17, 1}, Case{180, 0, 171}, Case{181, 17, 181}, Case{95, 8, 91}})
    {
        StartAt(expected.level);
        ASSERT_EQ(Map().GetCurrentIndex(), expected.page) << expected.level;
        ASSERT_NE(Map().List().CentralizedObject(), nullptr);
        EXPECT_EQ(Map().List().CentralizedObject()->CurrentIndex(), expected.page) << expected.level;
        EXPECT_FALSE(Map().List().CentralizedObject()->AnimationPlayed()) << "not played again when back in the middle";

        const DynamicScrollBackground& page = PageShowing(expected.page);
        const int last = expected.firstShown + 9;
        EXPECT_EQ(Numbers(page), Texts(expected.firstShown, last, expected.level)) << expected.level;
        EXPECT_EQ(Shown(page), Expected(page, expected.firstShown, expected.level)) << expected.level;
        EXPECT_EQ(page.avatarLevelText->Text(), std::to_string(expected.level));
        EXPECT_EQ(page.hardPin->IsActive(), Data::IsHardLevel(expected.level));

        // The player sees the pin whole, between the top of the screen and the Play button.
        const Rect pin = page.avatarHolder->Owner().GlobalBounds();
        // The label's parent is taken as the button, whose bounds are larger than the text's.
        const Rect play = Zelmor_Main::Instance()->playButtonText->Owner().Parent()->GlobalBounds();
        // Y grows upwards here, so the pin's lower edge has to lie above the button's upper edge.
        EXPECT_GT(pin.min.y, play.max.y) << expected.level;
        EXPECT_LT(pin.max.y, Scenes::Root().GlobalBounds().max.y) << expected.level;
        for (const DynamicScrollBackground* other : Pages())
        {
            if (other != &page)
            {
                // Only the page with the current level shows a pin. The others keep theirs parked.
                EXPECT_EQ(other->avatarHolder->Owner().Position(), DynamicScrollBackground::poolPosition);
            }
        }
    }
}

TEST_F(LevelMapTest, ThePinBobsOverItsButton)
{
    StartAt(3);
    const DynamicScrollBackground& page = PageShowing(17);
    const Vec2 button = page.levelButtons[2]->Owner().Position();
    // Extremes outside any real offset, so the first frame replaces both.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame)
    {
        RunFrames(1);
        const Vec2 pin = page.avatarHolder->Owner().Position();
        EXPECT_FLOAT_EQ(pin.x, button.x);
        lowest = std::min(lowest, pin.y - button.y);
        highest = std::max(highest, pin.y - button.y);
    }
    // The pin swings between the button's own height and PIN_BOB_HEIGHT above it. The tolerance
    // allows for frames that miss the exact turning points.
    EXPECT_NEAR(lowest, 0, 0.5f);
    EXPECT_NEAR(highest, DynamicScrollBackground::PIN_BOB_HEIGHT, 0.5f);
}

TEST_F(LevelMapTest, FillsAPageWithWhatItsRecordHolds)
{
    StartAt(1);
    DynamicScrollBackground& page = PageShowing(17);
    const auto& pages = Map().List().RawDataList();
    // A copy, so that trimming it leaves the map's own list as it was. Page 17 must have at least
    // one decoration of each kind, because front() needs a list that is not empty.
    AnimatedBackgroundData record = pages[17];
    record.levelPositions.resize(3);
    record.loopAnimations = {pages[17].loopAnimations.front()};
    record.playOnceAnimations = {pages[17].playOnceAnimations.front()};
    page.UpdateScrollObject(record, 17);
    RunFrames(1);

    for (std::size_t j = 0; j < page.levelButtons.size(); ++j)
        EXPECT_EQ(page.levelButtons[j]->Owner().Position() == DynamicScrollBackground::poolPosition, j >= 3) << j;
    // Level 1 is current, so the pin belongs over the first position.
    EXPECT_EQ(page.avatarHolder->Owner().Position().x, record.levelPositions[0].x);

    // The one-time decoration waits in its first pose, and the looping one plays.
    SkeletonPlayer& once = *page.skeletonGraphics[0];
    SkeletonPlayer& loop = *page.skeletonGraphics[1];
    EXPECT_EQ(once.CurrentAnimation(), "");
    EXPECT_EQ(loop.CurrentAnimation(), record.loopAnimations[0].name);
    for (std::size_t k = 2; k < page.skeletonGraphics.size(); ++k)
        EXPECT_EQ(page.skeletonGraphics[k]->Owner().Position(), DynamicScrollBackground::poolPosition) << k;

    // Once each time it is filled.
    const std::string& name = record.playOnceAnimations[0].name;
    page.OnObjectIsCentralized();
    EXPECT_EQ(once.CurrentAnimation(), name);
    EXPECT_TRUE(ScrollAnimationManager::Instance()->IsAnimationPlayed(name));
    // Emptied by hand, so that a second playing would show. Coming to the middle again must leave
    // it empty until the page is refilled.
    once.Clear();
    page.OnObjectIsCentralized();
    EXPECT_EQ(once.CurrentAnimation(), "");
    page.UpdateScrollObject(record, 17);
    page.OnObjectIsCentralized();
    EXPECT_EQ(once.CurrentAnimation(), name);
}

TEST_F(LevelMapTest, AnotherAvatarShowsOnThePinAtOnce)
{
    StartAt(40);
    AvatarManager::Instance()->SetSelectedAvatar(5);
    const Picture chosen = AvatarManager::Instance()->GetAvatar(5);
    // Without this, two empty pictures would compare as equal and the test would pass for nothing.
    ASSERT_TRUE(chosen);
    // No frame runs after the choice, so each page in use has to have its avatar changed within
    // that call.
    for (const DynamicScrollBackground* page : Pages())
        EXPECT_EQ(page->avatar->GetPicture(), chosen);
}

TEST_F(LevelMapTest, DraggingBringsOtherPagesEdgeToEdge)
{
    StartAt(1);
    const float start = Map().verticalScroll->ContentPosition().y;
    // Six drags of 600 each, enough to pass three pages and have the pooled pages refilled.
    for (int drag = 0; drag < 6; ++drag)
        playtest::Drag({360, 300}, {360, 900}, 0.2f);
    playtest::Wait(1.5f);
    EXPECT_LT(Map().verticalScroll->ContentPosition().y, start - 3 * MapPages::PAGE_SIZE.y);

    std::vector<DynamicScrollBackground*> pages = Pages();
    // Sorted by index, so that neighbours in the list are neighbours on the map.
    std::ranges::sort(pages, {}, &DynamicScrollBackground::CurrentIndex);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_LT(pages.back()->CurrentIndex(), 15);
    for (std::size_t i = 1; i < pages.size(); ++i)
    {
        EXPECT_EQ(pages[i]->CurrentIndex(), pages[i - 1]->CurrentIndex() + 1);
        // The higher index lies lower, so its top edge has to meet the bottom edge of the page
        // before it.
        EXPECT_NEAR(pages[i]->Owner().GlobalBounds().max.y, pages[i - 1]->Owner().GlobalBounds().min.y, 0.01f);
    }
    // The current level's page has been filled again on the way, and has no pin now.
    for (const DynamicScrollBackground* page : pages)
        EXPECT_EQ(page->avatarHolder->Owner().Position(), DynamicScrollBackground::poolPosition);
}
