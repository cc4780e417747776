#include "core/windows/default_popup_window.h"

#include "support/engine_test.h"

namespace
{
class DefaultPopupWindowTest : public EngineTest
{
protected:
    /// Opens and closes a popup, and tells what the level's popup rule heard.
    std::string OpenAndCloseIn(const std::string& scene)
    {
        LoadScene(scene);
        auto& popup = Make<DefaultPopupWindow>();
        popup.popupWindowType = PopupWindowType::Review;
        popup.canvas = popup.Owner().Add<Canvas>();
        popup.safeArea = Make<Canvas>();
        popup.canvas->SetEnabled(false);

        std::string heard;
        DefaultPopupWindow::OpeningInLevel().Subscribe(popup, [&](PopupWindowType type) {
            heard += "opening " + std::to_string(static_cast<int>(type));
            // As the rule does when this popup is the open one.
            popup.CloseWindow();
        });
        DefaultPopupWindow::ClosingInLevel().Subscribe(popup, [&] { heard += ", closing"; });

        popup.OpenWindow();
        EXPECT_TRUE(popup.IsOpen() && popup.safeArea->IsEnabled());
        popup.CloseWindow();
        EXPECT_FALSE(popup.IsOpen() || popup.safeArea->IsEnabled());
        return heard;
    }
};
} // namespace

TEST_F(DefaultPopupWindowTest, FollowsThePopupRuleEverywhereButInTheMenu)
{
    EXPECT_EQ(OpenAndCloseIn("Main"), "");
    EXPECT_EQ(OpenAndCloseIn("Game"), "opening 4, closing, closing");
}
