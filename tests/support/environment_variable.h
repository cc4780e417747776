// Sets an environment variable for as long as it lives, and then gives back what was there before.
#pragma once

#include <optional>
#include <string>

class EnvironmentVariable
{
public:
    EnvironmentVariable(std::string name, const std::string& value);
    ~EnvironmentVariable();

    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_before;
};
