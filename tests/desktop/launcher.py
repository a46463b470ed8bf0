#!/usr/bin/python3
"""A launcher as a desktop's menu or dock is one: a window of its own that, when a key is pressed
in it, asks the desktop for a launch token the way a launcher does before it starts a program,
and prints it instead of starting anything; any other key is only said, as a terminal's Enter
that starts a program without a token. Under Wayland the token is xdg_activation_v1's,
asked with the key's serial on the focused window; under X11 it is a startup notification id
carrying the key's time, announced to the desktop with "new:" on the root window.

  launcher.py COMMAND    prints "shown" once its window is mapped, "token TOKEN" for each Space,
                         "key" for each other key
"""
import sys

import gi

gi.require_version('Gdk', '3.0')
gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, Gio, Gtk  # noqa: E402


def main():
    window = Gtk.Window(title='Launcher')
    window.set_default_size(320, 200)
    program = Gio.AppInfo.create_from_commandline(
        sys.argv[1], 'Brenvik', Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION)

    def pressed(widget, event):
        if event.keyval != Gdk.KEY_space:
            print('key', flush=True)
            return True
        context = widget.get_display().get_app_launch_context()
        context.set_timestamp(event.time)
        print('token', context.get_startup_notify_id(program, []), flush=True)
        return True
    window.connect('key-press-event', pressed)
    window.connect('map-event', lambda *_: print('shown', flush=True))
    window.connect('destroy', Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == '__main__':
    main()
