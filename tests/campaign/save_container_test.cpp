// The save container and the value list: what goes in comes back, and every
// kind of damage is caught, reported once and leaves no file behind.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "engine/world.h"
#include "support/fixture.h"

namespace {

std::filesystem::path fresh_dir() { return fixture::scratch_dir("container"); }

// XORs byte i with key byte i % 3, counted from the start of the file, so it needs the whole file
// and not a slice. XOR undoes itself: the tests below also use it to scramble plain text they have
// put together by hand.
std::string unscrambled(std::string bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ game::container_key[i % 3]);
    return bytes;
}

TEST(SaveContainer, DigestIsMd5OfTheBase64TextAsUtf16le) {
    // Reference digests computed with another MD5 over the UTF-16LE bytes.
    EXPECT_EQ(game::container_digest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(game::container_digest("QQ=="), "4823cf2c28df107902f3caa3311f725a");
    EXPECT_EQ(game::container_digest("bGV2ZWxtYXA="), "cc77bda3a22945f23dcea3165118a57e");
    // The layout in full: 8 payload bytes become 12 Base64 characters, and the 32 hex digits of
    // the digest follow with no separator, 44 bytes in all.
    EXPECT_EQ(unscrambled(game::encode_container("levelmap")), "bGV2ZWxtYXA=cc77bda3a22945f23dcea3165118a57e");
}

TEST(SaveContainer, PayloadsComeBackUnchanged) {
    std::string long_text;
    // Runs through the characters from '!' to 'z', quotes and backslash included.
    for (int i = 0; i < 5000; ++i) long_text += static_cast<char>('!' + i % 90);
    // Lengths of 1, 2 and 3 bytes give Base64 with two, one and no padding characters. The
    // explicit length 8 keeps the text after the zero byte.
    const std::string payloads[] = {"", "[\"levelmap0\"]", "A", "ab", "abc", "H\xc3\xb6hle \xe2\x80\x94 \xf0\x9f\x92\x8e",
                                    std::string("nul\0byte", 8), long_text};
    engine::World w;
    w.files.set_directory(fresh_dir());
    for (const std::string& p : payloads) {
        const std::string file = game::encode_container(p);
        EXPECT_EQ(file.size(), game::base64_of(p).size() + 32);
        const game::ContainerRead r = game::decode_container(file);
        ASSERT_TRUE(r.payload.has_value()) << p;
        EXPECT_EQ(*r.payload, p);
        ASSERT_TRUE(game::string_save_encrypted(w, p, "Overworld1.lvlmap"));
        EXPECT_EQ(game::string_load_encrypted(w, "Overworld1.lvlmap"), p);
    }
    EXPECT_TRUE(w.messages.empty());
    // An empty payload is still a file of 32 digest bytes, unlike the file of no bytes that the
    // damage test expects to be refused.
    EXPECT_EQ(game::encode_container("").size(), 32u);
}

TEST(SaveContainer, KeyRunsOnFromTheBase64IntoTheDigest) {
    // "ab" is "YWI=": four characters, so the digest starts at key position 1.
    const std::string file = game::encode_container("ab");
    const std::string digest = game::container_digest("YWI=");
    // The first digest digit is at file offset 4 and takes key byte 4 % 3 = 1; a key started
    // afresh at the digest would use byte 0 and fail here.
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(file[4 + i]),
                  static_cast<std::uint8_t>(digest[i]) ^ game::container_key[(4 + i) % 3]);
}

TEST(SaveContainer, DamagedFilesAreReportedAndDeleted) {
    const std::string good = game::encode_container("[\"levelmap0\",3.0]");
    // The 17 payload bytes make 24 Base64 characters, so the digest fills offsets 24 to 55.
    const std::size_t b_length = good.size() - 32;
    auto flip = [](std::string s, std::size_t i) { s[i] = static_cast<char>(s[i] ^ 0x01); return s; };
    auto other_key = [](std::string t) {
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<char>(t[i] ^ (i % 3 + 1));
        return t;
    };
    // Only the digest's letters change, so the Base64 stays intact and the digest comparison has
    // to be case-sensitive to refuse the file.
    auto upper = [&](std::string s) {
        std::string t = unscrambled(s);
        for (std::size_t i = b_length; i < t.size(); ++i) t[i] = static_cast<char>(std::toupper(t[i]));
        return unscrambled(t);  // scrambling twice restores
    };
    struct Damage { const char* what; std::string bytes; };
    // Removing the first byte also moves every later byte to another key position; removing or
    // adding one at the end means the last 32 bytes are no longer the digest.
    const Damage damages[] = {
        {"a byte changed in the Base64", flip(good, 3)},
        {"a byte changed in the digest", flip(good, b_length + 5)},
        {"the last byte removed", good.substr(0, good.size() - 1)},
        {"the first byte removed", good.substr(1)},
        {"a byte appended", good + 'x'},
        {"the digest in upper case", upper(good)},
        {"shorter than a digest", good.substr(good.size() - 31)},
        {"an empty file", ""},
        {"written with other key bytes", other_key(unscrambled(good))},
    };
    engine::World w;
    w.files.set_directory(fresh_dir());
    for (const Damage& d : damages) {
        ASSERT_TRUE(w.files.write("map.lvlmap", d.bytes));
        // Cleared for each damage, so the comparison below demands exactly one message from this
        // load.
        w.messages.clear();
        EXPECT_FALSE(game::string_load_encrypted(w, "map.lvlmap").has_value()) << d.what;
        EXPECT_EQ(w.messages, std::vector<std::string>{"Savegame File is Corrupted!"}) << d.what;
        EXPECT_FALSE(w.files.exists("map.lvlmap")) << d.what;
    }
}

TEST(SaveContainer, MatchingDigestOverTextThatIsNotBase64IsRejected) {
    // The digest matches each text, so only the Base64 check can refuse it: padding missing, a
    // character after padding, a space, unused bits set, characters outside the alphabet. "QR=="
    // would yield the same byte as "QQ==" if its leftover bits were ignored.
    for (const std::string b : {"QQ", "QQ=A", "Q Q=", "QR==", "****"}) {
        std::string t = b + game::container_digest(b);
        EXPECT_EQ(game::decode_container(unscrambled(t)).error, game::ContainerError::not_base64) << b;
    }
}

TEST(ValueList, TextsAndRealsComeBackExactly) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so the literal is already rounded
    // to an even neighbour before it is saved. -5e-324 is the negative number closest to zero.
    const game::ValueList values = {std::string("levelmap0"), 0.1, -0.0, 1e300, 9007199254740993.0, 17.0,
                                    std::string("quote \" back\\slash \xc3\xa4 \n"), std::string(), -5e-324};
    const auto back = game::value_list_from_text(game::value_list_to_text(values));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The kind must survive too: 17.0 has to return as a real and the empty string as a text.
        EXPECT_EQ((*back)[i].index(), values[i].index()) << i;
        if (const auto* d = std::get_if<double>(&values[i])) {
            // -0.0 == 0.0 holds, so only the sign bit shows a lost minus.
            EXPECT_EQ(std::signbit(std::get<double>((*back)[i])), std::signbit(*d)) << i;
            EXPECT_EQ(std::get<double>((*back)[i]), *d) << i;
        } else {
            EXPECT_EQ((*back)[i], values[i]) << i;
        }
    }
    // Empty text is a valid empty list, whereas broken text, a bare word, or JSON holding anything
    // but texts and numbers in one flat array gives no list.
    EXPECT_EQ(game::value_list_from_text(""), game::ValueList{});
    for (const char* bad : {"{}", "[true]", "[null]", "[[1]]", "[1,", "levelmap0"})
        EXPECT_FALSE(game::value_list_from_text(bad).has_value()) << bad;
}

}  // namespace
