// A local copy of the signed-in user.
#pragma once

#include "platform/game_server/messages.h"

#include <ctime>
#include <optional>

namespace Zelmor::Glinterra
{
/// The game keeps nothing in a user's metadata, so every text reads as the same empty record.
struct UserMetadata
{
    static UserMetadata FromJson(std::string_view) { return {}; }
};

class UserInfo
{
public:
    UserInfo() = default;
    explicit UserInfo(const platform::ApiUser& user) { Update(user); }
    explicit UserInfo(const platform::ApiAccount& account) : UserInfo(account.user) {}
    explicit UserInfo(const platform::ApiFriend& entry) : UserInfo(entry.user) {}

    void Update(const platform::ApiUser& user);
    void Update(const platform::ApiAccount& account) { Update(account.user); }
    /// Keeps its own id.
    void Update(const UserInfo& other);

    const std::string& Id() const { return m_id; }
    const std::string& UserName() const { return m_userName; }
    UserMetadata Metadata() const { return m_metadata; }
    /// As the server sent it.
    const std::string& CreateTime() const { return m_createTime; }
    /// Empty when the text is not a date.
    std::optional<std::tm> CreateTimeLocal() const;
    std::string ToString() const;

private:
    std::string m_id;
    std::string m_userName;
    UserMetadata m_metadata;
    std::string m_createTime;
};

namespace UserMetadataExtensions
{
UserMetadata GetUserMetadata(const platform::ApiAccount& account);
} // namespace UserMetadataExtensions
} // namespace Zelmor::Glinterra
