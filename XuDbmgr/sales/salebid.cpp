// salebid: the bid history of one MMS lease sale into the tables _BHI (one
// row per tract offered) and _BHV (one row per bidder of every bid, numbered
// by bid group and bid order) of a sale dataset (default SALE).
//
// The rows are written in one transaction, committed after the last tract:
// a fatal input error or a database error leaves the tables as they were.
#include "sale_load_p.h"

#include "XuCommon.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr const char* kInsertInfo = "SBID_BHI";
constexpr const char* kInsertValue = "SBID_BHV";

constexpr const char* kBhiColumns = "refnum number not null,lenum varchar2(10) not null,"
                                    "areacode varchar2(6) not null,lbnum number not null,lbext varchar2(3),"
                                    "snam varchar2(4),sdate date,leacres number,acacres number) ";
constexpr const char* kBhvColumns = "refnum number,groupno number(2),bidorder number(2),owner varchar2(31),"
                                    "percent number,totalbid number,bidperacre number,code number) ";

class BidHistoryLoad : public SaleLoad
{
public:
    explicit BidHistoryLoad(Parameters p)
        : SaleLoad(std::move(p), Caller::BidHistory,
                   {"        Create new bid history info/value data file from MMS sale file     ", true,
                    " Bid History Tables exist", " Drop Bid History Tables ? "},
                   {"_BHI", "  Table ", false}, {"_BHV", " Table ", false})
    {
    }

private:
    bool Create() override;
    int Prepare() override;
    bool Load() override;
    bool Indexes() override;
    void Summary() const override;
    bool WriteTract(const Tract& t, const std::string& areaCode);
    bool WriteBids(const Tract& t);
    std::string FileError(const std::string& file) const { return " *** Error opening/reading " + file + " ***"; }

    const std::string& m_bhi = m_first.name;
    const std::string& m_bhv = m_second.name;
    const bool& m_bhiExists = m_first.exists;
    const bool& m_bhvExists = m_second.exists;
    bool m_bhiCreated = false, m_bhvCreated = false;
    int m_refnum = 0, m_existingInfo = 0, m_existingValues = 0, m_newInfo = 0, m_newValues = 0;
};

bool BidHistoryLoad::Create()
{
    if (!(m_bhiExists && m_bhvExists))
        m_creation = lease::AskCreation(m_tables);
    if (!m_bhiExists) {
        m_tables.Make("create table " + m_bhi + "(" + kBhiColumns + "tablespace " + m_creation.tables +
                          " storage (initial 50k next 50k pctincrease 10)",
                      m_bhi);
        if (SqlFailed() || !lease::Grant(m_creation, m_bhi))
            return false;
        Msg(" Table " + m_bhi + " created");
        m_bhiCreated = true;
    } else {
        detail::NumVar<int> highest;
        Sql().SelectInto("select max(refnum),count(refnum) from " + m_bhi, {},
                         {highest.Var(), HostVar::Int32(&m_existingInfo)});
        if (SqlFailed())
            return false;
        // A kept table without rows has no highest number: numbering starts at 1.
        m_refnum = highest.ind < 0 ? 0 : highest.value;
    }
    if (!m_bhvExists) {
        m_tables.Make("create table " + m_bhv + "(" + kBhvColumns + "tablespace " + m_creation.tables +
                          " storage (initial 100k next 100k pctincrease 10)",
                      m_bhv);
        if (SqlFailed() || !lease::Grant(m_creation, m_bhv))
            return false;
        Msg(" Table " + m_bhv + " created");
        m_bhvCreated = true;
    } else {
        Sql().SelectInto("select count(refnum) from " + m_bhv, {}, {HostVar::Int32(&m_existingValues)});
        if (SqlFailed())
            return false;
    }
    return true;
}

bool BidHistoryLoad::WriteBids(const Tract& t)
{
    const std::pair<std::size_t, std::size_t> run = m_bids.Run(t.lease.substr(0, 6));
    if (run.first == run.second) {
        m_fatal = " FATAL ERROR : lease # " + t.lease + " not found in bid.dat";
        return false;
    }
    const double acres = t.Acres();
    int group = 0;
    short order = 0;
    double previous = 0;
    for (std::size_t i = run.first; i < run.second; ++i) {
        const Bid b = ParseBid(m_bids.lines[i]);
        // A line without company number names no bidder.
        std::string name;
        bool isNew = false;
        if (b.company != 0 && !m_ops.LookUp(b.company, m_companies, name, isNew))
            return false;
        const std::string owner = detail::Upper(name);
        if (b.amount != previous) {
            ++group;
            previous = b.amount;
            order = 0;
        }
        ++order;
        detail::NumVar<int> refnum, code;
        detail::NumVar<short> groupNo, bidOrder;
        detail::TextVar<31> ownerVar;
        detail::NumVar<double> percent, total, perAcre; // doubles: a float loses dollars of large bids
        refnum.Set(m_refnum);
        groupNo.Set(static_cast<short>(group));
        bidOrder.Set(order);
        ownerVar.Set(owner);
        percent.Set(b.share);
        total.Set(b.amount);
        // A tract of no acreage has no bid per acre.
        perAcre.SetOrNull(acres > 0 ? b.amount / acres : 0, acres <= 0);
        code.Set(b.company);
        Sql().Execute(kInsertValue, {refnum.Var(), groupNo.Var(), bidOrder.Var(), ownerVar.Var(), percent.Var(),
                                     total.Var(), perAcre.Var(), code.Var()});
        if (SqlFailed())
            return false;
        ++m_newValues;
        std::string padded = owner;
        padded.resize(31, ' ');
        Msg(detail::Formatted("(1x,i6,1x,a,i4,1x,a,1x,f6.2,1x,f16.2,1x,f12.2,1x,i5,a)", m_refnum, t.lease,
                              static_cast<int>(order), padded, b.share, b.amount,
                              acres > 0 ? b.amount / acres : 0.0, b.company, xforc::kNul));
    }
    if (group != t.bids) {
        m_fatal = " FATAL ERROR : group # do not match in prebid.dat and bid.dat";
        return false;
    }
    return true;
}

bool BidHistoryLoad::WriteTract(const Tract& t, const std::string& areaCode)
{
    // A number of bids that does not read would drop the tract's bids.
    m_fatal = UnreadTract(t, t.bidsUnread);
    if (!m_fatal.empty())
        return false;
    ++m_refnum;
    detail::NumVar<int> refnum, block;
    detail::TextVar<10> lenum;
    detail::TextVar<6> area;
    detail::TextVar<3> ext;
    detail::TextVar<4> snam;
    detail::TextVar<8> sdate;
    detail::NumVar<double> leacres, acacres;
    refnum.Set(m_refnum);
    lenum.SetField(t.lease);
    area.Set(areaCode);
    block.Set(t.block);
    ext.Set(t.suffix == ' ' ? std::string() : std::string(1, t.suffix));
    snam.Set(m_p.saleName);
    sdate.Set(SaleDateText(m_p.saleDate));
    leacres.Set(t.Acres());
    acacres.Set(t.Acres());
    Sql().Execute(kInsertInfo, {refnum.Var(), lenum.Var(), area.Var(), block.Var(), ext.Var(), snam.Var(),
                                sdate.Var(), leacres.Var(), acacres.Var()});
    if (SqlFailed())
        return false;
    ++m_newInfo;
    return t.bids <= 0 || WriteBids(t);
}

bool BidHistoryLoad::Load()
{
    return ReadTracts([this](int) { return FileError(m_p.acreageFile); }, true,
                      [this](const Tract& t, const std::string& areaCode) { return WriteTract(t, areaCode); });
}

bool BidHistoryLoad::Indexes()
{
    struct Index
    {
        const std::string& table;
        const char* suffix;
        const char* columns;
        const char* storage;
        bool created;
    };
    const char* info = " storage (initial 50k next 50k pctincrease 10)";
    const char* value = " storage (initial 100k next 100k pctincrease 10)";
    const Index indexes[] = {
        {m_bhi, "_BHI_IDX", " (lenum)", info, m_bhiCreated},
        {m_bhi, "_BHI_IDX2", " (areacode,lbnum,lbext)", info, m_bhiCreated},
        {m_bhi, "_BHI_IDX3", " (refnum)", info, m_bhiCreated},
        {m_bhv, "_BHV_IDX", " (refnum,groupno,bidorder)", value, m_bhvCreated},
    };
    for (const Index& ix : indexes) {
        if (!ix.created)
            continue;
        const std::string name = lease::QualifiedIndex(m_owner, m_ds, ix.suffix);
        if (!m_tables.BuildIndex("create index " + name + " on " + ix.table + ix.columns + " tablespace " +
                                     m_creation.indexes + ix.storage,
                                 name)) {
            lease::CommittedErrorPath("index " + name + " was not created");
            return false;
        }
        Msg(" Index " + name + " created ");
    }
    return true;
}

void BidHistoryLoad::Summary() const
{
    const std::pair<const char*, int> lines[] = {
        {"number of existing bh index  = ", m_existingInfo}, {"number of existing bh value  = ", m_existingValues},
        {"number of new bhi recs       = ", m_newInfo},      {"number of new bhv recs       = ", m_newValues},
        {"total number of bhi recs     = ", m_existingInfo + m_newInfo},
        {"total number of bhv recs     = ", m_existingValues + m_newValues},
    };
    for (const auto& [label, count] : lines)
        Msg(detail::Formatted("(1x,a,i10,a)", label, count, xforc::kNul));
}

int BidHistoryLoad::Prepare()
{
    Msg(" ");
    int code = 0;
    m_companyUnit = OpenOld(m_units, m_p.companyFile, code);
    if (m_companyUnit == 0)
        return Fatal(FileError(m_p.companyFile));
    m_bidUnit = OpenQuiet(m_units, m_p.bidFile);
    m_acreageUnit = OpenQuiet(m_units, m_p.acreageFile);
    Msg(" ");
    if (detail::AskWord(" Do you want to continue ?", 1) != 1)
        return 0;
    Msg(" ");
    if (m_bidUnit == 0)
        return Fatal(FileError(m_p.bidFile));
    if (m_acreageUnit == 0)
        return Fatal(FileError(m_p.acreageFile));
    Sql().Prepare(kInsertInfo, "insert into " + m_bhi + " values(:c1,:c2,:c3,:c4,:c5,:c6,to_date(:c7,'yyyymmdd')," +
                                   ":c8,:c9)");
    if (SqlFailed())
        return lease::FailedOperation();
    Sql().Prepare(kInsertValue, "insert into " + m_bhv + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)");
    if (SqlFailed())
        return lease::FailedOperation();
    return ReadNameTables([this](int) { return FileError(m_p.companyFile); },
                          [this](int) { return FileError(m_p.bidFile); });
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void salebid(int* status, int saleDate, const char* saleName, const char* bidFile, const char* acreageFile,
                        const char* companyFile)
{
    using namespace xudbmgr::sale;
    *status = 0;
    BidHistoryLoad load(MakeParameters(saleDate, saleName, bidFile, acreageFile, companyFile));
    *status = load.Run();
}
