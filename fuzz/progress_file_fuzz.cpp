// Fuzzing the progress container: the bytes are a level map's progress file
// as found on the disk (scrambled Base64 and its digest), read when the map
// is entered.
#include <cstddef>
#include <cstdint>

#include "level_map_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LevelMapHarness harness;
    harness.enter_map_with(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
