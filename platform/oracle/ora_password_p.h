// Salted password hashes of the stand-in's users (PBKDF2-HMAC-SHA256 with a
// random salt); the clear password is never stored.
#pragma once

#include <string>
#include <string_view>

namespace kvora {

struct PasswordHash
{
    std::string salt;   // raw bytes
    std::string digest; // raw bytes
    int iterations = 0;
};

PasswordHash HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, const PasswordHash& stored);

} // namespace kvora
