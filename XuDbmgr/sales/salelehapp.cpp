// salelehapp: appends the lease-history (_LEH) and lessee (_LEO) rows of a
// sale dataset to a target dataset.  Copied leases take reference numbers
// from the target's lease sequence and the intersect code "N"; copied
// lessees are renumbered above the target's highest lessee number.  A sale
// already present in the target is refused.
//
// Both tables are copied in one transaction, committed once at the end: a
// failure leaves the target as it was, and the append can be run again.
// Every copied text loses the blank padding of the fetch, so that a blank
// value arrives as null and an area code as it was stored.
#include "lease_row_p.h"
#include "sale_append_p.h"
#include "sale_load_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;
using kvora::esql::HostType;

// One column of a copy: its select expression and transfer type (text
// width, or 0 with a number type).
struct Transfer
{
    const char* select;
    int width;
    HostType type;
};

constexpr HostType T = HostType::Text;
constexpr HostType I = HostType::Int32;
constexpr HostType S = HostType::Int16;
constexpr HostType D = HostType::Double;

const Transfer kLeaseColumns[] = {
    {"areacode", 6, T},
    {"lbnum", 0, I},
    {"nvl(lbext,' ')", 3, T},
    {"nvl(lenum,' ')", 10, T},
    {"nvl(snam,' ')", 4, T},
    {"nvl(opn,' ')", 31, T},
    {"nvl(opc,0)", 0, I},
    {"nvl(acr,0)", 0, D},
    {"nvl(inita,0)", 0, D},
    {"nvl(bon,0)", 0, D},
    {"nvl(bona,0)", 0, D},
    {"nvl(stat,' ')", 25, T},
    {"nvl(miner,' ')", 11, T},
    {"nvl(to_char(sdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(statdat,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(efdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(tdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(edate,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(revdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(dist,' ')", 1, T},
    {"nvl(leflag,0)", 0, S},
    {"nvl(int,' ')", 1, T},
    {"nvl(ord4,' ')", 1, T},
    {"upper(nvl(plotflg,' '))", 1, T},
    {"nvl(lplana,' ')", 1, T},
    {"nvl(lsopac,' ')", 1, T},
    {"nvl(lqualt,' ')", 1, T},
    {"nvl(llowat,0)", 0, I},
    {"nvl(lhiwat,0)", 0, I},
    {"nvl(lmrov,0)", 0, I},
    {"nvl(ldrov,0)", 0, I},
    {"nvl(to_char(lfprodat,'yyyymmdd'),' ')", 8, T},
    // Years and royalty a sale left empty stay empty, where the format
    // selects 0 for them: a tract without them has none.
    {"lyears", 0, S},
    {"nvl(lnumblk,0)", 0, S},
    {"nvl(leastyp,' ')", 2, T},
    {"nvl(lahflag,' ')", 2, T},
    {"lroyalty", 0, D},
    {"nvl(lsrcode,' ')", 4, T},
};
constexpr int kIntColumn = 21;

const Transfer kLesseeColumns[] = {
    {"refnum", 0, I},
    {"ocsnum", 10, T},
    {"nvl(assignment,' ')", 1, T},
    {"nvl(depthgroup,0)", 0, I},
    {"nvl(bidorder,0)", 0, I},
    {"nvl(to_char(appdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(to_char(effdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(owner,' ')", 31, T},
    {"nvl(opcent,0)", 0, D},
    {"nvl(to_char(opdate,'yyyymmdd'),' ')", 8, T},
    {"nvl(leocode,' ')", 5, T},
    {"nvl(leacres,0)", 0, D},
    {"nvl(script,' ')", 80, T},
};

// The host arrays of a column list, and the select of those columns.
template <std::size_t N>
std::string Columns(const Transfer (&columns)[N], lease::HostColumns& rows, std::vector<int>& texts)
{
    std::string select = "select ";
    for (std::size_t i = 0; i < N; ++i) {
        const Transfer& c = columns[i];
        int index = 0;
        switch (c.type) {
        case HostType::Text: index = rows.AddText(c.width); texts.push_back(index); break;
        case HostType::Int16: index = rows.AddInt16(); break;
        case HostType::Double: index = rows.AddDouble(); break;
        default: index = rows.AddInt32(); break;
        }
        select += (i == 0 ? "" : ",") + std::string(c.select);
    }
    return select + " from ";
}

bool CopyLeases(const std::string& from, const std::string& to, int& copied)
{
    lease::HostColumns rows(kBatchRows);
    std::vector<int> texts;
    const std::string select = Columns(kLeaseColumns, rows, texts) + from;
    return CopyBatches("SLAPP_LEH", select, lease::LeaseInsert(to, false), rows, rows.Vars(),
                       [&](int row) {
                           for (int c : texts)
                               rows.TrimText(c, row);
                           rows.SetText(kIntColumn, row, "N");
                       },
                       copied);
}

bool CopyLessees(const std::string& from, const std::string& to, int shift, int& copied)
{
    lease::HostColumns rows(kBatchRows);
    std::vector<int> texts;
    const std::string select = Columns(kLesseeColumns, rows, texts) + from;
    lease::HostColumns offset = ShiftColumn(shift);
    const std::string insert = "insert into " + to + " values(:c1+:c2,:c3,:c4,:c5,:c6," +
                               "to_date(:c7,'yyyymmdd'),to_date(:c8,'yyyymmdd'),:c9,:c10," +
                               "to_date(:c11,'yyyymmdd'),:c12,:c13,:c14)";
    return CopyBatches("SLAPP_LEO", select, insert, rows, ShiftedVars(rows, offset),
                       [&](int row) {
                           for (int c : texts)
                               rows.TrimText(c, row);
                       },
                       copied);
}

int Append(const Parameters& p)
{
    AppendTables t;
    if (const std::optional<int> status =
            StartAppend("--- Append new lease info into existing database from MMS sale ---",
                        " --- MUST enter SALE Oracle Dataset  ---", false, "_LEH", "_LEO", t))
        return *status;
    const AppendDatasets& d = t.datasets;
    const std::string& targetLeases = t.targetFirst;
    const std::string& targetLessees = t.targetSecond;
    const std::string sequence = lease::Qualified(t.owner, d.target, "_LEH_SEQ");
    bool sequenceExists = false;
    if (!lease::SequenceExists(d.target + "_LEH_SEQ", sequenceExists))
        return lease::FailedOperation();
    if (!sequenceExists) {
        Msg("  --- FATAL ERROR ---");
        Msg(" Sequence " + sequence + " does not exist");
        Msg(" Report this error to your TAMBRIN Coordinator");
        Msg(" STOP on error");
        lease::FailStop();
    }
    if (const std::optional<int> status = RefuseKnownSale(targetLeases, p.saleName, "sale", 1))
        return *status;
    int existing = 0;
    Sql().SelectInto("select count(refnum) from " + targetLeases, {}, {HostVar::Int32(&existing)});
    if (SqlFailed())
        return lease::FailedOperation();

    Msg("  --- Appending lease history table ---");
    int copied = 0;
    if (!CopyLeases(t.saleFirst, targetLeases, copied))
        return lease::FailedOperation();
    Msg("  --- Finished appending lease history table ---");
    CountLines("LEH", existing, copied);

    Msg("  --- Appending lessee table ---");
    detail::NumVar<int> highest;
    existing = 0;
    copied = 0;
    Sql().SelectInto("select max(refnum),count(*) from " + targetLessees, {}, {highest.Var(), HostVar::Int32(&existing)});
    if (SqlFailed())
        return lease::FailedOperation();
    // An empty target keeps the sale's numbers.
    if (!CopyLessees(t.saleSecond, targetLessees, highest.ind < 0 ? 0 : highest.value, copied))
        return lease::FailedOperation();
    Sql().Commit();
    if (SqlFailed())
        return lease::FailedOperation();
    Msg("  --- Finished appending Lessee value table ---");
    CountLines("LEO", existing, copied);
    return 0;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void salelehapp(int* status, int saleDate, const char* saleName, const char* bidFile,
                           const char* acreageFile, const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    *status = Append(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
}
