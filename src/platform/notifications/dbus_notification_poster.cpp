/*
 * Shows notifications through the desktop's D-Bus service and runs a handler when one is clicked.
 * The first Post connects, and each success stores its handler under the id that the service
 * returned. Signals wait in a private context until Poll runs it, so handlers run on the thread
 * that calls Poll, and without Poll no click is noticed. A handler is dropped once it has run, its
 * notification has closed, or WithdrawAll has been called.
 */
#include "platform/notifications/dbus_notification_poster.h"

#include "engine/base/log.h"

#include <gio/gio.h>

namespace platform
{
namespace
{
constexpr auto SERVICE = "org.freedesktop.Notifications";
constexpr auto PATH = "/org/freedesktop/Notifications";
constexpr auto INTERFACE = "org.freedesktop.Notifications";
/// The action that clicking the notification itself invokes.
constexpr auto DEFAULT_ACTION = "default";

// Owns the error that a GLib call may fill in. GLib wants the pointer null beforehand, so one
// object serves several calls only if each runs after the others succeeded, as in Connect.
struct ErrorText
{
    GError* error = nullptr;
    ~ErrorText()
    {
        if (error)
            g_error_free(error);
    }
    std::string Text() const { return error ? error->message : "unknown error"; }
};
} // namespace

/// A connection of our own, whose signals arrive in a context that Poll drives.
struct DbusNotificationPoster::Bus
{
    GMainContext* context = g_main_context_new();
    GDBusConnection* connection = nullptr;
    guint subscription = 0;

    ~Bus()
    {
        if (connection)
        {
            // Done before closing, because the subscription holds a plain pointer to the poster.
            g_dbus_connection_signal_unsubscribe(connection, subscription);
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        // Lets the unsubscription's last call run, so that nothing is left pointing at us.
        while (g_main_context_iteration(context, FALSE))
        {
        }
        g_main_context_unref(context);
    }
};

DbusNotificationPoster::DbusNotificationPoster(std::string appName, std::string icon, std::string busAddress,
                                               int callTimeoutMs)
    : m_appName(std::move(appName)), m_icon(std::move(icon)), m_busAddress(std::move(busAddress)),
      m_callTimeoutMs(callTimeoutMs)
{
}

DbusNotificationPoster::~DbusNotificationPoster() = default;

bool DbusNotificationPoster::Connect()
{
    // Either result of the first attempt is kept. After a failure each later Post returns false at
    // once, instead of blocking on the bus again.
    if (m_bus || m_isUnavailable)
        return !m_isUnavailable;

    ErrorText fault;
    // The given address is copied so that both branches yield a string to release with g_free.
    gchar* address = m_busAddress.empty() ? g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &fault.error)
                                          : g_strdup(m_busAddress.c_str());
    // Stays local until everything has worked; on the early return its destructor closes whatever
    // was opened.
    auto bus = std::make_unique<Bus>();
    if (address)
    {
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        // A connection made from the address is not the one that GLib shares within the process,
        // so the destructor may close it.
        bus->connection = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, &fault.error);
        g_free(address);
    }
    GVariant* server = nullptr;
    // A bus can be there without a notification service on it, so a harmless question finds out
    // whether one answers. This blocks for at most the call timeout.
    if (bus->connection)
        server = g_dbus_connection_call_sync(bus->connection, SERVICE, PATH, INTERFACE, "GetServerInformation", nullptr,
                                             G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NONE, m_callTimeoutMs, nullptr,
                                             &fault.error);
    if (!server)
    {
        m_isUnavailable = true;
        Log::Warning("There is no desktop notification service, so reminders are not shown ({})", fault.Text());
        return false;
    }
    g_variant_unref(server);

    // Captures nothing, so that it converts to a C callback; the poster comes back through the
    // last argument.
    const auto onSignal = [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                             GVariant* parameters, gpointer self) {
        guint32 id = 0;
        const gchar* action = "";
        // A click carries an id and a text, a closing an id and a reason. The text is borrowed
        // from the parameters, and OnSignal receives a copy of it.
        if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)")))
            g_variant_get(parameters, "(u&s)", &id, &action);
        else if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)")))
            g_variant_get(parameters, "(uu)", &id, nullptr);
        static_cast<DbusNotificationPoster*>(self)->OnSignal(name, id, action);
    };
    // The subscription delivers in the context that is the thread's default while subscribing.
    g_main_context_push_thread_default(bus->context);
    // No signal name is given, so clicks and closings share this handler and OnSignal tells them
    // apart. The poster must stay at its address while subscribed.
    bus->subscription = g_dbus_connection_signal_subscribe(bus->connection, nullptr, INTERFACE, nullptr, PATH, nullptr,
                                                           G_DBUS_SIGNAL_FLAGS_NONE, onSignal, this, nullptr);
    // Has to match the push above, or later asynchronous GLib work of this thread would land in
    // our context.
    g_main_context_pop_thread_default(bus->context);
    m_bus = std::move(bus);
    return true;
}

bool DbusNotificationPoster::Post(const std::string& title, const std::string& text, std::function<void()> activated)
{
    if (!Connect())
        return false;

    // Actions are a flat list of pairs, a key and then its label: here "default" and the app's
    // name.
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    g_variant_builder_add(&actions, "s", DEFAULT_ACTION);
    g_variant_builder_add(&actions, "s", m_appName.c_str());
    // No hints are given, but the call's signature requires the dictionary.
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // Services may read the body as markup.
    gchar* body = g_markup_escape_text(text.c_str(), -1);
    // The 0 asks for a new notification rather than replacing one, and the -1 leaves the display
    // time to the service. The strings are copied, so the body can be freed next; the call takes
    // over the arguments.
    GVariant* arguments = g_variant_new("(susssasa{sv}i)", m_appName.c_str(), 0u, m_icon.c_str(), title.c_str(), body,
                                        &actions, &hints, -1);
    g_free(body);

    ErrorText fault;
    // Blocks until the service answers or the timeout passes. A click that arrives meanwhile waits
    // for Poll, so it can't be handled before its handler is stored below.
    GVariant* reply = g_dbus_connection_call_sync(m_bus->connection, SERVICE, PATH, INTERFACE, "Notify", arguments,
                                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, m_callTimeoutMs,
                                                  nullptr, &fault.error);
    if (!reply)
    {
        Log::Warning("The desktop did not take a notification ({})", fault.Text());
        return false;
    }
    guint32 id = 0;
    g_variant_get(reply, "(u)", &id);
    g_variant_unref(reply);
    m_posted[id] = std::move(activated);
    return true;
}

void DbusNotificationPoster::WithdrawAll()
{
    if (!m_bus)
        return;
    // Sent without waiting for replies, and a failure goes unnoticed.
    for (const auto& [id, activated] : m_posted)
        g_dbus_connection_call(m_bus->connection, SERVICE, PATH, INTERFACE, "CloseNotification",
                               g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, m_callTimeoutMs, nullptr,
                               nullptr, nullptr);
    // Signals that still arrive for these ids find no entry, so a late click does nothing.
    m_posted.clear();
}

void DbusNotificationPoster::Poll()
{
    if (!m_bus)
        return;
    // Handles what has already arrived and returns without waiting for more.
    while (g_main_context_iteration(m_bus->context, FALSE))
    {
    }
}

void DbusNotificationPoster::OnSignal(const std::string& name, unsigned id, const std::string& action)
{
    // The service's signals may concern other programs' notifications, or ones already dealt with;
    // those ids are not in the map.
    const auto posted = m_posted.find(id);
    if (posted == m_posted.end())
        return;
    // If notification 7 is clicked, its entry goes here, and the closing signal that may follow
    // for 7 finds nothing. Other actions leave the entry in place.
    if (name == "ActionInvoked" && action == DEFAULT_ACTION)
    {
        // Taken out first: the handler may post again.
        const std::function<void()> activated = std::move(posted->second);
        m_posted.erase(posted);
        activated();
    }
    else if (name == "NotificationClosed")
        m_posted.erase(posted);
}
} // namespace platform
