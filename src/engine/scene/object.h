// A node of the scene tree: a placed rectangle that owns its components and its children.
#pragma once

#include "engine/base/geometry.h"
#include "engine/motion/tween.h"
#include "engine/scene/handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
class Component;
class Graphic;
class Layout;
class TouchTarget;

/// Points of a rectangle, as fractions of its size.
namespace Anchor
{
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

enum class Search
{
    ActiveOnly,
    InactiveToo,
};

struct Punch
{
    float degrees = 0;
    float duration = 1;
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back past its rest, from 0 to 1.
    float elasticity = 1;
};

/// Global positions are in stage units: 720 x 1280 or more, y upward, the origin in the middle of the screen.
class Object final : public Tracked
{
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return m_name; }
    Object& SetName(std::string name);

    // The tree. Later children are drawn over earlier ones.
    Object& AddChild(std::string name = {});
    Object* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }
    Object* FindChild(std::string_view name) const;
    /// Keeps the local placement; follow it with SetGlobalPosition to stay in place on screen.
    void SetParent(Object& parent);
    void MoveToFront();
    void MoveToBack();

    // Components.
    template <typename T, typename... Args>
    T& Add(Args&&... args);
    template <typename T>
    T* Find() const;
    /// Throws when there is none.
    template <typename T>
    T& Get() const;
    /// On this object or the nearest one above it.
    template <typename T>
    T* FindInParents() const;
    /// On this object and all below it, in tree order.
    template <typename T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const;
    template <typename T>
    T* FindFirst(Search search = Search::ActiveOnly) const;

    // Life.
    Object& SetActive(bool active);
    bool IsActive() const { return m_active; }
    bool IsActiveInTree() const { return m_activeInTree; }
    /// Goes, with all below it, at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const { return m_doomed; }
    /// Moves it out of the scene, to where scene loads don't reach.
    void KeepAcrossScenes();

    // Placement. By default an object is a point in the middle of its parent.
    /// The pivot's offset from its anchor, or from its slot in a Stack or Grid.
    Vec2 Position() const { return m_position; }
    Object& SetPosition(Vec2 position);
    Vec2 Size() const;
    /// Along an axis on which the anchors are apart, this is what it adds to the distance between them.
    Object& SetSize(Vec2 size);
    Object& SetWidth(float width) { return SetSize({width, m_sizeDelta.y}); }
    Object& SetHeight(float height) { return SetSize({m_sizeDelta.x, height}); }
    Object& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    Object& SetPivot(Vec2 pivot);
    /// Lays this object's own `point` on the same point of its parent: `Pin(Anchor::TOP_LEFT, {20, -20})`.
    Object& Pin(Vec2 point, Vec2 offset = {});
    /// Fills the parent.
    Object& Stretch(Insets insets = {});
    /// Fills the parent's width and keeps its own vertical placement.
    Object& StretchAcross(float inset = 0);
    Vec2 Scale() const { return m_scale; }
    Object& SetScale(Vec2 scale);
    Object& SetScale(float scale) { return SetScale({scale, scale}); }
    /// Degrees, counter-clockwise; never wrapped.
    float Rotation() const { return m_rotation; }
    Object& SetRotation(float degrees);
    /// In a Stack: its share of the room that the other children leave. 0 keeps its own size.
    Object& SetFlex(float share);
    float Flex() const { return m_flex; }
    /// Keeps it out of its parent's Stack or Grid, as a ribbon or a badge is.
    Object& SetFloating(bool floating);
    bool IsLaidOut() const { return m_active && !m_floating; }

    /// Its rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect BoundsInParent() const { return TransformIn(Frame()).Bounds(LocalRect()); }
    Transform GlobalTransform() const;
    Vec2 GlobalPosition() const { return GlobalTransform().origin; }
    Object& SetGlobalPosition(Vec2 position);
    Rect GlobalBounds() const { return GlobalTransform().Bounds(LocalRect()); }

    // Looks. Each applies to everything below the object too.
    float Opacity() const { return m_opacity; }
    Object& SetOpacity(float opacity);
    /// Nothing below is drawn, or takes touches, outside its rectangle.
    Object& SetClipping(bool clipping);
    /// Pictures and text are rasterised for a scale of 1. Give the scale it is mostly seen at, if that is another.
    Object& SetRasterScale(float scale);

    // Tweens. They start from the value that the object has when their delay is over, and end with the object.
    Tween MoveTo(Vec2 position, float seconds);
    Tween MoveGloballyTo(Vec2 position, float seconds);
    Tween ScaleTo(Vec2 scale, float seconds);
    Tween ScaleTo(float scale, float seconds) { return ScaleTo({scale, scale}, seconds); }
    /// Turns through the whole difference, also beyond 360 degrees.
    Tween RotateTo(float degrees, float seconds);
    Tween FadeTo(float opacity, float seconds);
    Tween PunchRotation(Punch punch);
    void KillTweens();

private:
    friend class Component;
    friend class Grid;
    friend class Layout;
    friend class Stack;
    friend class Stage;
    friend class VisibleTree;

    void Attach(std::unique_ptr<Component> component);
    void TakeRoles(Component& component);
    void Remove(const Component& component);
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    void InvalidateLayout();
    /// The rectangle that its anchors refer to: its parent's, less a layout's padding.
    Rect FrameIn(Rect parentRect) const;
    Rect Frame() const;
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta; }
    Rect RectOfSize(Vec2 size) const { return {-size * m_pivot, size - size * m_pivot}; }
    Vec2 AnchorIn(const Rect& frame) const { return frame.At(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot); }
    Transform TransformIn(const Rect& frame) const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<Object>> m_children;

    // The components that every drawn frame asks for. An object has at most one of each.
    Canvas* m_canvas = nullptr;
    Graphic* m_graphic = nullptr;
    Layout* m_layout = nullptr;
    TouchTarget* m_touchTarget = nullptr;

    Vec2 m_position;
    Vec2 m_slot;
    Vec2 m_sizeDelta;
    Vec2 m_anchorMin = Anchor::CENTRE;
    Vec2 m_anchorMax = Anchor::CENTRE;
    Vec2 m_pivot = Anchor::CENTRE;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    float m_flex = 0;
    float m_opacity = 1;
    float m_rasterScale = 1;
    bool m_floating = false;
    bool m_layoutDirty = false;
    bool m_clipping = false;
    bool m_active = true;
    bool m_activeInTree = true;
    bool m_doomed = false;
};

/// What the game makes copies of: a function of scenes/ that builds one under a parent. See Instantiate.
template <typename T>
using Template = std::function<T&(Object& parent)>;

/// While one lives, new components wait; when the last one ends, they all get their creation step.
class BuildScope
{
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// Builds a copy and gives its components their creation step at once. Components added without this get theirs
/// later in the frame.
template <typename Builder>
auto& Instantiate(const Builder& build, Object& parent)
{
    const BuildScope scope;
    return build(parent);
}

[[noreturn]] void ThrowMissingComponent(const Object& object);

template <typename T, typename... Args>
T& Object::Add(Args&&... args)
{
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    return *component;
}

template <typename T>
T* Object::Find() const
{
    for (const auto& component : m_components)
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    return nullptr;
}

template <typename T>
T& Object::Get() const
{
    T* found = Find<T>();
    if (!found)
        ThrowMissingComponent(*this);
    return *found;
}

template <typename T>
T* Object::FindInParents() const
{
    T* found = Find<T>();
    return found || !m_parent ? found : m_parent->FindInParents<T>();
}

template <typename T>
std::vector<T*> Object::FindAll(Search search) const
{
    std::vector<T*> all;
    VisitComponents(search, [&all](auto& component) {
        if (auto* found = dynamic_cast<T*>(&component))
            all.push_back(found);
    });
    return all;
}

template <typename T>
T* Object::FindFirst(Search search) const
{
    const auto all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}
