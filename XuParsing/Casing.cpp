// The casing exports: a casing description parsed for a refnum, then the
// refnum's rows of TAMBRIN.scout_weh_case_info replaced by the parsed ones,
// or, when a casing string was not sound, the refnum's error row of
// TAMBRIN.TEMP_CASING replaced by one that lists every problem.
#include "XuParsing.h"
#include "XuParsing_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"

#include <cstring>
#include <memory>

namespace xuparsing {

namespace {

void WriteCasingError(int refnum, CKvDbAbsDataMgr* mgr)
{
    const std::string sql = ErrorRowStatement("TEMP_CASING", refnum, JoinErrors(CasingErrors()));
    write_parsing_log(sql);
    ReplaceErrorRow(mgr, sql, [&] { return delete_refnum_rows(refnum, "TEMP_CASING", mgr); });
}

void RunCasing(const char* user, const char* password, const char* service, int refnum, const char* text)
{
    write_parsing_log("BEGIN KvCasing Function");
    auto mgr = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    CKvDbInfo info(user ? user : "", password ? password : "", service ? service : "");
    mgr->Set11gDB(false);
    std::string buffer = std::string(text ? text : "").substr(0, kTextLimit);
    if (parse_string_casing(refnum, buffer) == 1)
        sql_commit_casing(refnum, mgr.get());
    else
        WriteCasingError(refnum, mgr.get());
    free_casing_data();
    free_casing_errors();
    write_parsing_log("END KvCasing Function");
    mgr->FreeData();
    mgr->Set11gDB(false);
}

} // namespace

bool delete_refnum_rows(int refnum, const std::string& table, CKvDbAbsDataMgr* mgr)
{
    const std::string where = " where REFNUM =" + std::to_string(refnum);
    return DeleteRows(mgr, "select refnum from TAMBRIN." + table + where + " ", "delete from TAMBRIN." + table + where,
                      false);
}

bool insert_casing_row(const CASING_DATA& r, CKvDbAbsDataMgr* mgr)
{
    write_parsing_log(" ");
    const std::string sql =
        "INSERT INTO TAMBRIN.scout_weh_case_info (refnum, casing_type, size_at_top, size_at_base, depth_at_top, "
        "depth_at_base, penetration_depth, sacks, comments) VALUES (" +
        sql_int_value(r.refnum) + ", " + sql_text_value(r.casing_type) + ", " + sql_float_value(r.size_at_top) + ", " +
        sql_float_value(r.size_at_base) + ", " + sql_float_value(r.depth_at_top) + ", " +
        sql_float_value(r.depth_at_base) + ", " + sql_float_value(r.penetration_depth) + ", " +
        sql_float_value(r.sacks) + ", " + sql_text_value(r.comments) + ")";
    write_parsing_log(sql);
    if (!TryInsert(mgr, sql)) {
        write_parsing_log("ERROR Inserted scout_weh_case_info");
        return false;
    }
    write_parsing_log("pDataMgr->Inserted scout_weh_case_info ok");
    return true;
}

void sql_commit_casing(int refnum, CKvDbAbsDataMgr* mgr)
{
    write_parsing_log("BEGIN sql_commit_casing Function");
    // One transaction rather than a commit per statement: a failing statement
    // leaves the refnum's rows as they were.
    InTransaction(mgr, [&] {
        if (!delete_refnum_rows(refnum, "scout_weh_case_info", mgr) || !delete_refnum_rows(refnum, "TEMP_CASING", mgr))
            return false;
        for (const CASING_DATA& r : CasingRecords()) {
            if (!insert_casing_row(r, mgr))
                return false;
        }
        return true;
    });
    write_parsing_log("END sql_commit_casing Function");
}

} // namespace xuparsing

extern "C" {

XUPARSING_API void KvCasing(const char* user, const char* password, const char* service, int refnum,
                            const char* text)
{
    xuparsing::Guarded(
        "KvCasing", [&] { xuparsing::RunCasing(user, password, service, refnum, text); },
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

} // extern "C"
