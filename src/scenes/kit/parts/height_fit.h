// Makes an object as high as one of its children, so that the others can be pinned around that one.
#pragma once

#include "engine/ui/layout.h"

namespace kit
{
class HeightFit final : public Layout
{
public:
    explicit HeightFit(Object& child) : m_child(child) {}

private:
    void Measure() override { Owner().SetHeight(m_child->Size().y + padding.top + padding.bottom); }
    void Arrange() override {}

    Handle<Object> m_child;
};
} // namespace kit
