/*
 * Remembers a variable's value in the constructor and restores it in the destructor; a variable
 * that was unset is unset again.
 */
#include "support/environment_variable.h"

#include <cstdlib>
#include <ctime>

namespace
{
void ReadTimeZoneAgain(const std::string& name)
{
    if (name == "TZ")
        tzset();
}
} // namespace

EnvironmentVariable::EnvironmentVariable(std::string name, const std::string& value) : m_name(std::move(name))
{
    // Copied before setenv, which may invalidate the pointer. An empty value counts as set.
    if (const char* before = std::getenv(m_name.c_str()))
        m_before = before;
    setenv(m_name.c_str(), value.c_str(), 1);
    ReadTimeZoneAgain(m_name);
}

EnvironmentVariable::~EnvironmentVariable()
{
    if (m_before)
        setenv(m_name.c_str(), m_before->c_str(), 1);
    else
        unsetenv(m_name.c_str());
    ReadTimeZoneAgain(m_name);
}
