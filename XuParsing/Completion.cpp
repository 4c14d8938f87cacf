// The completion rows: a completion description parsed for a refnum,
// then the refnum's rows of TAMBRIN.SCOUT_WEH_DIZI_INFO replaced by the
// parsed completions, or, when the parse found any error, the refnum's error
// row of TAMBRIN.TEMP_COMPLETION replaced by one that holds the error text.
#include "XuParsing_p.h"

namespace xuparsing {

namespace {

// The completion date as a DATE value.
std::string DateValue(const std::string& date)
{
    // The column is a DATE, which the text MM/DD/YYYY only fills through
    // to_date, not as the bare text.
    return date.empty() ? "null" : "to_date(" + sql_text_value(date) + ",'MM/DD/YYYY')";
}

} // namespace

bool WriteCompletion(RowWriter& writer, int refnum, const std::string& text)
{
    // The lists are module-wide: freed whatever ends the call.
    struct Free
    {
        ~Free()
        {
            clear_completion_data();
            clear_completion_errors();
        }
    } free;
    std::string buffer = text.substr(0, kTextLimit);
    std::string errors;
    const int result = parse_string_completion(refnum, buffer, errors);
    if (result == 1 && errors.empty())
        sql_commit_completion(refnum, writer);
    if (!errors.empty()) {
        const std::string sql = ErrorRowStatement("TEMP_COMPLETION", refnum, errors);
        ReplaceErrorRow(writer, sql, [&] { return delete_dizi_refnum_rows(refnum, "TEMP_COMPLETION", writer); });
    }
    return result == 1 && errors.empty();
}

bool delete_dizi_refnum_rows(int refnum, const std::string& table, RowWriter& writer)
{
    const std::string where = " where REFNUM =" + std::to_string(refnum) + " ";
    return DeleteRows(writer, "select refnum from TAMBRIN." + table + where, "delete TAMBRIN." + table + where, true);
}

bool insert_completion_row(const COMPLETION_DATA& r, RowWriter& writer)
{
    const std::string sql =
        "INSERT INTO TAMBRIN.SCOUT_WEH_DIZI_INFO (refnum, status, dizi_date, dizi_name, sand_name, top_of_perf, "
        "base_of_perf, perf_flag, initial_prod_gas, gas_flag, initial_prod_oil, initial_prod_pipeline_oil, "
        "initial_prod_cond, initial_prod_sediment, initial_prod_water, flowing_tubing_pressure, "
        "shut_in_tubing_pressure, casing_pressure, gas_oil_ratio, gas_condensate_ratio, gravity, choke_size, "
        "choke_type, comments) VALUES (" +
        sql_int_value(r.refnum) + ", " + sql_text_value(r.status) + ", " + DateValue(r.dizi_date) + ", " +
        sql_text_value(r.dizi_name) + ", " + sql_text_value(r.sand_name) + ", " + sql_float_value(r.top_of_perf) +
        ", " + sql_float_value(r.base_of_perf) + ", " + sql_text_value(r.perf_flag) + ", " +
        sql_float_value(r.initial_prod_gas) + ", " + sql_text_value(r.gas_flag) + ", " +
        sql_float_value(r.initial_prod_oil) + ", " + sql_float_value(r.initial_prod_pipeline_oil) + ", " +
        sql_float_value(r.initial_prod_cond) + ", " + sql_float_value(r.initial_prod_sediment) + ", " +
        sql_float_value(r.initial_prod_water) + ", " + sql_float_value(r.flowing_tubing_pressure) + ", " +
        sql_float_value(r.shut_in_tubing_pressure) + ", " + sql_float_value(r.casing_pressure) + ", " +
        sql_float_value(r.gas_oil_ratio) + ", " + sql_float_value(r.gas_condensate_ratio) + ", " +
        sql_float_value(r.gravity) + ", " + sql_float_value(r.choke_size) + ", " + sql_text_value(r.choke_type) +
        ", " + sql_text_value(r.comments) + " )";
    write_parsing_log(sql);
    return writer.Insert(sql);
}

void sql_commit_completion(int refnum, RowWriter& writer)
{
    write_parsing_log("sql_commit_completion");
    // One transaction rather than a commit per statement: a failing statement
    // leaves the refnum's rows as they were.
    InTransaction(writer, [&] {
        if (!delete_dizi_refnum_rows(refnum, "SCOUT_WEH_DIZI_INFO", writer) ||
            !delete_dizi_refnum_rows(refnum, "TEMP_COMPLETION", writer))
            return false;
        for (const COMPLETION_DATA& r : CompletionRecords()) {
            if (!insert_completion_row(r, writer))
                return false;
        }
        return true;
    });
}

} // namespace xuparsing
