// Base64 and MD5 in the browser: the browser's own btoa and atob, and the
// md5 function of the digest script the page loads before the game. Bytes
// cross to the page as a text of one character per byte.
#include "engine/codec.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The JavaScript side answers in memory it allocates; this takes it over.
std::string taken(char* text) {
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

// A copy of an ASCII text in memory the game frees.
EM_JS(void, gh_define_new_text, (), {
    globalThis.GH_newText = text => {
        const at = _malloc(text.length + 1);
        stringToUTF8(text, at, text.length + 1);
        return at;
    };
});

EM_JS(char*, gh_btoa, (const char* bytes, int size), {
    let s = "";
    for (let i = 0; i < size; ++i) s += String.fromCharCode(HEAPU8[bytes + i]);
    return GH_newText(btoa(s));
});

// Writes the decoded bytes into out (room for size / 4 * 3) and returns their
// number, or -1 for text that is not Base64.
EM_JS(int, gh_atob, (const char* text, int size, char* out), {
    let s = "";
    for (let i = 0; i < size; ++i) s += String.fromCharCode(HEAPU8[text + i]);
    let bytes;
    try {
        bytes = atob(s);
    } catch (e) {
        return -1;
    }
    for (let i = 0; i < bytes.length; ++i) HEAPU8[out + i] = bytes.charCodeAt(i);
    return bytes.length;
});

EM_JS(char*, gh_md5, (const char* bytes, int size), {
    let s = "";
    for (let i = 0; i < size; ++i) s += String.fromCharCode(HEAPU8[bytes + i]);
    return GH_newText(md5(s));
});

bool base64_alphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

namespace engine {

std::string base64_encode(std::string_view bytes) {
    gh_define_new_text();
    return taken(gh_btoa(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // atob forgives blanks anywhere: refuse everything but the alphabet
    // and closing fill characters here, as the desktop's decoder does.
    std::size_t end = text.size();
    while (end > 0 && text.size() - end < 2 && text[end - 1] == '=') --end;
    for (std::size_t i = 0; i < end; ++i)
        if (!base64_alphabet(text[i])) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = gh_atob(text.data(), static_cast<int>(text.size()), out.data());
    if (n < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string md5_hex(std::string_view ascii_bytes) {
    gh_define_new_text();
    return taken(gh_md5(ascii_bytes.data(), static_cast<int>(ascii_bytes.size())));
}

}  // namespace engine
