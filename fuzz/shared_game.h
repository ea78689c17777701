// A game that serves many fuzz runs, so that a run costs what it fuzzes
// rather than the making of a whole game (which the sanitizers make slow).
// It is set up once, and before every run (or whenever the harness asks) its
// globals, its random generator and its messages are put back as they were
// after the setting up; every few hundred runs it is made anew, so that what runs leave in it (texts it
// keeps, family names it has numbered) stays small.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "session/game.h"

namespace fuzzing {

class SharedGame {
public:
    static constexpr int runs_per_game = 500;

    explicit SharedGame(std::function<void(game::Game&)> set_up) : set_up_(std::move(set_up)) {}

    // The game for the next run, made anew when it has served enough; its
    // globals, random generator and messages put back unless keep_state (a
    // harness whose runs go on from where the last one left the game).
    game::Game& for_next_run(bool keep_state = false) {
        if (!game_ || ++runs_ >= runs_per_game) {
            game_.reset();
            game_ = std::make_unique<game::Game>();
            game_->files.write_on_the_caller(true);
            set_up_(*game_);
            game_->finish_saves();
            globals_ = *game_;
            random_ = game_->random.state();
            runs_ = 0;
            keep_state = false;
        }
        game::Game& g = *game_;
        g.finish_saves();
        if (!keep_state) reset();
        return g;
    }
    // The globals, the random generator and the messages as they were after
    // the setting up.
    void reset() {
        static_cast<game::Globals&>(*game_) = globals_;
        game_->random.set_state(random_);
        game_->messages.clear();
    }

private:
    std::function<void(game::Game&)> set_up_;
    std::unique_ptr<game::Game> game_;
    int runs_ = 0;
    game::Globals globals_;
    std::string random_;
};

}  // namespace fuzzing
