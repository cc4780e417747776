/*
 * Turns typed bytes into characters, dropping broken and control ones, then trims and cuts the
 * list and joins what is left. The characters are views into the typed text, so their bytes are
 * copied only when the name is joined.
 */
#include "online/duel/nickname.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Zelmor::Glinterra
{
namespace
{
struct Character
{
    char32_t code;
    std::string_view bytes;
};

/// The next character, or none for a broken byte, which is then skipped.
std::optional<Character> Decode(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || static_cast<int>(text.size()) < length)
    {
        text.remove_prefix(1);
        return std::nullopt;
    }

    // The lead byte keeps its payload bits and each following byte adds six: C3 A9 gives 3, then 3
    // * 64 + 41 = 233, the code of é.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 0x2)
        {
            // Only the lead byte goes, so that a sound character right after it survives: E2 41
            // still yields A.
            text.remove_prefix(1);
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The lowest code that needs each length, so an overlong form such as C0 80, which decodes to
    // 0, is refused.
    static constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(length);
    if (code < SHORTEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Character{code, bytes};
}

bool IsBlank(char32_t code)
{
    return (code >= 0x9 && code <= 0xD) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200D) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
           code == 0x2060 || code == 0x3000 || code == 0xFEFF;
}

bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}
} // namespace

std::string CleanNickname(std::string_view typed)
{
    std::vector<Character> characters;
    while (!typed.empty())
    {
        // A tab inside the name is removed, not turned into a blank.
        if (const auto character = Decode(typed); character && !IsControl(character->code))
            characters.push_back(*character);
    }

    auto begin = characters.begin();
    while (begin != characters.end() && IsBlank(begin->code))
        ++begin;
    // Leading blanks are gone by now and don't use up the limit.
    auto end = begin + std::min<std::ptrdiff_t>(characters.end() - begin, MAX_NICKNAME_LENGTH);
    // Also after the cut.
    while (end != begin && IsBlank((end - 1)->code))
        --end;

    std::string nickname;
    for (; begin != end; ++begin)
        nickname += begin->bytes;
    return nickname;
}
} // namespace Zelmor::Glinterra
