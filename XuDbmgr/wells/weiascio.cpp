// The well table rewrite: the selected wells of a dataset read back from its
// well tables and written again, with the kelly-bushing elevation as the
// only elevation kept and the offshore location type; the tables may first
// be dropped and made anew.  No menu reaches it; other programs call it by
// name.  The rewrite is one transaction: it is committed when every well
// is written and rolled back when one fails.
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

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

// 1 when the table exists, 0 when not, the (non-zero) status of a failed
// query otherwise.
int TableState(const std::string& name, int& status)
{
    const int nlen = static_cast<int>(name.size());
    int exists = 0;
    status = 0;
    kv_qtable(name.c_str(), &nlen, &exists, &status);
    return exists;
}

// A failed drop: the Oracle error report and a rollback.
void DropFailed()
{
    detail::OracleErrorReport(true);
    Sql().Rollback();
    SetLoadFailed();
}

// Drops the dataset's well tables that exist and creates the set anew;
// false when the rewrite ends.
bool DropAndCreate(const std::string& ds, bool& keepUnits)
{
    for (const char* suffix : {"_well_comm", "_well_onshore", "_well_onstexas", "_well_loc", "_well_offshore",
                               "_well_hdr"}) {
        const std::string name = ds + suffix;
        int status = 0;
        if (TableState(name, status) == 0)
            continue;
        Sql().ExecuteImmediate("drop table " + name);
        if (detail::SqlFailed()) {
            DropFailed();
            return false;
        }
        Msg("  -- Table " + name + " dropped");
    }
    int flags[6] = {1, 0, 0, 0, 0, 0};
    char tablespace[31] = {};
    const int plen = static_cast<int>(ds.size()), tlen = 30;
    int status = 0;
    cora_new_welltb(ds.c_str(), &plen, tablespace, &tlen, flags, &status);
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

// Writes the selected wells of the current batch; false after a failure.
bool WriteBatch(int count, int& written)
{
    for (int k = 1; k <= count && k <= kBatch; ++k) {
        const int mode = 7;
        int n = 0, status = 0;
        rd_welldata(&mode, nullptr, nullptr, nullptr, nullptr, nullptr, &k, &n, &status);
        if (status != 0) {
            Msg("  Error reading well_id = " + Text(welldata.apinum.View()));
            return false;
        }
        int selected = 0;
        wellsel_match(&selected);
        welldata.elev = 0;
        welldata.elevdf = 0;
        wellcomp.elev_datum = "KB";
        if (!selected)
            continue;
        wellcomp.loc_kind = 1;
        wellcomp.loc_kind_code = "OFF";
        // Flag 0 (find by API number, update in place) rather than 1: an
        // insert under the well's own refnum would collide with its row.
        int write = 0;
        wr_welldata(&write, &status);
        if (status != 0) {
            Msg(detail::Formatted("(' --- FATAL ERROR writing well file ---','\\n','        Please report error "
                                  "number ---> ',i5)",
                                  status));
            return false;
        }
        ++written;
    }
    return true;
}

// The rewrite after the table checks; false when it failed.
bool Rewrite(const std::string& ds)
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
    status = ReadWells(2, ds, count);
    while (status == 0 && count > 0) {
        if (!WriteBatch(count, written))
            return false;
        if (count < kBatch)
            break;
        status = ReadWells(1, ds, count);
    }
    if (status != 0 && status != -3)
        return false;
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
    int status = 0;
    const int exists = TableState(header, status);
    if (status > 0)
        return false;
    if (status < 0) {
        Msg(" *** Oracle error while querying a table_name ***");
        SetLoadFailed();
        return true;
    }
    if (!exists) {
        Msg(" Table " + header + " does not exist");
        return true;
    }
    // Only a Yes drops: any other answer would lose every well by a slip.
    if (detail::AskWord(" Would you like to drop the tables ? ", 0) == 1) {
        bool keepUnits = false;
        if (!DropAndCreate(ds, keepUnits))
            return !keepUnits;
    }
    if (!Rewrite(ds)) {
        Sql().Rollback();
        SetLoadFailed();
        Msg(" *** The rewrite of " + ds + " failed: the well tables are as they were before it ***");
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
