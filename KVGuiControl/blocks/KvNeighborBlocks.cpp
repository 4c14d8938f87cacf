// The neighbour search of the block dialogs and the writer of the
// neighbour table (see KvNeighborBlocks.h).
#include "KvNeighborBlocks.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvGuiProgressDlg.h"
#include "KvMisc.h"
#include "KvTableOwner.h"
#include "KvUtilGeo.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Relation entries gathered into one insert statement.
constexpr std::size_t kEntriesPerInsert = 10;

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

double ToDouble(const char* text)
{
    return std::strtod(text, nullptr);
}

const char* TypeLetter(int type)
{
    return type == 0 ? "N" : type == 1 ? "C" : "M";
}

} // namespace

CNeighborBlocks::CNeighborBlocks(BlkExtSelection& selection, NeighborRelation& relation, int areaType,
                                 std::string owner)
    : m_nAreaType(areaType == 0 || areaType == 1 ? areaType : 2), m_rSelection(selection), m_rRelation(relation)
{
    if (owner.empty())
        owner = CKvTableOwner().GetTableOwner();
    // the current dataset's block tables, not a fixed data set's
    const std::string prefix = owner + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    const bool plain = kvora::IsPlainIdentifier(prefix + "_connam2", true);
    for (const char* base : {"lbi", "lbv", "connam2"})
        m_tableNames[base] = plain ? prefix + "_" + base : std::string();
    m_tableNames["tam2000_tmp_abe2"] =
        kvora::IsPlainIdentifier(owner) ? owner + ".tam2000_tmp_abe2" : std::string();
}

CNeighborBlocks::~CNeighborBlocks() = default;

std::string CNeighborBlocks::TableName(const std::string& base) const
{
    const auto it = m_tableNames.find(base);
    return it == m_tableNames.end() ? std::string() : it->second;
}

std::string CNeighborBlocks::AreaColumn() const
{
    return m_nAreaType == 0 ? "c.areaname" : m_nAreaType == 1 ? "i.areacode" : "c.area_abbr";
}

std::string CNeighborBlocks::FromAndJoin() const
{
    if (m_nAreaType == 1)
        return " from " + TableName("lbi") + " i, " + TableName("lbv") + " v where i.refnum = v.refnum ";
    return " from " + TableName("lbi") + " i, " + TableName("lbv") + " v, " + TableName("connam2") +
           " c where i.refnum = v.refnum and c.stcode = i.areacode ";
}

std::string CNeighborBlocks::OutlineQuery(const std::string& area, const std::string& block) const
{
    return "select i.refnum, v.lat, v.lon" + FromAndJoin() + "and " + AreaColumn() + " = " +
           kvora::QuoteLiteral(area) + " and i.lbnum||i.lbext = " + kvora::QuoteLiteral(block) +
           " order by i.refnum, v.ptnum";
}

std::string CNeighborBlocks::BuildQuery(double minLat, double maxLat, double minLon, double maxLon) const
{
    return "select " + AreaColumn() + ", i.lbnum||i.lbext, i.areacode, v.refnum, v.lat, v.lon" + FromAndJoin() +
           "and v.refnum in (select refnum from " + TableName("lbv") + " where lat < " + Number(maxLat) +
           " and lat > " + Number(minLat) + " and lon < " + Number(maxLon) + " and lon > " + Number(minLon) +
           ") order by v.refnum, v.ptnum";
}

std::vector<CNeighborBlocks::Outline> CNeighborBlocks::ReadSourceOutlines(CKvDbAbsDataMgr& db,
                                                                          const std::string& area,
                                                                          const std::string& block)
{
    std::vector<Outline> outlines;
    db.Select(OutlineQuery(area, block));
    std::string refnum;
    for (int row = 0; row < db.NumberOfRows(); ++row) {
        if (outlines.empty() || refnum != db.GetItem(row, 0)) {
            refnum = db.GetItem(row, 0);
            outlines.emplace_back();
        }
        outlines.back().emplace_back(ToDouble(db.GetItem(row, 1)), ToDouble(db.GetItem(row, 2)), 0.0, true);
    }
    db.FreeData();
    return outlines;
}

bool CNeighborBlocks::AreTheyConnected(const std::vector<Outline>& source, const Outline& other) const
{
    CKvUtilGeo geo;
    return std::any_of(source.begin(), source.end(), [&](const Outline& s) {
        return geo.AreTheyAdjacent(s, other) || geo.AreTheyAdjoining(s, other);
    });
}

void CNeighborBlocks::SearchBlock(CKvDbAbsDataMgr& db, const std::string& area, const std::string& block)
{
    const std::vector<Outline> source = ReadSourceOutlines(db, area, kvblk::StripSuffix(block));
    bool first = true;
    CMinMax2Dd_t box;
    for (const Outline& outline : source)
        for (const CKvDispPoint& p : outline) {
            box.m_dMinX = first ? p.GetX() : std::min(box.m_dMinX, p.GetX());
            box.m_dMaxX = first ? p.GetX() : std::max(box.m_dMaxX, p.GetX());
            box.m_dMinY = first ? p.GetY() : std::min(box.m_dMinY, p.GetY());
            box.m_dMaxY = first ? p.GetY() : std::max(box.m_dMaxY, p.GetY());
            first = false;
        }
    if (first) {
        kvui::ShowMessage("No Matches found for area " + area + " block " + block);
        return;
    }
    // the box comes from the outline read once, and the candidates come with
    // their outlines in the same statement, instead of one statement each
    const double dLat = (box.m_dMaxX - box.m_dMinX) / 5;
    const double dLon = (box.m_dMaxY - box.m_dMinY) / 5;
    db.Select(BuildQuery(box.m_dMinX - dLat, box.m_dMaxX + dLat, box.m_dMinY - dLon, box.m_dMaxY + dLon));
    struct Candidate
    {
        std::string area, block;
        Outline outline;
    };
    std::vector<Candidate> candidates;
    std::string refnum;
    for (int row = 0; row < db.NumberOfRows(); ++row) {
        if (candidates.empty() || refnum != db.GetItem(row, 3)) {
            refnum = db.GetItem(row, 3);
            candidates.push_back({db.GetItem(row, 0), db.GetItem(row, 1) + kvblk::SuffixOf(db.GetItem(row, 2)), {}});
        }
        candidates.back().outline.emplace_back(ToDouble(db.GetItem(row, 4)), ToDouble(db.GetItem(row, 5)), 0.0,
                                               true);
    }
    db.FreeData();
    if (candidates.empty())
        kvui::ShowMessage("No Matches found for area " + area + " block " + block);
    for (const Candidate& c : candidates) {
        if (c.area.empty()) {
            kvui::ShowMessage("The area is blank for the block " + c.block);
            continue;
        }
        if (AreTheyConnected(source, c.outline)) {
            InsertToVectors(c.area, c.block);
            InsertToMap(area, block, c.area, c.block);
        }
    }
}

bool CNeighborBlocks::PopulateNeighbor()
{
    if (TableName("lbi").empty()) {
        kvui::ShowMessage("The block tables of the current dataset cannot be used in a query.");
        return false;
    }
    const std::size_t n = std::min(m_rSelection.first.size(), m_rSelection.second.size());
    CKvGuiProgressDlg progress(0);
    progress.Create(nullptr);
    progress.SetRange(0, static_cast<int>(n));
    progress.SetStep(1);
    m_rRelation.clear();
    // one connection serves both the candidates and the outlines
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        for (std::size_t i = 0; i < n; ++i) {
            if (progress.CheckCancelButton())
                break;
            // copies: the search appends to the selection
            const std::string area = m_rSelection.first[i];
            const std::string block = m_rSelection.second[i];
            if (block.empty() || block == " ")
                kvui::ShowMessage("Operation skipped for area " + area + "\nPlease provide block number");
            else
                SearchBlock(db, area, block);
            progress.StepIt();
        }
    } catch (const CKvException& e) {
        kvui::ShowMessage(e.GetErrorMessage(true, true));
        progress.DestroyWindow();
        return false;
    }
    progress.DestroyWindow();
    return true;
}

void CNeighborBlocks::InsertToVectors(const std::string& area, const std::string& block)
{
    kvblk::AddRow(m_rSelection, area, block);
}

void CNeighborBlocks::InsertToMap(const std::string& area, const std::string& block, const std::string& nArea,
                                  const std::string& nBlock)
{
    m_rRelation[{area, block}].emplace_back(nArea, nBlock);
}

bool CNeighborBlocks::InsertMapToTable(NeighborRelation& relation)
{
    const std::string table = TableName("tam2000_tmp_abe2");
    if (table.empty()) {
        kvui::ShowMessage("The neighbour table cannot be used in a query.");
        return false;
    }
    const std::string machine = kvora::QuoteLiteral(CKvMisc::GetMachineID(true));
    const std::string letter = kvora::QuoteLiteral(TypeLetter(m_nAreaType));
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        db.BeginTransaction();
        db.Delete("delete from " + table + " where machine_ID = " + machine);
        std::string rows;
        std::size_t entries = 0;
        auto flush = [&] {
            if (!rows.empty())
                db.Insert("insert into " + table + " " + rows);
            rows.clear();
        };
        for (const auto& [key, neighbors] : relation) {
            for (const BlkExtPair& nb : neighbors) {
                // a searched block is no neighbour row (neither of itself nor of
                // another searched block): left out here, not deleted afterwards
                const auto searched = relation.find(nb);
                if (searched != relation.end() && !searched->second.empty())
                    continue;
                rows += std::string(rows.empty() ? "" : " union ") + "(select " + machine + "," +
                        kvora::QuoteLiteral(key.first) + "," + kvora::QuoteLiteral(key.second) + "," +
                        kvora::QuoteLiteral(nb.first) + "," + kvora::QuoteLiteral(nb.second) + "," + letter +
                        " from dual)";
            }
            if (++entries % kEntriesPerInsert == 0)
                flush();
        }
        flush();
        if (!db.EndTransaction(true)) {
            kvui::ShowMessage("The neighbour blocks could not be saved.");
            return false;
        }
    } catch (const CKvException& e) {
        if (db.IsConnected())
            db.EndTransaction(false);
        kvui::ShowMessage(e.GetErrorMessage(true, true));
        return false;
    }
    return true;
}
