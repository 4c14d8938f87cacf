// The login file "kvLogin.ini": four lines, the marker "tambrin_encp"
// (or "tambrin" in old files, whose password is plain text), the user, the
// password, the service.  Each line is read as its first word (up to a
// blank, tab or line end).
//
// The encrypted password is kept as the raw RC4 bytes when they survive that
// reading (at most 31 bytes, none of them zero, blank, tab, line end or
// end-of-file mark), which is the form every installation reads.  Any other
// password is written as "hex " and the bytes in hexadecimal; since raw
// bytes never contain a blank, the two forms cannot be confused.
#pragma once

#include <string>
#include <string_view>

class CKvCryptString;

namespace kvlogin {

enum class Result {
    Ok,
    NotLoginFile, // the first word is neither marker: silently unused
    Broken        // a line that does not read, or no line 1, 2 or 3:
                  // "Error when reading file kvLogin.ini"
};

// The line of a broken file that does not read (from 1), and what is wrong
// with it.
struct Unread
{
    long line = 0;
    std::string what;
};

struct Login
{
    std::string user;
    std::string password; // plain
    std::string service;
    bool oldForm = false; // read from a file with a plain-text password
};

// A line holding bytes that are no text (the first, the user, the service or
// a plain password), a hexadecimal password that is none, or a password
// that does not decrypt, is broken as a file cut before line 3 is; `why`
// (when given) then tells which line and why.
Result Parse(std::string_view bytes, const CKvCryptString& crypt, Login& login, Unread* why = nullptr);
// The whole file in the encrypted form; false when the password cannot be
// encrypted.
bool Format(const Login& login, const CKvCryptString& crypt, std::string& text);
// Line 3 for an encrypted password (without the line end).
std::string PasswordLine(const std::string& cipher);

} // namespace kvlogin
