// Saving while playing. The files the game keeps as it is played (the level
// maps' progress, the best runs, settings.json) are written off the frame,
// on the file store's thread (engine::FileStore::write_later), so that no
// frame waits on the disk. A save that fails is told to the player once, in
// the message box, with the system's reason (once for progress, once for
// the settings); the game keeps what was earned (the store's readers go on
// seeing the unsaved bytes, so a map entered again shows them) and writes
// every unsaved file again at the next save. Once everything of a kind is
// saved again, a later failure of it is told again.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/files.h"

namespace game {

class Game;

// What the game knows of its saves that failed (Game::saves).
struct UnsavedFiles {
    std::map<std::string, std::string, std::less<>> why;  // file -> why its last save failed
    // Messages the player has been told since all their files were last
    // saved (one for the settings, one for progress).
    std::set<std::string, std::less<>> told;
};

// The message for a failed save of a file, with the system's reason.
std::string unsaved_message(std::string_view file, std::string_view reason);

// A save point: the file is written off the frame, and with it every file
// whose save has failed so far.
void save_file(Game& g, std::string_view name, std::string bytes);
// What became of a batch of saves (the world reports each batch a fixed
// number of frames after it was asked for).
void saves_reported(Game& g, std::span<const engine::FileStore::Outcome> outcomes);
// The last chance, when the game ends: every unsaved file is written once
// more and every save is waited for. The message of a file that still could
// not be saved, or empty when everything is on the disk.
std::string save_before_quitting(Game& g);

}  // namespace game
