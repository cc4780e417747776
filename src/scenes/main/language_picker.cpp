/*
 * Builds a dialog with a two-column grid that has one button for each supported language, and
 * gives the button, label and highlight of each slot to the LanguagePopup on the panel. The labels
 * are left empty, and a slot carries no language of its own: its place in the popup's lists tells
 * it apart. A click hands the popup that slot's own highlight.
 */
#include "scenes/main/language_picker.h"

#include "localisation/custom_system_language.h"
#include "localisation/language_controller.h"
#include "localisation/language_popup.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr int COLUMNS = 2;
constexpr Vec2 SLOT_SIZE{266, 76};

void AddSlot(LanguagePopup& popup, Object& grid)
{
    Button& button = kit::BareButton(grid, SLOT_SIZE);
    button.Owner().SetName("languageButton");
    Object& face = kit::Face(button);
    kit::PaintPlate(face);

    Image& highlight = kit::PaintPlate(face.AddChild("Highlight").Stretch().SetActive(false), Tone::Reward);
    button.clicked.Subscribe(popup, [&popup, &highlight] { popup.ActivateLanguageBG(highlight); });

    // Not a kit::Text: each name keeps the font of its own language.
    TextStyle style = kit::StyleOn(Tone::Cream, 28);
    style.flow = TextFlow::Line;
    auto& name = face.AddChild("languageText").Stretch({12, 0, 12, 6}).Add<Label>(style);

    // The three lists grow together, so one index means the same slot in each.
    popup.languageButtons.emplace_back(button);
    popup.languageTexts.emplace_back(name);
    popup.languageButtonBGs.emplace_back(highlight);
}
} // namespace

Object& BuildLanguagePicker(Object& parent, LanguageController& controller)
{
    auto [panel, body] = kit::Dialog(parent, "LanguagePicker", LocalizationKey::settings_language);
    kit::CloseOnClick(kit::CloseButton(body), panel);
    kit::CloseOnBack(panel);

    auto& popup = panel.Add<LanguagePopup>();
    popup.languageController = controller;
    Object& grid = kit::Grid(body, COLUMNS, SLOT_SIZE, 10);
    for (std::size_t slot = 0; slot < SupportedLanguages().size(); ++slot)
        AddSlot(popup, grid);
    return panel;
}
} // namespace Zelmor::Glinterra
