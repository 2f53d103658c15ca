// Starts programs on an X display and measures each: the time from the
// start of the process to its window being mapped, the resident memory once
// it has settled, and the CPU that it takes while idle, from the kernel's
// per-thread accounting. The programs run alternately, one at a time, and
// each is closed as a window manager would close it (WM_DELETE_WINDOW).
//
//   bench_launch [--runs N] [--settle S] [--idle S] [--idle-runs N] PROGRAM...
//
// Prints one line a run and then, per program, the medians; with two
// programs, the ratios of the first to the second.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "x11closerequest.h"

namespace {

using Clock = std::chrono::steady_clock;

// The defaults give seven runs per program, the first three of them with an idle measurement.
struct Options {
    int runs = 7;
    // Seconds between the window being mapped and the memory reading.
    double settle = 2.0;
    double idle = 10.0;
    // Counts rounds from the first: with 7 runs and a value of 3, rounds 1 to 3 measure idle CPU
    // and rounds 4 to 7 skip it.
    int idleruns = 3;
    std::vector<std::string> programs;
};

// What one launch yields. The memory figures are in kB, or -1 where the kernel's status file gave
// no such field.
struct Run {
    double mappedms = 0;
    long rsskb = 0;
    long anonkb = 0;
    long filekb = 0;
    // Stays empty in a run without the idle measurement, so that such a run is left out of the
    // median instead of counting as 0.
    std::optional<double> idlepercent;
    // The exit code, 128 plus the signal number, or -1 when the program had to be killed.
    int status = -1;
};

// Exit code 2 marks a failed benchmark, distinct from the 1 that main returns when a measured
// program ended badly.
[[noreturn]] void die(const std::string &why)
{
    std::fprintf(stderr, "bench_launch: %s\n", why.c_str());
    std::exit(2);
}

long statuskb(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        // Matches only at the start of the line, and the colon in the key rules out longer field
        // names. For "VmRSS:  5120 kB", atol skips the blanks and stops before the unit, giving
        // 5120.
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    }
    return -1;
}

// Nanoseconds that all threads of the process have run on a CPU so far.
unsigned long long cpunanoseconds(pid_t pid)
{
    unsigned long long sum = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // With the error code passed in, a task directory that cannot be opened gives an empty loop
    // and a sum of 0 rather than an exception.
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long run = 0;
        // The first number in schedstat is the thread's time on a CPU in nanoseconds; the rest of
        // the line is not needed.
        if (in >> run)
            sum += run;
    }
    return sum;
}

// Reads the process id that a client has set on its window, or nothing if the property is absent
// or has another form.
std::optional<long> windowpid(Display *display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &after, &data)
            == Success
        && data && format == 32 && count == 1) {
        // Xlib hands over 32-bit property items as an array of long, even where long has 64 bits,
        // so the copy must take the size of a long.
        long value = 0;
        std::memcpy(&value, data, sizeof value);
        pid = value;
    }
    if (data)
        XFree(data);
    return pid;
}

void closewindow(Display *display, Window window)
{
    sendcloserequest(display, window);
    // The wait that follows makes no Xlib call, so without the flush the request could sit in the
    // output buffer.
    XFlush(display);
}

// Polls every 5 ms. A process ended by signal 11 yields 139. An empty result means that the child
// is still running and not yet reaped, which leaves killing and reaping to the caller.
std::optional<int> waitexit(pid_t pid, double seconds)
{
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

Run launch(Display *display, const std::string &program, bool measureidle, const Options &o)
{
    const Window root = DefaultRootWindow(display);
    // Selected before the fork, so that even a very fast program cannot map its window unnoticed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // drops whatever came before

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        // Makes a Qt program use X11, where its window can be observed, even if the session would
        // choose another platform.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        // Reached only if execl failed. _exit skips the exit handlers and stdio buffers that the
        // child copied from the parent.
        _exit(127);
    }

    Run run;
    Window mapped = None;
    const int fd = ConnectionNumber(display);
    const auto deadline = start + std::chrono::seconds(20);
    while (mapped == None) {
        // Empties Xlib's own queue before polling: events already read from the socket would not
        // wake poll.
        while (mapped == None && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Passes over windows that bypass the window manager, such as menus, and those of
            // other processes. The pid from fork survives execl, so it can be compared with the
            // window's property.
            if (event.type == MapNotify && !event.xmap.override_redirect
                && windowpid(display, event.xmap.window) == pid) {
                run.mappedms
                    = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                mapped = event.xmap.window;
            }
        }
        if (mapped != None)
            break;
        // Recomputed on each pass, so unrelated events do not extend the 20 seconds.
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            die(program + ": no window mapped within 20 s");
        }
        pollfd p {fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
    // Stops the notifications, so that no events pile up while the program is being measured.
    XSelectInput(display, root, NoEventMask);

    std::this_thread::sleep_for(std::chrono::duration<double>(o.settle));
    run.rsskb = statuskb(pid, "VmRSS");
    run.anonkb = statuskb(pid, "RssAnon");
    run.filekb = statuskb(pid, "RssFile");
    if (measureidle) {
        const unsigned long long before = cpunanoseconds(pid);
        const auto from = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(o.idle));
        const unsigned long long after = cpunanoseconds(pid);
        const double wall = std::chrono::duration<double, std::nano>(Clock::now() - from).count();
        // Divides by the measured time, since a sleep can overrun. 50 ms of CPU over 10 s gives
        // 0.5; several busy threads can exceed 100.
        run.idlepercent = 100.0 * static_cast<double>(after - before) / wall;
    }

    closewindow(display, mapped);
    if (const auto status = waitexit(pid, 10))
        run.status = *status;
    else {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        run.status = -1;
    }
    return run;
}

// Sorts its own copy. {3, 1, 2} gives 2 and {1, 2, 3, 4} gives 2.5; an empty list gives 0, which
// happens for idle CPU when no run measured it.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Options parse(int argc, char *argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances the loop's own index, so the value is not then read as an argument itself.
        auto value = [&]() -> const char * {
            if (i + 1 >= argc)
                die("missing value after " + a);
            return argv[++i];
        };
        if (a == "--runs")
            o.runs = std::atoi(value());
        else if (a == "--settle")
            o.settle = std::atof(value());
        else if (a == "--idle")
            o.idle = std::atof(value());
        else if (a == "--idle-runs")
            o.idleruns = std::atoi(value());
        else
            o.programs.push_back(a);
    }
    if (o.programs.empty() || o.runs < 1)
        die("usage: bench_launch [--runs N] [--settle S] [--idle S] [--idle-runs N] PROGRAM...");
    return o;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options o = parse(argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        die("cannot open the display (DISPLAY unset?)");

    std::vector<std::vector<Run>> runs(o.programs.size());
    bool clean = true;
    for (int r = 0; r < o.runs; ++r) {
        for (std::size_t p = 0; p < o.programs.size(); ++p) {
            const Run run = launch(display, o.programs[p], r < o.idleruns, o);
            std::printf("run %d %-11s mapped %7.1f ms  rss %6.1f MB (anon %5.1f, file %5.1f)",
                r + 1, std::filesystem::path(o.programs[p]).filename().c_str(), run.mappedms,
                run.rsskb / 1024.0, run.anonkb / 1024.0, run.filekb / 1024.0);
            if (run.idlepercent)
                std::printf("  idle %.2f%% of a core", *run.idlepercent);
            std::printf("  exit %d\n", run.status);
            // Shows each line at once even through a pipe, and leaves the buffer empty before the
            // next fork copies it.
            std::fflush(stdout);
            // One bad exit in any run keeps this false to the end, though the remaining runs still
            // take place.
            clean = clean && run.status == 0;
            runs[p].push_back(run);
        }
    }

    std::vector<double> mapped(o.programs.size()), rss(o.programs.size()), idle(o.programs.size());
    for (std::size_t p = 0; p < o.programs.size(); ++p) {
        std::vector<double> m, s, c;
        for (const Run &run : runs[p]) {
            m.push_back(run.mappedms);
            s.push_back(run.rsskb / 1024.0);
            if (run.idlepercent)
                c.push_back(*run.idlepercent);
        }
        mapped[p] = median(m);
        rss[p] = median(s);
        idle[p] = median(c);
        std::printf("median %-11s start to mapped %.1f ms, resident %.1f MB, idle %.2f%% of a core "
                    "(%zu, %zu and %zu runs)\n",
            std::filesystem::path(o.programs[p]).filename().c_str(), mapped[p], rss[p], idle[p],
            m.size(), s.size(), c.size());
    }
    // The first program is the numerator, so a ratio below 1 means that it did better. An idle
    // median of 0 for the second prints 0 instead of dividing.
    if (o.programs.size() == 2) {
        std::printf(
            "ratio start %.3f (target <= 1.10), memory %.3f (target <= 1.15), idle CPU %.3f "
            "(target <= 1.10)\n",
            mapped[0] / mapped[1], rss[0] / rss[1], idle[1] > 0 ? idle[0] / idle[1] : 0.0);
    }
    if (!clean)
        std::printf("note: a program did not exit with 0 when its window was closed\n");
    XCloseDisplay(display);
    return clean ? 0 : 1;
}
