// The readers of what comes from outside the game, each as a function of any bytes at all. fuzz/ runs them under
// libFuzzer when clang builds the game; the suite runs each over a few thousand seeded mutations.
#pragma once

#include "engine/base/random.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz
{
struct Target
{
    const char* name;
    /// Must neither crash nor throw, whatever the bytes.
    void (*read)(std::string_view bytes);
    /// Inputs that the reader takes as sound, to mutate from.
    std::vector<std::string> (*seeds)();
};

const std::vector<Target>& Targets();
/// Throws when there is no such target.
const Target& Find(std::string_view name);
/// The readers share an engine without a window, made when first needed. This ends it, as a test must before the next
/// one makes an engine of its own; a fuzzer's process leaves it to the end.
void EndWorld();

/// Seeded mutations of the seeds, and of what they have become: bytes flipped, put in, cut out, repeated and spliced.
class Mutator
{
public:
    explicit Mutator(std::uint64_t seed) : m_random(seed) {}
    std::string Mutate(std::string bytes, const std::vector<std::string>& pool);

private:
    std::size_t Below(std::size_t bound);

    Random m_random;
};
} // namespace fuzz
