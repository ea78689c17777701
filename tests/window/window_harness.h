// The window harness: the real gleamhollow binary in a real window on a
// virtual X display, worked as a person works it. A Display is an Xvfb
// server on a free display number (-displayfd) with a small window manager
// (evilwm: frames, fullscreen, the usable desktop), started by the test and
// ended with it. A Session runs the game on it with a data folder of its own
// and moves, clicks and types through XTest, as the X server's own pointer
// and keyboard. What happened is read back from what the window shows
// (pixels(), picture()) and from the state the game writes when asked
// (state(): the window's size and mode and the game's own dump, see
// --state-file in the game's usage).
//
// Every call waits for what it started (the window to appear, the state to
// be written) half a minute at most and reports a failure instead of
// hanging. Points are in the window's own pixels unless a name says scene.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct _XDisplay;

namespace window_test {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Display {
public:
    // A screen of this size; with a window manager unless told otherwise.
    Display(int width, int height, bool window_manager = true);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return x_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }  // ":N"
    _XDisplay* x() const { return x_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    pid_t server_ = -1, manager_ = -1;
    _XDisplay* x_ = nullptr;
    std::string name_, error_;
    int width_, height_;
};

class Session {
public:
    // Starts the game (the binary the tests were built with) with these
    // arguments, a data folder of the session's own (unless the arguments
    // name one) and its state file, and waits for its window to show. The
    // game hears nothing (SDL's dummy audio) unless `env` says otherwise:
    // NAME=VALUE entries added to its environment, over the harness's own.
    Session(Display& display, const std::vector<std::string>& args, const std::filesystem::path& data_dir = {},
            const std::vector<std::string>& env = {});
    ~Session();  // closes the window (SIGTERM) and waits for the game to end
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return window_ != 0 && error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    // What the game wrote to its standard error so far.
    std::string log() const;

    // The window's area on the screen (its inside, without the frame).
    Rect window() const;
    // Asks the game for its state and waits until it has written it: it
    // reflects every input sent before the call.
    nlohmann::json state();
    // The window's pixels as 0xRRGGBB, row by row.
    std::vector<std::uint32_t> pixels(Rect* size = nullptr) const;
    // Those of a rectangle of the window (cut to the window), row by row.
    std::vector<std::uint32_t> pixels_in(const Rect& area) const;
    // Where the game's picture (the head-up bar and the scene) stands in
    // the window: everything that is not the black margin around it.
    Rect picture() const;
    // A point of the scene (the play field, below the head-up bar) in
    // window pixels, by the picture as it stands and the scene's size.
    std::pair<int, int> window_point(double scene_x, double scene_y);

    // The pointer jumps to a window point; glide moves it there in steps
    // of a few pixels, one a frame, as a hand does.
    void move(int x, int y);
    void glide(int x, int y);
    // The window's inside resized as a player resizes it, through the
    // window manager; waits until it has the size and the game has seen it.
    void resize(int w, int h);
    void press(int button);    // 1 left, 3 right
    void release(int button);
    void click(int x, int y, int button = 1);
    // A key by its X name ("Return", "Escape", "F11", "Page_Up", "a").
    void key(const char* name);
    void key_down(const char* name);
    void key_up(const char* name);
    // Waits this long for the game to take its input in.
    static void pause_ms(int ms);

    // Whether the game has ended, waiting up to `ms` for it; its exit code.
    std::optional<int> wait_exit(int ms);

private:
    void find_window(int ms);
    void sync() const;
    Display& display_;
    pid_t pid_ = -1;
    unsigned long window_ = 0;
    std::filesystem::path dir_, data_dir_, state_file_, log_file_;
    std::string error_;
    std::optional<int> exit_code_;
    int scene_w_ = 0, scene_h_ = 0;
};

// The size of the scene the window shows, as the state reports it.
inline std::pair<int, int> scene_size(const nlohmann::json& state) {
    return {state["window"]["scene"][0].get<int>(), state["window"]["scene"][1].get<int>()};
}

}  // namespace window_test
