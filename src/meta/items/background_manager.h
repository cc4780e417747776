// The catalogue of backgrounds. One lives for the whole run.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/graphics/picture.h"

namespace Zelmor::Glinterra
{
/// Backgrounds are numbered from 1, and each picture's name is its id.
class BackgroundManager final : public SingletonBehaviour<BackgroundManager>
{
public:
    /// "bg7"
    static std::string IdOf(int number);

    const std::vector<Picture>& Backgrounds() const { return backgrounds; }
    /// No picture for a number outside the catalogue.
    Picture GetBackground(int number) const;
    /// No picture when the stored choice names none.
    Picture GetSelectedBackground() const;

    std::vector<Picture> backgrounds;

private:
    void OnCreate() override;
};
} // namespace Zelmor::Glinterra
