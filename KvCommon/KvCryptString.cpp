// RC4 over an MD5-derived key with Nettle; the marker words of login files.
#include "KvCryptString.h"

#include "kvregistry.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <QString>

#include <cstring>

namespace {

const char* const kDefaultPassPhrase = "KvTambrn"; // eight ASCII characters
const char* const kCryptedMarker = "tambrin_encp";
const char* const kOldMarker = "tambrin";

// 40-bit key of the base provider: 5 hash bytes, then 11 bytes of zero salt.
constexpr size_t kKeyBytes = 5;
constexpr size_t kSaltBytes = 11;

void DeriveKey(const std::string& phrase, uint8_t key[kKeyBytes + kSaltBytes])
{
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, phrase.size(), reinterpret_cast<const uint8_t*>(phrase.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&md5, sizeof digest, digest);
    std::memcpy(key, digest, kKeyBytes);
    std::memset(key + kKeyBytes, 0, kSaltBytes);
}

bool SameWordNoCase(const char* word, const char* marker)
{
    return word && QString::fromUtf8(word).compare(QString::fromUtf8(marker), Qt::CaseInsensitive) == 0;
}

} // namespace

const char* const CKvCryptString::PASS_PHRASE_KEY = "SOFTWARE\\KORVANE\\TAMBRIN";
const char* const CKvCryptString::PASS_PHRASE_VALUE = "CRYPT_PASS_PHRASE";

CKvCryptString::CKvCryptString()
    : m_nReady(SetupCryptoClient())
{
}

int CKvCryptString::SetupCryptoClient()
{
    // Nettle needs no provider or key container.
    return 1;
}

std::string CKvCryptString::PassPhrase()
{
    std::string phrase;
    if (!kvreg::GetValue(PASS_PHRASE_KEY, PASS_PHRASE_VALUE, phrase) || phrase.empty())
        phrase = kDefaultPassPhrase;
    return phrase;
}

bool CKvCryptString::Crypt(const std::string& in, std::string& out) const
{
    if (!m_nReady)
        return false;
    uint8_t key[kKeyBytes + kSaltBytes];
    DeriveKey(PassPhrase(), key);
    arcfour_ctx rc4;
    arcfour_set_key(&rc4, sizeof key, key);
    std::string result(in.size(), '\0');
    arcfour_crypt(&rc4, in.size(), reinterpret_cast<uint8_t*>(result.data()),
                  reinterpret_cast<const uint8_t*>(in.data()));
    out = std::move(result);
    return true;
}

bool CKvCryptString::Encrypt(const std::string& plain, std::string& cipher) const
{
    return Crypt(plain, cipher);
}

bool CKvCryptString::Decrypt(const std::string& cipher, std::string& plain) const
{
    return Crypt(cipher, plain);
}

int CKvCryptString::EncryptString(const char* input, char* output)
{
    if (!input || !output || std::strlen(input) > MAX_TEXT)
        return 0;
    std::string cipher;
    if (!Crypt(input, cipher))
        return 0;
    std::memcpy(output, cipher.data(), cipher.size());
    return 1;
}

int CKvCryptString::DecryptString(const char* input, char* output)
{
    if (!input || !output || std::strlen(input) > MAX_TEXT)
        return 0;
    std::string plain;
    if (!Crypt(input, plain))
        return 0;
    std::strcpy(output, plain.c_str()); // up to the first zero byte
    return 1;
}

bool CKvCryptString::IsKVCryptedMode(const char* word)
{
    return SameWordNoCase(word, kCryptedMarker);
}

bool CKvCryptString::IsKVOldVersion(const char* word)
{
    return SameWordNoCase(word, kOldMarker);
}

std::string CKvCryptString::GetStringForCryptedMode()
{
    return kCryptedMarker;
}
