/* xframes: starts a program on the X display and measures it from outside, the same way for
 * any program:
 *   - start-up: the time from exec to the first frame of its first mapped window that is not
 *     blank (a frame is blank while every pixel of the window has one colour); a window
 *     destroyed before it is drawn gives way to the next one mapped;
 *   - frames: counted from the window's damage events (XDamage), a burst of damage events that
 *     arrive less than 2 ms apart counting as one frame;
 *   - CPU: user + system time of the process from /proc/PID/stat over each measured span;
 *   - peak RSS: VmHWM from /proc/PID/status just before the program is stopped.
 * After the start-up it runs the steps given on the command line, in order:
 *   wait SECONDS               lets the program run unmeasured
 *   run COMMAND                runs a shell command (xdotool key presses) and waits for it
 *   measure NAME SECONDS       counts frames and CPU for that long
 * then stops the program (SIGTERM, SIGKILL after 2 s). One "key value" line per result goes to
 * standard output:
 *   startup_ms 812.4
 *   NAME_frames 1190
 *   NAME_cpu_ms 3400.0
 *   NAME_cpu_per_frame_ms 2.857
 *   peak_rss_kb 65536
 * A measure that cannot be taken says "unmeasured" with the reason instead of a number.
 *
 * Usage: xframes [--timeout SECONDS] STEP... -- PROGRAM [ARGS...]
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Display *display;
static int damageEvent, damageError;
static pid_t child = -1;
static Window window = None;
static Damage damage = None;

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int IgnoreXErrors(Display *d, XErrorEvent *e) {
  (void)d;
  (void)e;
  return 0;  // a window that went away between an event and a request is not a failure here
}

/* User + system CPU of the process in milliseconds; negative when /proc cannot tell. */
static double CpuMs(pid_t pid) {
  char path[64], buffer[4096];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE *f = fopen(path, "r");
  if (!f) return -1;
  size_t n = fread(buffer, 1, sizeof buffer - 1, f);
  fclose(f);
  buffer[n] = 0;
  /* The command name may hold spaces: the fields go on after its closing parenthesis. */
  char *p = strrchr(buffer, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  /* After ")": state (field 3) ... utime is field 14, stime field 15. */
  if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1;
  return (double)(utime + stime) * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

/* VmHWM in kB; negative when /proc cannot tell. */
static long PeakRssKb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE *f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld", &kb) == 1) break;
  fclose(f);
  return kb;
}

/* Waits for an X event until the deadline; 1 when one is ready. */
static int WaitEvent(double deadline) {
  while (!XPending(display)) {
    double left = deadline - Now();
    if (left <= 0) return 0;
    int fd = ConnectionNumber(display);
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    struct timeval tv = {(time_t)left, (suseconds_t)((left - (double)(time_t)left) * 1e6)};
    if (select(fd + 1, &set, NULL, NULL, &tv) < 0 && errno != EINTR) return 0;
  }
  return 1;
}

/* Takes the next damage burst before the deadline: 1 when a frame was drawn. Other events
 * (configure, expose...) are dropped. */
static int NextFrame(double deadline) {
  for (;;) {
    if (!WaitEvent(deadline)) return 0;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damageEvent + XDamageNotify) continue;
    /* The rest of the burst: whatever lands within 2 ms belongs to the same frame. */
    for (;;) {
      while (XPending(display)) XNextEvent(display, &event);
      XDamageSubtract(display, damage, None, None);
      XSync(display, False);
      if (!WaitEvent(Now() + 0.002)) break;
    }
    return 1;
  }
}

/* The window shows more than one colour. */
static int NonBlank(void) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return 0;
  XImage *image = XGetImage(display, window, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long first = XGetPixel(image, 0, 0);
  int varied = 0;
  for (int y = 0; y < a.height && !varied; y += 2)
    for (int x = 0; x < a.width; x += 2)
      if (XGetPixel(image, x, y) != first) {
        varied = 1;
        break;
      }
  XDestroyImage(image);
  return varied;
}

static void StopChild(void) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(child, NULL, WNOHANG) == child) {
      child = -1;
      return;
    }
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  child = -1;
}

static int ChildAlive(void) { return child > 0 && waitpid(child, NULL, WNOHANG) == 0; }

static void Usage(void) {
  fprintf(stderr, "usage: xframes [--timeout SECONDS] [wait S | run COMMAND | measure NAME S]... -- PROGRAM [ARGS...]\n");
  exit(2);
}

int main(int argc, char **argv) {
  double timeout = 60;
  int first = 1;
  if (argc > 2 && strcmp(argv[1], "--timeout") == 0) {
    timeout = atof(argv[2]);
    first = 3;
  }
  int separator = -1;
  for (int i = first; i < argc; ++i)
    if (strcmp(argv[i], "--") == 0) {
      separator = i;
      break;
    }
  if (separator < 0 || separator + 1 >= argc) Usage();

  display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "xframes: cannot open the display\n");
    return 1;
  }
  int major, minor;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) || !XDamageQueryVersion(display, &major, &minor)) {
    fprintf(stderr, "xframes: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  double start = Now();
  child = fork();
  if (child < 0) {
    perror("xframes: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    dup2(STDERR_FILENO, STDOUT_FILENO);  // standard output holds only the results
    execvp(argv[separator + 1], argv + separator + 1);
    perror("xframes: exec");
    _exit(127);
  }

  /* The first window mapped on the root, then its first frame that is not blank. A window
   * destroyed before that (SDL recreates its window for OpenGL) gives way to the next mapped. */
  double deadline = start + timeout;
  int shown = 0;
  while (!shown && WaitEvent(deadline)) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && window == None) {
      window = event.xmap.window;
      damage = XDamageCreate(display, window, XDamageReportNonEmpty);
      XSync(display, False);
      shown = NonBlank();
    } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
      window = None;
      damage = None;
    } else if (window != None && event.type == damageEvent + XDamageNotify) {
      XDamageSubtract(display, damage, None, None);
      shown = NonBlank();
    }
  }
  if (!shown) {
    printf("startup_ms unmeasured (%s within %.0f s%s)\n", window == None ? "no window mapped" : "no frame with more than one colour",
           timeout, ChildAlive() ? "" : ", the program ended");
    StopChild();
    return 1;
  }
  printf("startup_ms %.1f\n", (Now() - start) * 1000);
  fflush(stdout);

  for (int i = first; i < separator; ++i) {
    if (strcmp(argv[i], "wait") == 0 && i + 1 < separator) {
      double until = Now() + atof(argv[++i]);
      while (NextFrame(until)) {
      }
    } else if (strcmp(argv[i], "run") == 0 && i + 1 < separator) {
      if (system(argv[++i]) != 0) fprintf(stderr, "xframes: \"%s\" failed\n", argv[i]);
    } else if (strcmp(argv[i], "measure") == 0 && i + 2 < separator) {
      const char *name = argv[++i];
      double seconds = atof(argv[++i]);
      double cpu0 = CpuMs(child), until = Now() + seconds;
      long frames = 0;
      while (Now() < until)
        if (NextFrame(until)) ++frames;
      double cpu = CpuMs(child) - cpu0;
      printf("%s_frames %ld\n", name, frames);
      if (cpu0 < 0 || !ChildAlive()) {
        printf("%s_cpu_ms unmeasured (the program ended)\n", name);
      } else {
        printf("%s_cpu_ms %.1f\n", name, cpu);
        if (frames > 0)
          printf("%s_cpu_per_frame_ms %.3f\n", name, cpu / (double)frames);
        else
          printf("%s_cpu_per_frame_ms unmeasured (no frames drawn)\n", name);
      }
      fflush(stdout);
    } else {
      Usage();
    }
  }
  long rss = PeakRssKb(child);
  if (rss >= 0)
    printf("peak_rss_kb %ld\n", rss);
  else
    printf("peak_rss_kb unmeasured (the program ended)\n");
  StopChild();
  XCloseDisplay(display);
  return 0;
}
