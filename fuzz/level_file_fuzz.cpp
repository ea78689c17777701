// Fuzzing the editor's level file: the bytes are LevelDat001 as found on the
// disk (scrambled Base64 and its digest), read by the load button.
#include <cstddef>
#include <cstdint>

#include "level_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LevelFileHarness harness;
    harness.load_with(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
