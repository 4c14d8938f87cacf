// Reading and writing the lines of "kvLogin.ini".
#include "KvLoginFile_p.h"

#include "KvCryptString.h"
#include "kvfs.h"

#include <vector>

namespace kvlogin {
namespace {

const char* const kHexTag = "hex ";

// Lines as fgets gives them, without their line ends; a last line without a
// line end counts.
std::vector<std::string> Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line(bytes.substr(pos, end - pos));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// The characters up to the first blank, tab, line end or zero byte.
std::string FirstWord(const std::string& line)
{
    size_t end = line.find_first_of(std::string_view(" \t\r\n\0", 5));
    return line.substr(0, end);
}

bool RawSafe(const std::string& cipher)
{
    if (cipher.size() > CKvCryptString::MAX_TEXT)
        return false;
    for (unsigned char c : cipher)
        if (c == 0 || c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x1a)
            return false;
    return true;
}

int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The encrypted bytes of line 3: hexadecimal after the tag, else the raw
// word; false for hexadecimal digits that are none (or an odd number).
bool CipherOf(const std::string& line, std::string& out)
{
    out.clear();
    if (line.compare(0, 4, kHexTag) != 0) {
        out = FirstWord(line);
        return true;
    }
    const std::string digits = FirstWord(line.substr(4));
    if (digits.size() % 2 != 0)
        return false;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int hi = Hex(digits[i]), lo = Hex(digits[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

Result Broken(Unread* why, long line, std::string what)
{
    if (why)
        *why = {line, std::move(what)};
    return Result::Broken;
}

// A line whose text holds bytes that are no text.
bool NoText(const std::string& line, long number, Unread* why)
{
    const size_t at = kvfs::FirstNoTextByte(line);
    if (at == std::string::npos)
        return false;
    Broken(why, number, kvfs::NoTextWhat(line, at));
    return true;
}

} // namespace

Result Parse(std::string_view bytes, const CKvCryptString& crypt, Login& login, Unread* why)
{
    std::vector<std::string> lines = Lines(bytes);
    if (lines.empty())
        return Broken(why, 1, "the file ends before its first line");
    // A first line of bytes that are no text is said, not passed over as
    // another kind of file.
    if (NoText(lines[0], 1, why))
        return Result::Broken;
    std::string marker = FirstWord(lines[0]);
    bool encrypted = CKvCryptString::IsKVCryptedMode(marker.c_str());
    bool old = CKvCryptString::IsKVOldVersion(marker.c_str());
    if (!encrypted && !old)
        return Result::NotLoginFile;
    if (lines.size() < 3)
        return Broken(why, static_cast<long>(lines.size()) + 1,
                      std::string("the file ends before its ") + (lines.size() < 2 ? "user" : "password") + " line");
    Login out;
    if (NoText(lines[1], 2, why))
        return Result::Broken;
    out.user = FirstWord(lines[1]);
    if (encrypted) {
        // the raw encrypted bytes may be any but those that end a word
        std::string cipher;
        if (!CipherOf(lines[2], cipher))
            return Broken(why, 3, kvfs::QuotedValue(FirstWord(lines[2].substr(4))) + " is no hexadecimal password");
        if (!crypt.Decrypt(cipher, out.password))
            return Broken(why, 3, "the password does not decrypt");
        out.password = out.password.substr(0, out.password.find('\0'));
    } else {
        if (NoText(lines[2], 3, why))
            return Result::Broken;
        out.password = FirstWord(lines[2]);
        out.oldForm = true;
    }
    if (lines.size() > 3 && NoText(lines[3], 4, why))
        return Result::Broken;
    out.service = lines.size() > 3 ? FirstWord(lines[3]) : "";
    login = std::move(out);
    return Result::Ok;
}

std::string PasswordLine(const std::string& cipher)
{
    if (RawSafe(cipher))
        return cipher;
    static const char digits[] = "0123456789ABCDEF";
    std::string line = kHexTag;
    for (unsigned char c : cipher) {
        line += digits[c >> 4];
        line += digits[c & 15];
    }
    return line;
}

bool Format(const Login& login, const CKvCryptString& crypt, std::string& text)
{
    std::string cipher;
    if (!crypt.Encrypt(login.password, cipher))
        return false;
    text = CKvCryptString::GetStringForCryptedMode() + "\n" + login.user + "\n" + PasswordLine(cipher) + "\n" +
           login.service + "\n";
    return true;
}

} // namespace kvlogin
