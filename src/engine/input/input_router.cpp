/*
 * Turns window events into calls on controls, scroll views and the focused text input, and into
 * the frame's touches for the game. A press is kept under its pointer's id from down to up, and
 * what it hit when it went down settles for good whether the game sees it. BeginFrame has to come
 * before a frame's events, since it empties the touches and the back flag that they fill. Back
 * captures are a list of their own, ranked by what is drawn in front. The Input functions forward
 * to the current engine's router.
 */
#include "engine/input/input_router.h"

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

#include <algorithm>
#include <limits>

namespace
{
/// How far a finger may wander, in stage units, and still tap.
constexpr float DRAG_THRESHOLD = 14;

// When the view that is found isn't live, the result is null; no other one is looked for.
ScrollView* ScrollViewAround(const TouchTarget* target)
{
    auto* view = target ? target->Owner().FindInParents<ScrollView>() : nullptr;
    return view && view->IsLive() ? view : nullptr;
}

// One disabled canvas on the way up to the root hides everything below it.
bool IsShown(const Object* object)
{
    for (; object; object = object->Parent())
        if (const auto* canvas = object->Find<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    return true;
}

bool IsOnShow(const Object* object)
{
    for (const Object* above = object; above; above = above->Parent())
        if (!above->IsActive())
            return false;
    return IsShown(object);
}
} // namespace

void InputRouter::BeginFrame()
{
    m_touches.clear();
    m_backPressed = false;
}

void InputRouter::Route(const InputEvent& event, Vec2 position)
{
    using enum InputEvent::Kind;
    // A second down of a held id, a move or an up without a press, and an up of another button
    // than the one that began it all fall through to Type, which ignores these kinds.
    const auto press = std::ranges::find(m_presses, event.pointerId, [](const Press& p) { return p.pointer.id; });
    const bool isPressed = press != m_presses.end();
    if (event.kind == PointerDown && !isPressed)
    {
        Down({event.pointerId, event.button, position, position});
    }
    else if (event.kind == PointerMove && isPressed)
    {
        Move(*press, position);
    }
    else if (event.kind == PointerUp && isPressed && press->pointer.button == event.button)
    {
        Press lifted = std::move(*press);
        // Leaves the list before Up raises events, so that a handler that calls CancelPointers
        // doesn't lift it a second time.
        m_presses.erase(press);
        lifted.pointer.position = position;
        Up(std::move(lifted));
    }
    else if (event.kind == Wheel)
    {
        if (ScrollView* view = ScrollViewAround(TargetAt(position)))
            view->OnWheel(event.notches);
    }
    else if (event.kind == InputEvent::Kind::Back)
    {
        this->Back();
    }
    else
    {
        Type(event);
    }
}

TouchTarget* InputRouter::TargetAt(Vec2 position)
{
    m_tree.Collect(m_stage);
    return m_tree.TargetAt(position);
}

void InputRouter::Down(const Pointer& pointer)
{
    TouchTarget* target = TargetAt(pointer.position);
    const bool primary = pointer.button == PointerButton::Primary;
    // Any button but the primary one counts as taken even over nothing, so the game gets touches
    // from primary presses alone. Such a press still has its scroll view, and can drag it.
    Press& press = m_presses.emplace_back(
        Press{.pointer = pointer, .takenByUi = target || !primary, .scrollView = ScrollViewAround(target)});
    // Pressing anything but the focused input ends the focus. This comes before `pressed` is
    // raised, so a handler may set a new one.
    if (target != m_focused.Get())
        m_focused = nullptr;
    if (!press.takenByUi)
        m_touches.push_back({Touch::Phase::Began, pointer.position});
    if (press.scrollView && primary)
        press.scrollView->StopMovement();
    if (auto* control = dynamic_cast<Control*>(target); control && primary && control->IsInteractable())
    {
        // Stored before the event is raised, since `press` refers into m_presses and a handler
        // could change that list.
        press.control = control;
        control->pressed.Raise();
    }
}

void InputRouter::Move(Press& press, Vec2 position)
{
    press.pointer.position = position;
    if (!press.takenByUi)
        m_touches.push_back({Touch::Phase::Moved, position});
    if (!press.scrollView)
        return;

    // Measured from where the press began, so slow moves add up: from (0, 0), moves to (10, 0) and
    // (15, 0) give 10, then 15, and the second starts the drag. It stays a drag even when the
    // finger returns.
    if (!press.dragging && (position - press.pointer.pressPosition).Length() > DRAG_THRESHOLD)
    {
        press.dragging = true;
        // The press forgets its control here, so lifting the finger after a drag can't click it.
        if (const auto control = std::exchange(press.control, nullptr))
            control->released.Raise();
        press.scrollView->OnBeginDrag(press.pointer);
    }
    if (press.dragging)
        press.scrollView->OnDrag(press.pointer);
}

void InputRouter::Up(Press press)
{
    if (!press.takenByUi)
        m_touches.push_back({Touch::Phase::Ended, press.pointer.position});
    if (press.dragging && press.scrollView)
        press.scrollView->OnEndDrag(press.pointer);
    if (!press.control)
        return;

    // Settled before `released` is raised, as a handler could move or close the control. The
    // finger must come up over the control on which it went down.
    const bool clicked = press.control->Answers() && TargetAt(press.pointer.position) == press.control.Get();
    press.control->released.Raise();
    if (clicked)
        press.control->OnClick(press.pointer);
}

void InputRouter::CancelPointers()
{
    // The list is emptied first, so a handler that cancels again finds nothing to lift.
    for (Press& press : std::exchange(m_presses, {}))
    {
        // Without its control, Up still ends the drag and the game's touch at the last known
        // position, but returns before the click.
        if (const auto control = std::exchange(press.control, nullptr))
            control->released.Raise();
        Up(std::move(press));
    }
}

void InputRouter::Back()
{
    std::erase_if(m_backCaptures, [](const BackCapture& capture) { return !capture.owner; });
    const BackCapture* capture = ForemostBackCapture();
    // A copy, since it usually releases its own capture.
    const auto onBack = capture ? capture->onBack : nullptr;
    // With no capture, or one that gives false, the key is left to BackPressed until the next
    // BeginFrame.
    m_backPressed = !onBack || !onBack();
}

const InputRouter::BackCapture* InputRouter::ForemostBackCapture()
{
    // Opening order can't tell what stands in front: a window may open behind another one, or under a system screen.
    const auto& drawn = m_tree.Collect(m_stage);
    // The place, counted from 1, of the last drawn item that belongs to the object or to anything
    // below it. Of five items, the last gives 5 and the first 1; an object that draws nothing gets
    // 0.
    const auto depthOf = [&drawn](const Object& object) {
        for (auto item = drawn.rbegin(); item != drawn.rend(); ++item)
            for (const Object* above = item->graphic ? &item->graphic->Owner() : &item->touchTarget->Owner(); above;
                 above = above->Parent())
                if (above == &object)
                    return static_cast<int>(drawn.rend() - item);
        return 0;
    };

    const BackCapture* foremost = nullptr;
    int foremostDepth = -1;
    for (const BackCapture& capture : m_backCaptures)
    {
        const Tracked* owner = capture.owner.Get();
        const auto* component = dynamic_cast<const Component*>(owner);
        const Object* object = component ? &component->Owner() : dynamic_cast<const Object*>(owner);
        if (object && !IsOnShow(object))
            continue;
        const int depth = object ? depthOf(*object) : std::numeric_limits<int>::max();
        // Equal depths pass too, so of several owners that are no objects, the latest capture
        // wins.
        if (depth >= foremostDepth)
        {
            foremost = &capture;
            foremostDepth = depth;
        }
    }
    return foremost;
}

void InputRouter::CaptureBack(Tracked& owner, std::function<bool()> onBack)
{
    // An owner has one capture at most. Capturing again also moves it to the end, which makes it
    // the latest.
    ReleaseBack(owner);
    m_backCaptures.push_back({owner, std::move(onBack)});
}

void InputRouter::ReleaseBack(const Tracked& owner)
{
    std::erase_if(m_backCaptures,
                  [&owner](const BackCapture& capture) { return !capture.owner || capture.owner == &owner; });
}

TextInput* InputRouter::Focused() const
{
    // An input that is hidden keeps the focus but gets no text. It gets text again when it is back
    // on show, unless a press or another Focus came in between.
    return m_focused && m_focused->IsLive() && IsShown(&m_focused->Owner()) ? m_focused.Get() : nullptr;
}

void InputRouter::Focus(TextInput& input)
{
    m_focused = input;
}

void InputRouter::Type(const InputEvent& event)
{
    TextInput* input = Focused();
    if (input && event.kind == InputEvent::Kind::Text)
        input->SetText(input->Text() + event.text);
    if (input && event.kind == InputEvent::Kind::Backspace)
        input->Backspace();
    if (input && event.kind == InputEvent::Kind::Enter)
    {
        // Cleared before the event, so that a handler may focus an input again, even this one.
        m_focused = nullptr;
        input->submitted.Raise();
    }
}

const std::vector<Touch>& Input::Touches()
{
    return Engine::Current().input.Touches();
}

bool Input::BackPressed()
{
    return Engine::Current().input.BackPressed();
}

void Input::CaptureBack(Tracked& owner, std::function<void()> onBack)
{
    Engine::Current().input.CaptureBack(owner, [onBack = std::move(onBack)] {
        onBack();
        // The callback has no answer to give, so the key counts as used and BackPressed stays
        // false.
        return true;
    });
}

void Input::OfferBack(Tracked& owner, std::function<bool()> onBack)
{
    Engine::Current().input.CaptureBack(owner, std::move(onBack));
}

void Input::ReleaseBack(const Tracked& owner)
{
    // Does nothing without an engine, so owners can still release while everything is torn down.
    if (Engine::Exists())
        Engine::Current().input.ReleaseBack(owner);
}
