"""A small window watcher over python3-xlib and its DAMAGE extension (Xlib.ext.damage).

It learns of every new top-level window from the root's CreateNotify events, attaches a DAMAGE
object to it, and reads a window's pixels only when the X server reports that the window was
drawn to. Nothing is polled: between draws the watcher sleeps in select() on the X connection,
so watching costs the programs under test nothing until they draw.

Windows are named by their X ids (ints) everywhere outside this module.
"""

import os
import select
import struct
import time
import zlib

from Xlib import X, Xatom, display, error
from Xlib.ext import damage


class Capture:
    """One read of a window's pixels: when it was asked for and what came back."""

    def __init__(self, at_ns, width, height, pixels):
        self.at_ns = at_ns
        self.width = width
        self.height = height
        self.pixels = pixels

    def is_uniform(self):
        """True when every pixel has the same value: nothing but a background is showing."""
        first = self.pixels[:4]
        return self.pixels == first * (len(self.pixels) // 4)

    def write_png(self, path):
        """Writes the capture as a PNG (BGRX pixels as the server sends them at depth 24)."""
        raw = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            raw.append(0)
            row = self.pixels[y * stride:(y + 1) * stride]
            for x in range(0, stride, 4):
                raw += bytes((row[x + 2], row[x + 1], row[x]))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


class Watcher:
    def __init__(self, display_name=None):
        try:
            self.dpy = display.Display(display_name)
        except (error.DisplayError, OSError) as failure:
            raise OSError(f"cannot open display {display_name or os.environ.get('DISPLAY')}: "
                          f"{failure}") from failure
        # Windows come and go while they are looked at; an X error must not end the run. Errors
        # of requests without a reply come to the handler, those of requests with one are raised.
        self.errors = 0
        # How often events were found queued where the watcher would have slept.
        self.queued_wakes = 0

        def on_error(_error, _request):
            self.errors += 1

        self.dpy.set_error_handler(on_error)
        if not self.dpy.has_extension(damage.extname):
            raise OSError("the X server has no DAMAGE extension")
        # The server takes no other DAMAGE request before the version is agreed.
        self.dpy.damage_query_version()
        self.damage_notify = self.dpy.extension_event.DamageNotify
        self.root = self.dpy.screen().root
        self.net_wm_pid = self.dpy.intern_atom("_NET_WM_PID")
        formats = {f.depth: f.bits_per_pixel for f in self.dpy.display.info.pixmap_formats}
        if formats.get(24) != 32:
            raise OSError("expected a 24-bit display with 32 bits per pixel")
        self.fd = self.dpy.fileno()
        # Everything below is keyed by window id.
        self.windows = {}
        self.damages = {}
        self.pids = {}
        # When each watched window was created and last mapped (time.monotonic_ns()).
        self.created = {}
        self.mapped = {}
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.dpy.sync()

    def _wait(self, left_ns):
        """Sleeps until the server sends something, for at most 50 ms and left_ns.

        The replies to a capture's requests are read from the same connection, and python3-xlib
        queues the events that came with them: those are no longer on the socket, and select()
        would sleep its whole time over them. A paint that arrived while the window was being
        read at its mapping was dated up to 50 ms late so. With events queued it does not sleep.
        """
        self.dpy.flush()
        if self.dpy.pending_events():
            self.queued_wakes += 1
            return
        select.select([self.fd], [], [], max(0.0, min(0.05, left_ns / 1e9)))

    def _events(self):
        """The events that have arrived, without waiting for more."""
        while self.dpy.pending_events():
            yield self.dpy.next_event()

    def remove_root_property(self, name):
        """Deletes a property of the root window; True when it was there."""
        atom = self.dpy.intern_atom(name, only_if_exists=True)
        present = (atom != X.NONE and
                   self.root.get_property(atom, X.AnyPropertyType, 0, 0) is not None)
        if present:
            self.root.delete_property(atom)
            self.dpy.sync()
        return present

    def warp_pointer(self, px, py):
        self.root.warp_pointer(px, py)
        self.dpy.sync()

    def _handle(self, window):
        handle = self.windows.get(window)
        return handle or self.dpy.create_resource_object("window", window)

    def window_pid(self, window):
        try:
            reply = self._handle(window).get_property(self.net_wm_pid, Xatom.CARDINAL, 0, 1)
        except error.XError:
            self.errors += 1
            return None
        if reply is None or reply.format != 32 or len(reply.value) != 1:
            return None
        return reply.value[0]

    def viewable_size(self, window):
        # Both requests go out before the first reply is awaited: one round trip.
        handle = self._handle(window)
        attributes = handle.get_attributes()
        geometry = handle.get_geometry()
        try:
            if attributes.map_state != X.IsViewable:
                return None
            return geometry.width, geometry.height
        except error.XError:
            self.errors += 1
            return None

    def capture(self, window):
        """Reads the window's pixels, or None when it is not on screen."""
        at_ns = time.monotonic_ns()
        size = self.viewable_size(window)
        if size is None:
            return None
        width, height = size
        try:
            image = self._handle(window).get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
            raw = image.data
        except error.XError:
            self.errors += 1
            return None
        # Rows are padded to 32 bits, so at 4 bytes a pixel each row is exactly width pixels.
        if len(raw) != width * height * 4:
            raise OSError(f"a {width} x {height} image came as {len(raw)} bytes")
        return Capture(at_ns, width, height, bytes(raw))

    def _track(self, window):
        if window in self.damages:
            return
        handle = self.dpy.create_resource_object("window", window)
        self.windows[window] = handle
        handle.change_attributes(event_mask=X.StructureNotifyMask)
        self.damages[window] = handle.damage_create(damage.DamageReportNonEmpty)

    def forget_all(self):
        """Drops every DAMAGE object, so that later draws send the watcher nothing."""
        for window, damage_id in self.damages.items():
            self.dpy.damage_destroy(damage_id)
            self.windows[window].change_attributes(event_mask=0)
        self.damages.clear()
        self.windows.clear()
        self.pids.clear()
        self.created.clear()
        self.mapped.clear()
        self.dpy.sync()
        self.drain()

    def drain(self):
        for _ in self._events():
            pass

    def _forget(self, window):
        self.damages.pop(window, None)
        self.windows.pop(window, None)
        self.pids.pop(window, None)

    def _owned_by(self, window, pid):
        if self.pids.get(window) is None:
            self.pids[window] = self.window_pid(window)
        return self.pids[window] == pid

    def wait_for_paint(self, pid, deadline_ns, accept, alive):
        """Waits until a top-level window of process pid shows a capture that accept() takes.

        Returns (window, first_capture, accepted_capture, captures); the time of the paint is
        the moment its damage event was read, which is the accepted capture's at_ns. accepted
        is None when the deadline passes or alive() turns false first.
        """
        captures = []
        first = None
        self.dpy.flush()
        while True:
            candidates = set()
            for event in self._events():
                kind = event.type
                if kind == X.CreateNotify and event.parent.id == self.root.id:
                    self._track(event.window.id)
                    self.created[event.window.id] = time.monotonic_ns()
                elif kind == X.MapNotify and event.window.id in self.damages:
                    candidates.add(event.window.id)
                    self.mapped[event.window.id] = time.monotonic_ns()
                elif kind == self.damage_notify:
                    self.dpy.damage_subtract(event.damage, X.NONE, X.NONE)
                    candidates.add(event.drawable.id)
                elif kind == X.DestroyNotify:
                    self._forget(event.window.id)
            for window in candidates:
                if window not in self.damages or not self._owned_by(window, pid):
                    continue
                shot = self.capture(window)
                if shot is None:
                    continue
                captures.append(shot)
                if first is None:
                    first = shot
                if accept(shot):
                    return window, first, shot, captures
            now = time.monotonic_ns()
            if now >= deadline_ns or not alive():
                return None, first, None, captures
            self._wait(deadline_ns - now)

    def follow(self, window, until_ns):
        """Captures the window after each of its draws until until_ns, then once more."""
        captures = []
        while True:
            drawn = False
            for event in self._events():
                if event.type == self.damage_notify:
                    self.dpy.damage_subtract(event.damage, X.NONE, X.NONE)
                    drawn = drawn or event.drawable.id == window
                elif event.type == X.CreateNotify and event.parent.id == self.root.id:
                    self._track(event.window.id)
            if drawn:
                shot = self.capture(window)
                if shot is not None:
                    captures.append(shot)
            now = time.monotonic_ns()
            if now >= until_ns:
                break
            self._wait(until_ns - now)
        last = self.capture(window)
        if last is not None:
            captures.append(last)
        return captures
