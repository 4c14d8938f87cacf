// The production output: the monthly production of the selected wells of a
// well dataset, completion by completion, in the 298 exchange format.
//
// The file is written through a temporary renamed into place at the end of
// the run, so a run that fails leaves the file that was there before.
#include "prod298.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <cstring>
#include <vector>

namespace xudbmgr::prodout {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr int kBatch = 100;
constexpr int kCompletions = 25;

// The end of the run after a database failure: nothing is written.
[[noreturn]] void SqlFailure()
{
    Msg(" ");
    Msg(detail::Formatted("(' ORACLE error: code is ',a,a)", detail::Text(Sql().ErrorLines(70)), xforc::kNul));
    Sql().Rollback();
    Sql().Rollback(true);
    SetLoadFailed();
    Msg(" *** The production file was not written ***");
    xforc::Stop();
}

[[noreturn]] void OperatorEnd()
{
    Msg("Operator End");
    xforc::Stop();
}

struct Run
{
    std::string prodDataset, wellDataset, dizi;
    std::string header, data, completions; // OWNER.<DS>_...
    char format = 'F';
    std::string path;
    std::vector<std::string> fixed, comma; // the records of each file
    int wells = 0;                         // written
};

std::string AskName(const char* prompt, const char* message)
{
    detail::DatasetPrompt p;
    p.prompt = std::string(prompt) + "GULF_MEXICO ] ";
    p.defaultName = "GULF_MEXICO";
    p.emptyMessage = message;
    p.writeBack = false;
    return detail::AskDataset(p);
}

void Datasets(Run& r)
{
    r.prodDataset = AskName(" Enter Well Production [WPRO] Dataset : [ ", " --- MUST enter Well Production dataset  ---");
    r.wellDataset = AskName(" Enter Well Info   [WELL_HDR] Dataset : [ ", " --- MUST enter Well Info dataset  ---");
    r.dizi = AskName(" Enter Completion [WELL_DIZI] Dataset : [ ", " --- MUST enter well completion dataset  ---");
    // The owners of the tables read, by the loaders' one rule, and the
    // user's right to read them, before any other question.
    xucommon::DatasetTables production, completions;
    xucommon::DatasetTables::Plan prod = detail::LoadPlan(
        r.prodDataset, xucommon::TableSchema::Product, {r.prodDataset + "_WPRO_HDR", r.prodDataset + "_WPRO_DAT"});
    xucommon::DatasetTables::Plan dizi =
        detail::LoadPlan(r.dizi, xucommon::TableSchema::Product, {r.dizi + "_WELL_DIZI"});
    prod.readOnly = dizi.readOnly = true;
    if (detail::OpenDataset(production, prod) != detail::Opened::Yes ||
        detail::OpenDataset(completions, dizi) != detail::Opened::Yes)
        xforc::Stop();
    r.header = production.Named("_WPRO_HDR");
    r.data = production.Named("_WPRO_DAT");
    r.completions = completions.Named("_WELL_DIZI");
}

void OutputFile(Run& r)
{
    Msg("   ");
    Msg("  -- You will now be prompted to enter the output file name --");
    Msg("   ");
    char path[501] = {};
    // A cancelled dialogue ends the run without a file rather than write the
    // proposed name: the operator chose no file.
    if (!get_savefile(path))
        OperatorEnd();
    Msg(detail::Formatted("(' *** Output filename : ',a,a)", std::string(path), xforc::kNul));
    r.path = detail::Text(detail::Upper(path));
}

void FormatMenu(Run& r)
{
    for (;;) {
        for (const char* line : {" ", " Output Format Options", " ", "   (F)ixed Field     Format", " "})
            Msg(line);
        xforc::Char<1> answer;
        AskText(" Enter Your Option : [ F ] ", answer.F(), "F", true);
        const char c = detail::Upper(answer.View())[0];
        if (c == 'F' || c == 'C' || c == 'B') {
            r.format = c;
            return;
        }
    }
}

// The completions of a well: well id, completion, interval, reservoir.
struct CompletionRow
{
    std::string dizi, interval, reservoir;
};

std::vector<CompletionRow> Completions(const Run& r, const std::string& wellId)
{
    const std::string sql = std::string("select distinct nvl(h.well_id,' '),nvl(d.dizi_name,' '),") +
                            "nvl(d.intervalcd,' '),nvl(c.mer_res_name,' ') " + "from " + r.header + " h, " + r.data +
                            " d, " + r.completions + " c " + "where " + "h.refnum = d.refnum and " +
                            "h.well_id = c.well_id(+) and " + "d.dizi_name  = nvl(c.dizi_name,d.dizi_name) and " +
                            "d.intervalcd = nvl(c.prod_int_code,d.intervalcd) and " + "h.well_id = :c1 ";
    Sql().Prepare("XO_DIZI", sql);
    if (SqlFailed())
        SqlFailure();
    Sql().DeclareCursor("XO_DIZI_C", "XO_DIZI");
    detail::TextVar<20> id;
    id.Set(wellId);
    Sql().Open("XO_DIZI_C", {id.Var()});
    if (SqlFailed())
        SqlFailure();
    char well[kCompletions][21], dizi[kCompletions][7], interval[kCompletions][4], reservoir[kCompletions][13];
    Sql().Fetch("XO_DIZI_C",
                {HostVar::Text(well[0], 21), HostVar::Text(dizi[0], 7), HostVar::Text(interval[0], 4),
                 HostVar::Text(reservoir[0], 13)},
                kCompletions);
    if (SqlFailed())
        SqlFailure();
    const int n = static_cast<int>(Sql().sqlca().sqlerrd[2]);
    Sql().Close("XO_DIZI_C");
    std::vector<CompletionRow> rows;
    for (int i = 0; i < n && i < kCompletions; ++i)
        rows.push_back({detail::Text(dizi[i]), detail::Text(interval[i]), detail::Text(reservoir[i])});
    return rows;
}

void Perforation(const Run& r, const std::string& wellId, const std::string& reservoir, prod298::Completion& c)
{
    c.topPerf = c.bottomPerf = 0;
    const std::string sql = std::string("select  nvl(top_of_perf,0),nvl(bot_of_perf,0) ") + "from " +
                            r.completions + " c " + "where " + "well_id = :c1 and " + "MER_RES_NAME = :c2 ";
    Sql().Prepare("XO_PERF", sql);
    if (SqlFailed())
        SqlFailure();
    Sql().DeclareCursor("XO_PERF_C", "XO_PERF");
    detail::TextVar<20> id;
    detail::TextVar<12> res;
    id.Set(wellId);
    res.Set(reservoir);
    Sql().Open("XO_PERF_C", {id.Var(), res.Var()});
    if (SqlFailed())
        SqlFailure();
    int top = 0, bottom = 0;
    Sql().Fetch("XO_PERF_C", {HostVar::Int32(&top), HostVar::Int32(&bottom)});
    if (SqlFailed())
        SqlFailure();
    if (!detail::SqlNoRow()) {
        c.topPerf = top;
        c.bottomPerf = bottom;
    }
    Sql().Close("XO_PERF_C");
}

// The production of one completion as the production reader gives it;
// false when it has no production header or no month.
bool Production(const Run& r, const std::string& wellId, const CompletionRow& row, prod298::Completion& c)
{
    const int mode = 11;
    xforc::Char<20> id(wellId);
    xforc::Char<12> ds(r.prodDataset);
    xforc::Char<6> dizi(row.dizi);
    xforc::Char<3> interval(row.interval);
    int status = 0;
    rd_prodata(&mode, id.Data(), 20, ds.Data(), 12, dizi.Data(), 6, interval.Data(), 3, &status);
    if (status < 0) {
        SetLoadFailed();
        Msg(" *** The production file was not written ***");
        Sql().Rollback(true);
        xforc::Stop();
    }
    const ProdataResult& p = prodata_result;
    if (p.headerCount == 0 || p.rowCount == 0)
        return false;
    c.fieldName = p.fieldName[0];
    c.reservoir = row.reservoir;
    c.months.clear();
    for (int m = 0; m < p.rowCount; ++m)
        c.months.push_back({p.prodDate[m], p.daysProd[m], p.monOil[m], p.monGas[m], p.monWater[m]});
    return true;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& records)
{
    to.insert(to.end(), records.begin(), records.end());
}

// One selected well: its completions with production, between its start
// and end records.  A well without any is not written.
void OneWell(Run& r)
{
    prod298::WellValues w;
    w.wellId = welldata.apinum.Trimmed();
    w.lease = welldata.ocsnum.Trimmed();
    w.bottBlock = welldata.bottblk;
    w.bottExt = welldata.bottext.At(1);
    w.operatorName = welldata.coname.Trimmed();
    w.wellNumber = welldata.wellnum.Trimmed();
    w.mdepth = welldata.mdepth;
    w.tvd = welldata.tvd;
    w.surfLat = welldata.surflat;
    w.surfLon = welldata.surflong;
    w.bottLat = welldata.bottlat;
    w.bottLon = welldata.bottlong;
    const std::vector<CompletionRow> rows = Completions(r, w.wellId);
    bool started = false;
    for (const CompletionRow& row : rows) {
        prod298::Completion c;
        Perforation(r, w.wellId, row.reservoir, c);
        if (!Production(r, w.wellId, row, c))
            continue;
        for (char f : {'F', 'C'}) {
            if (r.format != f && r.format != 'B')
                continue;
            std::vector<std::string>& out = f == 'F' ? r.fixed : r.comma;
            if (!started)
                Append(out, prod298::WellStart(f, w, c));
            Append(out, prod298::CompletionRecords(f, w, c));
            Append(out, prod298::YearGroups(f, c.months));
        }
        started = true;
    }
    if (!started)
        return;
    // (counted once written, where every selected well was counted: the
    // wells output are those of the file)
    ++r.wells;
    if (r.format != 'C')
        r.fixed.push_back(prod298::WellEnd('F', w));
    if (r.format != 'F')
        r.comma.push_back(prod298::WellEnd('C', w));
}

// The wells of the well dataset in batches; false after a failed read.
void Wells(Run& r)
{
    xforc::Char<20> key;
    xforc::Char<12> ds(r.wellDataset);
    const int klen = 20, dlen = 12, order = 0;
    int mode = 2, index = 0, count = 0, status = 0;
    rd_welldata(&mode, key.Data(), &klen, ds.Data(), &dlen, &order, &index, &count, &status);
    for (;;) {
        if (status == -1) {
            SetLoadFailed();
            Msg(" *** The production file was not written ***");
            xforc::Stop();
        }
        if (count <= 0 || status != 0) {
            Msg("  There are no well in well _info for this wellid");
            return;
        }
        const bool last = count < kBatch;
        count = std::min(count, kBatch);
        for (index = 1; index <= count; ++index) {
            mode = 7;
            int one = 0;
            rd_welldata(&mode, key.Data(), &klen, ds.Data(), &dlen, &order, &index, &one, &status);
            if (status != 0) {
                Msg(detail::Formatted("('  Error reading well_id = ',a)", welldata.apinum.View().substr(0, 14)));
                return;
            }
            int selected = 0;
            wellsel_match(&selected);
            if (selected == 1)
                OneWell(r);
        }
        if (last)
            return;
        mode = 1;
        rd_welldata(&mode, key.Data(), &klen, ds.Data(), &dlen, &order, &index, &count, &status);
    }
}

// The files of the run, each through a temporary renamed into place.
bool WriteFiles(const Run& r, const std::string& header)
{
    const auto write = [&header](const std::string& path, const std::vector<std::string>& records) {
        std::string text = header + "\n";
        for (const std::string& rec : records)
            text += rec + "\n";
        return detail::WriteOutputFile(path, text);
    };
    bool ok = true;
    if (r.format != 'C')
        ok = write(r.path, r.fixed) && ok;
    if (r.format == 'C')
        ok = write(r.path, r.comma) && ok;
    if (r.format == 'B')
        ok = write(r.path + ".CSV", r.comma) && ok;
    return ok;
}

} // namespace

} // namespace xudbmgr::prodout

extern "C" void output_prod(void)
{
    using namespace xudbmgr;
    using namespace xudbmgr::prodout;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    if (AskWord(" Output WELL PRODUCTION - Continue ? ", 1) != 1)
        OperatorEnd();
    Run r;
    Datasets(r);
    OutputFile(r);
    FormatMenu(r);
    const std::string header = prod298::FileHeader(year, month, day);
    int selection = 0;
    wellsel_prompt(&selection);
    if (selection == 0)
        Wells(r);
    Msg(" ");
    Msg(" ");
    Msg(detail::Formatted("(i5,a,a)", r.wells, " Wells Output", xforc::kNul));
    if (!WriteFiles(r, header))
        SetLoadFailed();
    Sql().Commit(true);
    if (SqlFailed())
        SqlFailure();
    xforc::Stop();
}
