/*
 * Shows one reminder on the desktop by building a libnotify notification and handing it to the
 * notification service. Post first checks that a session bus is announced, then starts libnotify
 * if needed, fills in the hints and shows the result, returning a failure text from whichever step
 * does not succeed. libnotify stays started between posts, and the destructor shuts it down only
 * if it was started.
 */
#include "services/libnotify_poster.h"

#include <libnotify/notify.h>

#include <memory>
#include <system_error>
#include <utility>

#include "base/resources.h"

namespace pelorine::services {

namespace {

// Drops the reference that notify_notification_new gives its caller, on the failure returns of
// Post as well.
struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// The facility's icon names, as the desktop icon theme calls them. Only theme
// names: a path would have the notification service open a file.
std::string ThemeIcon(std::string_view name) {
  if (name == "star") return "starred";
  // A name with a slash becomes empty, and Post then passes a null icon: "heart" stays "heart",
  // "a/b" gives "".
  return name.find('/') == std::string_view::npos ? std::string(name) : std::string();
}

}  // namespace

LibnotifyPoster::LibnotifyPoster(std::string appName, Environment environment,
                                 std::vector<std::filesystem::path> resourceRoots)
    : appName_(std::move(appName)),
      environment_(std::move(environment)),
      resourceRoots_(std::move(resourceRoots)) {}

LibnotifyPoster::~LibnotifyPoster() {
  if (initialised_) notify_uninit();
}

bool LibnotifyPoster::HasSessionBus(const Environment& environment) {
  // An address that is set but empty counts as missing, so the runtime folder is tried next.
  if (const auto address = environment("DBUS_SESSION_BUS_ADDRESS"); address && !address->empty()) return true;
  const auto runtime = environment("XDG_RUNTIME_DIR");
  if (!runtime || runtime->empty()) return false;
  std::error_code ec;
  // With the error code a missing socket gives false instead of an exception.
  return std::filesystem::is_socket(std::filesystem::path(*runtime) / "bus", ec);
}

Result<void> LibnotifyPoster::Post(const NotificationRequest& request) {
  // Asking GLib for a bus that is not there would have it launch one.
  if (!HasSessionBus(environment_)) return Fail("no notification service (no D-Bus session bus)");
  // The result is kept in the flag, so a failed start is tried again at the next Post and a
  // successful one is not repeated.
  if (!initialised_ && !(initialised_ = notify_init(appName_.c_str()) != FALSE)) {
    return Fail("no notification service (libnotify did not start)");
  }
  const std::string icon = ThemeIcon(request.smallIcon);
  const std::unique_ptr<NotifyNotification, GObjectUnref> notification(notify_notification_new(
      request.title.c_str(), request.text.c_str(), icon.empty() ? nullptr : icon.c_str()));
  if (!notification) return Fail("no notification service (libnotify made no notification)");
  NotifyNotification* n = notification.get();
  notify_notification_set_urgency(n, NOTIFY_URGENCY_NORMAL);
  if (request.sound) {
    // The hint takes over the new variant's floating reference, so there is nothing to release
    // here.
    notify_notification_set_hint(n, "sound-name", g_variant_new_string("message-new-instant"));
  } else {
    notify_notification_set_hint(n, "suppress-sound", g_variant_new_boolean(TRUE));
  }
  // The desktop has no light or vibration to set; the large icon is the picture.
  if (!request.largeIcon.empty() && base::ResourceLocator::IsValidPath(request.largeIcon)) {
    const base::ResourceLocator locator(resourceRoots_);
    if (const auto picture = locator.Find("images/" + request.largeIcon, {".png"})) {
      notify_notification_set_hint(n, "image-path", g_variant_new_string(picture->c_str()));
    }
  }
  GError* error = nullptr;
  if (notify_notification_show(n, &error) == FALSE) {
    // Copied before g_error_free, which frees the message along with the error.
    std::string why = error != nullptr ? error->message : "no answer";
    if (error != nullptr) g_error_free(error);
    return Fail("no notification service (" + why + ")");
  }
  return Ok();
}

}  // namespace pelorine::services
