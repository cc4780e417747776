/*
 * Announces real changes of interactability, and turns a click on a label into the link under it.
 */
#include "engine/ui/control.h"

#include "engine/ui/label.h"

void Control::SetInteractable(bool interactable)
{
    if (interactable != std::exchange(m_interactable, interactable))
        interactableChanged.Raise(interactable);
}

void LabelLinks::OnClick(const Pointer& pointer)
{
    clicked.Raise(LinkAt(Owner().GlobalTransform().Inverse().Apply(pointer.position)));
}

std::string LabelLinks::LinkAt(Vec2 localPoint) const
{
    // Link areas count from the rectangle's min corner, not from the object's origin.
    for (const auto& link : Owner().Get<Label>().Layout().links)
        if (link.area.Contains(localPoint - Owner().LocalRect().min))
            return link.target;
    return {};
}
