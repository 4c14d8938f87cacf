// salelehpf: the plot flags of the leases of a lease dataset (default
// GULF_MEXICO) that lie in the blocks of a sale (its leases in the sale
// dataset, default SALE).  An older lease that a sale lease replaces gets
// the plot flag "N"; a sale lease takes the lease flag 4 and the intersect
// code of an older irregular lease of its acreage; a whole-block sale lease
// switches off every other lease of its block.
//
// The updates are made in one transaction, committed at the end: a failure
// leaves the lease dataset as it was.  Each selection is read whole when
// its cursor opens, so the updates of the walk do not change what a
// selection returns (the database's read consistency).
#include "sale_append_p.h"
#include "sale_load_p.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr int kBlockBatch = 1000;
constexpr int kSaleBatch = 1000;
constexpr int kOtherBatch = 100;
constexpr int kWholeBlock1 = 5000;
constexpr int kWholeBlock2 = 5760;
constexpr int kIrregular = 4;

// The statement prepared last; it lives for the program's run.
int g_statement = 0;

struct BlockKey
{
    std::string area;
    int block = 0;
    std::string ext; // first character of the extension, or empty
};

struct SaleLease
{
    std::string lenum;
    double acres = 0;
};

struct OtherLease
{
    std::string lenum;
    double acres = 0;
    short flag = 0;
    std::string intersect;
};

const char* const kSalePiece = "select lenum,round(nvl(acr,0)),upper(nvl(plotflg,' ')),nvl(leflag,0),nvl(int,' ') from ";
const char* const kOtherPiece =
    "select lenum,round(nvl(acr,0)),upper(nvl(plotflg,' ')),nvl(leflag,0),lower(nvl(int,' ')) from ";

class PlotFlags
{
public:
    PlotFlags(std::string saleTable, std::string leaseTable)
        : m_sale(std::move(saleTable)), m_lease(std::move(leaseTable))
    {
    }
    bool Prepare();
    bool Walk();

private:
    bool Prepare(int number, const std::string& text);
    bool Blocks(std::vector<BlockKey>& blocks);
    bool SaleLeases(const BlockKey& b, std::vector<SaleLease>& leases);
    bool OtherLeases(const BlockKey& b, const SaleLease& s, std::vector<OtherLease>& others);
    bool Apply(const SaleLease& s, const std::vector<OtherLease>& others);
    bool SwitchOff(const std::string& lenum);
    bool TakeOver(const SaleLease& s, const OtherLease& o, bool& updated);

    std::string m_sale, m_lease;
};

std::string Name(int number)
{
    return "SLPF_" + std::to_string(number);
}

bool PlotFlags::Prepare(int number, const std::string& text)
{
    g_statement = number;
    Sql().Prepare(Name(number), text);
    if (SqlFailed())
        return false;
    if (number <= 5)
        Sql().DeclareCursor(Name(number) + "_C", Name(number));
    return !SqlFailed();
}

bool PlotFlags::Prepare()
{
    return Prepare(1, "select distinct areacode,lbnum,nvl(lbext,'   ') from " + m_sale +
                          " order by areacode,lbnum,nvl(lbext,'   ')") &&
           Prepare(2, kSalePiece + m_sale + " where " + "areacode = :c1 and lbnum = :c2 and " +
                          "nvl(lbext,'   ') = nvl(:c3,'   ')" + " order by lenum") &&
           Prepare(3, kSalePiece + m_sale + " where " + "areacode = :c1 and lbnum = :c2" + " order by lenum") &&
           Prepare(4, kOtherPiece + m_lease + " where " + "areacode = :c1 and lbnum = :c2 and " +
                          "nvl(lbext,'   ') = nvl(:c3,'   ') and " + "lenum != :c4" + " order by lenum desc") &&
           Prepare(5, kOtherPiece + m_lease + " where " + "areacode = :c1 and lbnum = :c2 and " + "lenum != :c3" +
                          " order by lenum desc") &&
           Prepare(6, "update " + m_lease + " set plotflg='N'" + " where " + "lenum = :c") &&
           Prepare(7, "update " + m_lease + " set leflag=:c1,int=:c2" + " where " + "lenum = :c3");
}

bool PlotFlags::Blocks(std::vector<BlockKey>& blocks)
{
    g_statement = 1;
    Sql().Open(Name(1) + "_C");
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kBlockBatch);
    const int area = rows.AddText(6), number = rows.AddInt32(), ext = rows.AddText(3);
    return lease::FetchAll(Name(1) + "_C", rows, kBlockBatch, [&](int row) {
        const std::string e = rows.Text(ext, row);
        blocks.push_back({rows.Text(area, row), rows.Int32(number, row), e.empty() ? std::string() : e.substr(0, 1)});
    });
}

bool PlotFlags::SaleLeases(const BlockKey& b, std::vector<SaleLease>& leases)
{
    const int number = b.ext.empty() ? 3 : 2;
    g_statement = number;
    detail::TextVar<6> area;
    detail::NumVar<int> block;
    detail::TextVar<3> ext;
    area.Set(b.area);
    block.Set(b.block);
    ext.Set(b.ext);
    kvora::esql::HostVars in = {area.Var(), block.Var()};
    if (!b.ext.empty())
        in.push_back(ext.Var());
    Sql().Open(Name(number) + "_C", in);
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kSaleBatch);
    const int lenum = rows.AddText(10), acres = rows.AddDouble();
    rows.AddText(1);
    rows.AddInt16();
    rows.AddText(1);
    return lease::FetchAll(Name(number) + "_C", rows, kSaleBatch,
                           [&](int row) { leases.push_back({rows.Text(lenum, row), rows.Double(acres, row)}); });
}

bool PlotFlags::OtherLeases(const BlockKey& b, const SaleLease& s, std::vector<OtherLease>& others)
{
    const int number = b.ext.empty() ? 5 : 4;
    g_statement = number;
    detail::TextVar<6> area;
    detail::NumVar<int> block;
    detail::TextVar<3> ext;
    detail::TextVar<10> lenum;
    area.Set(b.area);
    block.Set(b.block);
    ext.Set(b.ext);
    lenum.Set(s.lenum);
    kvora::esql::HostVars in = {area.Var(), block.Var()};
    if (!b.ext.empty())
        in.push_back(ext.Var());
    in.push_back(lenum.Var());
    Sql().Open(Name(number) + "_C", in);
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kOtherBatch);
    const int name = rows.AddText(10), acres = rows.AddDouble();
    rows.AddText(1);
    const int flag = rows.AddInt16(), intersect = rows.AddText(1);
    return lease::FetchAll(Name(number) + "_C", rows, kOtherBatch, [&](int row) {
        std::string code = rows.Text(intersect, row);
        others.push_back({rows.Text(name, row), rows.Double(acres, row), rows.Int16(flag, row),
                          code.empty() ? std::string(" ") : code});
    });
}

bool PlotFlags::SwitchOff(const std::string& lenum)
{
    g_statement = 6;
    detail::TextVar<10> key;
    key.Set(lenum);
    Sql().Execute(Name(6), {key.Var()});
    return !SqlFailed();
}

bool PlotFlags::TakeOver(const SaleLease& s, const OtherLease& o, bool& updated)
{
    g_statement = 7;
    detail::NumVar<short> flag;
    detail::TextVar<1> intersect;
    detail::TextVar<10> key;
    flag.Set(kIrregular);
    intersect.Set(o.intersect);
    key.Set(s.lenum);
    Sql().Execute(Name(7), {flag.Var(), intersect.Var(), key.Var()});
    if (SqlFailed())
        return false;
    updated = !detail::SqlNoRow();
    return true;
}

// The rule for one sale lease and the other leases of its block, applied
// batch by batch as the selection delivers them.
bool PlotFlags::Apply(const SaleLease& s, const std::vector<OtherLease>& others)
{
    const bool wholeBlock = s.acres == kWholeBlock1 || s.acres == kWholeBlock2;
    bool takenOver = false;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i % kOtherBatch == 0)
            takenOver = false;
        const OtherLease& o = others[i];
        if (wholeBlock) {
            if (!SwitchOff(o.lenum))
                return false;
        } else if (o.acres == s.acres && !takenOver) {
            if (o.flag < kIrregular) {
                if (!SwitchOff(o.lenum))
                    return false;
            } else {
                bool updated = false;
                if (!TakeOver(s, o, updated))
                    return false;
                takenOver = updated;
            }
        }
    }
    return true;
}

bool PlotFlags::Walk()
{
    std::vector<BlockKey> blocks;
    if (!Blocks(blocks))
        return false;
    for (const BlockKey& b : blocks) {
        std::vector<SaleLease> leases;
        if (!SaleLeases(b, leases))
            return false;
        for (const SaleLease& s : leases) {
            std::vector<OtherLease> others;
            if (!OtherLeases(b, s, others) || !Apply(s, others))
                return false;
        }
    }
    return true;
}

int Failure()
{
    Msg(detail::Formatted("(' Failed at sql #         = ',i10,a)", g_statement, xforc::kNul));
    return lease::FailedOperation();
}

int Refused()
{
    SetLoadFailed();
    return 1;
}

int SetPlotFlags(const Parameters& p)
{
    Msg(" ");
    Msg("--- Set plotflag for regular leases in sale blocks ---");
    Msg(" ");
    if (detail::AskWord(" Continue ? ", 1) == 0)
        return 0;
    Msg(" ");
    const std::string saleDs = lease::AskDatasetName(" Enter SALE Oracle Dataset : [ SALE ] ", "SALE",
                                                     " --- MUST enter SALE Oracle Dataset  ---", true);
    Msg(" ");
    const std::string leaseDs = lease::AskDatasetName(" Enter Lease  Oracle Dataset: [ GULF_MEXICO ] ", "GULF_MEXICO",
                                                      " --- MUST enter existing Oracle Dataset ---", true);
    Msg(" ");
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the lease dataset's tables while this one
    // does.
    xucommon::DatasetTables sale, leases;
    if (!lease::OpenTables(sale, saleDs, {"_LEH"}, true) || !lease::OpenTables(leases, leaseDs, {"_LEH"}))
        return Refused();
    const std::string leaseTable = leases.Named("_LEH");
    const std::string saleTable = sale.Named("_LEH");
    if (!TablesExist({{&leases, "_LEH"}, {&sale, "_LEH"}}))
        return Refused();
    int count = 0;
    if (!CountSale(leaseTable, p.saleName, count))
        return Failure();
    if (count == 0) {
        Msg("  Data for sale " + p.saleName + " does not exist in database ");
        return Refused();
    }
    Msg("  Now setting plotflag ...");
    PlotFlags flags(saleTable, leaseTable);
    if (!flags.Prepare() || !flags.Walk())
        return Failure();
    Sql().Commit();
    if (SqlFailed())
        return Failure();
    Msg("  Finished setting plotflag ...");
    return 0;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void salelehpf(int* status, int saleDate, const char* saleName, const char* bidFile,
                          const char* acreageFile, const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    *status = SetPlotFlags(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
}
