// What takes touches: a plain TouchTarget only keeps them from all that lies behind it, a Control answers them.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <functional>

/// An object has at most one, and it covers the object's rectangle. A disabled one lets touches through.
class TouchTarget : public Component
{
public:
    virtual bool Hits(Vec2 localPoint) const { return Owner().LocalRect().Contains(localPoint); }
};

class Control : public TouchTarget
{
public:
    /// One that is not interactable still stops touches, but doesn't answer.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// A click would be carried out now. One that is interactable still turns clicks away while its condition says
    /// no, and looks no different meanwhile: as a screen does that is on its way out.
    bool Answers() const { return m_interactable && (!m_answersWhen || m_answersWhen()); }
    /// `condition` is what its click handlers ask before they do anything.
    void AnswerOnlyWhen(std::function<bool()> condition) { m_answersWhen = std::move(condition); }

    Event<bool> interactableChanged;
    Event<> pressed;
    /// After every press: on a click, when the finger is lifted elsewhere, and when a scroll view takes it over.
    Event<> released;

protected:
    friend class InputRouter;

    /// The finger was pressed and lifted on it.
    virtual void OnClick(const Pointer& pointer) = 0;

private:
    bool m_interactable = true;
    std::function<bool()> m_answersWhen;
};

class Button : public Control
{
public:
    Event<> clicked;

protected:
    void OnClick(const Pointer&) override { clicked.Raise(); }
};

/// Makes the links of the markup label on its object tappable.
class LabelLinks final : public Control
{
public:
    bool Hits(Vec2 localPoint) const override { return !LinkAt(localPoint).empty(); }

    /// Raised with the link's href.
    Event<std::string> clicked;

private:
    void OnClick(const Pointer& pointer) override;
    std::string LinkAt(Vec2 localPoint) const;
};
