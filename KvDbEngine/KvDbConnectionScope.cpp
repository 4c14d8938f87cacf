// The connection scope and its kept logons (see KvDbConnectionScope.h).
#include "KvDbConnectionScope.h"

#include "KvKeptLogons_p.h"
#include "ora_home.h"

#include <nettle/hmac.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kMostKept = 8;

struct Kept
{
    std::string key;
    Lda_Def lda;
};

struct ThreadLogons
{
    int scopes = 0;
    std::vector<Kept> kept;
};

thread_local ThreadLogons t_logons;

// A random key of the process for the password hashes.
const std::string& ProcessKey()
{
    static const std::string key = [] {
        std::random_device device;
        std::string bytes(32, '\0');
        for (char& b : bytes)
            b = static_cast<char>(device() & 0xff);
        return bytes;
    }();
    return key;
}

std::string PasswordDigest(const std::string& password)
{
    const std::string& key = ProcessKey();
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    hmac_sha256_update(&ctx, password.size(), reinterpret_cast<const uint8_t*>(password.data()));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    hmac_sha256_digest(&ctx, digest.size(), reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

void LogOff(Kept& kept)
{
    ologof(&kept.lda);
}

} // namespace

namespace kvdbengine {

std::string KeptLogonKey(const std::string& user, const std::string& password, const std::string& service)
{
    if (t_logons.scopes == 0)
        return std::string();
    std::string key = user;
    for (const std::string& part : {service, kvora::OracleHome(), PasswordDigest(password)}) {
        key += '\0';
        key += part;
    }
    return key;
}

bool TakeKeptLogon(const std::string& key, Lda_Def& lda)
{
    if (key.empty())
        return false;
    std::vector<Kept>& kept = t_logons.kept;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (it->key != key)
            continue;
        lda = it->lda;
        kept.erase(std::next(it).base());
        return true;
    }
    return false;
}

bool KeepLogon(const std::string& key, Lda_Def& lda)
{
    if (t_logons.scopes == 0 || key.empty() || !lda.state)
        return false;
    std::vector<Kept>& kept = t_logons.kept;
    if (kept.size() >= kMostKept) {
        LogOff(kept.front());
        kept.erase(kept.begin());
    }
    kept.push_back({key, lda});
    lda = Lda_Def{};
    return true;
}

} // namespace kvdbengine

CKvDbConnectionScope::CKvDbConnectionScope()
{
    ++t_logons.scopes;
}

CKvDbConnectionScope::~CKvDbConnectionScope()
{
    if (--t_logons.scopes != 0)
        return;
    for (Kept& kept : t_logons.kept)
        LogOff(kept);
    t_logons.kept.clear();
}

int CKvDbConnectionScope::S_KeptCount()
{
    return static_cast<int>(t_logons.kept.size());
}
