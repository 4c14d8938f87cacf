// The report kinds of the tops-correlation program.
#include "KvRepDbTtopsKinds.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"

#include <cstdio>
#include <cstdlib>

KV_REPDB_KIND(CKvRepDbTtopsWCorr);
KV_REPDB_KIND(CKvRepDbTtopsWCorrDiff);
KV_REPDB_KIND(CKvRepDbTtopsTdChart);
KV_REPDB_KIND(CKvRepDbTtopsWellRpt);
KV_REPDB_KIND(CKvRepDbTtopsTopsRpt);
KV_REPDB_KIND(CKvRepDbTtopsWtops);

static_assert(sizeof(KvRepTtopsCorrRecord) == 3020);
static_assert(sizeof(KvRepTtopsTdRecord) == 124);
static_assert(sizeof(KvRepTtopsWellRecord) == 148);
static_assert(sizeof(KvRepTtopsWtopsRecord) == 176 && offsetof(KvRepTtopsWtopsRecord, topOwner) == 124);

namespace {

const char* const kOutOfMemory = "Memeroy error! Close some applications, try again.";

void SetWindow(KvDataFmt* format)
{
    format->windowRect[0] = 140;
    format->windowRect[1] = 140;
    format->windowRect[2] = 940;
    format->windowRect[3] = 540;
}

} // namespace

// --- correlation ----------------------------------------------------------------

bool CKvRepDbTtopsWCorr::V_SetSqlStr(std::string, std::string)
{
    BuildSqlStrWithoutFile("nvl(APINUM  ,' '),nvl(TOP_NAME  ,' '),nvl(TOPOWNER  ,' '),nvl(PTYPE  ,' '),MSD,THROW,TVD,SS,"
                           "TIME_2WAY,DX,DY,ISOPACH,nvl(PAY  ,' '),nvl(COMMENTS  ,' ')",
                           "TAMBRIN.TOPS_DETAILS_VIEW", " ");
    return true;
}

void CKvRepDbTtopsWCorr::FreeRecord::operator()(void* record) const
{
    std::free(record);
}

CKvRepDbTtopsWCorr::Group CKvRepDbTtopsWCorr::NewGroup(const std::string& top)
{
    Group group;
    group[0].reset(NewCorrRecord(top.c_str(), " "));
    group[1].reset(NewCorrRecord("", " "));
    group[2].reset(NewCorrRecord("", " "));
    return group;
}

void CKvRepDbTtopsWCorr::FillCells(Group& group, int r, int j, const std::string& extra)
{
    const auto cell = [&](int c) { return std::string(m_pDb->GetItem(r, c)); };
    SetText(group[0]->cells[j], (cell(4) + "   (" + cell(7) + ")").c_str());
    SetText(group[1]->cells[j], ("Y=" + cell(10) + "   X=" + cell(9) + extra).c_str());
    SetText(group[2]->cells[j], (cell(12) + "   " + cell(8)).c_str());
}

void CKvRepDbTtopsWCorr::AddGroup(Group& group)
{
    for (CorrRecord& row : group)
        AddRecord(row.release());
}

bool CKvRepDbTtopsWCorr::V_OraSelect(std::string sql)
{
    AddSpecialRecord();
    m_pDb->Select(sql + " order by TOP_NAME");
    const int n = m_pDb->NumberOfRows();
    Group group;
    std::string top;
    for (int r = 0; r < n; ++r) {
        if (r == 0 || m_pDb->GetItem(r, 1) != top) {
            top = m_pDb->GetItem(r, 1);
            group = NewGroup(top);
        }
        const int j = ColumnOf(m_pDb->GetItem(r, 0));
        if (j >= 0)
            FillCells(group, r, j);
        if (r == n - 1 || m_pDb->GetItem(r + 1, 1) != top)
            AddGroup(group);
        UpDateProgressDialog("Computing Well Top Correlation Data");
    }
    return true;
}

// The loading window shows during every fetch (which runs off the window's
// thread), so the kind sets no wait cursor of its own.
bool CKvRepDbTtopsWCorrDiff::V_OraSelect(std::string sql)
{
    AddSpecialRecord();
    m_pDb->Select(sql + " order by TOP_NAME, TVD");
    const int n = m_pDb->NumberOfRows();
    for (int begin = 0; begin < n;) {
        const std::string top = m_pDb->GetItem(begin, 1);
        int end = begin + 1;
        while (end < n && m_pDb->GetItem(end, 1) == top)
            ++end;
        Group group = NewGroup(top);
        // The first well's depth is the base of every difference of the
        // top, whichever well comes first by TVD; 0 when it lacks the top.
        int base = 0;
        for (int r = begin; r < end; ++r) {
            if (ColumnOf(m_pDb->GetItem(r, 0)) == 0)
                base = ToInt(m_pDb->GetItem(r, 7));
        }
        for (int r = begin; r < end; ++r) {
            const int j = ColumnOf(m_pDb->GetItem(r, 0));
            if (j < 0)
                continue;
            char difference[32] = "";
            if (j > 0)
                std::snprintf(difference, sizeof difference, "     %d",
                              static_cast<int>(ToDouble(m_pDb->GetItem(r, 7)) - base));
            FillCells(group, r, j, difference);
        }
        AddGroup(group);
        UpDateProgressDialog("Computing Well Top Correlation Different");
        begin = end;
    }
    return true;
}

// --- time-depth chart -------------------------------------------------------------

CKvRepDbTtopsTdChart::CKvRepDbTtopsTdChart()
{
    SetRecordSize(sizeof(KvRepTtopsTdRecord));
    m_strSpecialFileName = "123456.txt";
}

std::string CKvRepDbTtopsTdChart::GetSpecialFileName(std::string clause)
{
    const std::size_t semicolon = clause.rfind(';');
    const std::string name =
        semicolon == std::string::npos || semicolon == 0 ? "NA" : clause.substr(semicolon + 1);
    SetFileNameAssociate(name);
    return name;
}

bool CKvRepDbTtopsTdChart::V_SetColFormat(KvDataFmt* format)
{
    m_strSpecialFileName = GetSpecialFileName(m_strClause);
    const std::size_t dot = m_strClause.rfind('.');
    const std::string tail = dot == std::string::npos ? m_strClause : m_strClause.substr(dot + 1);
    const bool depth = tail.compare(0, 2, "td") == 0;
    const int step = tail.size() > 2 ? kvttops::LeadingInt(tail.substr(2)) : 0;
    AddColumn(format, depth ? "SS Depth" : "2-Way Time", 0, 4, KV_COL_INT, 1, 1, 50, 1);
    for (int k = 0; k < 10; ++k) {
        char title[40];
        std::snprintf(title, sizeof title, depth ? "%d ft" : "%d ms", k * step);
        AddColumn(format, title, 4 + 12 * k, 12, KV_COL_TEXT2, 0, 1, 50, k + 2);
    }
    SetWindow(format);
    return true;
}

bool CKvRepDbTtopsTdChart::V_SetSqlStr(std::string, std::string)
{
    return true;
}

bool CKvRepDbTtopsTdChart::V_OraSelect(std::string)
{
    const kvttops::TimeDepth chart = kvttops::ReadTimeDepthFile(m_strSpecialFileName);
    if (!chart.opened)
        return false;
    V_SetIntThresholdVal(chart.threshold);
    for (const kvttops::TimeDepthRow& row : chart.rows) {
        auto* r = static_cast<KvRepTtopsTdRecord*>(NewRecord(sizeof(KvRepTtopsTdRecord), kOutOfMemory));
        r->key = row.key;
        for (int k = 0; k < 10; ++k)
            SetText(r->cells[k], k < static_cast<int>(row.cells.size()) ? row.cells[k].c_str() : " ");
        AddRecord(r);
        UpDateProgressDialog("Getting Time Depth Data");
    }
    return true;
}

// --- active-well lists ------------------------------------------------------------

CKvRepDbTtopsWellRpt::CKvRepDbTtopsWellRpt()
{
    SetRecordSize(sizeof(KvRepTtopsWellRecord));
}

bool CKvRepDbTtopsWellRpt::V_SetColFormat(KvDataFmt* format)
{
    AddColumn(format, "Active Well", 0, 14, KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(format, "Description", 14, 60, KV_COL_TEXT, 0, 0, 150, 2);
    AddColumn(format, "Velocity Well", 74, 14, KV_COL_TEXT, 0, 0, 100, 3);
    AddColumn(format, "Description", 88, 60, KV_COL_TEXT, 0, 0, 150, 4);
    SetWindow(format);
    return true;
}

bool CKvRepDbTtopsWellRpt::V_SetSqlStr(std::string dataset, std::string owner)
{
    // Never run: the kinds take only the file path at its end.
    std::string operators, areas;
    GetOperatorTable(dataset, owner, operators, true);
    GetConnamTable(dataset, owner, areas, true);
    BuildSqlStr("WELLHDR.WELL_ID, OPT.OPERATOR, C1.AREA_ABBR, WELLOFF.SURF_BLOCK, WELLOFF.SURF_BEXT",
                dataset + "_WELL_HDR WELLHDR, " + dataset + "_WELL_OFFSHORE WELLOFF, " + operators + " OPT, " + areas +
                    " C1",
                "WELLHDR.REFNUM = WELLOFF.REFNUM AND WELLHDR.OPERATOR_CODE = OPT.CODE(+) AND"
                " WELLOFF.SURF_AREA = C1.STCODE(+) AND");
    return true;
}

std::string CKvRepDbTtopsWellRpt::FileOf(const std::string& sql)
{
    const std::size_t semicolon = sql.rfind(';');
    return semicolon == std::string::npos || semicolon == 0 ? "" : sql.substr(semicolon + 1);
}

void CKvRepDbTtopsWellRpt::AddWellRecord(const kvttops::WellLine& line, const char* progress)
{
    auto* r = static_cast<KvRepTtopsWellRecord*>(NewRecord(sizeof(KvRepTtopsWellRecord), kOutOfMemory));
    SetText(r->activeWell, line.api.c_str());
    SetText(r->description, line.description.c_str());
    SetText(r->velocityWell, line.velocityApi.c_str());
    SetText(r->velocityDescription, line.velocityDescription.c_str());
    AddRecord(r);
    UpDateProgressDialog(progress);
}

bool CKvRepDbTtopsWellRpt::V_OraSelect(std::string sql)
{
    const std::string file = FileOf(sql);
    if (file.empty())
        return true;
    const kvttops::WellList list = kvttops::ReadWellListFile(file);
    if (!list.opened)
        return false;
    for (std::size_t i = 0; i < list.Counted(); ++i)
        AddWellRecord(list.lines[i], "Getting Well Detail Data");
    return true;
}

std::string CKvRepDbTtopsTopsRpt::GetReferenceApi(const std::string& clause) const
{
    // The first item up to its closing quote, also when it is the list's only
    // one (to the clause's end the text would match no well line).
    const std::size_t paren = clause.find('(');
    if (paren == std::string::npos || paren + 2 > clause.size())
        return "";
    const std::size_t start = paren + 2;
    const std::size_t quote = clause.find('\'', start);
    return clause.substr(start, quote == std::string::npos ? std::string::npos : quote - start);
}

bool CKvRepDbTtopsTopsRpt::V_OraSelect(std::string sql)
{
    const std::string file = FileOf(sql);
    if (file.empty())
        return true;
    m_strRefApi = GetReferenceApi(m_strClause);
    // One read of the file serves both passes over its lines.
    const kvttops::WellList list = kvttops::ReadWellListFile(file);
    if (!list.opened)
        return false;
    const std::size_t counted = list.Counted();
    if (counted == 0)
        return true;
    // The reference well's line first, wherever it stands among the well
    // lines (the first line when none is the reference well's).
    std::size_t first = 0;
    for (std::size_t i = 0; i < counted; ++i) {
        if (!m_strRefApi.empty() && list.lines[i].api == m_strRefApi) {
            first = i;
            break;
        }
    }
    AddWellRecord(list.lines[first], "Getting Detail Data");
    // The others: lines naming the reference well anywhere are left out and
    // do not count.
    int added = 1;
    for (std::size_t i = 0; i < list.lines.size() && added < list.count; ++i) {
        if (i == first || m_strRefApi.empty() || list.lines[i].text.find(m_strRefApi) != std::string::npos)
            continue;
        AddWellRecord(list.lines[i], "Getting Well Detail Data");
        ++added;
    }
    return true;
}

// --- tops by well -----------------------------------------------------------------

namespace {

#define F(member) KV_REP_FIELD(KvRepTtopsWtopsRecord, member)
const std::vector<KvRepColumn> kWtops = {
    {"API", 0, nullptr, nullptr, KV_COL_TEXT, F(api), 100, 1},
    {"Well Desc.", -1, nullptr, nullptr, KV_COL_TEXT, F(description), 100, 2},
    {"Top Name", 2, nullptr, nullptr, KV_COL_TEXT, F(topName), 100, 3},
    {"Type", 3, nullptr, nullptr, KV_COL_TEXT, F(type), 50, 4},
    {"MD", 4, nullptr, nullptr, KV_COL_INT, F(md), 50, 5},
    {"Throw", 5, nullptr, nullptr, KV_COL_INT, F(throwDepth), 50, 6},
    {"TVD", 6, nullptr, nullptr, KV_COL_INT, F(tvd), 50, 7},
    {"SS", 7, nullptr, nullptr, KV_COL_INT, F(ss), 50, 8},
    {"2xTime", 8, nullptr, nullptr, KV_COL_INT, F(time2way), 50, 9},
    {"DY", 9, nullptr, nullptr, KV_COL_INT, F(dy), 50, 10},
    {"DX", 10, nullptr, nullptr, KV_COL_INT, F(dx), 50, 11},
    {"Comment", 11, nullptr, nullptr, KV_COL_TEXT, F(comment), 100, 12},
    {"Top Qwner", 12, nullptr, nullptr, KV_COL_TEXT, F(topOwner), 100, 13},
};
#undef F

} // namespace

CKvRepDbTtopsWtops::CKvRepDbTtopsWtops()
{
    SetRecordSize(sizeof(KvRepTtopsWtopsRecord));
}

bool CKvRepDbTtopsWtops::V_SetColFormat(KvDataFmt* format)
{
    DecodeMasterListOfAPI(m_vecApi);
    kvrepwell::DefineColumns(format, kWtops);
    SetWindow(format);
    return true;
}

bool CKvRepDbTtopsWtops::V_SetSqlStr(std::string, std::string)
{
    BuildSqlStrWithoutFile("nvl(APINUM  ,'UNKNOWN'),\n'desc', \nnvl(TOP_NAME  ,' '),nvl(PTYPE  ,' '),MSD,THROW,TVD,SS,"
                           "TIME_2WAY,DY,DX,nvl(COMMENTS  , ' '),nvl(TOPOWNER  ,' ')",
                           "TAMBRIN.TOPS_DETAILS_VIEW", " ");
    // A blank before the order: the clause may end in a word.
    m_strSql += " order by SS desc ";
    return true;
}

bool CKvRepDbTtopsWtops::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    kvrepwell::AddRows(*this, *m_pDb, kWtops, sizeof(KvRepTtopsWtopsRecord), [&](void* record, int) {
        auto* r = static_cast<KvRepTtopsWtopsRecord*>(record);
        const auto it = m_mapApiDesc.find(r->api);
        SetText(r->description, it == m_mapApiDesc.end() ? "" : it->second.c_str());
        UpDateProgressDialog("Getting Tops Data");
    });
    return true;
}
