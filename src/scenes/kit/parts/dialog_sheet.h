// The column of a dialog: knows its pieces, and shrinks it when it is higher than the screen.
#pragma once

#include "engine/scene/component.h"

class Label;

namespace kit
{
class DialogSheet final : public Component
{
public:
    Handle<Object> crest;
    Handle<Label> title;
    Handle<Object> footer;

private:
    void OnLateUpdate() override;
};
} // namespace kit
