// salebidapp: appends the bid-history tables of a sale dataset (_BHI,
// _BHV) to those of a target dataset, the reference numbers moved past the
// target's highest one.  A sale already present in the target is refused.
//
// Both tables are copied in one transaction, committed once at the end: a
// failure leaves the target as it was, and the append can be run again.
#include "sale_append_p.h"
#include "sale_load_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

// Copies the information rows; the offset array holds the target's
// highest refnum.
bool CopyInfo(const std::string& from, const std::string& to, lease::HostColumns& offset, int& copied)
{
    lease::HostColumns rows(kBatchRows);
    rows.AddInt32(); // refnum
    const int lenum = rows.AddText(10), area = rows.AddText(6);
    rows.AddInt32(); // lbnum
    const int ext = rows.AddText(3), snam = rows.AddText(4), sdate = rows.AddText(8);
    rows.AddDouble(); // leacres
    rows.AddDouble(); // acacres
    const std::string select = "select refnum,nvl(lenum,' '),nvl(areacode,' '),nvl(lbnum,0),nvl(lbext,' '),"
                               "nvl(snam,' '),nvl(to_char(sdate,'yyyymmdd'),' '),nvl(leacres,0),nvl(acacres,0) from " +
                               from;
    const std::string insert = "insert into " + to + " values(:c1+:c2,:c3,:c4,:c5,:c6,:c7,to_date(:c8,'yyyymmdd')," +
                               ":c9,:c10)";
    return CopyBatches("SBAPP_BHI", select, insert, rows, ShiftedVars(rows, offset),
                       [&](int row) {
                           for (int c : {lenum, area, ext, snam, sdate})
                               rows.TrimText(c, row);
                       },
                       copied);
}

bool CopyValues(const std::string& from, const std::string& to, lease::HostColumns& offset, int& copied)
{
    lease::HostColumns rows(kBatchRows);
    rows.AddInt32(); // refnum
    rows.AddInt32(); // groupno
    rows.AddInt32(); // bidorder
    const int owner = rows.AddText(31);
    rows.AddDouble(); // percent
    rows.AddDouble(); // totalbid
    rows.AddDouble(); // bidperacre
    rows.AddInt32();  // code
    const std::string select = "select nvl(refnum,0),nvl(groupno,0),nvl(bidorder,0),nvl(owner,' '),nvl(percent,0),"
                               "nvl(totalbid,0),nvl(bidperacre,0),nvl(code,0) from " +
                               from;
    const std::string insert = "insert into " + to + " values(:c1+:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9)";
    return CopyBatches("SBAPP_BHV", select, insert, rows, ShiftedVars(rows, offset),
                       [&](int row) { rows.TrimText(owner, row); }, copied);
}

int Append(const Parameters& p)
{
    AppendTables t;
    if (const std::optional<int> status =
            StartAppend("--- Append new bid history info into existing database from MMS sale ---",
                        " --- MUST enter SALE Oracle Dataset ---", true, "_BHI", "_BHV", t))
        return *status;
    const std::string& targetInfo = t.targetFirst;
    const std::string& targetValues = t.targetSecond;
    if (const std::optional<int> status = RefuseKnownSale(targetInfo, p.saleName, "Sale", 0))
        return *status;
    detail::NumVar<int> highest;
    int existingInfo = 0;
    Sql().SelectInto("select max(refnum),count(refnum) from " + targetInfo, {},
                     {highest.Var(), HostVar::Int32(&existingInfo)});
    if (SqlFailed())
        return lease::FailedOperation();
    // An empty target keeps the sale's numbers.
    lease::HostColumns offset = ShiftColumn(highest.ind < 0 ? 0 : highest.value);

    Msg("  --- Appending bid history information table ---");
    int newInfo = 0;
    if (!CopyInfo(t.saleFirst, targetInfo, offset, newInfo))
        return lease::FailedOperation();
    Msg("  --- Finished appending bid history informtion table ---");
    CountLines("BHI", existingInfo, newInfo);

    Msg("  --- Appending bid history value table ---");
    int existingValues = 0, newValues = 0;
    Sql().SelectInto("select count(*) from " + targetValues, {}, {HostVar::Int32(&existingValues)});
    if (SqlFailed() || !CopyValues(t.saleSecond, targetValues, offset, newValues))
        return lease::FailedOperation();
    Sql().Commit();
    if (SqlFailed())
        return lease::FailedOperation();
    Msg("  --- Finished appending bid history value table ---");
    CountLines("BHV", existingValues, newValues);
    return 0;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void salebidapp(int* status, int saleDate, const char* saleName, const char* bidFile,
                           const char* acreageFile, const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    *status = Append(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
}
