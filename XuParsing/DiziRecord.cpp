// The current completion of the completion parser, its setters and the
// list of finished completions.
#include "XuParsing_p.h"

#include <cstdio>

namespace xuparsing {

namespace {

constexpr std::size_t kShortTextLimit = 9;
constexpr std::size_t kDateLimit = 10;
constexpr std::size_t kSandLimit = 29;
constexpr std::size_t kCommentLimit = 255;

CurrentCompletion g_current;
std::vector<COMPLETION_DATA> g_completions;

int Append(DiziField f, std::string& field, const std::string& text, std::size_t limit)
{
    if (field.size() + text.size() > limit)
        return 0;
    field += text;
    g_current.set[f] = true;
    return 1;
}

int Replace(DiziField f, std::string& field, const std::string& text, std::size_t limit)
{
    if (text.size() > limit)
        return 0;
    field = text;
    g_current.set[f] = true;
    return 1;
}

} // namespace

CurrentCompletion& Current()
{
    return g_current;
}

void init_completion_record(int refnum)
{
    g_current = CurrentCompletion{};
    g_current.data.refnum = refnum;
}

int set_dizi_status(const std::string& text)
{
    return Append(F_STATUS, g_current.data.status, text, kShortTextLimit);
}

int set_dizi_date(const std::string& text)
{
    return Replace(F_DATE, g_current.data.dizi_date, text, kDateLimit);
}

int set_dizi_name(const std::string& text)
{
    return Append(F_NAME, g_current.data.dizi_name, text, kShortTextLimit);
}

int set_sand_name(const std::string& text)
{
    return Replace(F_SAND, g_current.data.sand_name, text, kSandLimit);
}

int set_perf_flag(const std::string& text)
{
    return Append(F_PERF_FLAG, g_current.data.perf_flag, text, kShortTextLimit);
}

int set_gas_flag(const std::string& text)
{
    return Append(F_GAS_FLAG, g_current.data.gas_flag, text, kShortTextLimit);
}

int set_choke_type(const std::string& text)
{
    return Append(F_CHOKE_TYPE, g_current.data.choke_type, text, kShortTextLimit);
}

int set_dizi_comments(const std::string& text)
{
    return Append(F_COMMENTS, g_current.data.comments, text, kCommentLimit);
}

float& NumberField(DiziField field)
{
    COMPLETION_DATA& d = g_current.data;
    switch (field) {
    case F_TOP_PERF: return d.top_of_perf;
    case F_BASE_PERF: return d.base_of_perf;
    case F_GAS: return d.initial_prod_gas;
    case F_OIL: return d.initial_prod_oil;
    case F_PIPELINE_OIL: return d.initial_prod_pipeline_oil;
    case F_COND: return d.initial_prod_cond;
    case F_SEDIMENT: return d.initial_prod_sediment;
    case F_WATER: return d.initial_prod_water;
    case F_FTP: return d.flowing_tubing_pressure;
    case F_SITP: return d.shut_in_tubing_pressure;
    case F_CASING_PRESSURE: return d.casing_pressure;
    case F_GOR: return d.gas_oil_ratio;
    case F_GCR: return d.gas_condensate_ratio;
    case F_GRAVITY: return d.gravity;
    case F_CHOKE: return d.choke_size;
    default: break;
    }
    static float none = 0;
    none = 0;
    return none;
}

std::vector<COMPLETION_DATA>& CompletionRecords()
{
    return g_completions;
}

void add_completion_data()
{
    write_parsing_log("add_completion_data");
    g_completions.push_back(g_current.data);
}

void clear_completion_data()
{
    write_parsing_log("enter clear_completion_data");
    g_completions.clear();
    write_parsing_log("exit clear_completion_data");
}

void clear_completion_errors()
{
    write_parsing_log("enter clear_completion_errors");
    write_parsing_log("exit clear_completion_errors");
}

void AppendError(std::string& errors, const std::string& message)
{
    errors += message + "\n";
    if (errors.size() > kTextLimit)
        errors.resize(kTextLimit);
}

} // namespace xuparsing
