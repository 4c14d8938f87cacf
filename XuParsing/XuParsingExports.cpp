// The four exports: each logs on with the given user, password and service
// through a data manager of its own and writes the parsed rows of a casing
// or completion description, or its error row, through it.  Only these
// leave the shared library; a loader with a connection of its own calls the
// writer entries of XuParsingRows.h instead.
#include "XuParsing.h"
#include "XuParsing_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"

#include <cstring>
#include <memory>

namespace xuparsing {

namespace {

constexpr std::size_t kMessageLimit = 511;

// One export's call: `write` on a data manager of its own (`set11g` its
// server mode).
void Run(const char* name, bool set11g, bool (*write)(RowWriter&, int, const std::string&), const char* user,
         const char* password, const char* service, int refnum, const char* text)
{
    write_parsing_log(std::string("BEGIN ") + name + " Function");
    auto mgr = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    CKvDbInfo info(user ? user : "", password ? password : "", service ? service : "");
    mgr->Set11gDB(set11g);
    DataMgrWriter writer(mgr.get());
    write(writer, refnum, text ? text : "");
    mgr->FreeData();
    mgr->Set11gDB(false);
    mgr.reset();
    write_parsing_log(std::string("END ") + name + " Function");
}

} // namespace

} // namespace xuparsing

extern "C" {

XUPARSING_API void KvCasing(const char* user, const char* password, const char* service, int refnum,
                            const char* text)
{
    xuparsing::Guarded(
        "KvCasing",
        [&] { xuparsing::Run("KvCasing", false, xuparsing::WriteCasing, user, password, service, refnum, text); },
        [] {
            xuparsing::free_casing_data();
            xuparsing::free_casing_errors();
        });
}

XUPARSING_API void ParseCasing(int refnum, char* message, const char* user, const char* password,
                               const char* service)
{
    if (message == nullptr)
        return;
    // Three leading fields, each ended by '$', are dropped; a message with
    // fewer keeps what follows its last '$'.
    char* text = message;
    for (int field = 0; field < 3; ++field) {
        char* dollar = std::strchr(text, '$');
        if (dollar == nullptr)
            break;
        text = dollar + 1;
    }
    std::memmove(message, text, std::strlen(text) + 1);
    xuparsing::write_parsing_log("PARSE CASING Refnum = " + std::to_string(refnum) + ", Message => " + message);
    KvCasing(user, password, service, refnum, message);
}

XUPARSING_API void KvCompletion(const char* user, const char* password, const char* service, int refnum,
                                const char* text)
{
    xuparsing::Guarded(
        "KvCompletion",
        [&] {
            xuparsing::Run("KvCompletion", true, xuparsing::WriteCompletion, user, password, service, refnum, text);
        },
        [] { xuparsing::clear_completion_data(); });
}

XUPARSING_API void parsecom(int refnum, const char* message, const char* user, const char* password,
                            const char* service)
{
    const std::string buffer = std::string(message ? message : "").substr(0, xuparsing::kMessageLimit);
    const std::size_t dollar = buffer.rfind('$');
    const std::string text = dollar == std::string::npos ? buffer : buffer.substr(dollar + 1);
    xuparsing::write_parsing_log(" PARSE DIZI Refnum = " + std::to_string(refnum) + ", Message => " + text);
    KvCompletion(user, password, service, refnum, text.c_str());
}

} // extern "C"
