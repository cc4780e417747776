// Short video clips that the tests make themselves: a light square that crosses a dark field, one step a frame.
#pragma once

#include <string>

/// Writes an MPEG-4 clip in an MP4 container to that path, `frames` long at 10 frames a second.
void WriteTestClip(const std::string& path, int frames = 10, int width = 160, int height = 90);
