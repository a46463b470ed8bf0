"""A small window watcher over libX11 and libXdamage (ctypes, standard library only).

It learns of every new top-level window from the root's CreateNotify events, attaches a DAMAGE
object to it, and reads a window's pixels only when the X server reports that the window was
drawn to. Nothing is polled: between draws the watcher sleeps in select() on the X connection,
so watching costs the programs under test nothing until they draw.
"""

import ctypes
import ctypes.util
import os
import select
import struct
import time
import zlib

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

CREATE_NOTIFY = 16
DESTROY_NOTIFY = 17
MAP_NOTIFY = 19
IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
XA_CARDINAL = 6


class XAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", Window)]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("parent", Window), ("window", Window),
                ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", Window), ("window", Window), ("override_redirect", ctypes.c_int)]


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("area", XRectangle), ("geometry", XRectangle)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xany", XAnyEvent),
                ("xcreatewindow", XCreateWindowEvent), ("xmap", XMapEvent),
                ("xdamage", XDamageNotifyEvent), ("pad", ctypes.c_long * 24)]


class XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p),
                ("resourceid", ctypes.c_ulong), ("serial", ctypes.c_ulong),
                ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                ("f", ctypes.c_void_p * 6)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(XErrorEvent))


def _load(name):
    path = ctypes.util.find_library(name)
    if path is None:
        raise OSError(f"lib{name} not found")
    return ctypes.CDLL(path)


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
        self.x = _load("X11")
        self.xd = _load("Xdamage")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = Window
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = Atom
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
            ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XWarpPointer.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
        x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        xd = self.xd
        xd.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
        xd.XDamageCreate.restype = ctypes.c_ulong
        xd.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        xd.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_ulong]
        xd.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

        name = display_name.encode() if display_name else None
        self.dpy = x.XOpenDisplay(name)
        if not self.dpy:
            raise OSError(f"cannot open display {display_name or os.environ.get('DISPLAY')}")
        # Windows come and go while they are looked at; an X error must not end the run.
        self.errors = 0

        def on_error(_dpy, _event):
            self.errors += 1
            return 0

        self._on_error = ERROR_HANDLER(on_error)
        x.XSetErrorHandler(self._on_error)
        event_base = ctypes.c_int()
        error_base = ctypes.c_int()
        if not xd.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                        ctypes.byref(error_base)):
            raise OSError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value  # XDamageNotify is event 0 of the extension
        self.root = x.XDefaultRootWindow(self.dpy)
        self.net_wm_pid = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.fd = x.XConnectionNumber(self.dpy)
        self.damages = {}
        self.pids = {}
        # When each watched window was created and last mapped (time.monotonic_ns()).
        self.created = {}
        self.mapped = {}
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)

    def warp_pointer(self, px, py):
        self.x.XWarpPointer(self.dpy, 0, self.root, 0, 0, 0, 0, px, py)
        self.x.XSync(self.dpy, 0)

    def window_pid(self, window):
        actual_type = Atom()
        actual_format = ctypes.c_int()
        count = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.net_wm_pid, 0, 1, 0, XA_CARDINAL, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
            ctypes.byref(data))
        pid = None
        if status == 0 and data.value:
            if count.value == 1 and actual_format.value == 32:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
            self.x.XFree(data)
        return pid

    def viewable_size(self, window):
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return None
        if attributes.map_state != IS_VIEWABLE:
            return None
        return attributes.width, attributes.height

    def capture(self, window):
        """Reads the window's pixels, or None when it is not on screen."""
        at_ns = time.monotonic_ns()
        size = self.viewable_size(window)
        if size is None:
            return None
        width, height = size
        image = self.x.XGetImage(self.dpy, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        contents = image.contents
        if contents.bits_per_pixel != 32:
            self.x.XDestroyImage(image)
            raise OSError("expected a 24-bit display with 32 bits per pixel")
        # Rows are packed at 4 bytes a pixel; copy exactly width pixels of each row.
        stride = contents.bytes_per_line
        raw = ctypes.string_at(contents.data, stride * height)
        self.x.XDestroyImage(image)
        if stride != width * 4:
            raw = b"".join(raw[y * stride:y * stride + width * 4] for y in range(height))
        return Capture(at_ns, width, height, raw)

    def _track(self, window):
        if window in self.damages:
            return
        self.x.XSelectInput(self.dpy, window, STRUCTURE_NOTIFY_MASK)
        self.damages[window] = self.xd.XDamageCreate(self.dpy, window, DAMAGE_REPORT_NON_EMPTY)

    def forget_all(self):
        """Drops every DAMAGE object, so that later draws send the watcher nothing."""
        for window, damage in self.damages.items():
            self.xd.XDamageDestroy(self.dpy, damage)
            self.x.XSelectInput(self.dpy, window, 0)
        self.damages.clear()
        self.pids.clear()
        self.created.clear()
        self.mapped.clear()
        self.x.XSync(self.dpy, 0)
        self.drain()

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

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
        event = XEvent()
        captures = []
        first = None
        self.x.XFlush(self.dpy)
        while True:
            candidates = set()
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                kind = event.type
                if kind == CREATE_NOTIFY and event.xcreatewindow.parent == self.root:
                    self._track(event.xcreatewindow.window)
                    self.created[event.xcreatewindow.window] = time.monotonic_ns()
                elif kind == MAP_NOTIFY and event.xmap.window in self.damages:
                    candidates.add(event.xmap.window)
                    self.mapped[event.xmap.window] = time.monotonic_ns()
                elif kind == self.damage_notify:
                    window = event.xdamage.drawable
                    self.xd.XDamageSubtract(self.dpy, event.xdamage.damage, 0, 0)
                    candidates.add(window)
                elif kind == DESTROY_NOTIFY:
                    self.damages.pop(event.xany.window, None)
                    self.pids.pop(event.xany.window, None)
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
            self.x.XFlush(self.dpy)
            wait_s = min(0.05, (deadline_ns - now) / 1e9)
            select.select([self.fd], [], [], wait_s)

    def follow(self, window, until_ns):
        """Captures the window after each of its draws until until_ns, then once more."""
        event = XEvent()
        captures = []
        while True:
            drawn = False
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == self.damage_notify:
                    self.xd.XDamageSubtract(self.dpy, event.xdamage.damage, 0, 0)
                    drawn = drawn or event.xdamage.drawable == window
                elif event.type == CREATE_NOTIFY and event.xcreatewindow.parent == self.root:
                    self._track(event.xcreatewindow.window)
            if drawn:
                shot = self.capture(window)
                if shot is not None:
                    captures.append(shot)
            now = time.monotonic_ns()
            if now >= until_ns:
                break
            self.x.XFlush(self.dpy)
            select.select([self.fd], [], [], min(0.05, (until_ns - now) / 1e9))
        last = self.capture(window)
        if last is not None:
            captures.append(last)
        return captures
