// CKvDbLeaseSet: the lessees of a lease, its split into assignments, and
// the outline of a lease item (assignment, lease block through the local
// bounds cache, or the lease's own).
#include "KvDbLeaseSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbBuff.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbLeaseItem.h"
#include "KvException.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>
#include <set>

namespace
{

const char* const kOwnership = "SELECT refnum, nvl(assignment,' '), nvl(to_char(effdate,'mm/dd/yyyy'),' '), "
                               "nvl(leocode,' '), opcent, leacres ";

// A lessee code without its surrounding blanks; a single blank stays.
std::string LesseeCode(const std::string& text)
{
    if (text == " ")
        return text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

CKvDbAbsDataMgr& Connected(std::unique_ptr<CKvDbAbsDataMgr>& db)
{
    if (!db) {
        auto made = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
        made->Connect();
        db = std::move(made);
    }
    return *db;
}

} // namespace

bool CKvDbLeaseSet::LesseesUsed(const std::string& post) const
{
    std::vector<std::string> items;
    if (!m_pSettings || !m_pSettings->GetVecString(post + "\\CHOSEN_LIST_ITEMS", items))
        return false;
    for (const std::string& item : items) {
        if (item == "LESSEE_&_PERCENT")
            return true;
        for (int k = 1; k <= 10; ++k) {
            if (item == "LESSEE_&_PERCENT" + std::to_string(k))
                return true;
        }
    }
    return false;
}

void CKvDbLeaseSet::PartFailed(const std::string& message)
{
    ReportFailure(message, false);
}

bool CKvDbLeaseSet::GetLesseeData(const std::string& owner, const std::string& dataset, int post, int uset,
                                  std::unique_ptr<CKvDbLeaseItem>& item, bool plot)
{
    CKvDbAbsDataMgr& db = Connected(m_pDbLessee);
    std::set<std::string> assignments;
    try {
        db.Select(std::string(kOwnership) + "FROM " + owner + "." + dataset + "_leo WHERE ocsnum = " +
                  kvora::QuoteLiteral(item->GetLeaseNum()) + " ORDER BY assignment, opcent desc");
        const int rows = db.NumberOfRows();
        if (rows > 0 && std::string(db.GetItem(0, 1)) == " ") {
            std::vector<std::string> codes;
            std::vector<double> percents;
            for (int r = 0; r < rows; ++r) {
                codes.push_back(LesseeCode(db.GetItem(r, 3)));
                percents.push_back(std::atof(db.GetItem(r, 4)));
            }
            item->SetOwnerCodes(codes);
            item->SetPercents(percents);
        } else {
            for (int r = 0; r < rows; ++r)
                assignments.insert(db.GetItem(r, 1));
        }
    } catch (const CKvException& e) {
        PartFailed(e.GetErrorMessage(true, true));
    }
    db.FreeData();
    if (assignments.empty())
        return false;
    // The rows without an assignment (" ") give the item of the whole lease,
    // "<lease>-NO": its statement matches no row, so it keeps the lease's values.
    for (const std::string& assignment : assignments)
        GetAssignment(owner, dataset, post, uset, item.get(), plot, assignment);
    item.reset();
    return true;
}

bool CKvDbLeaseSet::GetAssignment(const std::string& owner, const std::string& dataset, int post, int uset,
                                  CKvDbLeaseItem* lease, bool plot, const std::string& assignment)
{
    auto item = std::make_unique<CKvDbLeaseItem>();
    *item = *lease;
    item->SetRegularLease(item->GetRegularLease() ? "0" : "4");
    item->SetPlotFlag(plot ? "Y" : "N");
    CKvDbAbsDataMgr& db = Connected(m_pDbAssignment);
    try {
        db.Select(std::string(kOwnership) + "FROM " + owner + "." + dataset +
                  "_leo WHERE ocsnum = " + kvora::QuoteLiteral(lease->GetLeaseNum()) +
                  " AND assignment = " + kvora::QuoteLiteral(assignment) + "  ORDER BY assignment, opcent desc");
        std::vector<std::string> codes;
        std::vector<double> percents;
        for (int r = 0, rows = db.NumberOfRows(); r < rows; ++r) {
            codes.push_back(LesseeCode(db.GetItem(r, 3)));
            percents.push_back(std::atof(db.GetItem(r, 4)));
            item->SetRefnum(db.GetItem(r, 0));
            item->SetAssignment(db.GetItem(r, 1));
            item->SetEffDate(db.GetItem(r, 2));
            item->SetAcreage(db.GetItem(r, 5));
        }
        item->SetOwnerCodes(codes);
        item->SetPercents(percents);
    } catch (const CKvException& e) {
        PartFailed(e.GetErrorMessage(true, true));
        db.FreeData();
        return false;
    }
    db.FreeData();
    item->SetItemID(item->GetLeaseNum() + "-" + item->GetAssignment());
    GetBounds(owner, dataset, item.get(), nullptr);
    FileItem(post, uset, item.release());
    return true;
}

void CKvDbLeaseSet::GetBounds(const std::string& owner, const std::string& dataset, CKvDbLeaseItem* item,
                              CKvDbBuff* cache)
{
    const std::string ds = owner + "." + dataset;
    std::string sql;
    PenRule rule = PenRule::None;
    if (item->GetAssignment() != "NO") {
        sql = "SELECT lat, lon FROM " + ds + "_lel2 WHERE refnum = " + kvora::QuoteLiteral(item->GetRefnum()) +
              " ORDER BY ptnum";
    } else if (item->GetRegularLease() || item->GetFullNBL()) {
        sql = "SELECT lat, lon, ptype FROM " + ds + "_lbv WHERE refnum in ( SELECT refnum FROM " + ds +
              "_lbi WHERE areacode = " + kvora::QuoteLiteral(item->GetAreacode()) +
              " AND lbnum = " + SqlNumber(item->GetBlock()) +
              " AND nvl(lbext,' ') = " + kvora::QuoteLiteral(item->GetExtension()) + ") ORDER BY ptnum";
        rule = PenRule::UI;
    } else {
        sql = "SELECT lat, lon FROM " + ds + "_lel WHERE refnum = " + SqlNumber(item->GetRefnum()) + " ORDER BY ptnum";
    }
    try {
        if (rule == PenRule::UI && m_bDataBuff && cache) {
            GetLBBounds(sql, item, cache);
        } else {
            m_pDbBounds->Select(sql);
            AddVertices(*item, *m_pDbBounds, 0, rule);
        }
    } catch (const CKvException& e) {
        PartFailed(e.GetErrorMessage(true, true));
    }
    m_pDbBounds->FreeData();
}

void CKvDbLeaseSet::GetLBBounds(const std::string& sql, CKvDbLeaseItem* item, CKvDbBuff* cache)
{
    if (!cache)
        return;
    const std::string key = item->GetAreacode() + "#" + item->GetBlock() + "#" + item->GetExtension();
    CKvDbLeaseBlockItem block;
    block.SetAreaCode(item->GetAreacode());
    block.SetBlock(std::atoi(item->GetBlock().c_str()));
    block.SetExtension(item->GetExtension());
    block.SetItemID(key);
    if (cache->DataExist(&block, key)) {
        for (const CKvDispPoint& p : block.GetPointsList())
            item->AddPoint(p.GetX(), p.GetY(), p.GetDown());
        return;
    }
    m_pDbBounds->Select(sql);
    AddVertices(*item, *m_pDbBounds, 0, PenRule::UI);
    for (const CKvDispPoint& p : item->GetPointsList())
        block.AddPoint(p.GetX(), p.GetY(), p.GetDown());
    cache->SaveBoundsData(&block, key);
}
