// Fuzzing the save container's reader past its digest: the bytes are the
// Base64 field of a progress file, sealed with the digest that matches them
// and scrambled as the game scrambles, so that every input reaches the
// Base64 reader; a payload that comes out is read as a value list. A file
// the reader takes must be the one the game would write for its payload; one
// it refuses is reported and deleted.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "engine/world.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder{"container-fuzz"};
    static engine::World w;
    static const bool set_up = (w.files.set_directory(folder.path()), true);
    (void)set_up;
    std::string file(reinterpret_cast<const char*>(data), size);
    file += game::container_digest(file);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<char>(static_cast<std::uint8_t>(file[i]) ^ game::container_key[i % game::container_key.size()]);
    std::ofstream(folder.path() / "Overworld1.lvlmap", std::ios::binary | std::ios::trunc)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
    w.messages.clear();
    const std::optional<std::string> payload = game::string_load_encrypted(w, "Overworld1.lvlmap");
    if (!payload) {
        if (w.messages.size() != 1 || w.messages[0] != game::container_corrupted_message) __builtin_trap();
        if (std::filesystem::exists(folder.path() / "Overworld1.lvlmap")) __builtin_trap();
        return 0;
    }
    if (game::encode_container(*payload) != file || !w.messages.empty()) __builtin_trap();
    std::string why;
    (void)game::value_list_from_text(*payload, &why);
    return 0;
}
