// The panel that explains a special tile the first time the player meets it.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

namespace Zelmor::Glinterra
{
class SpecialTileInfo
{
public:
    /// The OK button calls the special tile's OnOk, then the callback.
    template <typename SpecialTile>
    void Show(std::string_view detail, SpecialTile& specialTile, std::function<void()> callback)
    {
        Open(detail, specialTile, [&specialTile, callback = std::move(callback)] {
            specialTile.OnOk();
            callback();
        });
    }
    void Hide();
    /// Shows the picture of that kind of special tile, by its number, and hides the others.
    void ShowSample(int type) const;

    Handle<Object> panel;
    Widget<Label> infoTxt{"infoTxt"};
    Widget<Button> okBtn{"okBtn"};
    /// A picture of each kind, by its number: the tile itself may lie under the panel.
    std::vector<Handle<Object>> samples;

private:
    void Open(std::string_view detail, Tracked& owner, std::function<void()> onOk);

    Subscription m_okListener{};
};
} // namespace Zelmor::Glinterra
