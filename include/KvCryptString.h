// CKvCryptString: encrypts and decrypts short texts (saved database
// passwords) with RC4, keyed by the MD5 hash of a pass phrase the way the
// Windows base cryptographic provider derives a 40-bit RC4 key: the first 5
// bytes of the hash followed by 11 zero bytes of salt.  Any installation
// reads what any other wrote.  The pass phrase is a setting: the value
// CRYPT_PASS_PHRASE of "SOFTWARE\KORVANE\TAMBRIN" in the registry stand-in,
// with the built-in default when it is missing or empty.
//
// RC4 is a stream cipher: the encrypted text has as many bytes as the plain
// text, and they may be any byte (zero included).  The char* forms keep the
// calling convention of a 32-byte buffer; the std::string forms take texts
// of any length and any bytes.
//
// It also knows the two marker words with which a login file says whether
// its password is encrypted ("tambrin_encp") or plain ("tambrin", old files).
#pragma once

#include <string>

class CKvCryptString
{
public:
    CKvCryptString();
    CKvCryptString(const CKvCryptString&) = default;
    CKvCryptString& operator=(const CKvCryptString&) = default;
    virtual ~CKvCryptString() = default;

    // Largest text the char* forms take: their buffers are 32 bytes.
    static constexpr size_t MAX_TEXT = 31;

    // Writes the encrypted bytes of `input` (no terminator) to `output`.
    // 1 on success; 0, output untouched, when the object is not ready or
    // `input` is longer than MAX_TEXT.
    int EncryptString(const char* input, char* output);
    // Decrypts `input` and writes the result up to its first zero byte, with
    // the terminator.  Same results as EncryptString.
    int DecryptString(const char* input, char* output);

    // Any length; false when the object is not ready.
    bool Encrypt(const std::string& plain, std::string& cipher) const;
    bool Decrypt(const std::string& cipher, std::string& plain) const;

    static bool IsKVCryptedMode(const char* word);
    static bool IsKVOldVersion(const char* word);
    static std::string GetStringForCryptedMode();

    // Where the pass phrase setting lives, and its value now.
    static const char* const PASS_PHRASE_KEY;   // "SOFTWARE\KORVANE\TAMBRIN"
    static const char* const PASS_PHRASE_VALUE; // "CRYPT_PASS_PHRASE"
    static std::string PassPhrase();

private:
    int SetupCryptoClient();
    bool Crypt(const std::string& in, std::string& out) const;

    int m_nReady = 0; // 1 when the set-up succeeded
};
