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
    Broken        // no line 1, 2 or 3: "Error when reading file kvLogin.ini"
};

struct Login
{
    std::string user;
    std::string password; // plain
    std::string service;
    bool oldForm = false; // read from a file with a plain-text password
};

Result Parse(std::string_view bytes, const CKvCryptString& crypt, Login& login);
// The whole file in the encrypted form; false when the password cannot be
// encrypted.
bool Format(const Login& login, const CKvCryptString& crypt, std::string& text);
// Line 3 for an encrypted password (without the line end).
std::string PasswordLine(const std::string& cipher);

} // namespace kvlogin
