/*
 * Checks who receives touches, keys and typed text, and how lists, toggles and rows are laid out.
 * The tests build controls under the scene root, mostly in the middle of the screen where they
 * overlap, and send input through the engine or playtest. Callbacks append their names to one
 * string, so comparing it checks their order as well as who was called.
 */
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace
{
constexpr Vec2 MIDDLE{360, 640};

class Controls : public EngineTest
{
protected:
    Button& AddButton(Object& parent, const std::string& name)
    {
        auto& button = parent.AddChild().SetSize({200, 100}).Add<Button>();
        button.clicked.Subscribe([this, name] { clicks += name; });
        return button;
    }

    /// Who got a tap in the middle of the screen.
    std::string TapMiddle()
    {
        RunFrames(1);
        engine->Post({InputEvent::Kind::PointerDown, MIDDLE});
        RunFrames(1);
        // A touch listed in Input::Touches was left to the game. The assignment also drops earlier
        // clicks, so a button's name can come only from the release that follows.
        clicks = Input::Touches().empty() ? "" : "board";
        engine->Post({InputEvent::Kind::PointerUp, MIDDLE});
        RunFrames(1);
        return clicks;
    }

    std::string clicks;
};
} // namespace

TEST_F(Controls, TheForemostShownTargetTakesATouchAndTheBoardGetsTheRest)
{
    // Added before the plain button, yet in front of it through its canvas order of 5.
    auto& raised = Root().AddChild().Add<Canvas>(5);
    AddButton(raised.Owner(), "raised");
    Button& plain = AddButton(Root(), "plain");
    EXPECT_EQ(TapMiddle(), "raised");

    raised.SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "plain");

    // One whose condition says no is still pressed, as its sound is, but not clicked.
    bool answers = false;
    int presses = 0;
    plain.pressed.Subscribe([&presses] { ++presses; });
    plain.AnswerOnlyWhen([&answers] { return answers; });
    EXPECT_EQ(TapMiddle(), "");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(plain.Answers());
    answers = true;
    EXPECT_EQ(TapMiddle(), "plain");

    plain.SetInteractable(false);
    EXPECT_FALSE(plain.Answers());
    // Empty rather than board: a button that can't be used still keeps the touch from the game.
    EXPECT_EQ(TapMiddle(), "");
    const Vec2 middle = plain.Owner().GlobalBounds().Centre();
    EXPECT_FALSE(engine->input.LeavesToGame(middle));

    plain.Owner().SetActive(false);
    EXPECT_EQ(TapMiddle(), "board");
    EXPECT_TRUE(engine->input.LeavesToGame(middle));
}

TEST_F(Controls, ADragScrollsInsteadOfClickingAndTheContentSpringsBackToItsEnd)
{
    Object& viewport = Root().AddChild().SetSize({400, 400}).SetClipping(true);
    auto& view = viewport.Add<ScrollView>();
    view.viewport = viewport;
    view.content = viewport.AddChild().Pin(Anchor::TOP);
    view.content->Add<Stack>(Axis::Vertical).fitAlong = true;
    for (int row = 0; row < 10; ++row)
        AddButton(*view.content, std::to_string(row));
    RunFrames(1);

    // The viewport reaches from 440 to 840, so 790 is 350 down, in the row named 3, and 890 lies
    // below it.
    Tap({360, 790});
    Tap({360, 890});
    EXPECT_EQ(clicks, "3") << "the fifth row is outside the viewport";

    // Three drags of 340 pull further than the 1000 - 400 = 600 that can be scrolled, so the
    // content must spring back to 600.
    for (int fling = 0; fling < 3; ++fling)
        playtest::Drag({360, 800}, {360, 460}, 0.1f);
    playtest::Wait(3);
    EXPECT_EQ(clicks, "3");
    EXPECT_NEAR(view.ContentPosition().y, 600, 0.1);

    playtest::TurnWheel(MIDDLE, 1);
    playtest::Wait(3);
    EXPECT_LT(view.ContentPosition().y, 500);
}

TEST_F(Controls, AGroupSwitchesTheOldToggleOffFirstAndKeepsOneOn)
{
    auto& group = Make<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"a", "b"})
    {
        Toggle* toggle = toggles.emplace_back(&Root().AddChild().SetSize({99, 99}).Add<Toggle>());
        toggle->group = group;
        toggle->changed.Subscribe([this, name](bool on) { clicks += std::string(on ? "+" : "-") + name; });
    }
    toggles[0]->SetOn(true);
    RunFrames(1);
    Tap(MIDDLE);
    Tap(MIDDLE);
    // The toggles lie on top of each other and b is in front. The first tap turns a off, then b
    // on; the second can't turn off the last one and raises nothing.
    EXPECT_EQ(clicks, "+a-a+b");
}

TEST_F(Controls, AnInputCountsCharactersOfAnyScriptAndDropsWhatIsNotText)
{
    auto& input = Root().AddChild().SetSize({300, 80}).Add<TextInput>();
    input.label = input.Owner().Add<Label>();
    input.maxLength = 4;
    playtest::Type("unheard");
    Tap(MIDDLE);
    playtest::Type("ж\n\xff日ก🦊x");
    // The line break and the invalid byte are dropped without counting, which leaves four
    // characters of 12 bytes in all; x would be the fifth.
    EXPECT_EQ(input.Text(), "ж日ก🦊");

    engine->Post({InputEvent::Kind::Backspace});
    RunFrames(1);
    EXPECT_EQ(input.label->Text(), "ж日ก");
}

TEST_F(Controls, TheLatestLivingCaptureGetsTheBackKey)
{
    Object& dialog = Root().AddChild();
    Object& advert = Root().AddChild();
    Input::CaptureBack(dialog, [&] { clicks += "dialog "; });
    Input::CaptureBack(advert, [&] { clicks += "advert "; });
    for (Object* leaving : {&advert, &dialog})
    {
        // Destruction waits for the end of the frame, so the leaving object still answers this key
        // and is gone for the next.
        leaving->Destroy();
        playtest::PressBack();
        EXPECT_FALSE(Input::BackPressed());
    }
    playtest::PressBack();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(clicks, "advert dialog ");
}

TEST_F(Controls, TheCaptureThatDrawsInFrontGetsTheBackKeyWhicheverCameFirst)
{
    const auto panel = [](int order) -> Object& {
        Object& layer = Root().AddChild().SetSize({200, 200});
        layer.Add<Canvas>(order);
        layer.AddChild().SetSize({100, 50}).Add<Label>(TextStyle{}, "Panel");
        return layer;
    };
    Object& front = panel(10);
    Object& behind = panel(1);
    Input::CaptureBack(front, [&] { clicks += "front "; });
    Input::OfferBack(behind, [&] {
        clicks += "behind ";
        return false;
    });
    RunFrames(1);

    playtest::PressBack();
    EXPECT_FALSE(Input::BackPressed());
    // Leaves the other panel, with its order of 1, in front.
    front.Get<Canvas>().SetEnabled(false);
    playtest::PressBack();
    EXPECT_TRUE(Input::BackPressed()) << "it gave the key to the scene";
    EXPECT_EQ(clicks, "front behind ");
}

TEST_F(Controls, AStackSharesOutSpareRoomAndClosesUpWhenAChildGoes)
{
    Object& row = Root().AddChild().SetSize({500, 100});
    row.Add<Stack>(Axis::Horizontal, 10.0f).padding = Insets::All(20);
    Object& icon = row.AddChild().SetSize({50, 50});
    Object& text = row.AddChild().SetFlex(1);
    Object& badge = row.AddChild().SetFloating(true).Pin(Anchor::TOP_RIGHT);

    // The left edge at -250, 20 of padding and half the icon's 50 give -205.
    EXPECT_EQ(icon.GlobalPosition(), (Vec2{-205, 0}));
    // 500 less 2 * 20 of padding, 50 for the icon and 10 for the gap.
    EXPECT_EQ(text.Size().x, 400);
    // A floating child takes no room in the row and ignores its padding.
    EXPECT_EQ(badge.GlobalPosition(), (Vec2{250, 50}));
    icon.SetActive(false);
    // The icon's 50 and its gap of 10 are both given back.
    EXPECT_EQ(text.Size().x, 460);
}
