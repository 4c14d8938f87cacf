// The well table rewrite: the selected wells of a dataset read from its
// well tables and written again, with the kelly-bushing elevation as the
// only elevation kept and the offshore location type; the tables may be
// dropped and made anew, the wells read before and written back into them.
// No menu reaches it; other programs call it by name.  The rewrite is one
// transaction, with the tables dropped and made anew: it is committed when
// every well is written and rolled back when one fails.
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <vector>

namespace xudbmgr {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;

constexpr int kBatch = 100;
constexpr std::size_t kMaxDataset = 12;

// The three units the rewrite holds while it runs.
struct Units
{
    int unit[3] = {};
    int taken = 0;

    bool Take()
    {
        const int group = 0;
        for (int& u : unit) {
            int status = 0;
            getlun(&u, &group, &status);
            if (status != 0)
                return false;
            ++taken;
        }
        return true;
    }
    void Release()
    {
        for (int i = 0; i < taken; ++i)
            freelun(&unit[i]);
        taken = 0;
    }
};

const xucommon::TableWriter kWriter("weiascio", xucommon::TableWriterKind::EntryPoint);

// The well family's tables, in the order they are dropped.
const char* const kDropOrder[] = {"_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_WELL_LOC", "_WELL_OFFSHORE",
                                  "_WELL_HDR"};

// A failed statement: the Oracle error report and a rollback.
void StatementFailed()
{
    detail::OracleErrorReport(true);
    Sql().Rollback();
    SetLoadFailed();
}

// Drops the dataset's well tables that exist (the user answered Yes, and
// may) and makes the set anew, as the making of the tables the wells go
// back into; false when the rewrite ends (`keepUnits`: with its units).
bool DropAndCreate(xucommon::DatasetTables& tables, const std::string& ds, bool& keepUnits)
{
    for (const char* suffix : kDropOrder) {
        const std::string name = ds + suffix;
        if (tables.Exists(name) != 1)
            continue;
        if (!tables.Drop(name)) {
            StatementFailed();
            return false;
        }
        Msg("  -- Table " + ds + detail::Lower(suffix) + " dropped");
    }
    int flags[6] = {1, 0, 0, 0, 0, 0};
    char tablespace[31] = {};
    int status = 0;
    xucommon::NewWellTables(tables, tablespace, flags, &status);
    if (status != 0) {
        Msg(" *** Error opening well database files ***");
        SetLoadFailed();
        keepUnits = true;
        return false;
    }
    return true;
}

int ReadWells(int mode, const std::string& ds, int& count)
{
    const char key[21] = "                    ";
    const int klen = 20;
    const int dlen = static_cast<int>(ds.size());
    const int order = 0, index = 0;
    int status = 0;
    count = 0;
    rd_welldata(&mode, key, &klen, ds.c_str(), &dlen, &order, &index, &count, &status);
    return status;
}

// A well as read, to be written back.
struct ReadWell
{
    WellRecord record;
    WellCompanions companions;
};

// The wells of the current batch into `wells`: the selected ones with the
// kelly-bushing elevation alone and the offshore location type, and with
// `all` the others too, as they were read; false after a failure.
bool SelectBatch(int count, bool all, std::vector<ReadWell>& wells)
{
    for (int k = 1; k <= count && k <= kBatch; ++k) {
        const int mode = 7;
        int n = 0, status = 0;
        rd_welldata(&mode, nullptr, nullptr, nullptr, nullptr, nullptr, &k, &n, &status);
        if (status != 0) {
            Msg("  Error reading well_id = " + Text(welldata.apinum.View()));
            return false;
        }
        int match = 0;
        wellsel_match(&match);
        if (match) {
            welldata.elev = 0;
            welldata.elevdf = 0;
            wellcomp.elev_datum = "KB";
            wellcomp.loc_kind = 1;
            wellcomp.loc_kind_code = "OFF";
        }
        if (match || all)
            wells.push_back({welldata, wellcomp});
    }
    return true;
}

// Writes a well back: in place (found by its API number), or into tables
// made anew under its own refnum.
bool WriteWell(const ReadWell& w, bool anew)
{
    welldata = w.record;
    const auto tables = wellcomp.well_tables;
    const std::string names[kWellTableCount] = {Text(tables[0].View()), Text(tables[1].View()), Text(tables[2].View()),
                                                Text(tables[3].View()), Text(tables[4].View()), Text(tables[5].View())};
    wellcomp = w.companions;
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = names[t];
    // Flag 0 (find by API number, update in place) rather than 1: an
    // insert under the well's own refnum would collide with its row.  Into
    // empty tables, under the refnum it had (another flag: max_refnum).
    int write = 0;
    if (anew) {
        wellcomp.max_refnum = w.companions.well_refnum;
        write = 2;
    }
    int status = 0;
    wr_welldata(&write, &status);
    if (status == 0)
        return true;
    Msg(detail::Formatted("(' --- FATAL ERROR writing well file ---','\\n','        Please report error "
                          "number ---> ',i5)",
                          status));
    return false;
}

// The rewrite after the table checks; false when it failed (`keepUnits`:
// the rewrite ends with its units).  With `drop` every well is read before
// the tables are dropped and made anew, and written back into them, the
// selected ones rewritten and the others as they were: nothing is read back
// from the tables just emptied, and no well is lost with them.
bool Rewrite(xucommon::DatasetTables& tables, const std::string& ds, bool drop, bool& keepUnits)
{
    int count = 0;
    if (ReadWells(8, ds, count) != 0)
        return false;
    ResetWellWriteStatements();
    int status = 0;
    wellsel_prompt(&status);
    if (status != 0)
        return true;
    Msg("  --- Beginning Output of Well Data --- ");
    int written = 0;
    std::vector<ReadWell> selected;
    status = ReadWells(2, ds, count);
    while (status == 0 && count > 0) {
        if (!SelectBatch(count, drop, selected))
            return false;
        if (!drop) {
            for (const ReadWell& w : selected) {
                if (!WriteWell(w, false))
                    return false;
                ++written;
            }
            selected.clear();
        }
        if (count < kBatch)
            break;
        status = ReadWells(1, ds, count);
    }
    if (status != 0 && status != -3)
        return false;
    if (drop) {
        // The drops, the new tables and the wells written back are one
        // transaction: a failure leaves the tables as they were.
        xucommon::DatasetTables::KeepRowsInMaking();
        if (!DropAndCreate(tables, ds, keepUnits))
            return false;
        ResetWellWriteStatements();
        for (const ReadWell& w : selected) {
            if (!WriteWell(w, true))
                return false;
            ++written;
        }
    }
    // Committed here: no caller commits the rewrite for it.
    Sql().Commit();
    if (detail::SqlFailed()) {
        detail::OracleErrorReport(true);
        return false;
    }
    Msg(detail::Formatted("('  Number of WELL records output = ',i5)", written));
    return true;
}

// The rewrite; false when the units are to be kept.
bool Run(const std::string& ds)
{
    logon.dataset = ds;
    shared.datasetPrefix = detail::Lower(ds.substr(0, 3));
    const std::string header = ds + "_WELL_HDR";
    if (!kvora::IsPlainIdentifier(ds) || ds.size() > kMaxDataset) {
        Msg(" Table " + header + " does not exist");
        return true;
    }
    // The dataset's owner and the user's rights on its well tables, and
    // the writers' lock, before the question: an operation of its own,
    // whose end lets go of the lock.
    const xucommon::TableOperation operation;
    xucommon::DatasetTables tables;
    std::vector<std::string> names;
    for (const char* suffix : kDropOrder)
        names.push_back(ds + suffix);
    xucommon::DatasetTables::Plan plan;
    plan.writer = &kWriter;
    plan.user = detail::Upper(detail::Trim(logon.user.Terminated()));
    if (kvora::esql::Context& ctx = Sql(); ctx.session())
        plan.user = detail::Upper(ctx.session()->User());
    plan.dataset = ds;
    plan.tables = names;
    plan.keys = {header};
    // (where the dataset's tables are, for the test of its header)
    xucommon::DatasetTables probe;
    xucommon::DatasetTables::Plan look = plan;
    look.writer = nullptr;
    look.readOnly = true;
    look.tables.clear();
    probe.Open(look);
    const int exists = probe.Exists(header);
    if (exists < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        SetLoadFailed();
        return true;
    }
    if (!exists) {
        Msg(" Table " + header + " does not exist");
        return true;
    }
    if (tables.OpenForWriting(plan) != xucommon::DatasetTables::Opened::Yes) {
        SetLoadFailed();
        return true;
    }
    // Only a Yes drops: any other answer would lose every well by a slip.
    const bool drop = tables.AskDrop(" Would you like to drop the tables ? ", 0) == 1;
    bool keepUnits = false;
    // (also after the tables made anew failed, which ends with the units:
    // the drops are undone with them and the failure said)
    if (!Rewrite(tables, ds, drop, keepUnits)) {
        Sql().Rollback();
        SetLoadFailed();
        Msg(std::string(" *** The rewrite of ") + ds + " failed: the well tables are as they were before it ***");
        if (keepUnits)
            return false;
    }
    return true;
}

} // namespace

} // namespace xudbmgr

extern "C" void weiascio(const char* /*unused*/, const int* /*unused_len*/, const char* dataset,
                         const int* dataset_len)
{
    using namespace xudbmgr;
    Units units;
    if (!units.Take()) {
        detail::Msg("*** Error getting lun ***");
        units.Release();
        return;
    }
    const std::size_t width = dataset && dataset_len && *dataset_len > 0 ? static_cast<std::size_t>(*dataset_len) : 0;
    const std::string ds = detail::Upper(detail::Trim(std::string_view(dataset ? dataset : "", width)));
    if (Run(ds))
        units.Release();
}
