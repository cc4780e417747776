/*
 * Shows the achievements as a scrolling list in which each row has a medal, a name, a goal and a
 * tick or a lock. ProvideAchievementsScreen subscribes to the service's request, and each request
 * builds a new screen from Descriptions and the service's unlocked state. Closing destroys the
 * screen, so nothing has to be refreshed between two openings.
 */
#include "scenes/system/achievements_screen.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "localisation/localization_manager.h"
#include "meta/achievements/achievement_ids.h"
#include "platform/achievements/desktop_achievements.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
// `goal` takes either a phrase key or finished text, because goals with a number are translated
// beforehand.
struct Description
{
    Achievement achievement;
    std::string_view emoji;
    PhraseKey name;
    kit::Words goal;
};

// Puts the number into the translated phrase, so the result is fixed text. It still follows a
// change of language, since the list is made anew for each opening.
std::string LevelGoal(int level)
{
    return LocalizationManager::GetTranslation(LocalizationKey::achievement_goal_level,
                                               LocalizationParameter::achievement_goal_level_n, level);
}

std::string StarGoal(int stars)
{
    return LocalizationManager::GetTranslation(LocalizationKey::achievement_goal_stars,
                                               LocalizationParameter::achievement_goal_stars_n, stars);
}

// The order here is the order of the rows. The numbers are display text: changing one alters what
// the player reads, not when the achievement unlocks.
std::vector<Description> Descriptions()
{
    using Key = LocalizationKey;
    return {
        {Achievement::first_connection, "🔗", Key::achievement_first_connection, Key::achievement_goal_pair},
        {Achievement::island_hopper, "🏝️", Key::achievement_island_hopper, LevelGoal(5)},
        {Achievement::star_gatherer, "⭐", Key::achievement_star_gatherer, StarGoal(500)},
        {Achievement::fresh_look, "🎨", Key::achievement_fresh_look, Key::achievement_goal_choose_set},
        {Achievement::map_explorer, "🧭", Key::achievement_map_explorer, LevelGoal(20)},
        {Achievement::tile_collector, "🧩", Key::achievement_tile_collector, Key::achievement_goal_unlock_sets},
        {Achievement::helping_hand, "💡", Key::achievement_helping_hand, Key::achievement_goal_boosters},
        {Achievement::star_master, "🌟", Key::achievement_star_master, StarGoal(2000)},
        {Achievement::glinterra, "💎", Key::achievement_glinterra, LevelGoal(100)},
        {Achievement::apex_duellist, "👑", Key::achievement_apex_duellist, Key::achievement_goal_top},
    };
}

void BuildEntry(Object& list, const Description& description, bool isUnlocked)
{
    Object& row = kit::PlateRow(list);
    Object& medal = kit::Box(row, {92, 92});
    // A locked entry differs in three ways: a grey disc, an emoji at 0.45 opacity, and a lock in
    // place of the tick.
    kit::PaintDisc(medal, isUnlocked ? Tone::Reward : Tone::Locked);
    kit::Art(medal, Picture::Emoji(description.emoji), 56)
        .Owner()
        .SetPosition({0, 3})
        .SetOpacity(isUnlocked ? 1 : 0.45f);

    Object& words = kit::Column(row, 0);
    kit::Text(words, description.name).SetAlign(Align::Start);
    kit::Text(words, description.goal, TextRole::Note).SetAlign(Align::Start);

    // As an Artwork the icon can take a tone. The tick is drawn in the primary tone, the lock as
    // its plain picture.
    const kit::Artwork mark = isUnlocked ? Icon::Tick : Icon::Lock;
    kit::Art(row, isUnlocked ? mark.On(Tone::Primary) : mark.GetPicture(), 52);
}

Object& BuildScreen(Object& parent, const platform::DesktopAchievements& service)
{
    auto [panel, body] = kit::Page(parent, "Achievements", kit::Backdrop::Wallpaper, kit::Order::SYSTEM);
    kit::TitleBar(body, LocalizationKey::title_achievements);
    // The back button and the captured back input share this action. It captures the panel by
    // reference, which holds because both subscriptions are made in the panel's name.
    const auto close = [&screen = panel] { screen.Destroy(); };
    kit::BackButton(body).clicked.Subscribe(panel, close);
    Input::CaptureBack(panel, close);

    Object& area = body.AddChild("List").Stretch({.top = kit::TITLE_BAR_HEIGHT});
    Object& list = kit::ScrollList(area).content.Pin(Anchor::TOP).SetWidth(kit::CONTENT_WIDTH);
    for (const Description& description : Descriptions())
    {
        // The service knows achievements by a string id, so the enum value is turned into its key
        // and then into that id.
        const std::string id = AchievementIds::IdOf(AchievementIds::KeyOf(description.achievement));
        BuildEntry(list, description, service.IsUnlocked(id));
    }
    // Activated last, when the rows are in place.
    return panel.SetActive(true);
}
} // namespace

void ProvideAchievementsScreen(platform::DesktopAchievements& service)
{
    // The root is looked up at each request and not once at the start, so the screen goes into the
    // scene that is current at that moment.
    service.screenRequested.Subscribe([&service] {
        // Lives to the end of the handler and so spans the whole build.
        const BuildScope scope;
        BuildScreen(Scenes::Root(), service);
    });
}
} // namespace Zelmor::Glinterra
