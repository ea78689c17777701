// Fuzzing the value list inside the level file: the bytes are the payload,
// sealed in a well-formed container, so that every input passes the digest
// and reaches the value-list reader and the grid reader.
#include <cstddef>
#include <cstdint>

#include "level_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LevelFileHarness harness;
    harness.load_with(game::encode_container(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
