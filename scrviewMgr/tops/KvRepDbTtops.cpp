// The base of the tops-correlation program's report kinds.
#include "KvRepDbTtops.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvTtopsFiles.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMostWells = 99; // the format's 100 columns less the label's

} // namespace

CKvRepDb_TTOPS::CKvRepDb_TTOPS()
{
    SetRecordSize(sizeof(KvRepTtopsCorrRecord));
}

CKvRepDb_TTOPS::~CKvRepDb_TTOPS() = default;

bool CKvRepDb_TTOPS::ReadLine(std::istream& file, std::string& line)
{
    return kvttops::ReadLine(file, line);
}

std::string CKvRepDb_TTOPS::GetSpecialFileName(std::string clause)
{
    const std::size_t semicolon = clause.find(';');
    return semicolon == std::string::npos || semicolon == 0 ? "NA" : clause.substr(semicolon + 1);
}

void CKvRepDb_TTOPS::DecodeMasterListOfAPI(std::vector<std::string>& list)
{
    m_strSpecialFileName = GetSpecialFileName(m_strClause);
    const std::size_t paren = m_strClause.find('(');
    if (paren != std::string::npos) {
        std::string rest = paren + 2 <= m_strClause.size() ? m_strClause.substr(paren + 2) : "";
        for (std::size_t quote = rest.find('\''); quote != std::string::npos; quote = rest.find('\'')) {
            if (quote == 12)
                list.push_back(rest.substr(0, 12));
            rest.erase(0, quote + 1);
        }
    }
    m_mapApiDesc.clear();
    const kvttops::WellList wells = kvttops::ReadWellListFile(m_strSpecialFileName);
    for (std::size_t i = 0; i < wells.Counted(); ++i) {
        if (wells.lines[i].words >= 2)
            m_mapApiDesc[wells.lines[i].api] = wells.lines[i].description;
    }
}

int CKvRepDb_TTOPS::WellColumns() const
{
    return static_cast<int>(std::min<std::size_t>(m_vecMasterApi.size(), kMostWells));
}

int CKvRepDb_TTOPS::ColumnOf(const std::string& api) const
{
    const auto it = std::find(m_vecMasterApi.begin(), m_vecMasterApi.end(), api);
    const int j = static_cast<int>(it - m_vecMasterApi.begin());
    return it == m_vecMasterApi.end() || j >= WellColumns() ? -1 : j;
}

bool CKvRepDb_TTOPS::V_SetColFormat(KvDataFmt* format)
{
    DecodeMasterListOfAPI(m_vecMasterApi);
    AddColumn(format, "Active Well=>", 0, 20, KV_COL_TEXT, 0, 0, 100, 1);
    for (int k = 0; k < WellColumns(); ++k)
        AddColumn(format, m_vecMasterApi[k].c_str(), 20 + 30 * k, 30, KV_COL_TEXT, 0, 1, 150, k + 2);
    format->windowRect[0] = 140;
    format->windowRect[1] = 140;
    format->windowRect[2] = 940;
    format->windowRect[3] = 540;
    return true;
}

KvRepTtopsCorrRecord* CKvRepDb_TTOPS::NewCorrRecord(const char* label, const char* blank)
{
    auto* r = static_cast<KvRepTtopsCorrRecord*>(
        NewRecord(sizeof(KvRepTtopsCorrRecord), "Memeroy error! Close some applications, try again."));
    SetText(r->label, label);
    for (auto& cell : r->cells)
        SetText(cell, blank);
    return r;
}

void CKvRepDb_TTOPS::AddSpecialRecord()
{
    const kvttops::WellList list = kvttops::ReadWellListFile(m_strSpecialFileName);
    if (!list.opened)
        return;
    KvRepTtopsCorrRecord* rows[4] = {};
    const char* const labels[4] = {"Description =>", "Velocity Well =>", "Description =>", "**********"};
    try {
        for (int i = 0; i < 4; ++i)
            rows[i] = NewCorrRecord(labels[i], "");
    } catch (...) {
        for (KvRepTtopsCorrRecord* r : rows)
            std::free(r);
        throw;
    }
    const std::size_t cells = std::min(list.Counted(), static_cast<std::size_t>(WellColumns()));
    for (std::size_t i = 0; i < cells; ++i) {
        const kvttops::WellLine& w = list.lines[i];
        SetText(rows[0]->cells[i], w.description.c_str());
        SetText(rows[1]->cells[i], w.velocityApi.c_str());
        SetText(rows[2]->cells[i], w.velocityDescription.c_str());
        SetText(rows[3]->cells[i], "**********");
        UpDateProgressDialog("Getting Well Detail Data");
    }
    for (KvRepTtopsCorrRecord* r : rows)
        AddRecord(r);
}

void CKvRepDb_TTOPS::BuildSqlStrWithoutFile(std::string select, std::string from, std::string where)
{
    // The clause up to its first ";" outside quotes: what follows names the
    // special file and would end the statement.
    const std::string clause = m_strClause;
    bool quoted = false;
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (clause[i] == '\'')
            quoted = !quoted;
        else if (clause[i] == ';' && !quoted) {
            m_strClause = clause.substr(0, i);
            break;
        }
    }
    BuildSqlStr(std::move(select), std::move(from), std::move(where));
    m_strClause = clause;
}

bool CKvRepDb_TTOPS::Lookup(const std::string& sql, std::string& result)
{
    result.clear();
    if (!m_pDb)
        return false;
    try {
        // Called from outside a fetch, which connects the manager otherwise.
        if (!m_pDb->IsConnected())
            m_pDb->Connect();
        const bool found = m_pDb->Select(sql) > 0;
        if (found)
            result = m_pDb->GetItem(0, 0);
        m_pDb->FreeData();
        return found;
    } catch (const CKvException& e) {
        m_pDb->FreeData();
        ShowMessage(e.GetErrorMessage(true, true));
        return false;
    }
}

bool CKvRepDb_TTOPS::V_Get_WellNo(std::string wellId, std::string& result)
{
    return Lookup("select Well_Number from tambrin.gulf_mexico_well_hdr where well_id = " +
                      kvora::QuoteLiteral(wellId),
                  result);
}

bool CKvRepDb_TTOPS::V_Get_OPERATOR(std::string wellId, std::string& result)
{
    return Lookup("select DB_NAME from tambrin.kvi_operators where code = (select operator_code from"
                  " tambrin.gulf_mexico_well_hdr where well_id = " +
                      kvora::QuoteLiteral(wellId) + ")",
                  result);
}

bool CKvRepDb_TTOPS::V_Get_BlockExt(std::string wellId, std::string& result)
{
    const std::string d = "tambrin.GULF_MEXICO";
    return Lookup("select C1.area_abbr||WELLOFF.surf_block||WELLOFF.surf_bext from " + d + "_WELL_HDR WELLHDR, " +
                      d + "_WELL_OFFSHORE WELLOFF, " + d + "_CONNAM2 C1 where WELLHDR.REFNUM = WELLOFF.REFNUM and"
                      " WELLOFF.SURF_AREA = C1.STCODE(+) and WELLHDR.WELL_ID = " + kvora::QuoteLiteral(wellId),
                  result);
}
