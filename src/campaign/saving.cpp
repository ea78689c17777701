// Saves off the frame, and telling the player once when they fail.
#include "campaign/saving.h"

#include "campaign/settings.h"
#include "session/game.h"

namespace game {

namespace {

// What the player is told about: the settings, or progress (the maps' and
// the best runs').
std::string_view what_of(std::string_view file) {
    return file == settings_file ? "The settings could not be saved: " : "Progress could not be saved: ";
}

}  // namespace

std::string unsaved_message(std::string_view file, std::string_view reason) {
    return std::string(what_of(file)) + std::string(reason);
}

void save_file(Game& g, std::string_view name, std::string bytes) {
    UnsavedFiles& unsaved = g.saves;
    for (auto it = unsaved.why.begin(); it != unsaved.why.end();) {
        // A file removed since (a map's progress deleted) has nothing left to save.
        if (it->first != name && !g.files.write_again(it->first)) it = unsaved.why.erase(it);
        else ++it;
    }
    g.files.write_later(name, std::move(bytes));
}

void saves_reported(Game& g, std::span<const engine::FileStore::Outcome> outcomes) {
    UnsavedFiles& unsaved = g.saves;
    for (const engine::FileStore::Outcome& o : outcomes) {
        if (o.written()) {
            unsaved.why.erase(o.name);
            continue;
        }
        unsaved.why.insert_or_assign(o.name, o.error);
        if (unsaved.told.insert(std::string(what_of(o.name))).second) g.show_message(unsaved_message(o.name, o.error));
    }
    // Once everything of a kind is saved again, a new failure is told again.
    std::erase_if(unsaved.told, [&](const std::string& what) {
        for (const auto& [name, why] : unsaved.why)
            if (what_of(name) == what) return false;
        return true;
    });
}

std::string save_before_quitting(Game& g) {
    UnsavedFiles& unsaved = g.saves;
    for (const auto& [name, why] : unsaved.why) g.files.write_again(name);
    g.finish_saves();
    if (unsaved.why.empty()) return {};
    const auto& [name, why] = *unsaved.why.begin();
    return unsaved_message(name, why);
}

}  // namespace game
