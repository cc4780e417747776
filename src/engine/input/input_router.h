// Hands each touch and key to the control that should have it, and what is left to the game.
#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/visible_tree.h"

class Control;
class ScrollView;
class TextInput;

class InputRouter
{
public:
    explicit InputRouter(const Stage& stage) : m_stage(stage) {}

    void BeginFrame();
    /// `position` is the event's place as a global position.
    void Route(const InputEvent& event, Vec2 position);
    /// Lifts every finger without a click, as when the window loses the focus.
    void CancelPointers();

    const std::vector<Touch>& Touches() const { return m_touches; }
    /// A press at this global position would go to the game's touches, as nothing in front takes it.
    bool LeavesToGame(Vec2 position) { return !TargetAt(position); }
    bool BackPressed() const { return m_backPressed; }
    void CaptureBack(Tracked& owner, std::function<bool()> onBack);
    void ReleaseBack(const Tracked& owner);

    /// The input that gets typed text, or null.
    TextInput* Focused() const;
    void Focus(TextInput& input);

private:
    struct Press
    {
        Pointer pointer;
        bool takenByUi = false;
        bool dragging = false;
        Handle<Control> control;
        Handle<ScrollView> scrollView;
    };

    struct BackCapture
    {
        Handle<Tracked> owner;
        std::function<bool()> onBack;
    };

    TouchTarget* TargetAt(Vec2 position);
    void Down(const Pointer& pointer);
    void Move(Press& press, Vec2 position);
    void Up(Press press);
    void Back();
    /// The capture that stands in front, or null.
    const BackCapture* ForemostBackCapture();
    void Type(const InputEvent& event);

    const Stage& m_stage;
    VisibleTree m_tree;
    std::vector<Press> m_presses;
    std::vector<Touch> m_touches;
    std::vector<BackCapture> m_backCaptures;
    Handle<TextInput> m_focused;
    bool m_backPressed = false;
};
