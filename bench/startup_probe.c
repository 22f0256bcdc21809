/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Starts a program on the X display of $DISPLAY and prints, on one line:
 *   milliseconds until it maps its first window,
 *   milliseconds until that window's drawing settles (its last damage before
 *     QUIET ms of calm),
 *   its peak resident memory in KiB at that moment,
 *   the CPU time of all its threads in milliseconds, user and system,
 *   with -d, the number of times the window was drawn to (the server's
 *     damage reports, the first being its background as it is mapped),
 * then ends it. The CPU time is far steadier than wall time on a shared
 * machine. Prints "timeout" when no settled frame comes in time.
 * Usage: startup_probe [-t TIMEOUT_MS] [-q QUIET_MS] [-d] -- COMMAND [ARG...] */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long PeakKib(pid_t pid) {
  char path[64], line[256];
  long kib = -1;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  while (f && fgets(line, sizeof line, f)) {
    if (!strncmp(line, "VmHWM:", 6)) kib = atol(line + 6);
  }
  if (f) fclose(f);
  return kib;
}

int main(int argc, char** argv) {
  int timeout = 10000, quiet = 300, countDamage = 0, i = 1;
  for (; i < argc; ++i) {
    if (!strcmp(argv[i], "-t") && i + 1 < argc) {
      timeout = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "-q") && i + 1 < argc) {
      quiet = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "-d")) {
      countDamage = 1;
    } else if (!strcmp(argv[i], "--")) {
      ++i;
      break;
    } else {
      break;
    }
  }
  if (i >= argc) {
    fprintf(stderr, "usage: startup_probe [-t ms] [-q ms] [-d] -- command...\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "startup_probe: no display\n");
    return 2;
  }
  int damageEvent, damageError;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);  /* so that ending it ends whatever it started */
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execvp(argv[i], argv + i);
    _exit(127);
  }

  int mapped = 0, settled = 0, damages = 0;
  double mapMs = 0, lastDamageMs = 0;
  while (!settled) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (!mapped && event.type == MapNotify && !event.xmap.override_redirect) {
        mapped = 1;
        mapMs = NowMs() - start;
        XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
        XSync(display, False);
      } else if (mapped && event.type == damageEvent + XDamageNotify) {
        XDamageSubtract(display, ((XDamageNotifyEvent*)&event)->damage, None, None);
        lastDamageMs = NowMs() - start;
        ++damages;
      }
    }
    const double now = NowMs() - start;
    if (mapped && lastDamageMs > 0 && now - lastDamageMs >= quiet) {
      settled = 1;
      break;
    }
    double wait = timeout - now;
    if (wait <= 0) break;
    if (mapped && lastDamageMs > 0 && wait > quiet) wait = quiet;
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, (int)wait);
  }

  const long peakKib = PeakKib(pid);
  kill(-pid, SIGKILL);
  struct rusage usage;
  memset(&usage, 0, sizeof usage);
  wait4(pid, NULL, 0, &usage);
  const double cpuMs = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                       usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
  XCloseDisplay(display);
  if (!settled) {
    printf("timeout\n");
    return 1;
  }
  printf("%.1f %.1f %ld %.2f", mapMs, lastDamageMs, peakKib, cpuMs);
  if (countDamage) printf(" %d", damages);
  printf("\n");
  return 0;
}
