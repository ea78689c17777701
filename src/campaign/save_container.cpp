// The save container. Base64 and MD5 come from the platform (engine/codec.h).
#include "campaign/save_container.h"

#include <algorithm>

#include "engine/codec.h"
#include "engine/world.h"

namespace game {

namespace {

void scramble(std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ container_key[i % container_key.size()]);
}

}  // namespace

std::string base64_of(std::string_view bytes) { return engine::base64_encode(bytes); }

std::optional<std::string> bytes_of_base64(std::string_view text) {
    std::optional<std::string> out = engine::base64_decode(text);
    // Decoders forgive blanks and odd fill bits: only text that encodes back
    // to itself is taken.
    if (!out || engine::base64_encode(*out) != text) return std::nullopt;
    return out;
}

std::string container_digest(std::string_view base64) {
    std::string wide;
    wide.reserve(base64.size() * 2);
    for (char c : base64) {
        wide += c;
        wide += '\0';
    }
    return engine::md5_hex(wide);
}

std::string encode_container(std::string_view payload) {
    std::string t = base64_of(payload);
    t += container_digest(t);
    scramble(t);
    return t;
}

ContainerRead decode_container(std::string_view bytes) {
    std::string t(bytes);
    scramble(t);
    const std::size_t split = t.size() < container_digest_length ? 0 : t.size() - container_digest_length;
    const std::string_view b = std::string_view(t).substr(0, split);
    const std::string_view stored = std::string_view(t).substr(split);
    ContainerRead r;
    // A byte outside 7-bit text is never Base64: the file is damaged, and
    // the digest (taken over 7-bit text only) is not asked.
    const bool seven_bit = std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!seven_bit || stored != container_digest(b)) {
        r.error = ContainerError::digest_mismatch;
        return r;
    }
    r.payload = bytes_of_base64(b);
    if (!r.payload) r.error = ContainerError::not_base64;
    return r;
}

bool string_save_encrypted(engine::World& w, std::string_view text, std::string_view name) {
    return w.files.write(name, encode_container(text));
}

std::optional<std::string> string_load_encrypted(engine::World& w, std::string_view name) {
    // A file larger than any the game writes is not read at all.
    const std::optional<std::int64_t> size = w.files.size(name);
    const std::optional<std::string> bytes =
        size && *size <= max_container_bytes ? w.files.read(name) : std::nullopt;
    ContainerRead r;
    if (bytes) r = decode_container(*bytes);
    else r.error = ContainerError::digest_mismatch;  // unreadable counts as damaged
    if (r.payload) return r.payload;
    w.show_message(container_corrupted_message);
    w.files.remove(name);
    return std::nullopt;
}

}  // namespace game
