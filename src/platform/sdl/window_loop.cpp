// run_window: SDL events become the game's input events, one world frame is
// run, shown when it looks different from the frame on screen, and the loop
// sleeps until the next frame's time.
//
// Input notes: key repeats are dropped (the game counts frames itself);
// mouse coordinates arrive in the renderer's logical pixels (the head-up bar
// and the scene below it), because SDL maps mouse events through the
// viewport its logical size sets, which the canvas never changes; they
// become scene pixels by taking off the bar. Touches arrive as the mouse,
// as SDL makes mouse events from them by default. A controller's buttons
// and stick reach the game as game inputs, apart from the keyboard's keys
// (whose bindings are not theirs); while the menus are open its buttons
// work them the same way however they are set for play.
//
// The window's size: on start and whenever a scene of another size is
// entered, the window takes the scene at the largest whole factor that fits
// the usable desktop (less its frame), unless the player has resized it or
// it is fullscreen; the picture is centred in whatever the window is.
#include "platform/sdl/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <clocale>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/message_box.h"
#include "platform/sdl/assets_dir.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/input_merge.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_owned.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/window_icon.h"

namespace platform {

namespace {

// Set by SIGUSR1 when a state file was asked for: the one thing a signal
// handler may touch.
volatile std::sig_atomic_t state_asked = 0;
extern "C" void ask_for_state(int) { state_asked = 1; }

engine::Key game_key(SDL_Keycode key) {
    using engine::Key;
    switch (key) {
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::ctrl;
        case SDLK_SPACE: return Key::space;
        case SDLK_PAGEUP: return Key::pageup;
        case SDLK_PAGEDOWN: return Key::pagedown;
        case SDLK_KP_PLUS: return Key::kp_plus;
        case SDLK_KP_MINUS: return Key::kp_minus;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_TAB: return Key::tab;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::del;
        case SDLK_F1: return Key::f1;
        case SDLK_F2: return Key::f2;
        default: break;
    }
    // Letters and digits by name, for the key bindings.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return engine::key_from_name(std::string(1, static_cast<char>(key)));
    return Key::none;
}

engine::Key default_pad_key(Uint8 button) {
    using engine::Key;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::down;
        case SDL_CONTROLLER_BUTTON_A: return Key::space;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_X: return Key::ctrl;
        default: return Key::none;
    }
}

// The menus' own buttons: Start opens and closes them, Y replays a tile's run.
engine::Key menu_pad_key(Uint8 button) {
    if (button == SDL_CONTROLLER_BUTTON_START) return engine::Key::escape;
    if (button == SDL_CONTROLLER_BUTTON_Y) return engine::Key::r;
    return engine::Key::none;
}

// While the menus are open (the world paused) a controller works them with
// the same buttons whatever its buttons stand for in play: the d-pad moves,
// A takes the chosen line (as Space does), B and Start go back (as Escape).
engine::Key paused_pad_key(Uint8 button) {
    using engine::Key;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::down;
        case SDL_CONTROLLER_BUTTON_A: return Key::space;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return Key::escape;
        default: return Key::none;
    }
}

constexpr std::uint32_t keyboard_device = 0;
// Codes of a controller's stick within its device, clear of button numbers.
constexpr std::uint32_t stick_x_code = 1000, stick_y_code = 1001;

std::uint32_t pad_device(SDL_JoystickID id) { return static_cast<std::uint32_t>(id) + 1; }

struct Pad {
    SDL_GameController* controller = nullptr;
    StickSwitch x, y;
};

// On X11 the window title passes through the C library's character-type
// locale: in the default "C" locale a title with a non-ASCII character (the
// dash before the scene name) never reaches the window manager. For the run
// the character type (only: number formatting is untouched) is made UTF-8,
// and put back afterwards.
class Utf8Titles {
public:
    Utf8Titles() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        saved_ = current ? current : "C";
        if (is_utf8(saved_)) return;
        for (const char* candidate : {"", "C.UTF-8"}) {
            const char* now = std::setlocale(LC_CTYPE, candidate);
            if (now && is_utf8(now)) return;
        }
        std::setlocale(LC_CTYPE, saved_.c_str());
        ok_ = false;
#endif
    }
    ~Utf8Titles() {
        if (!saved_.empty()) std::setlocale(LC_CTYPE, saved_.c_str());
    }
    Utf8Titles(const Utf8Titles&) = delete;
    Utf8Titles& operator=(const Utf8Titles&) = delete;
    // The separator between the game's name and the scene's.
    const char* separator() const { return ok_ ? " \u2014 " : " - "; }

private:
    static bool is_utf8(const std::string& locale) {
        std::string lower;
        for (char c : locale) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
    }
    std::string saved_;
    bool ok_ = true;
};

class WindowRun {
public:
    WindowRun(engine::World& world, SDL_Window* window, SDL_Renderer* renderer,
              const std::filesystem::path& assets, const WindowOptions& options)
        : world_(world), window_(window), renderer_(renderer), options_(options),
          canvas_(renderer, world.pictures, assets), services_before_(world.services()) {
        services_.set_window(window);
        services_.set_modal([this](std::string_view text) { show_modal(text); });
        // The effects are made now, on a thread of the services' own, so
        // that neither the first frame nor the first sound of play waits
        // for them; the music the game has asked for already starts once it
        // is made.
        services_.set_banks(&world.sound_bank, &world.music_bank);
        services_.play_music(world.music());
        canvas_.set_bar_height(engine::head_up_bar_height);
        drawn_.set_bar_height(canvas_.bar_height());
        shown_.set_bar_height(canvas_.bar_height());
        drawn_.set_measure(&canvas_);
        shown_.set_measure(&canvas_);
        services_.set_question([this](std::string_view text) { return ask_modal(text); });
        services_.set_on_display_change([this](bool fullscreen, bool smooth) { display_settings(fullscreen, smooth); });
        world_.set_services(&services_);
    }
    ~WindowRun() {
        // The world outlives the run: hand back what it had before.
        world_.set_services(services_before_);
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    void run(const std::string& title);
    void set_volume(int percent) { services_.set_volume(percent); }
    void set_music_volume(int percent) { services_.set_music_volume(percent); }
    void set_smooth(bool smooth) {
        smooth_ = smooth;
        canvas_.set_smooth_scaling(smooth);
    }
    void toggle_mute() { services_.toggle_mute(); }

private:
    bool collect_events();  // false when the window was closed
    void key(const SDL_KeyboardEvent& e, bool down);
    void pointer(int x, int y);
    void open_pad(int device_index);
    void close_pad(SDL_JoystickID id, std::vector<engine::InputEvent>& out);
    void stick(const SDL_ControllerAxisEvent& e, std::vector<engine::InputEvent>& out);
    void pad_button(SDL_JoystickID id, Uint8 button, bool down, std::vector<engine::InputEvent>& out);
    void toggle_fullscreen();
    void follow_scene(const std::string& title);
    void wait_until(const FramePacer& pacer, std::uint64_t deadline);
    void modal(std::string_view text, std::string_view prompt, const std::function<bool(const SDL_Event&)>& settles);
    void show_modal(std::string_view text);
    engine::Key pad_key(Uint8 button) const;
    bool ask_modal(std::string_view question);
    void display_settings(bool fullscreen, bool smooth);
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void fit_window();
    void window_resized(int w, int h);
    void write_state(std::optional<std::string_view> modal_text = std::nullopt);

    Utf8Titles titles_;
    engine::World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    const WindowOptions& options_;
    SdlServices services_;
    SdlCanvas canvas_;
    engine::Services* services_before_;
    std::vector<engine::InputEvent> events_;
    std::vector<engine::InputEvent> after_modal_;  // keys let go while a message was shown
    std::string title_;
    bool quit_ = false;
    KeySources keys_;            // the keyboard: keys as typed
    KeySources pad_keys_{true};  // controllers: game inputs
    // The key each held controller button stands for, until it is let go.
    std::map<std::pair<SDL_JoystickID, Uint8>, engine::Key> pad_held_;
    std::set<SDL_Scancode> swallowed_;  // pressed as window commands, not game keys
    std::map<SDL_JoystickID, Pad> pads_;
    PointerPlace pointer_;
    int shown_scene_ = -1;
    std::string shown_name_;
    int logical_w_ = 0, logical_h_ = 0;
    // Each frame draws into drawn_; the frame on screen is shown_. The
    // window draws and presents only when they differ, or when what is on
    // screen may have been lost (stale_).
    engine::DrawList drawn_, shown_;
    bool stale_ = true;
    bool smooth_ = false;
    bool whole_factors_ = false;
    // The size the window was last given for a scene; a resize to any other
    // size while windowed is the player's, and from then on it is kept.
    int fitted_w_ = 0, fitted_h_ = 0;
    bool player_sized_ = false;
    int state_frames_ = 0;  // frames until the state asked for is written
};

void WindowRun::run(const std::string& title) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    FramePacer pacer(frequency);
    title_ = title;
    FrameStats stats(frequency);
    std::int64_t frames_run = 0;
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.name) stats.set_renderer(info.name);
        // A run of one texture's pictures is one draw call on the GPU
        // renderers; SDL's own software renderer draws each on its own.
        canvas_.set_one_texture((info.flags & SDL_RENDERER_SOFTWARE) == 0);
    }
    canvas_.load_all_pictures();
    follow_scene(title);
    // Something to look at while the first frame gets the game going.
    world_.draw_title(canvas_);
    SDL_RenderPresent(renderer_);
    while (true) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        events_.clear();
        events_.swap(after_modal_);
        // The input sent before the state was asked for is read in this
        // frame; the state is written once the next one has run, so that a
        // scene change the input caused has taken effect.
        if (state_asked) {
            state_asked = 0;
            state_frames_ = 2;
        }
        if (options_.before_frame && !options_.before_frame()) break;
        if (quit_ || !collect_events()) break;
        if (options_.scripted_input) options_.scripted_input(events_);
        // A replay's fast forward runs the frames between shown ones unseen.
        for (int extra = world_.frames_per_shown_frame() - 1; extra > 0 && !world_.quit_requested(); --extra) {
            world_.run_unseen_frame(events_);
            events_.clear();
        }
        drawn_.clear();
        world_.run_frame(events_, drawn_);
        if (world_.quit_requested()) quit_ = true;
        // A still scene draws what is on screen already: leave it there.
        const bool present = stale_ || !(drawn_ == shown_);
        if (present) drawn_.replay(canvas_);
        // A scene change takes effect at the end of the frame.
        follow_scene(title);
        const std::uint64_t before_present = SDL_GetPerformanceCounter();
        if (present) {
            SDL_RenderPresent(renderer_);
            std::swap(drawn_, shown_);
            stale_ = false;
            if (!stats.presented_yet()) {
                stats.first_present(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
            }
        }
        if (state_frames_ > 0 && --state_frames_ == 0) write_state();
        const std::uint64_t end = SDL_GetPerformanceCounter();
        stats.frame(start, before_present, end, present);
        if (options_.frames && ++frames_run >= *options_.frames) break;
        wait_until(pacer, pacer.next_deadline(end, world_.frame_rate()));
    }
    if (!options_.frame_stats.empty() && !stats.write(options_.frame_stats))
        std::cerr << "gleamhollow: cannot write the frame timings to " << options_.frame_stats.string() << '\n';
}

// The window title names the scene, and the logical size is the scene's, so
// a scene of another size is letterboxed in the same window. SDL maps the
// pointer into these pixels as it reads events, so the size is set as soon as
// a scene is entered, before the next frame's events are read.
void WindowRun::follow_scene(const std::string& title) {
    const engine::SceneDef& scene = world_.scene();
    if (world_.scene_number() != shown_scene_ || engine::title_of(scene) != shown_name_) {
        shown_scene_ = world_.scene_number();
        shown_name_ = engine::title_of(scene);
        const std::string full = shown_name_.empty() ? title : title + titles_.separator() + shown_name_;
        SDL_SetWindowTitle(window_, full.c_str());
    }
    if (scene.width > 0 && scene.height > 0 && (scene.width != logical_w_ || scene.height != logical_h_)) {
        logical_w_ = scene.width;
        logical_h_ = scene.height;
        SDL_RenderSetLogicalSize(renderer_, logical_w_, logical_h_ + engine::head_up_bar_height);
        if (!player_sized_ && !fullscreen()) fit_window();
    }
    // Whole factors only where the window holds the scene at least once:
    // a smaller window shrinks it rather than cutting it off.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const bool whole = !smooth_ && out_w >= logical_w_ && out_h >= logical_h_ + engine::head_up_bar_height;
    if (whole != whole_factors_) {
        whole_factors_ = whole;
        SDL_RenderSetIntegerScale(renderer_, whole ? SDL_TRUE : SDL_FALSE);
    }
}

// The scene as it stands, with a message box over it, until a key press or
// a click settles it (`settles` is asked about each); closing the window
// settles it too and asks the run to end. The press that settles never
// reaches the game; keys let go meanwhile do. Called from inside a frame
// (most often a scene entry loading a progress file).
void WindowRun::modal(std::string_view text, std::string_view prompt,
                      const std::function<bool(const SDL_Event&)>& settles) {
    stale_ = true;  // the box covers what was on screen
    follow_scene(title_);
    engine::MessageOverCanvas canvas(canvas_, text, prompt);
    while (true) {
        world_.render(canvas);
        SDL_RenderPresent(renderer_);
        // Asked for now, or in the frame that brought the box up.
        if (state_asked || state_frames_ > 0) {
            state_asked = 0;
            state_frames_ = 0;
            write_state(text);
        }
        if (options_.while_box_shown) options_.while_box_shown(text);
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        do {
            switch (e.type) {
                case SDL_QUIT: quit_ = true; return;
                case SDL_KEYDOWN:
                    if (e.key.repeat || !settles(e)) break;
                    swallowed_.insert(e.key.keysym.scancode);
                    return;
                case SDL_KEYUP:
                    if (swallowed_.erase(e.key.keysym.scancode)) break;
                    keys_.release(game_key(e.key.keysym.sym),
                                  {keyboard_device, static_cast<std::uint32_t>(e.key.keysym.scancode)}, after_modal_);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (settles(e)) return;
                    break;
                // A button that settles the box was never held for the
                // game, so its release is dropped; others are let go.
                case SDL_CONTROLLERBUTTONDOWN:
                    if (pads_.contains(e.cbutton.which) && settles(e)) return;
                    break;
                case SDL_CONTROLLERBUTTONUP: pad_button(e.cbutton.which, e.cbutton.button, false, after_modal_); break;
                case SDL_CONTROLLERAXISMOTION: stick(e.caxis, after_modal_); break;
                case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
                case SDL_CONTROLLERDEVICEREMOVED: close_pad(e.cdevice.which, after_modal_); break;
                default: break;
            }
        } while (SDL_PollEvent(&e));
    }
}

// A message: any key, click, tap (touches arrive as clicks) or controller
// button dismisses it.
void WindowRun::show_modal(std::string_view text) {
    modal(text, engine::message_box_go_on, [](const SDL_Event&) { return true; });
}

engine::Key WindowRun::pad_key(Uint8 button) const {
    if (options_.pad_input) {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
        if (name) {
            const engine::Key bound = options_.pad_input(name);
            if (bound != engine::Key::none) return bound;
        }
        const engine::Key menu = menu_pad_key(button);
        return menu != engine::Key::none ? menu : engine::Key::none;
    }
    const engine::Key menu = menu_pad_key(button);
    return menu != engine::Key::none ? menu : default_pad_key(button);
}

// A yes-or-no question shown as the message box is: Y (the key or a
// controller's button), or a click on the left half of the picture, answers
// yes; N, Enter or Escape, a controller's A or B, or a click on the right
// half, answer no, so that a reflexive Enter or A takes the safe answer
// (the questions ask whether to throw something away). Closing the window
// meanwhile answers no. Clicks arrive in the picture's logical pixels.
bool WindowRun::ask_modal(std::string_view question) {
    bool yes = false;
    modal(question, engine::question_prompt, [&](const SDL_Event& e) {
        if (e.type == SDL_MOUSEBUTTONUP) {
            yes = e.button.x < logical_w_ / 2;
            return true;
        }
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
            yes = e.cbutton.button == SDL_CONTROLLER_BUTTON_Y;
            return yes || e.cbutton.button == SDL_CONTROLLER_BUTTON_A || e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
        }
        const SDL_Keycode k = e.key.keysym.sym;
        yes = k == SDLK_y;
        return yes || k == SDLK_n || k == SDLK_ESCAPE || k == SDLK_RETURN || k == SDLK_KP_ENTER;
    });
    return yes && !quit_;
}

void WindowRun::wait_until(const FramePacer& pacer, std::uint64_t deadline) {
    // One sleep to the deadline; woken early (a signal), it sleeps the rest.
    while (const std::uint64_t us = pacer.sleep_microseconds(SDL_GetPerformanceCounter(), deadline))
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}

bool WindowRun::collect_events() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: if (world_.may_quit()) open = false; break;
            case SDL_KEYDOWN: key(e.key, true); break;
            case SDL_KEYUP: key(e.key, false); break;
            case SDL_MOUSEMOTION: pointer(e.motion.x, e.motion.y - engine::head_up_bar_height); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
                pointer(e.button.x, e.button.y - engine::head_up_bar_height);
                engine::InputEvent b;
                b.type = e.type == SDL_MOUSEBUTTONDOWN ? engine::EventType::button_down : engine::EventType::button_up;
                b.button = e.button.button == SDL_BUTTON_LEFT ? engine::Button::left : engine::Button::right;
                b.x = e.button.x;
                b.y = e.button.y - engine::head_up_bar_height;
                events_.push_back(b);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: close_pad(e.cdevice.which, events_); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                pad_button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, events_);
                break;
            case SDL_CONTROLLERAXISMOTION: stick(e.caxis, events_); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: stale_ = true; break;
            case SDL_WINDOWEVENT:
                // Uncovered, resized or back from hiding: what the window
                // showed may be gone, so the next frame is drawn afresh.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: stale_ = true; break;
                    default: break;
                }
                if (e.window.event == SDL_WINDOWEVENT_RESIZED) window_resized(e.window.data1, e.window.data2);
                // Keys let go while another window has the focus never
                // arrive; let go of everything rather than leave keys stuck.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    keys_.release_all(events_);
                    pad_keys_.release_all(events_);
                    pad_held_.clear();
                    for (auto& [id, pad] : pads_) pad.x = pad.y = StickSwitch{};
                    swallowed_.clear();
                }
                break;
            default: break;
        }
    }
    return open;
}

void WindowRun::key(const SDL_KeyboardEvent& e, bool down) {
    const SDL_Scancode code = e.keysym.scancode;
    if (down) {
        if (e.repeat) return;
        const SDL_Keycode sym = e.keysym.sym;
        const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
        if (sym == SDLK_F11 || (enter && (e.keysym.mod & KMOD_ALT))) {
            swallowed_.insert(code);
            toggle_fullscreen();
            return;
        }
        if (sym == SDLK_m) {
            swallowed_.insert(code);
            services_.toggle_mute();
            if (options_.mute_changed) options_.mute_changed(services_.muted());
            return;
        }
        keys_.press(game_key(sym), {keyboard_device, static_cast<std::uint32_t>(code)}, events_);
    } else {
        if (swallowed_.erase(code)) return;
        keys_.release(game_key(e.keysym.sym), {keyboard_device, static_cast<std::uint32_t>(code)}, events_);
    }
}

void WindowRun::pointer(int x, int y) {
    pointer_.move(x, y, events_);
}

void WindowRun::open_pad(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // announced twice; SDL counted our second open
        return;
    }
    pads_[id].controller = controller;
}

void WindowRun::close_pad(SDL_JoystickID id, std::vector<engine::InputEvent>& out) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    pad_keys_.release_device(pad_device(id), out);
    std::erase_if(pad_held_, [id](const auto& held) { return held.first.first == id; });
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

// The left stick, as a pair of switches that hold the arrows.
void WindowRun::stick(const SDL_ControllerAxisEvent& e, std::vector<engine::InputEvent>& out) {
    auto it = pads_.find(e.which);
    if (it == pads_.end() || (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY)) return;
    const bool vertical = e.axis == SDL_CONTROLLER_AXIS_LEFTY;
    StickSwitch& axis = vertical ? it->second.y : it->second.x;
    const int before = axis.direction();
    const int after = axis.update(e.value);
    if (before == after) return;
    const engine::Key negative = vertical ? engine::Key::up : engine::Key::left;
    const engine::Key positive = vertical ? engine::Key::down : engine::Key::right;
    const InputSource source{pad_device(e.which), vertical ? stick_y_code : stick_x_code};
    if (before != 0) pad_keys_.release(before < 0 ? negative : positive, source, out);
    if (after != 0) pad_keys_.press(after < 0 ? negative : positive, source, out);
}

// A button stands for what it meant when it was pressed until it is let
// go, even if the menus open or close meanwhile.
void WindowRun::pad_button(SDL_JoystickID id, Uint8 button, bool down, std::vector<engine::InputEvent>& out) {
    if (!pads_.contains(id)) return;
    const InputSource source{pad_device(id), button};
    const auto held = pad_held_.find({id, button});
    if (down) {
        if (held != pad_held_.end()) return;
        const engine::Key k = world_.pause_requested() ? paused_pad_key(button) : pad_key(button);
        if (k == engine::Key::none) return;
        pad_held_[{id, button}] = k;
        pad_keys_.press(k, source, out);
    } else if (held != pad_held_.end()) {
        pad_keys_.release(held->second, source, out);
        pad_held_.erase(held);
    }
}

// The game keeps the choice (its settings file); back in a window, the
// window takes the scene entered meanwhile.
void WindowRun::toggle_fullscreen() {
    const bool full = fullscreen();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        if (options_.fullscreen_changed) options_.fullscreen_changed(!full);
        if (full && !player_sized_) fit_window();
    }
    stale_ = true;
}

// The scene (with the bar) at the largest whole factor that the usable
// desktop holds with the window's frame, or shrunk to fit (aspect kept) when
// not even the scene's own size fits; the window stays on its display,
// centred.
void WindowRun::fit_window() {
    const int scene_w = std::max(1, world_.scene_width()), scene_h = std::max(1, world_.scene_height()) + engine::head_up_bar_height;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
        // The frame is not known (yet): leave room for a usual one.
        top = 32;
        left = right = bottom = 4;
    }
    const int room_w = usable.w - left - right, room_h = usable.h - top - bottom;
    int w = scene_w, h = scene_h;
    if (const int factor = std::min(room_w / scene_w, room_h / scene_h); factor >= 1) {
        w = scene_w * factor;
        h = scene_h * factor;
    } else {
        const double fit = std::min(static_cast<double>(room_w) / scene_w, static_cast<double>(room_h) / scene_h);
        w = std::max(1, static_cast<int>(scene_w * fit));
        h = std::max(1, static_cast<int>(scene_h * fit));
    }
    fitted_w_ = w;
    fitted_h_ = h;
    int now_w = 0, now_h = 0;
    SDL_GetWindowSize(window_, &now_w, &now_h);
    if (now_w == w && now_h == h) return;
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowPosition(window_, usable.x + left + (room_w - w) / 2, usable.y + top + (room_h - h) / 2);
    stale_ = true;
}

// A resize the game did not ask for, while windowed, is the player's own.
void WindowRun::window_resized(int w, int h) {
    if (fullscreen() || (w == fitted_w_ && h == fitted_h_)) return;
    player_sized_ = true;
}

// The state file asked for (SIGUSR1): the window's size and mode, whether
// the sound is muted, the scene size it shows and the message box shown over it, if any, with the
// game's own state (null while a box is shown: the box may stand in the
// middle of a frame); written whole under another name first, so a reader
// never sees half of it.
void WindowRun::write_state(std::optional<std::string_view> modal_text) {
    if (options_.state_file.empty()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    nlohmann::json window = {{"width", w},
                             {"height", h},
                             {"fullscreen", fullscreen()},
                             {"player_sized", player_sized_},
                             {"muted", services_.muted()},
                             {"scale", scale_x},
                             {"scene", {logical_w_, logical_h_}},
                             {"modal", modal_text ? nlohmann::json(std::string(*modal_text)) : nlohmann::json()}};
    const std::string game = !modal_text && options_.describe ? options_.describe() : std::string("null");
    const std::string text = "{\"window\": " + window.dump() + ", \"game\": " + game + "}\n";
    const std::filesystem::path part = options_.state_file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return;
    }
    std::error_code ec;
    std::filesystem::rename(part, options_.state_file, ec);
}

// The settings screen changed the size mode or the scaling.
void WindowRun::display_settings(bool full_wanted, bool smooth) {
    if (fullscreen() != full_wanted) toggle_fullscreen();
    if (smooth != smooth_) {
        set_smooth(smooth);
        follow_scene(title_);
    }
    stale_ = true;
}

}  // namespace

int run_window(engine::World& world, const WindowOptions& options) {
    if (world.scenes.empty()) {
        std::cerr << "gleamhollow: there is no scene to play\n";
        return 1;
    }
    // A state file is written when asked for by SIGUSR1 (the window tests);
    // taken up before the window shows, so that no ask comes too early.
    struct StateSignal {
        bool on;
        explicit StateSignal(bool wanted) : on(wanted) {
            state_asked = 0;
            if (on) std::signal(SIGUSR1, ask_for_state);
        }
        ~StateSignal() {
            if (on) std::signal(SIGUSR1, SIG_DFL);
        }
    } state_signal(!options.state_file.empty());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, options.smooth ? "1" : "0");  // crisp pixels unless smooth
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "gleamhollow: cannot start SDL video: " << SDL_GetError() << '\n';
        return 1;
    }
    // SDL is shut down however the run ends, after everything made with it.
    struct SdlSession {
        ~SdlSession() { SDL_Quit(); }
    } session;
    // Without sound the game is still playable: an audio failure is ignored.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    const std::filesystem::path assets = options.assets.empty() ? find_assets_dir() : options.assets;

    // Made at the scene's own size; the first frame fits it to the screen.
    const int w = std::max(1, world.scene_width()), h = std::max(1, world.scene_height() + engine::head_up_bar_height);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SdlOwned<SDL_Window> window(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    SdlOwned<SDL_Renderer> renderer;
    if (window) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!window || !renderer) {
        std::cerr << "gleamhollow: cannot open the game window: " << SDL_GetError() << '\n';
        return 1;
    }
    set_window_icon(window.get(), world.pictures);
    SDL_RenderSetLogicalSize(renderer.get(), world.scene_width(), world.scene_height() + engine::head_up_bar_height);
    WindowRun run(world, window.get(), renderer.get(), assets, options);
    run.set_volume(options.volume);
    run.set_music_volume(options.music_volume);
    if (options.muted) run.toggle_mute();
    run.set_smooth(options.smooth);
    run.run(options.title);
    return 0;
}

}  // namespace platform
