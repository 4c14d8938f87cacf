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

int Refused()
{
    SetLoadFailed();
    return 1;
}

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
    kvora::esql::HostVars in = rows.Vars();
    in.insert(in.begin() + 1, offset.Vars()[0]);
    return CopyBatches("SBAPP_BHI", select, insert, rows, in,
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
    kvora::esql::HostVars in = rows.Vars();
    in.insert(in.begin() + 1, offset.Vars()[0]);
    return CopyBatches("SBAPP_BHV", select, insert, rows, in, [&](int row) { rows.TrimText(owner, row); }, copied);
}

int Append(const Parameters& p)
{
    Msg(" ");
    Msg("--- Append new bid history info into existing database from MMS sale ---");
    Msg(" ");
    if (detail::AskWord(" Continue ? ", 1) == 0)
        return 0;
    const AppendDatasets d = AskAppendDatasets(" --- MUST enter SALE Oracle Dataset ---", true);
    Msg(" ");
    const std::string owner = lease::OwnerPrefix();
    if (owner.empty())
        return Refused();
    const std::string targetInfo = lease::Qualified(owner, d.target, "_BHI");
    const std::string targetValues = lease::Qualified(owner, d.target, "_BHV");
    const std::string saleInfo = lease::Qualified(owner, d.sale, "_BHI");
    const std::string saleValues = lease::Qualified(owner, d.sale, "_BHV");
    if (!TablesExist(owner, {{d.target, "_BHI"}, {d.target, "_BHV"}, {d.sale, "_BHI"}, {d.sale, "_BHV"}}))
        return SqlFailed() ? lease::FailedOperation() : Refused();

    int present = 0;
    if (!CountSale(targetInfo, p.saleName, present))
        return lease::FailedOperation();
    if (present > 0) {
        std::string name = p.saleName;
        name.resize(4, ' ');
        Msg("  Data for Sale " + name + " already exists in database ");
        return Refused();
    }
    detail::NumVar<int> highest;
    int existingInfo = 0;
    Sql().SelectInto("select max(refnum),count(refnum) from " + targetInfo, {},
                     {highest.Var(), HostVar::Int32(&existingInfo)});
    if (SqlFailed())
        return lease::FailedOperation();
    // An empty target keeps the sale's numbers.
    const int shift = highest.ind < 0 ? 0 : highest.value;
    lease::HostColumns offset(kBatchRows);
    offset.AddInt32();
    for (int row = 0; row < kBatchRows; ++row)
        offset.Int32(0, row) = shift;

    Msg("  --- Appending bid history information table ---");
    int newInfo = 0;
    if (!CopyInfo(saleInfo, targetInfo, offset, newInfo))
        return lease::FailedOperation();
    Msg("  --- Finished appending bid history informtion table ---");
    CountLine(" Number of existing BHI recs     = ", existingInfo);
    CountLine(" Number of new      BHI recs     = ", newInfo);
    CountLine(" Total number of    BHI recs     = ", existingInfo + newInfo);

    Msg("  --- Appending bid history value table ---");
    int existingValues = 0, newValues = 0;
    Sql().SelectInto("select count(*) from " + targetValues, {}, {HostVar::Int32(&existingValues)});
    if (SqlFailed() || !CopyValues(saleValues, targetValues, offset, newValues))
        return lease::FailedOperation();
    Sql().Commit();
    if (SqlFailed())
        return lease::FailedOperation();
    Msg("  --- Finished appending bid history value table ---");
    CountLine(" Number of existing BHV recs     = ", existingValues);
    CountLine(" Number of new      BHV recs     = ", newValues);
    CountLine(" Total number of    BHV recs     = ", existingValues + newValues);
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
