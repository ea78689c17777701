// What the C++ library of Debian's emscripten (3.1.6, libc++ of LLVM 14)
// lacks of C++20 and the game uses; the browser build includes this first
// in every file. Each piece stands in only while the library has none.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
