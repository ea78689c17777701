// The save container. Base64 comes from OpenSSL's libcrypto, MD5 from Nettle.
#include "campaign/save_container.h"

#include <nettle/md5.h>
#include <openssl/evp.h>

#include <vector>

#include "engine/world.h"

namespace game {

namespace {

void scramble(std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ container_key[i % container_key.size()]);
}

}  // namespace

std::string base64_of(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> bytes_of_base64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts the padding as zero bytes and forgives blanks: only
    // text that encodes back to itself is taken.
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    if (static_cast<std::size_t>(n) < padding) return std::nullopt;
    out.resize(static_cast<std::size_t>(n) - padding);
    if (base64_of(out) != text) return std::nullopt;
    return out;
}

std::string container_digest(std::string_view base64) {
    std::vector<unsigned char> wide;
    wide.reserve(base64.size() * 2);
    for (char c : base64) {
        wide.push_back(static_cast<unsigned char>(c));
        wide.push_back(0);
    }
    // Nettle's MD5 rather than libcrypto's: the latter loads its providers
    // and configuration on first use, which costs more than the digest.
    unsigned char md[MD5_DIGEST_SIZE];
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, wide.size(), wide.data());
    md5_digest(&ctx, sizeof md, md);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < sizeof md; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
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
    if (stored != container_digest(b)) {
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
