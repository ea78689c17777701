// The save container: the one format of every file the game writes (the level
// maps' progress files, the editor's level file). A file holds the payload in
// Base64 followed by the MD5 digest of that Base64 text (taken over its
// characters as UTF-16LE, written as 32 lower-case hex digits), every byte
// scrambled with a repeating three-byte key that runs on from the Base64 text
// into the digest.
//
// encode_container and decode_container are pure functions from text to
// bytes and back, so that they can be tested and fuzzed without files;
// string_save_encrypted and string_load_encrypted are what the game calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine { class World; }

namespace game {

inline constexpr std::array<std::uint8_t, 3> container_key = {0x3c, 0xa5, 0x5e};
inline constexpr std::size_t container_digest_length = 32;
inline constexpr std::string_view container_corrupted_message = "Savegame File is Corrupted!";
// Larger than any file the game writes (the level file of the largest grid);
// a larger file counts as damaged and is not read.
inline constexpr std::int64_t max_container_bytes = 64 * 1024 * 1024;

// Base64 (standard alphabet, padding, no line breaks) of the payload's bytes.
std::string base64_of(std::string_view bytes);
// The payload of canonical Base64 text; nothing for any other text.
std::optional<std::string> bytes_of_base64(std::string_view text);
// MD5 of the text's characters as UTF-16LE code units, lower-case hex.
std::string container_digest(std::string_view base64);

// The whole file for a payload.
std::string encode_container(std::string_view payload);

enum class ContainerError : std::uint8_t { none, digest_mismatch, not_base64 };
struct ContainerRead {
    std::optional<std::string> payload;  // set exactly when error is none
    ContainerError error = ContainerError::none;
};
// Reads a file's bytes back. Any damage (a changed, missing or added byte, a
// digest in upper case, a file shorter than the digest) fails the digest
// check; a file whose digest matches but whose Base64 is not canonical is
// rejected as well.
ContainerRead decode_container(std::string_view bytes);

// Writes the container for text to the file name in the game's data folder.
// The new file replaces the old one in one step (see engine::FileStore), so a
// reader finds the old file or the new one, never a part. false when it could
// not be written; the old file is then untouched.
bool string_save_encrypted(engine::World& w, std::string_view text, std::string_view name);
// The payload of the file, which the caller has found to exist. On any damage
// the message "Savegame File is Corrupted!" is shown, and once it has been
// dismissed the file is deleted and nothing is returned.
std::optional<std::string> string_load_encrypted(engine::World& w, std::string_view name);

}  // namespace game
