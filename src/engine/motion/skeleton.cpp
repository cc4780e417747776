/*
 * Reads a skeleton from JSON: first the bones in the order of the file, then the animations, whose
 * tracks refer to them. Bone names become indices on the way, so a bone has to be known before
 * anything names it. Unknown names and missing required fields throw; Load puts the file's name in
 * front of the message and keeps what it has read.
 */
#include "engine/motion/skeleton.h"

#include "engine/base/assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace
{
using nlohmann::json;

const std::map<std::string, Channel> CHANNELS{
    {"x", Channel::X},
    {"y", Channel::Y},
    {"scale", Channel::Scale},
    {"scale_x", Channel::ScaleX},
    {"scale_y", Channel::ScaleY},
    {"rotation", Channel::Rotation},
    {"opacity", Channel::Opacity},
};

const std::map<std::string, Ease> EASES{
    {"linear", Ease::Linear}, {"in", Ease::InQuad},        {"out", Ease::OutQuad},
    {"back", Ease::OutBack},  {"bounce", Ease::OutBounce},
};

template <typename T>
T Named(const std::map<std::string, T>& table, const std::string& name)
{
    if (!table.contains(name))
        throw std::runtime_error(fmt::format("\"{}\" is not known here", name));
    return table.at(name);
}

Vec2 ReadVector(const json& record, const char* key, Vec2 fallback)
{
    return record.contains(key) ? Vec2{record[key].at(0), record[key].at(1)} : fallback;
}

Skeleton::Bone ReadBone(const json& record, const std::map<std::string, int>& bonesSoFar)
{
    Skeleton::Bone bone{.name = record.at("name")};
    // Looked up among the bones read so far, so a parent's index is smaller than its child's.
    // SkeletonPlayer::Draw relies on this to place all bones in one pass.
    if (record.contains("parent"))
        bone.parent = Named(bonesSoFar, record["parent"]);
    if (record.contains("picture"))
        bone.picture = Picture(record["picture"].get<std::string>());
    // The emoji wins when a record gives both.
    if (record.contains("emoji"))
        bone.picture = Picture::Emoji(record["emoji"].get<std::string>());

    const Vec2 size = ReadVector(record, "size", bone.picture.NativeSize());
    const Vec2 pivot = size * ReadVector(record, "pivot", {0.5f, 0.5f});
    const float scale = record.value("scale", 1.0f);
    // Puts the pivot at the bone's origin: a size of (40, 40) gives a rectangle from (-20, -20) to
    // (20, 20) with the default pivot, and from (0, 0) to (40, 40) with the pivot (0, 0).
    bone.rect = {-pivot, size - pivot};
    bone.rest = {.position = ReadVector(record, "position", {}),
                 .rotation = record.value("rotation", 0.0f),
                 .scale = {scale, scale},
                 .opacity = record.value("opacity", 1.0f)};
    return bone;
}

std::vector<Keyframe> ReadKeys(const json& list)
{
    std::vector<Keyframe> keys;
    for (const json& key : list)
        keys.push_back({key.at(0), key.at(1), key.size() > 2 ? Named(EASES, key[2]) : Ease::InOutSine});
    // Sample needs at least one key and searches by time. Equal times pass, and make the value
    // jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::time))
        throw std::runtime_error("a track needs keys, in order of time");
    return keys;
}
} // namespace

Skeleton Skeleton::Parse(std::string_view text)
{
    const json root = json::parse(text);
    Skeleton skeleton;
    std::map<std::string, int> boneIndex;
    for (const json& record : root.at("bones"))
    {
        const int index = static_cast<int>(skeleton.bones.size());
        skeleton.bones.push_back(ReadBone(record, boneIndex));
        // Entered after the bone is read, so that it can't be its own parent.
        boneIndex[skeleton.bones.back().name] = index;
    }

    for (const auto& [name, bones] : root.at("animations").items())
    {
        Animation& animation = skeleton.animations.emplace_back(Animation{.name = name});
        for (const auto& [bone, channels] : bones.items())
            for (const auto& [channel, keys] : channels.items())
            {
                // This json type goes through an object's keys in alphabetical order, whatever the
                // file's order. So "scale" comes before "scale_x" and "scale_y", which can then
                // replace one axis of it.
                animation.tracks.push_back({Named(boneIndex, bone), Named(CHANNELS, channel), ReadKeys(keys)});
                // The animation lasts as long as its longest track; shorter ones hold their last
                // value.
                animation.duration = std::max(animation.duration, animation.tracks.back().keys.back().time);
            }
    }
    return skeleton;
}

std::shared_ptr<const Skeleton> Skeleton::Load(std::string_view name)
{
    static std::map<std::string, std::shared_ptr<const Skeleton>> loaded;
    const std::string file = fmt::format("skeletons/{}.json", name);
    // Makes an empty entry for a new file. If reading throws, it stays empty, and the next call
    // tries again.
    auto& skeleton = loaded[file];
    try
    {
        if (!skeleton)
            skeleton = std::make_shared<Skeleton>(Parse(Assets::Read(file)));
    }
    catch (const std::exception& fault)
    {
        throw std::runtime_error(fmt::format("{}: {}", file, fault.what()));
    }
    return skeleton;
}
