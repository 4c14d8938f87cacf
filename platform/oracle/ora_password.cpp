// Password hashing with Nettle (see ora_password_p.h).
#include "ora_password_p.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kvora {

namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    if (urandom.read(bytes.data(), static_cast<std::streamsize>(count)))
        return bytes;
    std::random_device device;
    for (char& b : bytes)
        b = static_cast<char>(device() & 0xff);
    return bytes;
}

std::string Derive(std::string_view password, std::string_view salt, int iterations)
{
    std::string digest(kDigestBytes, '\0');
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.data()),
                       static_cast<unsigned>(iterations), salt.size(),
                       reinterpret_cast<const uint8_t*>(salt.data()), digest.size(),
                       reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

} // namespace

PasswordHash HashPassword(std::string_view password)
{
    PasswordHash h;
    h.salt = RandomBytes(kSaltBytes);
    h.iterations = kIterations;
    h.digest = Derive(password, h.salt, h.iterations);
    return h;
}

bool VerifyPassword(std::string_view password, const PasswordHash& stored)
{
    if (stored.iterations <= 0 || stored.digest.size() != kDigestBytes)
        return false;
    const std::string digest = Derive(password, stored.salt, stored.iterations);
    return memeql_sec(digest.data(), stored.digest.data(), kDigestBytes) != 0;
}

} // namespace kvora
