// The casing rows: a casing description parsed for a refnum, then the
// refnum's rows of TAMBRIN.scout_weh_case_info replaced by the parsed ones,
// or, when a casing string was not sound, the refnum's error row of
// TAMBRIN.TEMP_CASING replaced by one that lists every problem.
#include "XuParsing_p.h"

namespace xuparsing {

namespace {

void WriteCasingError(int refnum, RowWriter& writer)
{
    const std::string sql = ErrorRowStatement("TEMP_CASING", refnum, JoinErrors(CasingErrors()));
    write_parsing_log(sql);
    ReplaceErrorRow(writer, sql, [&] { return delete_refnum_rows(refnum, "TEMP_CASING", writer); });
}

} // namespace

bool WriteCasing(RowWriter& writer, int refnum, const std::string& text)
{
    // The lists are module-wide: freed whatever ends the call.
    struct Free
    {
        ~Free()
        {
            free_casing_data();
            free_casing_errors();
        }
    } free;
    std::string buffer = text.substr(0, kTextLimit);
    const bool sound = parse_string_casing(refnum, buffer) == 1;
    if (sound)
        sql_commit_casing(refnum, writer);
    else
        WriteCasingError(refnum, writer);
    return sound;
}

bool delete_refnum_rows(int refnum, const std::string& table, RowWriter& writer)
{
    const std::string where = " where REFNUM =" + std::to_string(refnum);
    return DeleteRows(writer, "select refnum from TAMBRIN." + table + where + " ",
                      "delete from TAMBRIN." + table + where, false);
}

bool insert_casing_row(const CASING_DATA& r, RowWriter& writer)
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
    if (!writer.Insert(sql)) {
        write_parsing_log("ERROR Inserted scout_weh_case_info");
        return false;
    }
    write_parsing_log("pDataMgr->Inserted scout_weh_case_info ok");
    return true;
}

void sql_commit_casing(int refnum, RowWriter& writer)
{
    write_parsing_log("BEGIN sql_commit_casing Function");
    // One transaction rather than a commit per statement: a failing statement
    // leaves the refnum's rows as they were.
    InTransaction(writer, [&] {
        if (!delete_refnum_rows(refnum, "scout_weh_case_info", writer) ||
            !delete_refnum_rows(refnum, "TEMP_CASING", writer))
            return false;
        for (const CASING_DATA& r : CasingRecords()) {
            if (!insert_casing_row(r, writer))
                return false;
        }
        return true;
    });
    write_parsing_log("END sql_commit_casing Function");
}

} // namespace xuparsing
