// Password encryption: the primitives against published test vectors, the
// whole scheme against values computed without the library
// (tests/data/crypt_reference.py), and round trips.
#include "kvinstall_env.h"

#include "KvCryptString.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <cstring>

using namespace kvtest;

namespace {

std::string Hex(const std::string& bytes)
{
    static const char d[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

std::string Unhex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

} // namespace

// RFC 1321, appendix A.5.
TEST(CryptPrimitives, Md5MatchesRfc1321)
{
    struct Case { const char* in; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        md5_ctx ctx;
        md5_init(&ctx);
        md5_update(&ctx, std::strlen(c.in), reinterpret_cast<const uint8_t*>(c.in));
        std::string digest(MD5_DIGEST_SIZE, '\0');
        md5_digest(&ctx, MD5_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
        EXPECT_EQ(Hex(digest), c.digest) << c.in;
    }
}

// RFC 6229 section 2: keystream at several offsets for a 40-bit and a
// 128-bit key (our key is 16 bytes: 5 derived, 11 salt).
TEST(CryptPrimitives, Rc4MatchesRfc6229)
{
    struct Case { const char* key; size_t offset; const char* stream; } cases[] = {
        {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
        {"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
        {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
        {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
        {"0102030405060708090a0b0c0d0e0f10", 256, "d39d566bc6bce3010768151549f3873f"},
        {"0102030405060708090a0b0c0d0e0f10", 4096, "a36a4c301ae8ac13610ccbc12256cacc"},
    };
    for (const Case& c : cases) {
        std::string key = Unhex(c.key);
        arcfour_ctx ctx;
        arcfour_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
        std::string zeros(c.offset + 16, '\0'), stream(c.offset + 16, '\0');
        arcfour_crypt(&ctx, zeros.size(), reinterpret_cast<uint8_t*>(stream.data()),
                      reinterpret_cast<const uint8_t*>(zeros.data()));
        EXPECT_EQ(Hex(stream.substr(c.offset)), c.stream) << c.key << " @" << c.offset;
    }
}

TEST(CKvCryptString, MatchesTheIndependentlyComputedCiphertexts)
{
    TempInstall inst; // no pass phrase set: the default
    CKvCryptString crypt;
    struct Case { const char* plain; const char* cipher; } cases[] = {
        {"tiger", "4b03efde7d"},
        {"Secret#2024", "6c0febc96a6c5ed608fedc"},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "4712f0c37760059c40b490a819cedbfe4053e196c0be9507b8864ffcb0f008"},
    };
    for (const Case& c : cases) {
        char out[32] = {};
        ASSERT_EQ(crypt.EncryptString(c.plain, out), 1);
        EXPECT_EQ(Hex(std::string(out, std::strlen(c.plain))), c.cipher) << c.plain;
        std::string s;
        ASSERT_TRUE(crypt.Encrypt(c.plain, s));
        EXPECT_EQ(Hex(s), c.cipher);
    }
    // the pass phrase is a setting: another one gives another text
    kvreg::SetValue(CKvCryptString::PASS_PHRASE_KEY, CKvCryptString::PASS_PHRASE_VALUE, "OtherKey");
    std::string other;
    ASSERT_TRUE(crypt.Encrypt("tiger", other));
    EXPECT_EQ(Hex(other), "f03d99e582");
    kvreg::SetValue(CKvCryptString::PASS_PHRASE_KEY, CKvCryptString::PASS_PHRASE_VALUE, ""); // empty: the default
    ASSERT_TRUE(crypt.Encrypt("tiger", other));
    EXPECT_EQ(Hex(other), "4b03efde7d");
}

TEST(CKvCryptString, EveryByteValueRoundTrips)
{
    TempInstall inst;
    CKvCryptString crypt;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string cipher, back;
    ASSERT_TRUE(crypt.Encrypt(all, cipher));
    EXPECT_EQ(cipher.size(), all.size());
    EXPECT_NE(cipher, all);
    ASSERT_TRUE(crypt.Decrypt(cipher, back));
    EXPECT_EQ(back, all);
    // the char* forms, for every non-zero byte at every place of a 31-byte text
    for (int b = 1; b < 256; ++b) {
        std::string plain(31, 'k');
        plain[b % 31] = static_cast<char>(b);
        char enc[32] = {}, dec[32];
        ASSERT_EQ(crypt.EncryptString(plain.c_str(), enc), 1);
        if (std::memchr(enc, 0, plain.size()))
            continue; // a zero byte cuts a zero-terminated text: the string forms handle those
        ASSERT_EQ(crypt.DecryptString(enc, dec), 1);
        EXPECT_EQ(std::string(dec), plain) << b;
    }
}

TEST(CKvCryptString, CharFormsRefuseTextsTheirBuffersCannotHold)
{
    TempInstall inst;
    CKvCryptString crypt;
    char out[64];
    std::memset(out, '?', sizeof out);
    const std::string longText(32, 'a');
    EXPECT_EQ(crypt.EncryptString(longText.c_str(), out), 0);
    EXPECT_EQ(crypt.DecryptString(longText.c_str(), out), 0);
    EXPECT_EQ(out[0], '?'); // untouched
    char eight[9] = {};
    ASSERT_EQ(crypt.EncryptString("password", eight), 1);
    EXPECT_EQ(eight[8], '\0'); // exactly eight bytes written
}

TEST(CKvCryptString, MarkerWords)
{
    struct Case { const char* word; bool crypted, old; } cases[] = {
        {"tambrin_encp", true, false}, {"TAMBRIN_ENCP", true, false}, {"Tambrin_EncP", true, false},
        {"tambrin", false, true},      {"TAMBRIN", false, true},      {"tambrin_enc", false, false},
        {"", false, false},            {"tambrin_encp ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvCryptString::IsKVCryptedMode(c.word), c.crypted) << c.word;
        EXPECT_EQ(CKvCryptString::IsKVOldVersion(c.word), c.old) << c.word;
    }
    EXPECT_EQ(CKvCryptString::GetStringForCryptedMode(), "tambrin_encp");
}
