/*
 * Copies a user's fields from server messages and derives local time from them on request. The
 * creation time stays text until CreateTimeLocal parses it, so an unreadable date doesn't stop an
 * update.
 */
#include "online/server/user_info.h"

#include "platform/game_server/wire_format.h"

namespace Zelmor::Glinterra
{
void UserInfo::Update(const platform::ApiUser& user)
{
    m_id = user.id;
    m_userName = user.userName;
    m_metadata = UserMetadata::FromJson(user.metadata);
    m_createTime = user.createTime;
}

void UserInfo::Update(const UserInfo& other)
{
    m_userName = other.m_userName;
    m_metadata = other.m_metadata;
    m_createTime = other.m_createTime;
}

std::optional<std::tm> UserInfo::CreateTimeLocal() const
{
    const std::optional<std::time_t> time = platform::wire::ParseTime(m_createTime);
    std::tm local{};
    // The parsed time is dereferenced only once it is known to exist. localtime_r converts to the
    // device's time zone and returns null on failure, which also gives an empty result.
    return time && localtime_r(&*time, &local) ? std::optional(local) : std::nullopt;
}

std::string UserInfo::ToString() const
{
    return "id: " + m_id + ", username: " + m_userName;
}

UserMetadata UserMetadataExtensions::GetUserMetadata(const platform::ApiAccount& account)
{
    return UserMetadata::FromJson(account.user.metadata);
}
} // namespace Zelmor::Glinterra
