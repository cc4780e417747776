/*
 * Asks with a dialog whether reminders may be posted, and turns a click on either button into one
 * `answered` event: true for allow, false for refuse. The builder adds the view first and then
 * fills its fields with the panel and the buttons that it makes. OnCreate subscribes to whatever
 * buttons the fields hold, so they have to be filled by then.
 */
#include "scenes/system/notification_permission_form.h"

#include "platform/notifications/notification_permission_view.h"
#include "scenes/kit/kit.h"
#include "scenes/system/system_order.h"

namespace Zelmor::Glinterra
{
namespace
{
class NotificationPermissionForm final : public platform::NotificationPermissionView
{
public:
    void Open() override { form->SetActive(true); }
    void Close() override { form->SetActive(false); }

    Handle<Object> form;
    Widget<Button> notificationAllowButton{"notificationAllowButton"};
    Widget<Button> notificationRefuseButton{"notificationRefuseButton"};

private:
    void OnCreate() override
    {
        notificationAllowButton->clicked.Subscribe(*this, [this] { answered.Raise(true); });
        notificationRefuseButton->clicked.Subscribe(*this, [this] { answered.Raise(false); });
    }
};
} // namespace

void BuildNotificationPermissionForm(Object& parent)
{
    // The view sits on the panel's parent, so Close switches off the panel without switching off
    // the view's own object.
    auto& view = parent.AddChild("NotificationPermission").Stretch().Add<NotificationPermissionForm>();
    auto [panel, body] =
        kit::Dialog(view.Owner(), "NotificationPermissionForm", LocalizationKey::notif_permission_title,
                    {.ribbon = Tone::Neutral, .order = SystemOrder::CONSENT_FORM});
    kit::Medallion(body, Icon::Bell, Tone::Neutral, 140);
    kit::Text(body, LocalizationKey::notif_permission_question);

    Object& buttons = kit::Row(body);
    view.notificationRefuseButton = kit::Button(buttons, LocalizationKey::notif_permission_refuse, Tone::Neutral);
    view.notificationAllowButton = kit::Button(buttons, LocalizationKey::notif_permission_allow, Tone::Primary);
    view.form = panel;
}
} // namespace Zelmor::Glinterra
