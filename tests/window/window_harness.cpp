// The window harness's servers and the game under test: processes started
// with fork and exec, each ended by its own id; the X side through Xlib and
// XTest.
#include "window/window_harness.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/fixture.h"

namespace window_test {

namespace {

using Clock = std::chrono::steady_clock;
// How long a call waits for what it started: generous, for a loaded machine
// running many tests at once, and bounded, so that a fault fails the test
// instead of hanging it.
constexpr auto patience = std::chrono::seconds(30);

// Starts a program with extra environment; its output goes to `log` (or
// nowhere). `keep_fd` stays open in the child (Xvfb's -displayfd).
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::filesystem::path& log, int keep_fd = -1) {
    // The parent returns at once with the child's id, or with -1 when fork fails, which
    // end_process and wait_exit take as no process to deal with. The child never returns from
    // here: it ends in execvp or _exit.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: its own process group, so that nothing it starts outlives
    // the test's kill of it.
    setpgid(0, 0);
    // A log is emptied at each start. Output and errors share this one open file, and so one write
    // position, so neither overwrites the other.
    const int out = log.empty() ? open("/dev/null", O_WRONLY) : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, 0);
    // Without this the child would inherit the harness's X connections and pipe ends. `out` goes
    // too, already copied to 1 and 2; the default `keep_fd` of -1 matches no descriptor.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keep_fd) close(fd);
    // putenv keeps the pointer, not a copy; that holds here because `env` lives until execvp. A
    // later entry replaces an earlier one of the same name.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when the program could not be run. _exit skips the exit handlers and stream
    // buffers the child copied from the test process; a waiting parent sees code 127.
    _exit(127);
}

// Asks with SIGTERM, polls for 300 x 10 ms, about three seconds, then forces the end. Either way
// the child is reaped and `pid` becomes -1, so a second call does nothing and cannot hit a reused
// number.
void end_process(pid_t& pid) {
    // kill() takes 0 as the caller's own process group and -1 as every process it may signal, so
    // neither may get past this line.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool window_manager_running(::Display* d) {
    // True asks for the atom only if it exists already: None means that no client has yet named
    // this property on the server.
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    // Only the presence of one value on the root window counts; which window it names is not
    // looked at.
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                          &after, &data) == Success && n == 1;
    if (data) XFree(data);
    return found;
}

long window_pid(::Display* d, Window w) {
    static thread_local Atom pid_atom = None;
    if (pid_atom == None) pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        n == 1 && data)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Depth first, a window before its children. The search has to go down the tree because a window
// manager puts the game's window inside a frame of its own, so it need not be a child of the root.
// Returns 0 when nothing matches.
Window find_by_pid(::Display* d, Window under, long pid) {
    if (window_pid(d, under) == pid) {
        // Viewable means mapped with all its ancestors mapped. A window of the right process that
        // is not shown is passed over, and its children are still searched.
        XWindowAttributes a;
        if (XGetWindowAttributes(d, under, &a) && a.map_state == IsViewable) return under;
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, under, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = find_by_pid(d, children[i], pid);
    if (children) XFree(children);
    return found;
}

// Xlib's default handler ends the process on an error such as a window that has just gone. With
// this one the failing call reports through its own result, which the callers check.
int ignore_x_errors(::Display*, XErrorEvent*) { return 0; }

}  // namespace

Display::Display(int width, int height, bool window_manager) : width_(width), height_(height) {
    XSetErrorHandler(ignore_x_errors);  // windows may go while they are looked at
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                    {}, {}, fds[1]);
    // With the parent's copy of the write end closed, read() gives 0 as soon as Xvfb ends, instead
    // of leaving the loop to run until its deadline.
    close(fds[1]);
    std::string number;
    const auto until = Clock::now() + patience;
    char ch;
    // A blocking read could outlast the deadline; now an empty pipe gives -1 and the loop sleeps 5
    // ms and looks at the clock again.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (Clock::now() < until) {
        const ssize_t got = read(fds[0], &ch, 1);
        if (got == 1) {
            // The newline ends the number: "7" and a newline make the display name ":7".
            if (ch == '\n') break;
            number += ch;
        } else if (got == 0) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (Debian package xvfb)";
        return;
    }
    name_ = ":" + number;
    x_ = XOpenDisplay(name_.c_str());
    if (!x_) {
        error_ = "cannot open display " + name_;
        return;
    }
    if (!window_manager) return;
    manager_ = spawn({"evilwm"}, {"DISPLAY=" + name_}, {});
    const auto wm_until = Clock::now() + patience;
    // Waiting here means that a Session's window is managed from the moment it first shows.
    while (!window_manager_running(x_) && Clock::now() < wm_until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // ok() looks at the X connection alone and stays true here, which is why Session checks
    // error() as well.
    if (!window_manager_running(x_)) error_ = "the window manager did not start (Debian package evilwm)";
}

Display::~Display() {
    // The order matters: the manager goes while its server still runs, and the connection is
    // closed before the server ends, since Xlib ends the whole process when it uses a connection
    // whose server has gone.
    end_process(manager_);
    if (x_) XCloseDisplay(x_);
    end_process(server_);
}

Session::Session(Display& display, const std::vector<std::string>& args, const std::filesystem::path& data_dir,
                 const std::vector<std::string>& env)
    : display_(display) {
    // Returning here leaves `pid_` at -1, so the destructor has nothing to end and state() reports
    // that no game runs.
    if (!display.ok() || !display.error().empty()) {
        error_ = "no display: " + display.error();
        return;
    }
    dir_ = fixture::scratch_dir("window");
    data_dir_ = data_dir.empty() ? dir_ / "data" : data_dir;
    std::filesystem::create_directories(data_dir_);
    state_file_ = dir_ / "state.json";
    log_file_ = dir_ / "game.log";
    std::vector<std::string> argv = {GLEAMHOLLOW_BINARY, "--data-dir", data_dir_.string(), "--state-file",
                                     state_file_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // The harness's entries come first, so that spawn lets those of `env` win:
    // SDL_AUDIODRIVER=disk from a caller replaces the dummy driver.
    std::vector<std::string> environment = {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"};
    environment.insert(environment.end(), env.begin(), env.end());
    pid_ = spawn(argv, environment, log_file_);
    find_window(static_cast<int>(std::chrono::milliseconds(patience).count()));
}

Session::~Session() {
    if (pid_ > 0 && !exit_code_) end_process(pid_);
}

std::string Session::log() const {
    std::ifstream in(log_file_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Session::find_window(int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        // Notices a game that has already ended, so the failure is told at once with its log and
        // not after the full wait.
        if (wait_exit(0)) {
            error_ = "the game ended before its window showed: " + log();
            return;
        }
        window_ = find_by_pid(display_.x(), DefaultRootWindow(display_.x()), pid_);
        if (window_) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!window_) {
        error_ = "no game window within " + std::to_string(ms) + " ms: " + log();
        return;
    }
    // The first frame is on screen once the game answers; the window may
    // have been made again meanwhile (SDL does so for its renderer), so it is
    // looked for again.
    const nlohmann::json s = state();
    // After a failure the state is an empty value without the fields scene_size reads.
    if (!error_.empty()) return;
    std::tie(scene_w_, scene_h_) = scene_size(s);
    if (const Window again = find_by_pid(display_.x(), DefaultRootWindow(display_.x()), pid_)) window_ = again;
}

Rect Session::window() const {
    XWindowAttributes a{};
    // A window that has gone gives an empty rectangle, from which pixels_in makes an empty result.
    if (!XGetWindowAttributes(display_.x(), window_, &a)) return {};
    int x = 0, y = 0;
    Window child;
    // The attributes give a position relative to the parent, which may be the manager's frame;
    // translating the window's own (0, 0) to the root gives its place on the screen.
    XTranslateCoordinates(display_.x(), window_, DefaultRootWindow(display_.x()), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

// Sends what Xlib has buffered and waits until the server has handled it; False leaves queued
// events in place.
void Session::sync() const { XSync(display_.x(), False); }

nlohmann::json Session::state() {
    // Also keeps the kill below from being given -1, which would signal far more than the game.
    if (pid_ <= 0 || exit_code_) {
        error_ = "the game is not running";
        return {};
    }
    // The server must have handled the input sent so far before the signal goes out, or the state
    // could be written without it.
    sync();
    std::error_code ec;
    // With the old file gone, any file found below was written after this request.
    std::filesystem::remove(state_file_, ec);
    kill(pid_, SIGUSR1);
    const auto until = Clock::now() + patience;
    while (Clock::now() < until) {
        if (std::filesystem::exists(state_file_)) {
            std::ifstream in(state_file_);
            // Parsing without exceptions: a file caught half written is discarded and read again
            // on the next round.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_discarded()) return j;
        }
        if (wait_exit(0)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    error_ = "the game wrote no state: " + log();
    return {};
}

std::vector<std::uint32_t> Session::pixels(Rect* size) const {
    const Rect w = window();
    if (size) *size = {0, 0, w.w, w.h};
    return pixels_in({0, 0, w.w, w.h});
}

std::vector<std::uint32_t> Session::pixels_in(const Rect& area) const {
    const Rect w = window();
    // Cut to the window, since XGetImage fails for an area reaching outside it. In a 640 x 520
    // window, {600, -10, 100, 30} becomes x 600 to 640 and y 0 to 20, so 800 pixels come back
    // instead of 3000. Callers that index by their own width must compare the size first.
    const int x0 = std::clamp(area.x, 0, w.w), y0 = std::clamp(area.y, 0, w.h);
    const int x1 = std::clamp(area.x + area.w, x0, w.w), y1 = std::clamp(area.y + area.h, y0, w.h);
    std::vector<std::uint32_t> out;
    if (x1 <= x0 || y1 <= y0) return out;
    sync();
    XImage* image = XGetImage(display_.x(), window_, x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0),
                              AllPlanes, ZPixmap);
    if (!image) return out;
    const int iw = x1 - x0, ih = y1 - y0;
    out.resize(static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih));
    // The 24-bit screen's usual layout read directly; any other through Xlib.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
                        image->green_mask == 0xff00 && image->blue_mask == 0xff;
    for (int y = 0; y < ih; ++y) {
        // Rows are found by bytes_per_line, as a row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
        for (int x = 0; x < iw; ++x)
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(iw) + static_cast<std::size_t>(x)] =
                direct ? row[x] & 0xffffff : static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff);
    }
    XDestroyImage(image);
    return out;
}

Rect Session::picture() const {
    Rect size;
    const std::vector<std::uint32_t> p = pixels(&size);
    // The extremes start the wrong way round, so the first pixel that is not black sets all four;
    // `right` still at -1 means there was none.
    int left = size.w, right = -1, top = size.h, bottom = -1;
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x)
            if (p[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.w) + static_cast<std::size_t>(x)] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    // Both ends are inside the picture, hence the + 1: columns 180 to 819 are 640 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

std::pair<int, int> Session::window_point(double scene_x, double scene_y) {
    std::tie(scene_w_, scene_h_) = scene_size(state());  // the scene shown now
    const Rect p = picture();
    const int bar = 40;  // the head-up bar above the play field, in scene pixels
    const double scale = static_cast<double>(p.w) / scene_w_;
    // For a 640-pixel scene shown 1280 wide the scale is 2, so scene point (92, 80) lies 184 right
    // of and 240 below the picture's corner. A `scene_y` from -40 up to 0 reaches the bar.
    return {p.x + static_cast<int>(std::floor(scene_x * scale)), p.y + static_cast<int>(std::floor((scene_y + bar) * scale))};
}

void Session::move(int x, int y) {
    const Rect w = window();
    // XTest takes screen coordinates, so the window's origin is added; -1 means the screen the
    // pointer is on.
    XTestFakeMotionEvent(display_.x(), -1, w.x + x, w.y + y, CurrentTime);
    sync();
}

void Session::glide(int x, int y) {
    Window root, child;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display_.x(), window_, &root, &child, &rx, &ry, &wx, &wy, &mask);
    // Steps of at most about 12 pixels: a way of 100 gives 9. At least one step, so a pointer
    // already there still sends a motion and the division below is never by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x - wx, y - wy) / 12.0)));
    // Every second step the game is let take the steps in (a state asked
    // for and written), so that however slowly it runs it sees the pointer
    // at least every 24 pixels of the way, as a steady hand moves it.
    for (int i = 1; i <= steps && error_.empty(); ++i) {
        // Multiplying before dividing keeps the integer steps even and makes the last one land
        // exactly on the target: from 100 to 196 in 8 steps, the third is at 136.
        move(wx + (x - wx) * i / steps, wy + (y - wy) * i / steps);
        if (i % 2 == 0 || i == steps) state();
    }
}

void Session::resize(int w, int h) {
    XResizeWindow(display_.x(), window_, static_cast<unsigned>(w), static_cast<unsigned>(h));
    sync();
    const auto until = Clock::now() + patience;
    // The window manager may grant the size later, or not at all, so the window is asked until it
    // has it.
    while (Clock::now() < until && (window().w != w || window().h != h))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (window().w != w || window().h != h) {
        error_ = "the window did not take the size " + std::to_string(w) + "x" + std::to_string(h);
        return;
    }
    state();  // the game has seen it
}

void Session::press(int button) {
    XTestFakeButtonEvent(display_.x(), static_cast<unsigned>(button), True, CurrentTime);
    sync();
}

void Session::release(int button) {
    XTestFakeButtonEvent(display_.x(), static_cast<unsigned>(button), False, CurrentTime);
    sync();
}

void Session::click(int x, int y, int button) {
    move(x, y);
    pause_ms(40);  // the pointer arrives over what it clicks before the click
    press(button);
    pause_ms(40);
    release(button);
}

void Session::key_down(const char* name) {
    // XTest presses physical keys, so the name is turned into this server's key code. No modifier
    // is added: "A" presses the same key as "a".
    const KeyCode code = XKeysymToKeycode(display_.x(), XStringToKeysym(name));
    XTestFakeKeyEvent(display_.x(), code, True, CurrentTime);
    sync();
}

void Session::key_up(const char* name) {
    const KeyCode code = XKeysymToKeycode(display_.x(), XStringToKeysym(name));
    XTestFakeKeyEvent(display_.x(), code, False, CurrentTime);
    sync();
}

// A hand lets go some time before it presses again: a press straight after
// a release of the same key is how X reports a held key's repeat, and SDL
// drops it as one.
void Session::key(const char* name) {
    key_down(name);
    pause_ms(40);
    key_up(name);
    pause_ms(20);
}

void Session::pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::optional<int> Session::wait_exit(int ms) {
    // A child can be reaped only once, so the code is kept and later calls answer from it.
    if (exit_code_) return exit_code_;
    if (pid_ <= 0) return std::nullopt;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    // The body runs at least once, so wait_exit(0) is a single check without sleeping.
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // An end by signal is told as 128 plus its number, as shells do: signal 11 gives 139.
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
            return exit_code_;
        }
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (Clock::now() < until);
    return std::nullopt;
}

}  // namespace window_test
