// A small tree of pictured bones with named animations, read from assets/skeletons/<name>.json:
//
//   {"bones": [{"name": "hull", "picture": "map/hull", "size": [120, 60]},
//              {"name": "flag", "parent": "hull", "emoji": "🚩", "size": [40, 40], "position": [0, 50], "pivot": [0,
//              0]}],
//    "animations": {"sail": {"hull": {"rotation": [[0, -4], [1, 4], [2, -4]]}}}}
//
// A bone may also give "rotation", "scale" and "opacity", and comes after its parent. An animation has, for each bone,
// keys [time, value] or [time, value, "linear" | "in" | "out" | "back" | "bounce"] on "x", "y" and "rotation", which
// add to the rest pose, and on "scale", "scale_x", "scale_y" and "opacity", which replace it.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/motion/keyframes.h"

#include <memory>

struct Skeleton
{
    struct Pose
    {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float opacity = 1;
    };

    struct Bone
    {
        std::string name;
        int parent = -1;
        Picture picture;
        Rect rect;
        Pose rest;
    };

    struct BoneTrack
    {
        int bone;
        Channel channel;
        std::vector<Keyframe> keys;
    };

    struct Animation
    {
        std::string name;
        float duration = 0;
        std::vector<BoneTrack> tracks;
    };

    /// Reads each file once. Throws, naming the file, when it is missing or malformed.
    static std::shared_ptr<const Skeleton> Load(std::string_view name);
    static Skeleton Parse(std::string_view json);

    std::vector<Bone> bones;
    std::vector<Animation> animations;
};
