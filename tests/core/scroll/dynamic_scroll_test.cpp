/*
 * Plays a recycling scroll list in a running scene with drags, wheel turns and timed waits, then
 * compares the pages on screen with the items they show. The fixture builds the view with its
 * viewport and content, and a test calls Start to fill the list with the numbers from 0. Since
 * each item equals its index, a page's place follows from the number it shows, and ExpectCovered
 * relies on that. Tests that change the view's settings do so before Start.
 */
#include "core/scroll/dynamic_scroll.h"

#include "support/engine_test.h"

#include <algorithm>
#include <numeric>

using namespace dynamicscroll;
using playtest::Drag;

namespace
{
// A view of 1280 touches at most three pages of 1000, hence the pool of three. Centring a page
// leaves (1280 - 1000) / 2 = 140 above it, the 140 subtracted in the expectations.
constexpr float VIEW_HEIGHT = 1280;
constexpr float PAGE_HEIGHT = 1000;
// Pointer positions count downwards, while object positions count upwards. A drag from LOW to HIGH
// therefore leads to later items.
constexpr Vec2 HIGH{360, 200};
constexpr Vec2 LOW{360, 1000};

class Page final : public DynamicScrollObject<int>
{
public:
    void UpdateScrollObject(const int& item, int index) override
    {
        // The base call must stay, as this override only adds a record of the item; shown is -1
        // until the first one arrives.
        DynamicScrollObject::UpdateScrollObject(item, index);
        shown = item;
    }

    void Grow(float height)
    {
        // The height is set first so that the list, told by refreshListAction, arranges the
        // neighbours by the new value.
        SetCurrentHeight(height);
        refreshListAction();
    }

    int shown = -1;
};

std::vector<int> Numbers(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

Page& BuildPage(Object& parent)
{
    return parent.AddChild().SetSize({720, PAGE_HEIGHT}).Add<Page>();
}

class DynamicScrollTest : public EngineTest
{
protected:
    DynamicScrollTest()
    {
        view.Owner().Stretch().AddChild("Viewport").Stretch().AddChild("Content");
        // Without gaps, page n starts at exactly n * PAGE_HEIGHT, which EndOf and ExpectCovered
        // assume.
        list.spacing = 0;
        RunFrames(1);
    }

    void Start(int count, int startIndex = 0) { list.Initiate(view, Numbers(count), startIndex, BuildPage); }

    float Scrolled() const { return view.ContentPosition().y; }
    // The scroll position at which the last page's bottom meets the view's: 6 * 1000 - 1280 = 4720
    // for six pages.
    static float EndOf(int count) { return static_cast<float>(count) * PAGE_HEIGHT - VIEW_HEIGHT; }

    /// From the top down.
    std::vector<int> Shown() const
    {
        // The pool lists objects in the order of their creation, which recycling separates from
        // their order on screen.
        auto pages = list.objectPool.GetAllWithState(true);
        std::ranges::sort(pages, std::greater(), [](const Page* page) { return page->Owner().Position().y; });
        std::vector<int> shown;
        shown.reserve(pages.size());
        for (const Page* page : pages)
            shown.push_back(page->shown);
        return shown;
    }

    /// Each page is where its number puts it, and together they cover the viewport.
    void ExpectCovered() const
    {
        // For page 30 centred at 29860, the top edge is at 640 + 29860 - 30000 = 500, half a page
        // above the middle.
        for (const Page* page : list.objectPool.GetAllWithState(true))
            EXPECT_NEAR(page->Owner().GlobalBounds().max.y, VIEW_HEIGHT / 2 + Scrolled() - page->shown * PAGE_HEIGHT,
                        1);
        EXPECT_GE(list.GetHighest()->Owner().GlobalBounds().max.y, VIEW_HEIGHT / 2 - 1);
        EXPECT_LE(list.GetLowest()->Owner().GlobalBounds().min.y, -VIEW_HEIGHT / 2 + 1);
    }

    DynamicScrollRect& view = Make<DynamicScrollRect>();
    DynamicScroll<int, Page> list;
};
} // namespace

TEST_F(DynamicScrollTest, LaysOutTheItemsAroundTheStartOrThoseThatExist)
{
    struct Case
    {
        int count;
        int startIndex;
        std::vector<int> shown;
        bool scrolls;
    };
    // A start outside the list or near its end is pulled in until the view is filled: -5 acts as
    // 0, and 8 of 9 shows 6 to 8. A single page of 1000 fits into 1280, so scrolling is switched
    // off.
    const Case cases[] = {{9, 0, {0, 1, 2}, true}, {9, -5, {0, 1, 2}, true}, {9, 8, {6, 7, 8}, true},
                          {9, 4, {3, 4, 5}, true}, {2, 1, {0, 1}, true},     {1, 0, {0}, false},
                          {0, 0, {}, false}};
    Start(3);
    for (const Case& expected : cases)
    {
        list.ChangeList(Numbers(expected.count), expected.startIndex);
        RunFrames(1);
        EXPECT_EQ(Shown(), expected.shown) << expected.count << " from " << expected.startIndex;
        EXPECT_EQ(view.IsEnabled(), expected.scrolls) << expected.count;
    }
}

TEST_F(DynamicScrollTest, RefusesBadArguments)
{
    EXPECT_ANY_THROW(list.Initiate({}, Numbers(3), 0, BuildPage));
    EXPECT_ANY_THROW(list.Initiate(view, Numbers(3), 0, {}));
    EXPECT_ANY_THROW(Start(3, 3));
    // A refused call must not leave objects behind, since the same list is started properly next.
    EXPECT_TRUE(list.objectPool.Objects().empty());

    Start(3);
    EXPECT_ANY_THROW(list.MoveToIndex(3, 1));
    // A move needs a duration or a pace; with neither it is refused.
    EXPECT_ANY_THROW(list.MoveToIndex(1, {}));
    EXPECT_ANY_THROW(list.GoToIndex(3));
}

TEST_F(DynamicScrollTest, MovesToAnIndexWithThreeObjects)
{
    Start(50, 30);
    list.MoveToIndex(30, 0.5f, 100);
    playtest::Wait(0.55f);
    EXPECT_NEAR(Scrolled(), 30 * PAGE_HEIGHT - 140, 0.1f);
    EXPECT_EQ(list.CentralizedObject()->shown, 30);
    EXPECT_TRUE(list.CentralizedObject()->IsCentralized());
    ExpectCovered();

    // Without a duration the last argument sets the pace. Ten pages at 0.1 s each take a second,
    // so the move is still under way after 0.5 s and over by 1.05 s.
    list.MoveToIndex(20, {}, 0.1f);
    playtest::Wait(0.5f);
    EXPECT_GT(Scrolled(), 20 * PAGE_HEIGHT);
    playtest::Wait(0.55f);
    EXPECT_NEAR(Scrolled(), 20 * PAGE_HEIGHT - 140, 0.1f);

    list.GoToIndex(40);
    RunFrames(1);
    ExpectCovered();
    EXPECT_EQ(list.objectPool.Objects().size(), 3u);

    const Vec2 onScreen = list.GetHighest()->Owner().GlobalPosition();
    // Shifts the content's origin without any visible change: the position falls from 39860 to
    // 38860 while the pages stay put on screen. ExpectCovered has to run before this, because page
    // numbers no longer give positions afterwards.
    list.ApplyOffsetIfNeeded();
    EXPECT_NEAR(Scrolled(), 39 * PAGE_HEIGHT - 140, 0.1f);
    EXPECT_EQ(list.GetHighest()->Owner().GlobalPosition(), onScreen);
}

TEST_F(DynamicScrollTest, SpringsBackAtBothEndsAndLetsTheNextDragLeave)
{
    Start(6);
    // The second round starts from wherever the first one left the list, so state left over from
    // either end would show.
    for (int round = 0; round < 2; ++round)
    {
        Drag(HIGH, LOW, 0.3f);
        EXPECT_LT(Scrolled(), -50);
        EXPECT_FALSE(list.CanMove(ScrollDirection::DOWN));
        EXPECT_TRUE(list.CanMove(ScrollDirection::UP));
        playtest::Wait(3);
        EXPECT_NEAR(Scrolled(), 0, 1);

        for (int fling = 0; fling < 5; ++fling)
        {
            Drag(LOW, HIGH, 0.2f);
            playtest::Wait(3);
            ExpectCovered();
        }
        EXPECT_NEAR(Scrolled(), EndOf(6), 1);

        for (int fling = 0; fling < 5; ++fling)
        {
            Drag(HIGH, LOW, 0.2f);
            playtest::Wait(3);
            ExpectCovered();
        }
    }
}

TEST_F(DynamicScrollTest, TheWheelLeavesAnEndAndStopsAtTheOther)
{
    Start(3);
    // A positive turn scrolls towards the start, here against an end on which the list already
    // rests.
    playtest::TurnWheel(HIGH, 2);
    playtest::Wait(3);
    EXPECT_NEAR(Scrolled(), 0, 1);

    for (int turn = 0; turn < 20; ++turn)
    {
        playtest::TurnWheel(HIGH, -2);
        playtest::Wait(0.1f);
    }
    playtest::Wait(3);
    EXPECT_NEAR(Scrolled(), EndOf(3), 1);
}

TEST_F(DynamicScrollTest, AClampedListNeverPassesItsEnds)
{
    view.movementType = MovementType::Clamped;
    Start(3);
    Drag(HIGH, LOW, 0.3f);
    // Checked straight after the drag, with no wait for a spring, because a clamped list may not
    // overshoot even for a moment.
    EXPECT_EQ(Scrolled(), 0);
    for (int fling = 0; fling < 3; ++fling)
        Drag(LOW, HIGH, 0.2f);
    EXPECT_NEAR(Scrolled(), EndOf(3), 0.01f);
}

TEST_F(DynamicScrollTest, ADragEndsAMoveAndTheListCentresOnceItRests)
{
    int stops = 0;
    view.onStopMoving.Subscribe([&] { ++stops; });
    list.centralizeOnStop = true;
    Start(50);
    // At 100 s this move has barely begun when the drag takes over; if it went on, the list could
    // not come to rest during the wait.
    list.MoveToIndex(40, 100);
    Drag(LOW, HIGH, 1);
    playtest::Wait(6);

    const int centred = list.CentralizedObject()->shown;
    EXPECT_LT(centred, 4);
    EXPECT_NEAR(Scrolled(), centred * PAGE_HEIGHT - 140, 0.1f);
    // The centring that follows the stop must not be reported as a second one.
    EXPECT_EQ(stops, 1);
}

TEST_F(DynamicScrollTest, AnItemThatGrowsPushesTheNextOnesAway)
{
    Start(9);
    const float lowestBefore = list.GetLowest()->Owner().Position().y;
    list.GetHighest()->Grow(PAGE_HEIGHT + 200);
    // Heights count upwards, so being pushed down by 200 means a smaller y.
    EXPECT_EQ(list.GetLowest()->Owner().Position().y, lowestBefore - 200);
}

TEST_F(DynamicScrollTest, RecyclesSidewaysToo)
{
    view.horizontal = true;
    view.vertical = false;
    Start(20);
    // One jump forwards and one back, so objects are recycled in both directions. The pages are
    // 720 wide here, so the vertical helpers don't apply.
    for (const int index : {12, 5})
    {
        list.GoToIndex(index);
        RunFrames(2);
        EXPECT_EQ(list.GetCentralizedObject()->shown, index);
        EXPECT_NEAR(list.GetCentralizedObject()->Owner().GlobalPosition().x, 0, 0.1f);
    }
}
