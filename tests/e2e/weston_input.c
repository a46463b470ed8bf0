/* A weston module for the Wayland window test: a seat of its own with a pointer and a keyboard,
 * driven by lines written to a FIFO, and a report of the windows as the compositor sees them.
 * Weston's headless backend has no input devices, and the test protocol of weston's own test
 * suite is not installed by Debian; this module sends its input through the compositor's
 * ordinary input path, so the game receives it as it would from a real mouse and keyboard.
 *
 *   WESTON_INPUT_FIFO=<fifo> WESTON_INPUT_REPORT=<file> weston ... --modules=<this module>
 *
 * Commands, one a line:
 *   pointer TITLE X Y   moves the pointer to (X, Y) of the window titled TITLE, in the
 *                       window's own surface pixels (a title bar it draws itself included)
 *   button down|up      presses or releases the left button
 *   key CODE down|up    presses or releases a key, by its Linux input event code
 *   report              writes the report file anew (see WriteReport)
 */
#include <errno.h>
#include <fcntl.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/version.h>
/* Debian 12 has weston 10, 13 has weston 14, 14 has weston 16: the desktop part moved into
 * libweston at 12, positions became coordinate structures at 12, and input reaches the
 * compositor as event structures from 16. */
#if WESTON_VERSION_MAJOR >= 12
#define WESTON_HAS_COORDINATES 1
#include <libweston/desktop.h>
#else
#define WESTON_HAS_COORDINATES 0
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <wayland-server-core.h>
#include <weston/weston.h>

/* Exported by libweston but declared only in a header it does not install. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* seat_name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_pointer_frame(struct weston_seat* seat);
#if WESTON_VERSION_MAJOR >= 16
#define WESTON_HAS_INPUT_EVENTS 1
/* A surface kept while its window is hidden says so. */
#define WESTON_HAS_UNMAP_SIGNAL 1
void notify_motion(struct weston_pointer_motion_event* event);
void notify_button(struct weston_pointer_button_event* event);
void notify_key(struct weston_key_event* event);
#else
#define WESTON_HAS_INPUT_EVENTS 0
#define WESTON_HAS_UNMAP_SIGNAL 0
#if WESTON_HAS_COORDINATES
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time,
                            struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
#endif

/* The pointer to (x, y) of the compositor's space, the left button and a key, whichever way
 * this weston takes them. */
static void MovePointer(struct weston_seat* seat, struct timespec* now, double x, double y) {
#if WESTON_HAS_INPUT_EVENTS
  const struct weston_coord_global position = {.c = {.x = x, .y = y}};
  struct weston_pointer_motion_event event;
  weston_pointer_motion_event_init(&event, now, seat, WESTON_POINTER_MOTION_ABS, &position, NULL,
                                   NULL);
  notify_motion(&event);
#elif WESTON_HAS_COORDINATES
  const struct weston_coord_global position = {.c = {.x = x, .y = y}};
  notify_motion_absolute(seat, now, position);
#else
  notify_motion_absolute(seat, now, x, y);
#endif
}

static void PressButton(struct weston_seat* seat, struct timespec* now,
                        enum wl_pointer_button_state state) {
#if WESTON_HAS_INPUT_EVENTS
  struct weston_pointer_button_event event;
  weston_pointer_button_event_init(&event, now, seat, BTN_LEFT, state);
  notify_button(&event);
#else
  notify_button(seat, now, BTN_LEFT, state);
#endif
}

static void PressKey(struct weston_seat* seat, struct timespec* now, uint32_t code,
                     enum wl_keyboard_key_state state) {
#if WESTON_HAS_INPUT_EVENTS
  struct weston_key_event event;
  weston_key_event_init(&event, now, seat, code, state, STATE_UPDATE_AUTOMATIC);
  notify_key(&event);
#else
  notify_key(seat, now, code, state, STATE_UPDATE_AUTOMATIC);
#endif
}

struct test_input {
  struct weston_compositor* compositor;
  struct weston_seat seat;
  struct wl_event_source* source;
  struct wl_listener frame;
  char report_path[4096];
  char line[512];
  size_t used;
  /* Repaints that showed a window maximised or full-screen, since the start. */
  unsigned maximised_frames;
  unsigned full_screen_frames;
  /* Times a shown window surface went out of sight since the start: a client that shows its
   * window anew destroys the surface and makes another (Qt before 6.11), or unmaps it and maps
   * it again (Qt 6.11). */
  unsigned windows_gone;
};

/* Watches one window surface that a repaint showed, until it is destroyed. */
struct window_watch {
  struct wl_listener destroyed;
  struct wl_listener unmapped;
  struct test_input* input;
  /* Whether a repaint showed it since it was last unmapped. */
  bool shown;
  /* CLOCK_MONOTONIC, in ns, after the first repaint that showed the window this time. */
  long long shown_ns;
};

static void OnWindowGone(struct wl_listener* listener, void* data) {
  (void)data;
  struct window_watch* watch = wl_container_of(listener, watch, destroyed);
  watch->input->windows_gone += watch->shown;
  wl_list_remove(&watch->destroyed.link);
#if WESTON_HAS_UNMAP_SIGNAL
  wl_list_remove(&watch->unmapped.link);
#endif
  free(watch);
}

#if WESTON_HAS_UNMAP_SIGNAL
static void OnWindowUnmapped(struct wl_listener* listener, void* data) {
  (void)data;
  struct window_watch* watch = wl_container_of(listener, watch, unmapped);
  watch->input->windows_gone += watch->shown;
  watch->shown = false;
}
#endif

static long long NowNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static long long ShownAt(struct weston_surface* surface) {
  struct wl_listener* listener = wl_signal_get(&surface->destroy_signal, OnWindowGone);
  if (!listener) {
    return 0;
  }
  struct window_watch* watch = wl_container_of(listener, watch, destroyed);
  return watch->shown ? watch->shown_ns : 0;
}

/* Where the window's surface sits on the compositor's output. */
static void WindowPosition(struct weston_view* view, double* x, double* y) {
#if WESTON_HAS_COORDINATES
  const struct weston_coord_global position = weston_view_get_pos_offset_global(view);
  *x = position.c.x;
  *y = position.c.y;
#else
  *x = view->geometry.x;
  *y = view->geometry.y;
#endif
}

static void WatchWindow(struct test_input* input, struct weston_surface* surface) {
  struct wl_listener* listener = wl_signal_get(&surface->destroy_signal, OnWindowGone);
  if (listener) {
    struct window_watch* watch = wl_container_of(listener, watch, destroyed);
    if (!watch->shown) {
      watch->shown = true;
      watch->shown_ns = NowNs();
    }
    return;
  }
  struct window_watch* watch = calloc(1, sizeof *watch);
  if (!watch) {
    return;
  }
  watch->input = input;
  watch->shown = true;
  watch->shown_ns = NowNs();
  watch->destroyed.notify = OnWindowGone;
  wl_signal_add(&surface->destroy_signal, &watch->destroyed);
#if WESTON_HAS_UNMAP_SIGNAL
  watch->unmapped.notify = OnWindowUnmapped;
  wl_signal_add(&surface->unmap_signal, &watch->unmapped);
#endif
}

static struct weston_desktop_surface* DesktopSurfaceOf(struct weston_view* view) {
  if (!weston_view_is_mapped(view) || !weston_surface_is_desktop_surface(view->surface)) {
    return NULL;
  }
  return weston_surface_get_desktop_surface(view->surface);
}

static struct weston_view* FindWindow(struct test_input* input, const char* title) {
  struct weston_view* view;
  wl_list_for_each(view, &input->compositor->view_list, link) {
    struct weston_desktop_surface* desktop = DesktopSurfaceOf(view);
    const char* its_title = desktop ? weston_desktop_surface_get_title(desktop) : NULL;
    if (its_title && strcmp(its_title, title) == 0) {
      return view;
    }
  }
  return NULL;
}

/* Counts every repaint after which a window is maximised or full-screen, so that a state
 * that came and went between two reports still shows, and watches every window shown. */
static void OnFrame(struct wl_listener* listener, void* data) {
  (void)data;
  struct test_input* input = wl_container_of(listener, input, frame);
  struct weston_view* view;
  bool maximised = false;
  bool full_screen = false;
  wl_list_for_each(view, &input->compositor->view_list, link) {
    struct weston_desktop_surface* desktop = DesktopSurfaceOf(view);
    if (desktop) {
      WatchWindow(input, view->surface);
      maximised = maximised || weston_desktop_surface_get_maximized(desktop);
      full_screen = full_screen || weston_desktop_surface_get_fullscreen(desktop);
    }
  }
  input->maximised_frames += maximised;
  input->full_screen_frames += full_screen;
}

/* One line a window, then the counts:
 *   window x=X y=Y width=W height=H maximized=0|1 fullscreen=0|1 keyboard=0|1 shown=NS
 *          title=TITLE
 *   seen maximized=N fullscreen=N gone=N
 * NS: CLOCK_MONOTONIC in ns after the first repaint that showed the window since it was last
 * out of sight (0 before it). gone: the times a shown window went out of sight.
 * Written to a scratch file and renamed, so a reader never sees half a report. */
static void WriteReport(struct test_input* input) {
  char scratch[4200];
  snprintf(scratch, sizeof scratch, "%s.new", input->report_path);
  FILE* file = fopen(scratch, "w");
  if (!file) {
    weston_log("test input: cannot write %s: %s\n", scratch, strerror(errno));
    return;
  }
  /* KEYBOARD: the window's surface has this seat's keyboard. */
  const struct weston_keyboard* keyboard = weston_seat_get_keyboard(&input->seat);
  struct weston_view* view;
  wl_list_for_each(view, &input->compositor->view_list, link) {
    struct weston_desktop_surface* desktop = DesktopSurfaceOf(view);
    if (!desktop) {
      continue;
    }
    const char* title = weston_desktop_surface_get_title(desktop);
    double x = 0;
    double y = 0;
    WindowPosition(view, &x, &y);
    fprintf(file,
            "window x=%d y=%d width=%d height=%d maximized=%d fullscreen=%d keyboard=%d "
            "shown=%lld title=%s\n",
            (int)x, (int)y, view->surface->width, view->surface->height,
            weston_desktop_surface_get_maximized(desktop),
            weston_desktop_surface_get_fullscreen(desktop),
            keyboard != NULL && keyboard->focus == view->surface, ShownAt(view->surface),
            title ? title : "");
  }
  fprintf(file, "seen maximized=%u fullscreen=%u gone=%u\n", input->maximised_frames,
          input->full_screen_frames, input->windows_gone);
  fclose(file);
  rename(scratch, input->report_path);
}

static void RunCommand(struct test_input* input, char* command) {
  struct timespec now;
  weston_compositor_get_time(&now);
  char word[32] = "";
  char title[256] = "";
  char state[8] = "";
  double x = 0;
  double y = 0;
  unsigned code = 0;

  if (sscanf(command, "pointer %255s %lf %lf", title, &x, &y) == 3) {
    struct weston_view* view = FindWindow(input, title);
    if (!view) {
      weston_log("test input: no window titled %s\n", title);
      return;
    }
    double left = 0;
    double top = 0;
    WindowPosition(view, &left, &top);
    MovePointer(&input->seat, &now, left + x, top + y);
    notify_pointer_frame(&input->seat);
  } else if (sscanf(command, "button %7s", state) == 1) {
    PressButton(&input->seat, &now,
                strcmp(state, "down") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED
                                           : WL_POINTER_BUTTON_STATE_RELEASED);
    notify_pointer_frame(&input->seat);
  } else if (sscanf(command, "key %u %7s", &code, state) == 2) {
    PressKey(&input->seat, &now, code,
             strcmp(state, "down") == 0 ? WL_KEYBOARD_KEY_STATE_PRESSED
                                        : WL_KEYBOARD_KEY_STATE_RELEASED);
  } else if (sscanf(command, "%31s", word) == 1 && strcmp(word, "report") == 0) {
    WriteReport(input);
  } else if (word[0] != '\0') {
    weston_log("test input: unknown command: %s\n", command);
  }
}

static int OnReadable(int fd, uint32_t mask, void* data) {
  (void)mask;
  struct test_input* input = data;
  char chunk[256];
  const ssize_t got = read(fd, chunk, sizeof chunk);
  for (ssize_t i = 0; i < got; ++i) {
    if (chunk[i] == '\n') {
      input->line[input->used] = '\0';
      RunCommand(input, input->line);
      input->used = 0;
    } else if (input->used + 1 < sizeof input->line) {
      input->line[input->used++] = chunk[i];
    }
  }
  return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
  (void)argc;
  (void)argv;
  const char* fifo = getenv("WESTON_INPUT_FIFO");
  const char* report = getenv("WESTON_INPUT_REPORT");
  if (!fifo || !report) {
    weston_log("test input: WESTON_INPUT_FIFO and WESTON_INPUT_REPORT must name files\n");
    return -1;
  }
  struct test_input* input = calloc(1, sizeof *input);
  if (!input) {
    return -1;
  }
  input->compositor = compositor;
  snprintf(input->report_path, sizeof input->report_path, "%s", report);

  /* Opened for writing too, so the FIFO never reads as closed between two writers. */
  const int fd = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    weston_log("test input: cannot open %s: %s\n", fifo, strerror(errno));
    free(input);
    return -1;
  }
  weston_seat_init(&input->seat, compositor, "test-input");
  weston_seat_init_pointer(&input->seat);
  if (weston_seat_init_keyboard(&input->seat, NULL) < 0) {
    weston_log("test input: no keyboard\n");
  }
  input->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd,
                                       WL_EVENT_READABLE, OnReadable, input);

  input->frame.notify = OnFrame;
  struct weston_output* output;
  wl_list_for_each(output, &compositor->output_list, link) {
    wl_signal_add(&output->frame_signal, &input->frame);
    break; /* the headless backend has one output */
  }
  weston_log("test input: reading %s\n", fifo);
  return 0;
}
