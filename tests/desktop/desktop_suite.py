#!/usr/bin/python3
"""The game under a real desktop, headless: GNOME Shell 43 or 48 (mutter 11 or 16) or KWin 5.27
or 6.3, each with its Xwayland, a session bus of its own that starts the settings portal as a
login does, a home, a runtime folder and fonts of the suite's own (KWin 6's output a window on an
X server of its own too). The game runs under Wayland and under Xwayland, and each check looks at
the screen as a player would:

  place     the window wholly on the screen, its interior the fitted size, every cell of the
            board as the sprites draw it
  dark      the desktop's dark style and back to light, followed while the game runs; the
            board's frame dark too, and Qt's own title bar where Qt draws one
  text      GNOME's Large Text and a 14 pt interface font (KDE: a 14 pt general font) enlarge
            the panel and leave the board as it was
  motion    the light show's pace, measured: reduced at the start, and on KDE changed while the
            game runs
  help      F1 shows the help and every cell of the board stays in view
  question  a save that fails at End asks, in a window titled on its own
  second    a second start brings the game's window forward over a launcher's window with the
            launch token that window asked for (launcher.py), and says without one that the
            desktop may only mark it

  desktop_suite.py gnome|kde --game BRENVIK --sprites SPRITES.bmp --shim SHIM.so --keys KEYS
Exits 0 when every check passed, 1 when one failed, 2 when the desktop cannot be started.
"""
import argparse
import configparser
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

import numpy as np
from PIL import Image, ImageGrab
from gi.repository import Gio, GLib

SCREEN = (1024, 768)
CELL = 32
# The interior of the English panel in DejaVu Sans beside the default board.
FITTED = (359, 249)
KEY_ESC, KEY_F1, KEY_ENTER, KEY_SPACE = 1, 59, 28, 57
# Their names on an X keyboard.
KEY_NAMES = {KEY_ESC: 'Escape', KEY_F1: 'F1', KEY_ENTER: 'Return', KEY_SPACE: 'space'}
# Where GNOME Shell's top bar names the focused application, between Activities and the clock:
# left, top, right, bottom. The shell has no such name from GNOME 45 on.
APP_MENU = (110, 4, 440, 28)
APP_MENU_UNTIL = 45
# A saved type A game solved with exactly the hidden switch: its light show runs at once, a lit
# column running along the goal row, one column a frame.
CELEBRATING_SAVE = b"1,1,1,8,4,1,1,3,0\r\n0712071202560256\r\n"
# The light show's pace with animations reduced: this many milliseconds a frame or more.
REDUCED_MS = 250


class Failed(Exception):
    pass


def wait_for(what, seconds, step=0.1):
    """What what() gives once it is something, or None when it is nothing for seconds."""
    end = time.monotonic() + seconds
    while True:
        result = what()
        if result.size > 0 if isinstance(result, np.ndarray) else bool(result):
            return result
        if time.monotonic() > end:
            return None
        time.sleep(step)


def x_listening(n):
    """Whether a server listens on X display n's abstract socket, where X clients look first."""
    with open('/proc/net/unix') as table:
        return any(line.split()[-1] == f'@/tmp/.X11-unix/X{n}' for line in table if len(line.split()) == 8)


def display_taken(n):
    """Whether X display n is someone's: its lock, its socket file, or its abstract socket, which
    a server may hold with no file left (other suites run on the same machine)."""
    return os.path.exists(f'/tmp/.X{n}-lock') or os.path.exists(f'/tmp/.X11-unix/X{n}') or x_listening(n)


def lock_owner(n):
    """The process that X display n's lock names, or None."""
    try:
        with open(f'/tmp/.X{n}-lock') as f:
            return int(f.read().strip() or 0) or None
    except (OSError, ValueError):
        return None


def free_display(pair):
    """The first display number from 100 on that nobody uses, with the next one when pair."""
    for number in range(100, 400):
        numbers = (number, number + 1) if pair else (number,)
        if not any(display_taken(n) for n in numbers):
            return number
    raise Failed('no free X display number')


class Board:
    """The sprite strip's cells, and where the board is on a screenshot."""

    def __init__(self, sprites):
        strip = np.asarray(Image.open(sprites).convert('RGB')).astype(np.int16)
        self.frames = [strip[0:CELL, CELL * i:CELL * i + CELL] for i in range(strip.shape[1] // CELL)]
        self.corners = {tuple(f[0, 0]) for f in self.frames}

    def frame_at(self, shot, x, y, shaded=False):
        """The sprite a cell shows pixel for pixel; shaded, also under a window's shadow, which
        darkens it a little and hides nothing."""
        cell = shot[y:y + CELL, x:x + CELL]
        if cell.shape[:2] != (CELL, CELL):
            return None
        for i, frame in enumerate(self.frames):
            if np.array_equal(cell, frame):
                return i
        if shaded:
            differences = [float(np.abs(cell - frame).mean()) for frame in self.frames]
            best = int(np.argmin(differences))
            if differences[best] < 24 and sorted(differences)[1] > 1.5 * differences[best]:
                return best
        return None

    def find(self, shot, columns=8, rows=3, shaded=False):
        """The board's top-left corner where every one of its cells is a sprite, else None."""
        reds = np.isin(shot[..., 0], [c[0] for c in self.corners])
        for y, x in zip(*np.nonzero(reds)):
            if tuple(shot[y, x]) not in self.corners or self.frame_at(shot, x, y) is None:
                continue
            # The first exact cell found may be any; walk to the board's corner.
            while x >= CELL and self.frame_at(shot, x - CELL, y, shaded) is not None:
                x -= CELL
            while y >= CELL and self.frame_at(shot, x, y - CELL, shaded) is not None:
                y -= CELL
            if all(self.frame_at(shot, x + CELL * c, y + CELL * r, shaded) is not None
                   for r in range(rows) for c in range(columns)):
                return int(x), int(y)
        return None


def interior(shot, corner, columns=8, rows=3):
    """The game's interior as the panel's background around the board shows it: its size, its
    top-left corner, and the background colour. The column just left of the board is background
    from the interior's top to its bottom, and so is the interior's last row."""
    x0, y0 = corner
    height, width = shot.shape[:2]
    background = tuple(shot[y0 + CELL, x0 - 3])

    def same(y, x):
        return 0 <= y < height and 0 <= x < width and tuple(shot[y, x]) == background
    # The board stands at the interior's top, in its frame of 2 pixels; above may be a title bar
    # of the same colour.
    top = y0 - 2
    bottom = y0 + CELL
    while same(bottom + 1, x0 - 3):
        bottom += 1
    left = x0 - 3
    while same(bottom, left - 1):
        left -= 1
    right = x0 - 3
    while same(bottom, right + 1):
        right += 1
    return (right - left + 1, bottom - top + 1), (left, top), background


def lightness(colour):
    return (max(colour[:3]) + min(colour[:3])) / 2


class Desktop:
    """A headless compositor with its Xwayland and its session, and the game run under it."""

    def __init__(self, kind, args):
        self.kind = kind
        self.args = args
        self.processes = []
        self.root = tempfile.mkdtemp(prefix=f'brenvik-{kind}-')
        self.home = os.path.join(self.root, 'home')
        self.runtime = os.path.join(self.root, 'runtime')
        os.makedirs(os.path.join(self.home, '.config'))
        os.mkdir(self.runtime, 0o700)
        self.locks = []
        # The displays the shell locked (GNOME).
        self.displays = []
        self.env = {
            'PATH': '/usr/bin:/bin:/usr/sbin:/sbin',
            'HOME': self.home,
            'XDG_RUNTIME_DIR': self.runtime,
            'XDG_CONFIG_HOME': os.path.join(self.home, '.config'),
            'XDG_DATA_HOME': os.path.join(self.home, '.local', 'share'),
            'XDG_CACHE_HOME': os.path.join(self.home, '.cache'),
            'LANG': 'C.UTF-8',
            'FONTCONFIG_FILE': self.fonts(),
            'DBUS_SESSION_BUS_ADDRESS': f'unix:path={self.runtime}/bus',
            'XDG_SESSION_TYPE': 'wayland',
        }
        if kind == 'gnome':
            self.env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_DESKTOP='gnome')
        else:
            self.env.update(XDG_CURRENT_DESKTOP='KDE', XDG_SESSION_DESKTOP='KDE',
                            KDE_FULL_SESSION='true')
        self.bus = None
        self.remote = None
        # GNOME Shell's major version, once it runs; KWin's, once copied.
        self.shell = None
        self.kwin = None
        # KWin 6's screen: the X display that its output is a window on.
        self.screen = None

    def fonts(self):
        # DejaVu Sans whatever else the machine has, as the panel's rectangles were drawn for.
        path = os.path.join(self.root, 'fonts.conf')
        with open(path, 'w') as out:
            out.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                      '<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>'
                      f'<cachedir>{self.root}/fontcache</cachedir>'
                      '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
                      '<alias><family>sans-serif</family><prefer><family>DejaVu Sans</family>'
                      '</prefer></alias></fontconfig>\n')
        return path

    def spawn(self, command, log, **kwargs):
        out = open(os.path.join(self.root, log), 'ab')
        process = subprocess.Popen(command, env=kwargs.pop('env', self.env), stdout=out,
                                   stderr=subprocess.STDOUT, **kwargs)
        out.close()
        self.processes.append(process)
        return process

    def run(self, *command, check=True, env=None):
        return subprocess.run(command, env=env or self.env, check=check, capture_output=True,
                              timeout=60, text=True)

    # -- start and stop

    def start(self):
        # The system's session configuration, so that the bus starts the portal and dconf.
        self.spawn(['dbus-daemon', '--session', '--nofork',
                    f'--address=unix:path={self.runtime}/bus'], 'bus.log')
        if not wait_for(lambda: os.path.exists(f'{self.runtime}/bus'), 10):
            raise Failed('no session bus')
        if self.kind == 'gnome':
            self.start_gnome()
        else:
            self.start_kde()
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, self.env['WAYLAND_DISPLAY'])), 30):
            raise Failed(f'{self.kind}: the compositor made no Wayland socket')
        if self.kind == 'gnome':
            # mutter takes the next numbers when another server took the one asked for since it
            # was found free: the display is the one whose lock names the shell.
            shell = self.compositor.pid
            self.display = wait_for(lambda: next((n for n in range(self.display, self.display + 20)
                                                  if lock_owner(n) == shell), None), 30)
            if self.display is None:
                raise Failed('gnome: no Xwayland display locked by the shell')
            self.displays = [n for n in range(self.display, self.display + 20) if lock_owner(n) == shell]
            self.env['DISPLAY'] = f':{self.display}'
        if not wait_for(lambda: x_listening(self.display), 30):
            raise Failed(f'{self.kind}: no Xwayland')
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.env['DBUS_SESSION_BUS_ADDRESS'],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        if self.kind == 'gnome':
            self.gnome_ready()
        # What a login does: the portal started on demand finds the display.
        self.run('dbus-update-activation-environment', 'WAYLAND_DISPLAY', 'DISPLAY', 'XAUTHORITY',
                 'XDG_CURRENT_DESKTOP')
        self.portal_ready()

    def portal_ready(self):
        """A portal that serves the settings. gnome-shell may have had one started before the
        session bus knew the display; that one serves none and is ended, so that the bus starts
        another."""
        def reads():
            return self.try_call('org.freedesktop.portal.Desktop', '/org/freedesktop/portal/desktop',
                                 'org.freedesktop.portal.Settings', 'Read',
                                 GLib.Variant('(ss)', ('org.freedesktop.appearance', 'color-scheme')))
        for _ in range(3):
            if reads():
                return
            name = self.name_owner('org.freedesktop.portal.Desktop')
            owner = self.try_call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                  'GetConnectionUnixProcessID',
                                  GLib.Variant('(s)', ('org.freedesktop.portal.Desktop',)))
            if name and owner:
                os.kill(owner.unpack()[0], signal.SIGTERM)
                # Gone from the bus, so that the next call starts another.
                if not wait_for(lambda: self.name_owner('org.freedesktop.portal.Desktop') != name, 10, 0.05):
                    raise Failed('the portal that serves no settings did not end')
        if not wait_for(reads, 20, 0.5):
            raise Failed('the settings portal serves no settings')

    def name_owner(self, name):
        """The unique name that owns name on the session bus, or None; asking starts nothing."""
        owner = self.try_call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                              'GetNameOwner', GLib.Variant('(s)', (name,)))
        return owner.unpack()[0] if owner else None

    def start_gnome(self):
        # mutter makes the X sockets' folder when there is none, but with the umask's mode, which
        # mutter 16 then refuses as not writable for everyone: made here as an X server makes it.
        try:
            os.mkdir('/tmp/.X11-unix', 0o1777)
            os.chmod('/tmp/.X11-unix', 0o1777)
        except FileExistsError:
            pass
        self.display = free_display(pair=True)
        system_bus = f'{self.runtime}/system_bus'
        self.spawn(['dbus-daemon', '--config-file=/usr/share/dbus-1/session.conf', '--nofork',
                    f'--address=unix:path={system_bus}'], 'system_bus.log')
        wait_for(lambda: os.path.exists(system_bus), 10)
        self.env['DBUS_SYSTEM_BUS_ADDRESS'] = f'unix:path={system_bus}'
        for key, value in (('enable-hot-corners', 'false'),):
            self.run('gsettings', 'set', 'org.gnome.desktop.interface', key, value)
        self.run('gsettings', 'set', 'org.gnome.desktop.notifications', 'show-banners', 'false')
        self.env['WAYLAND_DISPLAY'] = 'brenvik-gnome'
        env = dict(self.env, SHIM_XWAYLAND_DISPLAY=str(self.display), LD_PRELOAD=self.args.shim)
        self.compositor = self.spawn(['gnome-shell', '--wayland', '--headless', '--virtual-monitor',
                    f'{SCREEN[0]}x{SCREEN[1]}', '--wayland-display', 'brenvik-gnome'],
                   'compositor.log', env=env)
        self.env['DISPLAY'] = f':{self.display}'

    def gnome_ready(self):
        # mutter's Xwayland wants its own cookie.
        auth = wait_for(lambda: [f for f in os.listdir(self.runtime) if f.startswith('.mutter-Xwaylandauth.')], 20)
        if auth:
            self.env['XAUTHORITY'] = os.path.join(self.runtime, auth[0])
        # The shell answers screenshots only to a caller that owns one of a few names.
        self.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                  'RequestName', GLib.Variant('(su)', ('org.gnome.Screenshot', 4)))
        self.remote = wait_for(lambda: self.try_call(
            'org.gnome.Mutter.RemoteDesktop', '/org/gnome/Mutter/RemoteDesktop',
            'org.gnome.Mutter.RemoteDesktop', 'CreateSession'), 20)
        if not self.remote:
            raise Failed('gnome: no remote desktop session for the keys')
        self.remote = self.remote.unpack()[0]
        self.call('org.gnome.Mutter.RemoteDesktop', self.remote,
                  'org.gnome.Mutter.RemoteDesktop.Session', 'Start')
        # The shell starts in its overview, which Esc leaves.
        wait_for(lambda: self.screenshot() is not None, 20, 0.5)
        if not wait_for(self.overview_shown, 20, 0.1):
            raise Failed('gnome: the shell never showed its overview')
        self.key(KEY_ESC)
        if not wait_for(lambda: not self.overview_shown(), 10, 0.05):
            raise Failed('gnome: Esc did not leave the overview')
        version = self.call('org.gnome.Shell', '/org/gnome/Shell', 'org.freedesktop.DBus.Properties',
                            'Get', GLib.Variant('(ss)', ('org.gnome.Shell', 'ShellVersion')))
        self.shell = int(version.unpack()[0].split('.')[0])

    def overview_shown(self):
        """Whether the shell shows its overview: it says so once the overview is wholly shown
        and until it is wholly gone."""
        reply = self.call('org.gnome.Shell', '/org/gnome/Shell', 'org.freedesktop.DBus.Properties',
                          'Get', GLib.Variant('(ss)', ('org.gnome.Shell', 'OverviewActive')))
        return reply.unpack()[0]

    def start_kde(self):
        # KWin serves its fake input only to a program whose desktop file asks for it.
        applications = os.path.join(self.home, '.local', 'share', 'applications')
        os.makedirs(applications)
        with open(os.path.join(applications, 'brenvik-desktop-keys.desktop'), 'w') as out:
            out.write('[Desktop Entry]\nType=Application\nName=brenvik desktop keys\n'
                      f'Exec={self.args.keys}\nNoDisplay=true\n'
                      'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n')
        # Installed with a file capability that a container may not grant; a copy has none.
        kwin = os.path.join(self.root, 'kwin_wayland')
        shutil.copy('/usr/bin/kwin_wayland', kwin)
        version = re.search(r'(\d+)\.', self.run(kwin, '--version').stdout)
        if not version:
            raise Failed('kde: kwin_wayland --version says no version')
        self.kwin = int(version.group(1))
        # What KWin's scripts call the active window and the list of windows; KWin 6 calls its
        # clients windows.
        self.kwin_active = 'workspace.activeWindow' if self.kwin >= 6 else 'workspace.activeClient'
        self.kwin_windows = 'workspace.windowList()' if self.kwin >= 6 else 'workspace.clientList()'
        self.env['KDE_SESSION_VERSION'] = str(self.kwin)
        if self.kwin >= 6:
            # KWin 6 composites with OpenGL only on a GPU's render node, and without OpenGL has
            # no screenshots: its output is a window on an X server of the suite's own, whose
            # screen is then what KWin shows.
            self.screen = self.start_screen()
        # As KWin's own wrapper does: the X display's sockets and lock made here, handed over;
        # a number another suite took since it was found free is given up for the next.
        for _ in range(10):
            self.display = free_display(pair=False)
            try:
                self.sockets = self.take_display()
                break
            except OSError:
                pass
        else:
            raise Failed('kde: no X display could be taken')
        fds = [s.fileno() for s in self.sockets]
        output = ['--x11-display', f':{self.screen}'] if self.screen is not None else ['--virtual']
        command = [kwin, *output, '--width', str(SCREEN[0]), '--height', str(SCREEN[1]),
                   '--socket', 'brenvik-kde', '--xwayland', '--xwayland-display', f':{self.display}']
        for f in fds:
            command += ['--xwayland-fd', str(f)]
        env = dict(self.env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS='1',
                   QT_LOGGING_RULES='kwin_scripting=true')
        if self.screen is not None:
            env['XAUTHORITY'] = self.screen_auth
        self.spawn(command, 'compositor.log', env=env, pass_fds=fds)
        self.env['WAYLAND_DISPLAY'] = 'brenvik-kde'
        self.env['DISPLAY'] = f':{self.display}'
        self.kde_scheme('BreezeLight')

    def start_screen(self):
        """An X server with a screen of SCREEN's size for KWin's output, which only the holders
        of its cookie may reach; its display number."""
        self.screen_auth = os.path.join(self.root, 'screen.xauth')
        cookie = os.urandom(16)
        field = lambda data: len(data).to_bytes(2, 'big') + data
        with open(os.open(self.screen_auth, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600), 'wb') as out:
            # One entry for any display (family 0xffff).
            out.write(b'\xff\xff' + field(b'') + field(b'') + field(b'MIT-MAGIC-COOKIE-1') + field(cookie))
        read, write = os.pipe()
        self.spawn(['Xvfb', '-displayfd', str(write), '-auth', self.screen_auth, '-nolisten', 'tcp',
                    '-screen', '0', f'{SCREEN[0]}x{SCREEN[1]}x24'], 'screen.log', pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as number:
            # It writes the number once it takes clients, and nothing if it ends.
            line = number.readline().strip() if select.select([number], [], [], 20)[0] else ''
        if not line:
            raise Failed('kde: the X server for KWin\'s output did not start')
        # The screenshots' connection (Pillow's) takes the cookie from this process's environment.
        os.environ['XAUTHORITY'] = self.screen_auth
        return int(line)

    def take_display(self):
        """The lock and the listening sockets of self.display, or OSError with nothing left."""
        lock = f'/tmp/.X{self.display}-lock'
        path = f'/tmp/.X11-unix/X{self.display}'
        fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        try:
            os.write(fd, b'%10d\n' % os.getpid())
        finally:
            os.close(fd)
        sockets = []
        try:
            for name in ('\0' + path, path):
                sockets.append(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
                sockets[-1].bind(name)
                sockets[-1].listen(1)
                if name == path:
                    self.locks.append(path)
        except OSError:
            for made in sockets:
                made.close()
            if path in self.locks:
                os.unlink(path)
                self.locks.remove(path)
            os.unlink(lock)
            raise
        self.locks.append(lock)
        return sockets

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # Xwayland ends with its compositor and may leave the shell's lock files and sockets
        # behind; a display another server has taken since keeps its own.
        for n in self.displays:
            owner = lock_owner(n)
            if owner and owner != self.compositor.pid and os.path.exists(f'/proc/{owner}'):
                continue
            self.locks += [f'/tmp/.X{n}-lock', f'/tmp/.X11-unix/X{n}']
        for path in self.locks:
            try:
                if path.endswith('-lock'):
                    owner = lock_owner(int(re.search(r'X(\d+)-lock', path).group(1)))
                    if owner and owner != os.getpid() and os.path.exists(f'/proc/{owner}'):
                        continue
                os.unlink(path)
            except FileNotFoundError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)

    # -- the session's services

    def try_call(self, dest, path, interface, method, args=None):
        try:
            return self.call(dest, path, interface, method, args)
        except GLib.Error:
            return None

    def call(self, dest, path, interface, method, args=None, timeout=10000):
        return self.bus.call_sync(dest, path, interface, method, args, None,
                                  Gio.DBusCallFlags.NONE, timeout, None)

    def screenshot(self):
        """The whole screen as an array of RGB, or None."""
        out = os.path.join(self.root, 'shot.png')
        try:
            if self.kind == 'gnome':
                self.call('org.gnome.Shell.Screenshot', '/org/gnome/Shell/Screenshot',
                          'org.gnome.Shell.Screenshot', 'Screenshot',
                          GLib.Variant('(bbs)', (False, False, out)))
                return np.asarray(Image.open(out).convert('RGB')).astype(np.int16)
            if self.screen is not None:
                return np.asarray(ImageGrab.grab(xdisplay=f':{self.screen}').convert('RGB')).astype(np.int16)
            return self.kde_screenshot()
        except (GLib.Error, OSError):
            return None

    def kde_screenshot(self):
        read, write = os.pipe()
        fds = Gio.UnixFDList.new()
        index = fds.append(write)
        os.close(write)
        chunks = []
        reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(read, 1 << 20), b'')))
        reader.start()
        options = {'include-cursor': GLib.Variant('b', False),
                   'native-resolution': GLib.Variant('b', True)}
        try:
            reply, _ = self.bus.call_with_unix_fd_list_sync(
                'org.kde.KWin', '/org/kde/KWin/ScreenShot2', 'org.kde.KWin.ScreenShot2',
                'CaptureWorkspace', GLib.Variant('(a{sv}h)', (options, index)), None,
                Gio.DBusCallFlags.NONE, 10000, fds, None)
        finally:
            del fds
            reader.join()
            os.close(read)
        info = reply.unpack()[0]
        data = np.frombuffer(b''.join(chunks), dtype=np.uint8)
        w, h, stride = info['width'], info['height'], info['stride']
        pixels = data[:stride * h].reshape(h, stride)[:, :w * 4].reshape(h, w, 4)
        rgb = pixels[..., [2, 1, 0]] if info['format'] in (4, 5, 6) else pixels[..., :3]
        return rgb.astype(np.int16)

    def key(self, code):
        if self.kind == 'gnome':
            session = 'org.gnome.Mutter.RemoteDesktop.Session'
            for down in (True, False):
                self.call('org.gnome.Mutter.RemoteDesktop', self.remote, session,
                          'NotifyKeyboardKeycode', GLib.Variant('(ub)', (code, down)))
        elif self.screen is not None:
            # KWin 6 offers the suite's own program no fake input; the keys are typed on the X
            # server that KWin's output is a window on, and reach KWin as from a keyboard.
            subprocess.run(['xdotool', 'key', KEY_NAMES[code]], check=True, timeout=20,
                           env=dict(self.env, DISPLAY=f':{self.screen}', XAUTHORITY=self.screen_auth))
        else:
            subprocess.run([self.args.keys], input=f'{code}\n', env=self.env, check=True,
                           timeout=20, text=True)

    def gsettings(self, key, value):
        self.run('gsettings', 'set', 'org.gnome.desktop.interface', key, value)

    def kde_scheme(self, name):
        self.run('plasma-apply-colorscheme', name, check=False)

    def kdeglobals(self, group, key, value):
        path = os.path.join(self.home, '.config', 'kdeglobals')
        config = configparser.RawConfigParser()
        config.optionxform = str
        config.read(path)
        if not config.has_section(group):
            config.add_section(group)
        config.set(group, key, value)
        with open(path, 'w') as out:
            config.write(out, space_around_delimiters=False)

    def kde_setting(self, group, key, value):
        """A setting changed as KDE's settings change it: written, then announced."""
        self.kdeglobals(group, key, value)
        self.kde_announce(3)

    def kde_announce(self, kind):
        # As KDE's settings do once kdeglobals is written: 0 the palette, 3 the settings.
        self.run('dbus-send', '--session', '--type=signal', '/KGlobalSettings',
                 'org.kde.KGlobalSettings.notifyChange', f'int32:{kind}', 'int32:0')

    def kwin_print(self, body):
        """What a KWin script prints with out(text), a line each (KDE only). KWin runs a script
        at once and prints to its log; the script's last line says it has ended."""
        script = os.path.join(self.root, 'print.js')
        marker = f'BRENVIKSCRIPT{time.monotonic_ns()}'
        with open(script, 'w') as out:
            out.write(f'function out(text) {{ print("{marker}=" + text); }}\n{body}\n'
                      f'print("{marker}.");\n')
        reply = self.call('org.kde.KWin', '/Scripting', 'org.kde.kwin.Scripting', 'loadScript',
                          GLib.Variant('(ss)', (script, marker)))
        number = reply.unpack()[0]
        # KWin 6 puts a loaded script under /Scripting.
        path = f'/Scripting/Script{number}' if self.kwin >= 6 else f'/{number}'
        self.call('org.kde.KWin', path, 'org.kde.kwin.Script', 'run')

        def printed():
            with open(os.path.join(self.root, 'compositor.log'), errors='replace') as log:
                lines = [line.rstrip('\n') for line in log if marker in line]
            if not any(line.endswith(f'{marker}.') for line in lines):
                return None
            return [[line.split(f'{marker}=', 1)[1].strip() for line in lines if f'{marker}=' in line]]
        lines = wait_for(printed, 10, 0.02)
        self.call('org.kde.KWin', '/Scripting', 'org.kde.kwin.Scripting', 'unloadScript',
                  GLib.Variant('(s)', (marker,)))
        if lines is None:
            raise Failed('a KWin script printed nothing')
        return lines[0]

    def window_captions(self):
        """Every window's caption as KWin knows it (KDE only)."""
        return self.kwin_print(f'var cs = {self.kwin_windows};\n'
                               'for (var i = 0; i < cs.length; i++) out(cs[i].caption);')

    def focus_env(self, platform):
        """What the game's environment needs for game_active to see its keys come: under the
        Wayland of a GNOME Shell without the top bar's application name, the game's own log of
        the protocol, where the compositor's keyboard enters and leaves the game's window."""
        if self.kind == 'gnome' and platform == 'wayland' and self.shell >= APP_MENU_UNTIL:
            return {'WAYLAND_DEBUG': 'client'}
        return {}

    def game_active(self, game):
        """Whether the desktop gives the game's window the keys, as the compositor shows it:
        KWin's active window, the X server's active window under GNOME, and under GNOME's Wayland
        the focused application named in the shell's top bar, empty while no window has the
        keys (the game is the only application the suite runs), or from GNOME 45 on, the last
        the compositor told the game of its keyboard (the game started with focus_env)."""
        if self.kind == 'kde':
            active = self.kwin_active
            return self.kwin_print(f'if ({active}) out({active}.caption);') == ['Brenvik']
        if game.platform == 'xcb':
            active = re.search(r'0x[0-9a-f]+', self.run('xprop', '-root', '_NET_ACTIVE_WINDOW', check=False).stdout)
            return bool(active) and x11_title(self, active.group(0)) == 'Brenvik'
        if self.shell >= APP_MENU_UNTIL:
            with open(game.log, errors='replace') as log:
                told = re.findall(r'wl_keyboard[#@]\d+\.(enter|leave)\(', log.read())
            return bool(told) and told[-1] == 'enter'
        shot = self.screenshot()
        if shot is None:
            return False
        menu = shot[APP_MENU[1]:APP_MENU[3], APP_MENU[0]:APP_MENU[2]]
        return np.count_nonzero(np.any(menu != menu[0, 0], axis=2)) > 100

    # -- the game

    def game(self, name, platform, save=None, extra=None):
        folder = os.path.join(self.root, 'runs', name)
        os.makedirs(folder)
        if save:
            with open(os.path.join(folder, 'Brenvik.dat'), 'wb') as out:
                out.write(save)
        env = dict(self.env, QT_QPA_PLATFORM=platform, **(extra or {}))
        process = self.spawn([self.args.game], f'game-{name}.log', env=env, cwd=folder)
        return Game(self, process, folder, platform, os.path.join(self.root, f'game-{name}.log'))


class Game:
    def __init__(self, desktop, process, folder, platform, log):
        self.desktop = desktop
        self.process = process
        self.folder = folder
        self.platform = platform
        # What the game writes to its standard output and error.
        self.log = log

    def board(self, seconds=20):
        """The screenshot and the board's corner once the board is on the screen."""
        found = [None, None]

        def look():
            shot = self.desktop.screenshot()
            if shot is None:
                return False
            found[0], found[1] = shot, self.desktop.args.board.find(shot)
            return found[1] is not None
        wait_for(look, seconds, 0.3)
        return found[0], found[1]

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(20)
        # Gone from the screen too, so that the next check cannot find this game's board.
        wait_for(lambda: (lambda shot: shot is not None and
                          self.desktop.args.board.find(shot, shaded=True) is None)(self.desktop.screenshot()),
                 10, 0.2)


# -- the checks


def fitted(size, desktop, platform):
    """The fitted interior. Under GNOME the frame's lower border, Qt's own under Wayland and
    mutter's under X11, may have the panel's colour, so the interior may seem up to 3 pixels
    taller."""
    slack = 3 if desktop.kind == 'gnome' else 0
    return size[0] == FITTED[0] and FITTED[1] <= size[1] <= FITTED[1] + slack


def check_place(desktop, platform):
    game = desktop.game(f'place-{platform}', platform)
    try:
        shot, corner = game.board()
        if corner is None:
            raise Failed('the board never showed every cell as the sprites draw it')
        size, (left, top), _ = interior(shot, corner)
        if not fitted(size, desktop, platform):
            raise Failed(f'interior {size[0]}x{size[1]}, fitted {FITTED[0]}x{FITTED[1]}')
        if left < 0 or top < 0 or left + size[0] > SCREEN[0] or top + size[1] > SCREEN[1]:
            raise Failed(f'interior at {left},{top} leaves the screen')
        return f'interior {size[0]}x{size[1]} at {left},{top}'
    finally:
        game.end()


def wait_panel(game, dark, seconds=15):
    state = {}

    def look():
        shot, corner = game.board(5)
        if corner is None:
            return False
        state['shot'], state['corner'] = shot, corner
        _, _, background = interior(shot, corner)
        return (lightness(background) < 128) == dark
    return state if wait_for(look, seconds, 0.5) else None


def frame_is_dark(shot, corner, rows=3, columns=8):
    x0, y0 = corner
    ring = np.concatenate([shot[y0 - 2:y0, x0 - 2:x0 + CELL * columns + 2].reshape(-1, 3),
                           shot[y0 + CELL * rows:y0 + CELL * rows + 2, x0 - 2:x0 + CELL * columns + 2].reshape(-1, 3),
                           shot[y0:y0 + CELL * rows, x0 - 2:x0].reshape(-1, 3),
                           shot[y0:y0 + CELL * rows, x0 + CELL * columns:x0 + CELL * columns + 2].reshape(-1, 3)])
    return all(lightness(tuple(p)) < 128 for p in ring)


def check_dark(desktop, platform):
    dark_on, dark_off = ((lambda: desktop.gsettings('color-scheme', 'prefer-dark'),
                          lambda: desktop.gsettings('color-scheme', 'default'))
                         if desktop.kind == 'gnome' else
                         (lambda: desktop.kde_scheme('BreezeDark'),
                          lambda: desktop.kde_scheme('BreezeLight')))
    notes = []
    for start_dark in (False, True):
        (dark_on if start_dark else dark_off)()
        game = desktop.game(f'dark-{platform}-{start_dark}', platform)
        try:
            for dark in ((True, False) if start_dark else (False, True, False)):
                if not start_dark or not dark:
                    (dark_on if dark else dark_off)()
                state = wait_panel(game, dark)
                if state is None:
                    shot = desktop.screenshot()
                    if shot is not None:
                        Image.fromarray(shot.astype(np.uint8)).save(os.path.join(desktop.args.keep, f'{desktop.kind}-{platform}-dark-failed.png'))
                    raise Failed(f'the panel did not turn {"dark" if dark else "light"}'
                                 f' (started {"dark" if start_dark else "light"})')
                if dark and not frame_is_dark(state['shot'], state['corner']):
                    raise Failed("a light outline around the board in the dark style")
                if dark and desktop.kind == 'gnome' and platform == 'wayland':
                    # Qt draws the title bar itself here: some 12 pixels above the interior.
                    _, (left, top), _ = interior(state['shot'], state['corner'])
                    bar = tuple(state['shot'][top - 12, left + 60])
                    if lightness(bar) >= 128:
                        raise Failed(f"Qt's title bar stayed light {bar}")
            notes.append('dark at start and back' if start_dark else 'light, dark, light')
        finally:
            game.end()
            dark_off()
    return '; '.join(notes)


def check_text(desktop, platform):
    notes = []
    if desktop.kind == 'gnome':
        cases = (('Large Text', 'text-scaling-factor', '1.25', '1.0'),
                 ('a 14 pt font', 'font-name', 'Cantarell 14', 'Cantarell 11'))
        game = desktop.game(f'text-{platform}', platform)
        try:
            for name, key, value, usual in cases:
                desktop.gsettings(key, value)
                grown = wait_for(lambda: (lambda s, c: c and interior(s, c)[0][0] > FITTED[0] and interior(s, c)[0])(*game.board(5)), 15, 0.5)
                if not grown:
                    raise Failed(f'{name}: the panel kept its size')
                desktop.gsettings(key, usual)
                back = wait_for(lambda: (lambda s, c: c and fitted(interior(s, c)[0], desktop, platform))(*game.board(5)), 15, 0.5)
                if not back:
                    raise Failed(f'{name} off: the panel did not come back to {FITTED}')
                notes.append(f'{name}: interior {grown[0]}x{grown[1]}')
        finally:
            game.end()
            # Usual again also after a failure, so that the later checks see the usual panel.
            for _, key, _, usual in cases:
                desktop.gsettings(key, usual)
        return '; '.join(notes)
    desktop.kdeglobals('General', 'font', 'DejaVu Sans,14,-1,5,50,0,0,0,0,0')
    game = desktop.game(f'text-{platform}', platform)
    try:
        shot, corner = game.board()
        if corner is None:
            raise Failed('no board with the 14 pt font')
        size = interior(shot, corner)[0]
        if size[0] <= FITTED[0] or size[1] <= FITTED[1]:
            raise Failed(f'14 pt font: the panel kept its size {size}')
        return f'14 pt font: interior {size[0]}x{size[1]}'
    finally:
        game.end()
        desktop.kdeglobals('General', 'font', 'DejaVu Sans,9,-1,5,50,0,0,0,0,0')


def lit_column(shot, corner):
    """Which column of the goal row is lit in the light show, or None."""
    lit = [desktop_board.frame_at(shot, corner[0] + CELL * c, corner[1]) == 1 for c in range(8)]
    return lit.index(True) if lit.count(True) == 1 else None


def pace_ms(game, seconds=4.0):
    """The light show's milliseconds a frame, measured from the lit column's steps between
    screenshots taken as fast as the desktop gives them."""
    samples = []
    end = time.monotonic() + seconds
    corner = None
    while time.monotonic() < end:
        before = time.monotonic()
        shot = game.desktop.screenshot()
        after = time.monotonic()
        if shot is None:
            continue
        corner = corner or game.desktop.args.board.find(shot)
        if corner is None:
            continue
        column = lit_column(shot, corner)
        if column is not None:
            samples.append(((before + after) / 2, column))
    if len(samples) < 4:
        raise Failed('the light show was never seen')
    steps = [(c2 - c1) % 8 for (_, c1), (_, c2) in zip(samples, samples[1:])]
    gaps = sorted(t2 - t1 for (t1, _), (t2, _) in zip(samples, samples[1:]))
    # A shot that takes longer than eight frames of the faster pace could hide a whole turn of
    # the column.
    if gaps[len(gaps) // 2] > 0.3:
        raise Failed(f'screenshots too slow to measure the pace ({gaps[len(gaps) // 2]:.2f} s each)')
    return 1000 * (samples[-1][0] - samples[0][0]) / max(1, sum(steps)), len(samples)


def faster_than(game, ms, seconds):
    """Whether the light show steps faster than ms a frame within seconds: once two screenshots
    show the lit column more steps on than that pace can make between them. A column seen again
    after whole turns looks fewer steps on, never more; screenshots that come quicker than the
    show steps are compared with those up to a few tenths of a second before."""
    samples = []
    corner = game.desktop.args.board.find(game.desktop.screenshot())

    def look():
        before = time.monotonic()
        shot = game.desktop.screenshot()
        after = time.monotonic()
        column = lit_column(shot, corner) if shot is not None and corner else None
        if column is None:
            return False
        samples[:] = [s for s in samples if after - s[0] < 0.4]
        # Each against the longest the show can have run between the two pictures.
        quicker = any((column - c) % 8 > int(1000 * (after - b) / ms) + 1 for b, c in samples)
        samples.append((before, column))
        return quicker
    return wait_for(look, seconds, 0) is not None


def check_motion(desktop, platform):
    reduced_on, reduced_off = ((None, None) if desktop.kind == 'gnome' else
                               (lambda: desktop.kde_setting('KDE', 'AnimationDurationFactor', '0'),
                                lambda: desktop.kde_setting('KDE', 'AnimationDurationFactor', '1')))
    if reduced_on:
        reduced_on()
    # gnome-shell 43 and 48 without hardware rendering turn their animations off for good, and the
    # portal then says so: there the show keeps its reduced pace throughout.
    game = desktop.game(f'motion-{platform}', platform, CELEBRATING_SAVE)
    try:
        game.board()
        slow, shots = pace_ms(game)
        if slow < REDUCED_MS:
            raise Failed(f'reduced at the start, yet {slow:.0f} ms a frame')
        note = f'reduced at the start: {slow:.0f} ms a frame over {shots} shots'
        if reduced_off:
            # KDE's portal does not signal the change; KDE announces it. Measured once the game
            # has followed it.
            reduced_off()
            if not faster_than(game, REDUCED_MS, 15):
                raise Failed(f'animations back on, yet the show kept {REDUCED_MS} ms a frame or more')
            fast, shots = pace_ms(game)
            if fast > 150:
                raise Failed(f'animations back on, yet {fast:.0f} ms a frame')
            note += f'; back on: {fast:.0f} ms a frame over {shots} shots'
        return note
    finally:
        game.end()
        if reduced_off:
            reduced_off()


def board_cells(shot, corner, columns=8, rows=3):
    x, y = corner
    return shot[y:y + CELL * rows, x:x + CELL * columns]


def windows_drawn(shot):
    """How many pixels of the screen are not the desktop's background (its colour as in the
    screen's bottom right corner, where no window of the game's comes)."""
    return np.count_nonzero(np.any(shot != shot[-1, -1], axis=2))


def check_help(desktop, platform):
    game = desktop.game(f'help-{platform}', platform, extra=desktop.focus_env(platform))
    try:
        shot, corner = game.board()
        if corner is None:
            raise Failed('no board')
        before = shot
        # The keys go to the window the desktop made active, which may come a moment after it
        # shows.
        if not wait_for(lambda: desktop.game_active(game), 10, 0.1):
            raise Failed('the game never had the keys')
        desktop.key(KEY_F1)
        last = [None]

        def shown():
            # Shown, and drawn: the screen the same in two screenshots running.
            now = desktop.screenshot()
            previous, last[0] = last[0], now
            if now is None or previous is None or not np.array_equal(now, previous):
                return None
            changed = np.count_nonzero(np.any(now != before, axis=2))
            if changed > 40000 and desktop.args.board.find(now, shaded=True) is None:
                hidden[0] = now
                return None
            return now if changed > 40000 else None
        hidden = [None]
        now = wait_for(shown, 8, 0.1)
        if now is None:
            desktop.key(KEY_F1)
            now = wait_for(shown, 8, 0.1)
        if now is None and hidden[0] is not None:
            Image.fromarray(hidden[0].astype(np.uint8)).save(os.path.join(desktop.args.keep, f'{desktop.kind}-{platform}-help.png'))
            raise Failed('the help hides the board')
        if now is None:
            raise Failed('F1 showed no help')
        Image.fromarray(now.astype(np.uint8)).save(os.path.join(desktop.args.keep, f'{desktop.kind}-{platform}-help.png'))
        desktop.key(KEY_ESC)

        def put_away():
            # The help gone, and the board every cell as before, in a window the desktop may have
            # moved back to make way for the help: as many pixels of windows as before it showed.
            now = desktop.screenshot()
            found = now is not None and desktop.args.board.find(now)
            if not found:
                return False
            return (np.array_equal(board_cells(now, found), board_cells(before, corner))
                    and abs(windows_drawn(now) - windows_drawn(before)) < 10000)
        gone = wait_for(put_away, 8, 0.1)
        if game.process.poll() is not None:
            with open(os.path.join(desktop.root, f'game-help-{platform}.log'), errors='replace') as log:
                print(log.read()[-2000:])
            raise Failed('Esc in the help ended the game')
        if not gone:
            raise Failed('Esc did not put the help away and leave the board as it was')
        return 'the board whole beside the help'
    finally:
        game.end()


def x11_title(desktop, window):
    found = re.search(r'= "(.*)"', desktop.run('xprop', '-id', window, '_NET_WM_NAME', check=False).stdout)
    return found.group(1) if found else None


def x11_titles(desktop):
    listing = desktop.run('xprop', '-root', '_NET_CLIENT_LIST', check=False).stdout
    titles = [x11_title(desktop, window) for window in re.findall(r'0x[0-9a-f]+', listing)]
    return [title for title in titles if title is not None]


def drawn_over(before, now):
    """How many pixels now shows of windows that were not on the screen before: changed, and
    not to the desktop's background, which a window gone leaves."""
    if now is None:
        return 0
    return np.count_nonzero(np.any(now != before, axis=2) & np.any(now != before[-1, -1], axis=2))


def own_title(title):
    """A window title of the game's that is not the game's own; KWin numbers a second window
    of the same title ("Brenvik <2>")."""
    return 'Brenvik' in title and re.sub(r'\s*<\d+>\W*$', '', title) != 'Brenvik'


def check_question(desktop, platform):
    game = desktop.game(f'question-{platform}', platform)
    try:
        before, corner = game.board()
        if corner is None:
            raise Failed('no board')
        # The save is written beside and put in place of Brenvik.dat, which a folder stops.
        os.mkdir(os.path.join(game.folder, 'Brenvik.dat'))
        desktop.key(KEY_ESC)
        readable = desktop.kind == 'kde' or platform == 'xcb'
        titles = asked = None
        if desktop.kind == 'kde':
            titles = wait_for(lambda: [t for t in desktop.window_captions() if own_title(t)], 15, 0.5)
        elif platform == 'xcb':
            titles = wait_for(lambda: [t for t in x11_titles(desktop) if own_title(t)], 15, 0.5)
        else:
            # No title to read: the question's window drawn, or the game gone.
            asked = wait_for(lambda: game.process.poll() is not None or
                             drawn_over(before, desktop.screenshot()) > 10000, 15, 0.1)
        if game.process.poll() is not None:
            raise Failed('the game ended without asking')
        if not readable and not asked:
            raise Failed('no question showed')
        if readable and not titles:
            raise Failed('no question with a title of its own')
        return f'asked in "{titles[0]}"' if titles else 'asked (no way to read a title here)'
    finally:
        game.end()


LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'launcher.py')
# A second start that finds the game ends within this, its answer included.
SECOND_START_SECONDS = 5


class Launcher:
    """launcher.py's window on the game's platform, which takes the keys when it is mapped, as a
    window the player has just opened does; its printed lines as they come."""

    def __init__(self, desktop, platform, name):
        self.desktop = desktop
        env = dict(desktop.env, GDK_BACKEND='wayland' if platform == 'wayland' else 'x11')
        log = open(os.path.join(desktop.root, f'launcher-{name}.log'), 'ab')
        self.process = subprocess.Popen([sys.executable, LAUNCHER, desktop.args.game], env=env,
                                        stdout=subprocess.PIPE, stderr=log, text=True)
        log.close()
        self.lines = []
        self.reader = threading.Thread(target=lambda: self.lines.extend(
            line.strip() for line in self.process.stdout))
        self.reader.start()

    def said(self, prefix, seconds):
        """What follows prefix on the last printed line that begins with it, once there is one,
        or None."""
        found = wait_for(lambda: [line for line in self.lines if line.startswith(prefix)], seconds, 0.05)
        return found[-1][len(prefix):].strip() if found else None

    def token(self):
        """The token the desktop grants for a key pressed in the launcher's window."""
        del self.lines[:]
        self.desktop.key(KEY_SPACE)
        token = self.said('token', 10)
        if not token or token == 'None':
            raise Failed(f'the launcher got no launch token ({token})')
        return token

    def enter(self):
        """Enter pressed in the launcher's window, as in a terminal that starts a program: the
        player's last input is the launcher's, and later than anything of the game's."""
        del self.lines[:]
        self.desktop.key(KEY_ENTER)
        if self.said('key', 10) is None:
            raise Failed('the launcher never had the key')

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(20)
        self.reader.join()


def active_window(desktop, platform):
    """Whose window the compositor gives the keys: 'game', 'launcher', 'other', or None for no
    window. KWin's active window; under GNOME the X server's active window under Xwayland, and
    under Wayland the shell's picture of its focused window, which shows the board only when it
    is the game's (the shell tells nothing else of that window): there any other window counts
    as the launcher's."""
    names = {'Brenvik': 'game', 'Launcher': 'launcher'}
    if desktop.kind == 'kde':
        active = desktop.kwin_active
        caption = desktop.kwin_print(f'if ({active}) out({active}.caption);')
        return names.get(caption[0], 'other') if caption else None
    if platform == 'xcb':
        active = re.search(r'0x[0-9a-f]+', desktop.run('xprop', '-root', '_NET_ACTIVE_WINDOW', check=False).stdout)
        if not active or int(active.group(0), 16) == 0:
            return None
        return names.get(x11_title(desktop, active.group(0)), 'other')
    out = os.path.join(desktop.root, 'focused.png')
    try:
        done = desktop.call('org.gnome.Shell.Screenshot', '/org/gnome/Shell/Screenshot',
                            'org.gnome.Shell.Screenshot', 'ScreenshotWindow',
                            GLib.Variant('(bbbs)', (False, False, False, out)))
        if not done.unpack()[0]:
            return None
        shot = np.asarray(Image.open(out).convert('RGB')).astype(np.int16)
    except (GLib.Error, OSError):
        return None
    return 'game' if desktop.args.board.find(shot) is not None else 'launcher'


def game_marked(desktop, platform):
    """Whether the desktop marks the game's window as wanting attention; None where the suite
    cannot ask (GNOME's Wayland windows)."""
    if desktop.kind == 'kde':
        return desktop.kwin_print(f'var cs = {desktop.kwin_windows};\n'
                                  'for (var i = 0; i < cs.length; i++)\n'
                                  '  if (cs[i].caption == "Brenvik") out(cs[i].demandsAttention);') == ['true']
    if platform != 'xcb':
        return None
    listing = desktop.run('xprop', '-root', '_NET_CLIENT_LIST', check=False).stdout
    for window in re.findall(r'0x[0-9a-f]+', listing):
        if x11_title(desktop, window) == 'Brenvik':
            state = desktop.run('xprop', '-id', window, '_NET_WM_STATE', check=False).stdout
            return '_NET_WM_STATE_DEMANDS_ATTENTION' in state
    return False


def second_start(game, token):
    """Starts the game again with the first one's save, its environment and token; its status
    and what it printed, once it has ended."""
    env = dict(game.desktop.env, QT_QPA_PLATFORM=game.platform, **token)
    try:
        done = subprocess.run([game.desktop.args.game], cwd=game.folder, env=env, capture_output=True,
                              text=True, timeout=SECOND_START_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failed(f'a second start {"with" if token else "without"} a token kept running '
                     f'{SECOND_START_SECONDS} s') from None
    return done.returncode, (done.stdout + done.stderr).strip()


def check_second(desktop, platform):
    """A second start with the save brings the first game's window forward over the window that
    has the keys when it carries a launch token that window asked for, and says that the
    desktop may only mark the window when it carries none. The token goes where launchers put
    it: XDG_ACTIVATION_TOKEN (KDE's, and GLib's from 2.76), or DESKTOP_STARTUP_ID (X11's startup
    id, and GNOME 43's Wayland token)."""
    game = desktop.game(f'second-{platform}', platform)
    variables = (['XDG_ACTIVATION_TOKEN'] if platform == 'wayland' else []) + ['DESKTOP_STARTUP_ID']
    seen = []
    try:
        _, corner = game.board()
        if corner is None:
            raise Failed('no board')
        for variable in [None] + variables:
            launcher = Launcher(desktop, platform, f'{platform}-{variable}')
            case = f'with {variable}' if variable else 'without a token'
            try:
                if launcher.said('shown', 20) is None:
                    raise Failed('the launcher never showed its window')
                if not wait_for(lambda: active_window(desktop, platform) == 'launcher', 10, 0.1):
                    raise Failed(f'the launcher never had the keys ({active_window(desktop, platform)} had)')
                if variable:
                    token = {variable: launcher.token()}
                else:
                    launcher.enter()
                    token = {}
                status, said = second_start(game, token)
                if status != 0:
                    raise Failed(f'{case} a second start ended with status {status}: {said}')
                if 'asked to bring its window forward' not in said or bool(variable) == ('may only mark' in said):
                    raise Failed(f'{case} the second start said: {said}')
                if game.process.poll() is not None:
                    raise Failed(f'{case} the first game ended')
                # Without a token the desktop decides by itself: what it does is noted, not
                # judged; the game's line claims no more than that it asked.
                active = wait_for(lambda: active_window(desktop, platform) == 'game', 10 if variable else 2, 0.1)
                if variable and not active:
                    raise Failed(f'{case} the game stayed behind ({active_window(desktop, platform)} has the keys)')
                marked = None if active else game_marked(desktop, platform)
                seen.append(f'{case}: {"active" if active else "not active"}'
                            + ('' if marked is None else ', marked' if marked else ', not marked'))
            finally:
                launcher.end()
        return '; '.join(seen)
    finally:
        game.end()


CHECKS = [('place', check_place), ('dark', check_dark), ('text', check_text),
          ('motion', check_motion), ('help', check_help), ('question', check_question),
          ('second', check_second)]

desktop_board = None


def main():
    global desktop_board
    parser = argparse.ArgumentParser()
    parser.add_argument('desktop', choices=['gnome', 'kde'])
    parser.add_argument('--game', required=True)
    parser.add_argument('--sprites', required=True)
    parser.add_argument('--shim', default='')
    parser.add_argument('--keys', default='')
    parser.add_argument('--keep', default='', help='folder for the screenshots of the help')
    parser.add_argument('--only', default='', help='comma-separated checks')
    args = parser.parse_args()
    for name in ('game', 'sprites', 'shim', 'keys'):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    args.board = desktop_board = Board(args.sprites)
    # The screenshots stay beside the build, never in the temporary folder, which the suite
    # leaves as it found it.
    if not args.keep:
        args.keep = os.path.join(os.getcwd(), 'desktop-screenshots')
    os.makedirs(args.keep, exist_ok=True)
    desktop = Desktop(args.desktop, args)
    failures = 0
    started = time.monotonic()
    try:
        try:
            desktop.start()
        except (Failed, subprocess.SubprocessError, GLib.Error) as error:
            print(f'{args.desktop}: cannot start the desktop: {error}')
            try:
                with open(os.path.join(desktop.root, 'compositor.log'), errors='replace') as log:
                    print(''.join(log.readlines()[-30:]))
            except OSError:
                pass
            return 2
        for platform in ('wayland', 'xcb'):
            for name, check in CHECKS:
                if args.only and name not in args.only.split(','):
                    continue
                begun = time.monotonic()
                try:
                    note = check(desktop, platform)
                    print(f'ok    {args.desktop} {platform} {name}: {note} ({time.monotonic() - begun:.1f} s)', flush=True)
                except (Failed, subprocess.SubprocessError, GLib.Error) as error:
                    failures += 1
                    print(f'FAIL  {args.desktop} {platform} {name}: {error}', flush=True)
    finally:
        desktop.stop()
    print(f'{args.desktop}: {failures} failed, {time.monotonic() - started:.0f} s')
    return 1 if failures else 0


if __name__ == '__main__':
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
