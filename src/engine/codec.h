// Base64 and MD5, the two codecs of the save files. The platform provides
// them: the desktop build through OpenSSL's libcrypto, the browser build
// through the browser's own Base64 and a digest script the page loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 of the bytes: the alphabet with "+" and "/", closing "="
// fill characters, no line breaks.
std::string base64_encode(std::string_view bytes);
// The bytes of Base64 text (fill characters taken off); nothing when the
// text's length is not a multiple of 4 or it holds a character outside the
// alphabet. Decoders differ in what else they forgive, so a caller that
// wants only canonical text encodes the result again and compares.
std::optional<std::string> base64_decode(std::string_view text);
// The MD5 digest of the bytes as 32 lower-case hexadecimal digits. Every
// byte must be below 0x80 (the save files hash the UTF-16LE units of
// Base64 text, which are), so that any MD5 of text gives the same digest.
std::string md5_hex(std::string_view ascii_bytes);

}  // namespace engine
