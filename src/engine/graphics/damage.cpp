/*
 * Compares two draw lists triangle by triangle and gathers the bounds of what differs into a short
 * list of screen areas. Find runs first: it flattens both lists, pairs their triangles, passes the
 * bounds of unequal ones to Add, and ends with Settle, which may swap the areas for the whole
 * screen. Add keeps the areas apart by joining those that overlap or lie close. Touches and
 * Covering then answer from what Find stored about the new list.
 */
#include "engine/graphics/damage.h"

#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
/// Beyond this share of the screen, one whole draw costs less than many parts.
constexpr float WHOLE_SHARE = 0.6f;
/// Each area costs a draw of every texture in it, so close ones are drawn as one.
constexpr float JOINING_SLACK = 48 * 48;
// Add may go one past this for a moment, then joins a pair.
constexpr std::size_t MOST_AREAS = 12;

float AreaOf(const Rect& rect)
{
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// What joining the two adds to the pixels drawn.
float CostOfJoining(const Rect& a, const Rect& b)
{
    // The shared part was subtracted twice, so it is added back: two 10 by 10 squares sharing 5 by
    // 10 cost 150 - 100 - 100 + 50 = 0.
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b) + AreaOf(a.Intersection(b));
}

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}
} // namespace

// The stored triangles point into the batches and vertices of both lists. Covering still follows
// those of `next`, so that list must stay alive and unchanged until the last such call.
void Damage::Find(const DrawList& shown, const DrawList& next, const Rect& screen)
{
    // Set before any bounds are taken, since BoundsOf cuts them to this rectangle.
    m_screen = screen;
    m_whole = false;
    m_areas.clear();
    CollectTriangles(shown, m_shown);
    CollectTriangles(next, m_next);
    m_nextBounds.resize(m_next.size());
    std::ranges::transform(m_next, m_nextBounds.begin(),
                           [this](const Triangle& triangle) { return BoundsOf(triangle); });

    // Mostly the same things are drawn, some of them elsewhere: the lists pair up triangle by triangle.
    if (m_shown.size() == m_next.size())
    {
        for (std::size_t i = 0; i < m_next.size(); ++i)
            if (!AreSame(m_shown[i], m_next[i]))
            {
                Add(BoundsOf(m_shown[i]));
                Add(m_nextBounds[i]);
            }
    }
    else
    {
        // Something came or went: what lies between the equal start and the equal end changed.
        const std::size_t fewer = std::min(m_shown.size(), m_next.size());
        // With A B C shown and A C next, `start` and `same` both become 1 and only B is added.
        // Keeping their sum below `fewer` stops the two runs from counting a triangle twice: for A
        // A and then A A A, `start` is 2, `same` stays 0, and just the third A is new.
        std::size_t start = 0;
        std::size_t same = 0;
        while (start < fewer && AreSame(m_shown[start], m_next[start]))
            ++start;
        while (start + same < fewer && AreSame(m_shown[m_shown.size() - 1 - same], m_next[m_next.size() - 1 - same]))
            ++same;
        for (std::size_t i = start; i + same < m_shown.size(); ++i)
            Add(BoundsOf(m_shown[i]));
        for (std::size_t i = start; i + same < m_next.size(); ++i)
            Add(m_nextBounds[i]);
    }
    Settle();
}

// The bounds are boxes with a margin, so this may say yes for a triangle that draws nothing in the
// area, which costs time but no pixels.
bool Damage::Touches(int triangle, const Rect& area) const
{
    return Overlap(m_nextBounds[static_cast<std::size_t>(triangle)], area);
}

std::optional<int> Damage::Covering(const Rect& area) const
{
    // Goes from the last pair to the first, and ends at once when there are fewer than two
    // triangles.
    for (std::size_t second = m_next.size(); second-- > 1;)
    {
        // A rectangle drawn as two triangles that share a diagonal: top left, top right, bottom right, then top left,
        // bottom right, bottom left.
        const Triangle& a = m_next[second - 1];
        const Triangle& b = m_next[second];
        const DrawList::Batch& batch = *b.batch;
        // The bounds only rule pairs out cheaply. Their margin makes them too generous to prove
        // cover, so the exact rectangle and the clip are tested below.
        if (a.batch != b.batch || batch.translucent || (batch.texture && !batch.texture->IsOpaque()) ||
            m_nextBounds[second].Intersection(area) != area)
            continue;
        const Vec2 topLeft = a.corners[0].position;
        const Vec2 bottomRight = a.corners[2].position;
        const bool isRectangle = b.corners[0].position == topLeft && b.corners[1].position == bottomRight &&
                                 a.corners[1].position == Vec2{bottomRight.x, topLeft.y} &&
                                 b.corners[2].position == Vec2{topLeft.x, bottomRight.y};
        const Rect rectangle{{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y)},
                             {std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y)}};
        if (isRectangle && rectangle.Intersection(area) == area && batch.clip.Intersection(area) == area)
            return static_cast<int>(second - 1);
    }
    return std::nullopt;
}

// Takes each batch's vertices in threes, so the index of a triangle counts through all batches in
// drawing order.
void Damage::CollectTriangles(const DrawList& list, std::vector<Triangle>& triangles) const
{
    triangles.clear();
    for (const DrawList::Batch& batch : list.Batches())
        for (int first = batch.first; first < batch.first + batch.count; first += 3)
            triangles.push_back({&batch, &list.Vertices()[static_cast<std::size_t>(first)]});
}

// The shown texture's pointer is compared but never followed, as that texture may be gone; only
// the one of `next` is read.
bool Damage::AreSame(const Triangle& shown, const Triangle& next) const
{
    const DrawList::Batch& before = *shown.batch;
    const DrawList::Batch& now = *next.batch;
    if (before.texture != now.texture || before.clip != now.clip || before.translucent != now.translucent ||
        !std::equal(shown.corners, shown.corners + 3, next.corners))
        return false;
    if (before.textureVersion == now.textureVersion || !now.texture)
        return true;

    // A texture shared by many pictures has new pixels for one of them: the others look as they did.
    const Texture& texture = *now.texture;
    // Without a record reaching back to the shown version, the triangle has to count as changed.
    if (!texture.KnowsChangesSince(before.textureVersion))
        return false;
    const Vec2 size = texture.Size();
    // Starts inside out, so that the first Union yields just the first corner; an empty rectangle
    // at zero would pull the origin in.
    Rect sampled{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                 {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (int corner = 0; corner < 3; ++corner)
    {
        const Vec2 texel = next.corners[corner].texturePoint * size;
        sampled = Union(sampled, {texel, texel});
    }
    // Smooth scaling reaches a texel past the corners.
    sampled = {sampled.min - Vec2{1, 1}, sampled.max + Vec2{1, 1}};
    return std::ranges::none_of(texture.ChangesSince(before.textureVersion),
                                [&sampled](const Texture::Change& change) { return Overlap(change.area, sampled); });
}

// An edge span from 10.2 to 19.5 becomes 9 to 21, then is cut to the screen. What the clip hides
// entirely gives an empty rectangle, which Add drops.
Rect Damage::BoundsOf(const Triangle& triangle) const
{
    const auto [a, b, c] =
        std::array{triangle.corners[0].position, triangle.corners[1].position, triangle.corners[2].position};
    const Rect bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                      {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
    const Rect clipped = bounds.Intersection(triangle.batch->clip);
    if (clipped.IsEmpty())
        return {};
    // A pixel past the edges, for the rounding of the rasterisers.
    const Rect whole{{std::floor(clipped.min.x) - 1, std::floor(clipped.min.y) - 1},
                     {std::ceil(clipped.max.x) + 1, std::ceil(clipped.max.y) + 1}};
    return whole.Intersection(m_screen);
}

void Damage::Add(const Rect& area)
{
    if (area.IsEmpty())
        return;
    Rect joined = area;
    // After a join the search starts over, because the grown rectangle may now reach areas that it
    // had passed. Each join removes an area, so this ends. Two 40 by 40 areas 20 pixels apart in a
    // row cost 4000 - 3200 = 800, below the slack, and become one.
    for (std::size_t i = 0; i < m_areas.size();)
        if (Overlap(m_areas[i], joined) || CostOfJoining(m_areas[i], joined) <= JOINING_SLACK)
        {
            joined = Union(joined, m_areas[i]);
            m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        else
            ++i;
    m_areas.push_back(joined);
    if (m_areas.size() > MOST_AREAS)
        JoinClosest();
}

// Needs at least two areas. It tries each pair, which stays cheap because Add keeps the list
// short.
void Damage::JoinClosest()
{
    std::size_t best = 0;
    std::size_t other = 1;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_areas.size(); ++i)
        for (std::size_t j = i + 1; j < m_areas.size(); ++j)
            if (const float cost = CostOfJoining(m_areas[i], m_areas[j]); cost < least)
            {
                least = cost;
                best = i;
                other = j;
            }
    const Rect joined = Union(m_areas[best], m_areas[other]);
    // `other` is always the later index, so erasing it first leaves `best` valid.
    m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(other));
    m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(best));
    // Goes through Add again, since the joined rectangle may overlap a third area. Two areas were
    // just removed, so the count is back within the limit and this does not repeat.
    Add(joined);
}

float Damage::Share() const
{
    float drawn = 0;
    // A plain sum is right only because the areas don't overlap. The divisor of at least 1 covers
    // an empty screen.
    for (const Rect& area : m_areas)
        drawn += AreaOf(area);
    return drawn / std::max(AreaOf(m_screen), 1.0f);
}

void Damage::Settle()
{
    if (Share() > WHOLE_SHARE)
    {
        m_whole = true;
        m_areas.assign(1, m_screen);
    }
}
