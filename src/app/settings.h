// The packaged settings with the player's file laid over them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmor::Glinterra
{
/// A setting is named by its path, such as "game_server.port". The packaged file fixes which exist and of what type.
class Settings
{
public:
    /// Without a file, the one in the config folder is read if it is there. Throws, naming the file and the fault.
    static Settings Load(const std::string& playerFile);
    /// `source` names the text in a complaint.
    static Settings Parse(std::string_view playerText, std::string_view source);

    std::string Text(std::string_view path) const;
    std::vector<std::string> Texts(std::string_view path) const;
    int Integer(std::string_view path) const;
    bool Flag(std::string_view path) const;
    /// A text that must be one of `choices`; the answer is its place among them.
    int Choice(std::string_view path, const std::vector<std::string_view>& choices) const;
    /// The names of the settings in an object.
    std::vector<std::string> Names(std::string_view path) const;
    /// Whether the player's file names it.
    bool IsOverridden(std::string_view path) const;

private:
    Settings() = default;

    const nlohmann::json& At(std::string_view path) const;

    std::shared_ptr<const nlohmann::json> m_values;
    std::shared_ptr<const nlohmann::json> m_overrides;
};
} // namespace Zelmor::Glinterra
