#!/usr/bin/python3
"""A stand-in freedesktop notification server on the session bus.

Writes one line per notification shown, "app|icon|summary|body|hints", to
the file named first, and creates FILE.ready once it owns the name.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.out = out
        self.last = 0

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        hints = ",".join(sorted(str(k) for k in hints.keys() if k != "sender-pid"))
        self.out.write(f"{app}|{icon}|{summary}|{body}|{hints}\n")
        self.last += 1
        return self.last

    @dbus.service.method(INTERFACE, out_signature="as")
    def GetCapabilities(self):
        return ["body", "sound"]

    @dbus.service.method(INTERFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("stand-in", "pelorine", "1", "1.2")


def main():
    out = open(sys.argv[1], "a", encoding="utf-8", buffering=1)
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(INTERFACE, bus)  # noqa: F841 (held for the run)
    Server(bus, out)
    open(sys.argv[1] + ".ready", "w").close()
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
