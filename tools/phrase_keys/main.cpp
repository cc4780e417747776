// Writes the header of key and placeholder constants for a phrase file, so that a mistyped key fails to compile.
#include "localisation/phrase_file.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using namespace Zelmor::Glinterra;

constexpr std::string_view HEADER =
    R"(// The keys and placeholders of assets/phrases.txt. Made by the build: do not edit.
#pragma once

#include "localisation/phrase_key.h"

namespace Zelmor::Glinterra
{{
struct LocalizationKey
{{
{}}};

struct LocalizationParameter
{{
{}}};
}} // namespace Zelmor::Glinterra
)";

std::string ContentOf(const std::filesystem::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return std::move(content).str();
}

std::string HeaderFor(const std::vector<PhraseFile::Phrase>& phrases)
{
    std::string keys;
    std::string parameters;
    for (const auto& phrase : phrases)
    {
        keys += fmt::format("    static constexpr PhraseKey {0}{{\"{0}\"}};\n", phrase.key);
        for (const auto& parameter : phrase.parameters)
            parameters += fmt::format("    static constexpr char {0}_{1}[] = \"{1}\";\n", phrase.key, parameter.name);
    }
    return fmt::format(HEADER, keys, parameters);
}

void WriteHeader(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const auto phrases = PhraseFile::Parse(ContentOf(source));
    if (phrases.empty())
        throw std::runtime_error("There are no phrases in " + source.string());

    // An untouched header spares a rebuild of the game when only a translation changed.
    const std::string header = HeaderFor(phrases);
    if (header == ContentOf(target))
        return;
    std::filesystem::create_directories(target.parent_path());
    if (!(std::ofstream(target) << header << std::flush))
        throw std::runtime_error("Can't write " + target.string());
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 3)
            throw std::runtime_error("Usage: phrase_keys PHRASES HEADER");
        WriteHeader(argv[1], argv[2]);
        return 0;
    }
    catch (const std::exception& fault)
    {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
