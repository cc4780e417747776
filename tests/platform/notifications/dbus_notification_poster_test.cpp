/*
 * Tests the notification poster against a private D-Bus daemon with a fake notification service on
 * it. FakeDesktop starts the daemon, then a thread that claims the service's name and runs a GLib
 * main loop, and its constructor returns once the service is set up. Posts travel over the bus
 * into a list that the test reads under a mutex. Clicks go back as signals, and the test calls
 * Poll to let the poster act on them.
 */
#include "platform/notifications/dbus_notification_poster.h"

#include "support/log_capture.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

namespace
{
/// The fake answers on a thread of this process, which a loaded machine under a sanitizer can keep waiting for seconds.
constexpr int PATIENT_TIMEOUT_MS = 30'000;

constexpr auto INTERFACE_XML = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/>
  </method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface></node>)";

/// A session bus of the test's own, with a notification service on it that runs on a thread of its own.
class FakeDesktop
{
public:
    FakeDesktop()
    {
        // With --fork the daemon detaches after printing its address on one line and its process
        // id on the next, so the pipe can be closed while the bus lives on.
        std::FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        char address[512] = {};
        if (!daemon || !std::fgets(address, sizeof address, daemon) || std::fscanf(daemon, "%d", &m_daemon) != 1)
            throw std::runtime_error("no dbus-daemon");
        pclose(daemon);
        m_address = address;
        // fgets keeps the line break, which is not part of the address. This has to be done before
        // the thread starts, because Serve reads m_address without a lock.
        m_address.pop_back();
        m_thread = std::thread([this] { Serve(); });
        std::unique_lock lock(m_mutex);
        // The flag covers the case where the thread is ready before this wait begins, when the
        // notification alone would be missed.
        m_ready.wait(lock, [this] { return m_isServing; });
    }

    ~FakeDesktop()
    {
        // The loop must end before the thread can be joined. The daemon goes last, because Serve
        // still closes its connection to it on the way out.
        g_main_loop_quit(m_loop);
        m_thread.join();
        kill(m_daemon, SIGTERM);
    }

    const std::string& Address() const { return m_address; }

    // Returns a copy made under the lock, since OnCall adds to the list from the service's thread.
    std::vector<std::string> Shown()
    {
        const std::scoped_lock lock(m_mutex);
        return m_shown;
    }

    void Click(guint32 id)
    {
        // Without a destination the signal goes to every listener on the bus. The action named
        // default is the one that stands for a click on the notification itself.
        g_dbus_connection_emit_signal(m_connection, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, "default"), nullptr);
        // Emitting only queues the message, and the flush waits until it has been written out.
        g_dbus_connection_flush_sync(m_connection, nullptr, nullptr);
    }

private:
    // Runs on the service's thread. GDBus checks the method's name and argument types against
    // INTERFACE_XML before it calls this, so whatever is neither of the first two methods must be
    // Notify.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self)
    {
        auto& desktop = *static_cast<FakeDesktop*>(self);
        const std::string name = method;
        if (name == "GetServerInformation")
            return g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "us", "1", "1.2"));
        if (name == "CloseNotification")
            return g_dbus_method_invocation_return_value(invocation, nullptr);

        const gchar* icon = nullptr;
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        // Arguments 2, 3 and 4, counted from 0, are the icon, the summary and the body. With &s
        // the texts still belong to parameters, so they are copied into m_shown before the answer
        // gives the invocation away.
        g_variant_get_child(parameters, 2, "&s", &icon);
        g_variant_get_child(parameters, 3, "&s", &summary);
        g_variant_get_child(parameters, 4, "&s", &body);
        const std::scoped_lock lock(desktop.m_mutex);
        desktop.m_shown.push_back(std::string(icon) + " " + summary + " | " + body);
        // The id is the list's new length, so the first notification gets 1 and the second 2. The
        // tests click by these numbers.
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(u)", static_cast<guint32>(desktop.m_shown.size())));
    }

    void Serve()
    {
        GMainContext* context = g_main_context_new();
        // GDBus delivers calls to the context that is the thread's default when the object is
        // registered. The push therefore has to come before that, or OnCall would not run in this
        // loop.
        g_main_context_push_thread_default(context);
        m_loop = g_main_loop_new(context, FALSE);
        // The message bus flag makes GDBus introduce itself to the daemon and get a unique name.
        // Without it the connection would be treated as one between two peers, and no name could
        // be requested.
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        m_connection = g_dbus_connection_new_for_address_sync(m_address.c_str(), flags, nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
        const GDBusInterfaceVTable table{OnCall, nullptr, nullptr, {}};
        // The object is registered before the name is requested, so whoever finds the name on the
        // bus also finds its methods.
        g_dbus_connection_register_object(m_connection, "/org/freedesktop/Notifications", node->interfaces[0], &table,
                                          this, nullptr, nullptr);
        GVariant* owned = g_dbus_connection_call_sync(m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", "org.freedesktop.Notifications", 0u),
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        g_variant_unref(owned);
        {
            const std::scoped_lock lock(m_mutex);
            m_isServing = true;
        }
        m_ready.notify_all();

        g_main_loop_run(m_loop);
        g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
        g_object_unref(m_connection);
        g_dbus_node_info_unref(node);
        g_main_loop_unref(m_loop);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    std::string m_address;
    int m_daemon = 0;
    std::thread m_thread;
    GMainLoop* m_loop = nullptr;
    GDBusConnection* m_connection = nullptr;
    // Guards m_isServing and m_shown. The pointers m_loop and m_connection go without it, because
    // they are set before m_isServing turns true and keep their values from then on.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_isServing = false;
    std::vector<std::string> m_shown;
};

TEST(DbusNotificationPosterThreads, PostsToTheDesktopAndHearsTheClick)
{
    LogCapture log;
    FakeDesktop desktop;
    platform::DbusNotificationPoster poster("Glinterra", "/icon.png", desktop.Address(), PATIENT_TIMEOUT_MS);
    int clicks = 0;
    ASSERT_TRUE(poster.Post("Puzzle time!", "Tiles & stars <wait>", [&] { ++clicks; }));
    ASSERT_TRUE(poster.Post("Second", "one", [] {}));
    // The body may carry markup under the notification standard, so &, < and > have to arrive
    // escaped to be shown as plain characters.
    EXPECT_EQ(desktop.Shown(), (std::vector<std::string>{"/icon.png Puzzle time! | Tiles &amp; stars &lt;wait&gt;",
                                                         "/icon.png Second | one"}));

    desktop.Click(1);
    // Clicking one that the game never posted does nothing.
    desktop.Click(99);
    // The signal passes through the daemon and takes an unknown time, so Poll is repeated every 5
    // ms until the click arrives or 30 seconds are over.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENT_TIMEOUT_MS);
    while (clicks == 0 && std::chrono::steady_clock::now() < until)
    {
        poster.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(clicks, 1);
    // That something does not happen cannot be waited for, so the second click gets 100 ms to
    // arrive before one more Poll looks for it.
    desktop.Click(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    poster.Poll();
    EXPECT_EQ(clicks, 1) << "a notification opens the game once";
    poster.WithdrawAll();
}

TEST(DbusNotificationPosterThreads, WithoutAServiceItSaysSoOnceAndPostsNothing)
{
    LogCapture log;
    // No socket exists at this address, so connecting fails. Two posts and a Poll must still
    // produce a single warning between them.
    platform::DbusNotificationPoster poster("Glinterra", {}, "unix:path=/nonexistent/bus");
    EXPECT_FALSE(poster.Post("a", "b", [] {}));
    EXPECT_FALSE(poster.Post("a", "b", [] {}));
    poster.Poll();
    EXPECT_EQ(log.Count("There is no desktop notification service"), 1);
}
} // namespace
