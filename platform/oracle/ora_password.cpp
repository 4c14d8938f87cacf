// Password hashing with Nettle (see ora_password_p.h).
#include "ora_password_p.h"

#include "kvfs.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <fcntl.h>

#include <cstdint>
#include <mutex>
#include <random>
#include <stdexcept>
#include <vector>

namespace kvora {

namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    const int fd = kvfs::OpenFd("/dev/urandom", O_RDONLY | O_CLOEXEC);
    std::size_t got = 0;
    if (fd >= 0) {
        long n;
        while (got < count && (n = kvfs::ReadFd(fd, bytes.data() + got, count - got)) > 0)
            got += static_cast<std::size_t>(n);
        kvfs::CloseFd(fd);
    }
    if (got == count)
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

// Passwords verified in this process, each kept as a keyed digest of the
// stored hash and the password under a key drawn for the process: a
// process that logs on again and again (a map build opens connections of
// its own for some layers) derives the slow hash once per user and
// password.  A wrong password is never kept, so it always takes the slow
// way.
class VerifiedLogons
{
public:
    static VerifiedLogons& Get()
    {
        static VerifiedLogons logons;
        return logons;
    }

    bool Known(std::string_view password, const PasswordHash& stored)
    {
        const std::string mark = Mark(password, stored);
        const std::lock_guard<std::mutex> lock(m_mutex);
        bool known = false;
        for (const std::string& m : m_marks)
            known = memeql_sec(m.data(), mark.data(), mark.size()) != 0 || known;
        return known;
    }

    void Add(std::string_view password, const PasswordHash& stored)
    {
        std::string mark = Mark(password, stored);
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_marks.size() >= kKept)
            m_marks.erase(m_marks.begin());
        m_marks.push_back(std::move(mark));
    }

private:
    static constexpr std::size_t kKept = 32;

    VerifiedLogons() : m_key(RandomBytes(kDigestBytes)) {}

    std::string Mark(std::string_view password, const PasswordHash& stored) const
    {
        hmac_sha256_ctx ctx;
        hmac_sha256_set_key(&ctx, m_key.size(), reinterpret_cast<const uint8_t*>(m_key.data()));
        const std::string iterations = std::to_string(stored.iterations);
        for (std::string_view part : {std::string_view(stored.salt), std::string_view(stored.digest),
                                      std::string_view(iterations), password}) {
            // Each part with its length, so that no two splits read alike.
            const std::string length = std::to_string(part.size()) + ":";
            hmac_sha256_update(&ctx, length.size(), reinterpret_cast<const uint8_t*>(length.data()));
            hmac_sha256_update(&ctx, part.size(), reinterpret_cast<const uint8_t*>(part.data()));
        }
        std::string mark(SHA256_DIGEST_SIZE, '\0');
        hmac_sha256_digest(&ctx, mark.size(), reinterpret_cast<uint8_t*>(mark.data()));
        return mark;
    }

    const std::string m_key;
    std::mutex m_mutex;
    std::vector<std::string> m_marks;
};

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
    VerifiedLogons& verified = VerifiedLogons::Get();
    if (verified.Known(password, stored))
        return true;
    const std::string digest = Derive(password, stored.salt, stored.iterations);
    if (memeql_sec(digest.data(), stored.digest.data(), kDigestBytes) == 0)
        return false;
    verified.Add(password, stored);
    return true;
}

} // namespace kvora
