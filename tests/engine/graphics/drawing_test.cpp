/*
 * Checks text layout, picture sharing, how often frames are drawn, and font use from several
 * threads. The text tests call LayOutText directly and read font size, overflow and links from the
 * result. The Drawing tests use the fixture's engine and root, while the Frames tests build their
 * own off-screen window and engine and compare FramesDrawn before and after running frames. The
 * count of rasters is read after BuildDrawList, both when pictures are in use and when their scene
 * has gone.
 */
#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

#include <thread>

using Drawing = EngineTest;

TEST(Text, ShrinksThenOverflowsOrIsCut)
{
    const std::string_view words = "Level complete";
    const TextStyle line{.size = 40, .minSize = 20, .flow = TextFlow::Line};
    EXPECT_EQ(LayOutText(words, line, {600, 60}).fontSize, 40);

    const TextLayout shrunk = LayOutText(words, line, {220, 60});
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_LE(shrunk.bounds.max.x, 220);
    EXPECT_FALSE(shrunk.overflows);

    // At 100 wide the line does not fit even at the minimum size of 20.
    EXPECT_TRUE(LayOutText(words, line, {100, 60}).overflows);
    EXPECT_FALSE(LayOutText(words, {.size = 40, .flow = TextFlow::Cut}, {100, 60}).overflows);
    EXPECT_EQ(LayOutText(words, {.size = 40, .flow = TextFlow::Wrap}, {220, 120}).fontSize, 40);
    EXPECT_TRUE(LayOutText("\U000F0000", line, {100, 60}).lacksGlyphs);
}

TEST(Text, WrapsNoLineAtANoBreakSpaceInAnyScript)
{
    // Thai is broken between its words by a dictionary, which knows nothing of the join. Words that may not part
    // overflow a box too narrow for them.
    const std::array<std::pair<std::string_view, Font>, 2> joined{
        {{"60\u00a0seconds", {}}, {"60\u00a0วินาที", {.family = "Noto Sans Thai", .weight = 700, .language = "th"}}}};
    for (const auto& [text, font] : joined)
    {
        const TextStyle style{.font = font, .size = 40, .minSize = 40};
        const TextLayout alone = LayOutText(text, style, {});
        // With minSize equal to size the text can't shrink, and 200 leaves height for further
        // lines, so it could fit in 80% of its width only by breaking at the joined space.
        const TextLayout narrow = LayOutText(text, style, {alone.bounds.Size().x * 0.8f, 200});
        EXPECT_TRUE(narrow.overflows) << text;
    }
}

TEST(Text, BreaksKoreanOnlyAtSpacesAndOtherScriptsByTheirOwnRules)
{
    // Room for three lines of two characters each.
    const TextStyle style{.size = 40, .minSize = 10};
    const Vec2 box{90, 160};
    struct Case
    {
        std::string_view text;
        bool wrapsAtFullSize;
    };
    for (const auto& [text, wraps] : std::initializer_list<Case>{
             {"돌아갈", false},        // one Korean word, too wide for a line: it shrinks
             {"<b>돌아갈</b>", false}, // and in markup
             {"두 번 돌아", true},     // Korean words that each fit a line
             {"となり合う", true},     // Japanese breaks between most characters
             {"正在尋找對手", true},   // and Chinese between any two
             {"ไปหาคน", true},         // and Thai between words
         })
    {
        TextStyle marked = style;
        marked.markup = text.starts_with('<');
        const TextLayout layout = LayOutText(text, marked, box);
        // Keeping the full size means that the text was wrapped; a smaller size means that it
        // shrank to keep a word whole.
        EXPECT_EQ(layout.fontSize == style.size, wraps) << text;
        EXPECT_FALSE(layout.overflows) << text;
    }
}

TEST_F(Drawing, MarkupIsReadOnlyWhenAskedForAndItsLinksTakeTaps)
{
    const std::string text = "Tom &amp; <a href=\"terms\">Terms</a>";
    EXPECT_TRUE(LayOutText(text, {}, {}).links.empty());

    auto& label = Root().AddChild().SetSize({600, 60}).Add<Label>(TextStyle{.markup = true}, text);
    std::string followed;
    label.Owner().Add<LabelLinks>().clicked.Subscribe([&](const std::string& target) { followed += target; });
    RunFrames(1);
    // The label is centred on x 360: a tap at 290 falls on the plain text, and one at 430 on the
    // link.
    Tap({290, 640});
    EXPECT_EQ(followed, "");
    Tap({430, 640});
    EXPECT_EQ(followed, "terms");
}

TEST_F(Drawing, PicturesAreSharedAndFreedWithTheirSceneAndAMissingOneIsLoggedOnce)
{
    for (const Picture picture : {Picture::Emoji("🍇"), Picture::Emoji("🍇"), Picture("no/such")})
        Root().AddChild().SetSize({64, 64}).Add<Image>(picture);
    RunFrames(1);
    engine->BuildDrawList();
    engine->BuildDrawList();
    // The two grapes share one entry and the missing picture takes the other.
    EXPECT_EQ(engine->rasters.Count(), 2u);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    LoadScene("Empty");
    engine->BuildDrawList();
    EXPECT_EQ(engine->rasters.Count(), 0u);
}

TEST(Frames, ReachTheWindowLetterboxedAndAreNotDrawnAgainWhileNothingMoves)
{
    Window window({.kind = Window::Kind::OffScreen, .size = Vec2{200, 160}});
    Engine engine({.pixelSize = window.PixelSize(), .window = &window});
    auto& bar = Scenes::Root().AddChild().Stretch().Add<Image>(Picture::Solid());
    bar.SetFill(0.5f).SetTint(Color::Hex(0xff0000));
    RunFrames(5);

    const Bitmap frame = window.Capture(engine.BuildDrawList());
    // Row 80 is the middle of the 160 rows, and a row holds 200 pixels.
    const auto isRed = [&frame](int x) { return frame.pixels[80 * 200 + x] == 0xffff0000; };
    // The stage is 120 wide in the window's 200, from 40 to 160, and half the bar ends at 40 + 60
    // = 100; the samples sit two pixels to either side of both edges.
    EXPECT_EQ((std::vector{isRed(38), isRed(42), isRed(98), isRed(102)}), (std::vector{false, true, true, false}));

    const int drawn = engine.FramesDrawn();
    RunFrames(30);
    EXPECT_EQ(engine.FramesDrawn(), drawn);
    bar.SetFill(0.6f);
    RunFrames(30);
    EXPECT_EQ(engine.FramesDrawn(), drawn + 1);
}

TEST(Frames, ThatChangeLittleByThemselvesGoAtHalfTheRateUnlessTheyAnswerATouchOrChangeMuch)
{
    Window window({.kind = Window::Kind::OffScreen, .size = Vec2{200, 160}});
    Engine engine({.pixelSize = window.PixelSize(), .window = &window});
    Object& dot = Scenes::Root().AddChild().SetSize({10, 10});
    dot.Add<Image>(Picture::Solid());
    auto& cover = Scenes::Root().AddChild().Stretch().Add<Image>(Picture::Solid());
    cover.SetFill(0);
    // The first seconds answer the start.
    RunFrames(150);

    const auto framesDrawnIn30 = [&](const std::function<void(int)>& change) {
        const int before = engine.FramesDrawn();
        for (int frame = 0; frame < 30; ++frame)
        {
            change(frame);
            RunFrames(1);
        }
        return engine.FramesDrawn() - before;
    };
    // Positions run from 1 to 20 and start again at 1, so no two frames in a row are alike and all
    // 30 count as changes.
    const auto moveTheDot = [&dot](int frame) { dot.SetPosition({static_cast<float>(frame % 20 + 1), 0}); };
    EXPECT_EQ(framesDrawnIn30(moveTheDot), 15);
    // A tenth of the stage changes from frame to frame, too much for the half rate.
    EXPECT_EQ(framesDrawnIn30([&cover](int frame) { cover.SetFill(frame % 2 == 0 ? 1.0f : 0.9f); }), 30);

    // Hides the large change again, so that the full rate below comes from the touch.
    cover.SetFill(0);
    engine.Post({InputEvent::Kind::PointerDown, {5, 5}});
    engine.Post({InputEvent::Kind::PointerUp, {5, 5}});
    EXPECT_EQ(framesDrawnIn30(moveTheDot), 30);
}

// The avatar picker draws its emoji in the background while the frame lays out its labels.
TEST(FontThreads, PicturesDrawnInTheBackgroundShareTheFontsWithTheFramesText)
{
    std::vector<std::thread> painters;
    // The lambda copies the string view, since the loop variable may be gone before the thread
    // reads it; the literal behind it lasts for the whole program.
    for (const std::string_view emoji : {"🐶", "🐱", "🦊", "🐼"})
        painters.emplace_back([emoji] {
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(Picture::Emoji(emoji).Rasterise(60 + i, 60 + i).width, 60 + i);
        });
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(LayOutText("Level " + std::to_string(i), {.size = 40}, {300, 60}).overflows);
    // A thread must be joined before its object is destroyed, or the program is terminated.
    for (std::thread& painter : painters)
        painter.join();
}
