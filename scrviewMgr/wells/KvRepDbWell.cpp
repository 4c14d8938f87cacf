// The well and scout report.
#include "KvRepDbWell.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "KvMath.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "KvSettings.h"
#include "KvUtilLLdrv.h"
#include "ora_ident.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

KV_REPDB_KIND(CKvRepDbWell);

namespace {

const char* const kOutOfMemory = "Memeroy error! Close some applications, try again.";

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// The position of the first ";" outside quotes, npos when there is none.
std::size_t UnquotedSemicolon(const std::string& text)
{
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            return i;
        }
    }
    return std::string::npos;
}

// The text expression of an offset text: the quadrant digit at its end
// written as (NW), (NE), (SE) or (SW).
std::string QuadrantText(const std::string& column, const std::string& name)
{
    return "nvl(substr(" + column + ",1,length(" + column + ")-1)||decode(substr(" + column + ",length(" + column +
           "),1),'1','(NW)','2','(NE)','3','(SE)','4','(SW)',substr(" + column + ",length(" + column + "),1)),' ') " +
           name;
}

} // namespace

CKvRepDbWell::CKvRepDbWell()
    : m_pSurveyDataMgr(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
{
    SetRecordSize(sizeof(KvRepWellRecord));
}

CKvRepDbWell::~CKvRepDbWell()
{
    if (m_bSurveyConnected) {
        m_pSurveyDataMgr->FreeData();
        m_pSurveyDataMgr->Disconnect();
    }
    delete m_pSurveyDataMgr;
}

CKvDbAbsDataMgr* CKvRepDbWell::SurveyDb()
{
    // Connected on first use, not by the constructor: a report that never
    // reads a survey opens no connection for it.
    if (!m_bSurveyConnected) {
        m_pSurveyDataMgr->Connect();
        m_bSurveyConnected = true;
    }
    return m_pSurveyDataMgr;
}

void CKvRepDbWell::V_GetSetting(void* settings)
{
    if (!settings)
        return;
    const auto* s = static_cast<const CKvSettings*>(settings);
    bool useMap = false;
    if (s->GetBoolean("RPT_USE_MAP_PROJ", useMap))
        m_bUseMapProj = useMap;
    int projection = 0;
    if (s->GetInteger("MAP_PROJECTION", projection))
        m_nMapProjection = projection;
    int fromSurvey = 0;
    if (s->GetInteger("Post#1\\DIR_BHL_FROM", fromSurvey))
        m_nUseDirAsBottHoleLoc = fromSurvey;
    bool feet = true;
    s->GetBoolean("MAP_FEET", feet);
    m_nMapUnits = feet ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Column format

bool CKvRepDbWell::V_SetColFormat(KvDataFmt* format)
{
    struct Column
    {
        const char* title;
        int offset, size, type, align, justify, width, shown;
    };
#define F(member) KV_REP_FIELD(KvRepWellRecord, member)
    const Column columns[] = {
        {"Bottom Area Name", F(bottAreaName), 0, 0, 0, 150, -1},
        {"Surface Area Name", F(surfAreaName), 0, 0, 0, 150, -1},
        {"Bottom MMS Code", F(bottMmsCode), 0, 0, 0, 150, -1},
        {"Surface MMS Code", F(surfMmsCode), 0, 0, 0, 150, -1},
        {"Operator Full Name", F(operatorFull), 0, 0, 0, 150, 4},
        {"Operator Standard Abbreviation", F(operatorStd), 0, 0, 0, 150, -1},
        {"Operator Short Abbreviation", F(operatorShort), 0, 0, 0, 150, -1},
        {"Well ID", F(wellId), 0, 0, 0, 100, 0},
        {"Well Type", F(wellType), 0, 0, 0, 100, 6},
        {"Well Number", F(wellNumber), 0, 0, 0, 100, 3},
        {"Operator Code", F(operatorCode), 8, 1, 1, 150, 5},
        {"Measured Depth", F(mdepth), 8, 1, 1, 50, 7},
        {"True Vertical Depth", F(tvd), 8, 1, 1, 50, 8},
        {"Depth Unit", F(depthUnit), 0, 0, 0, 100, -1},
        {"Status Date", F(statusDate), 11, 2, 0, 100, -1},
        {"Completion Date", F(completionDate), 11, 2, 0, 100, -1},
        {"Spud Date", F(spudDate), 11, 2, 0, 100, -1},
        {"Entry Date", F(entryDate), 11, 2, 0, 100, -1},
        {"Revision Date", F(revisionDate), 11, 2, 0, 100, -1},
        {"Location Reference", F(locationRef), 0, 0, 0, 100, -1},
        {"Rig Operator", F(rigOperator), 0, 0, 0, 100, -1},
        {"Source", F(source), 0, 0, 0, 100, -1},
        {"Last Revised By", F(lastRevBy), 0, 0, 0, 100, -1},
        {"Well Name", F(wellName), 0, 0, 0, 100, -1},
        {"Rig Name", F(rigName), 0, 0, 0, 100, -1},
        {"Field Name", F(fieldName), 0, 0, 0, 100, -1},
        {"Field Type", F(fieldType), 0, 0, 0, 100, -1},
        {"Priority", F(priority), 8, 1, 1, 150, -1},
        {"Surface Latitude", F(surfLat), 7, 1, 1, 100, -1},
        {"Surface Longitude", F(surfLong), 7, 1, 1, 150, -1},
        {"Surface X", F(surfX), 6, 1, 1, 100, 10},
        {"Surface Y", F(surfY), 6, 1, 1, 150, 11},
        {"Bottom Latitude", F(bottLat), 7, 1, 1, 100, -1},
        {"Bottom Longitude", F(bottLong), 7, 1, 1, 150, -1},
        {"Bottom X", F(bottX), 6, 1, 1, 100, 12},
        {"Bottom Y", F(bottY), 6, 1, 1, 150, 13},
        {"Location Type", F(locationType), 0, 0, 0, 100, -1},
        {"Dataset", F(dataset), 0, 0, 0, 100, -1},
        {"Surface Areacode", F(surfArea), 0, 0, 0, 100, 1},
        {"Surface Block", F(surfBlock), 8, 1, 1, 150, 2},
        {"Surface Block Ext.", F(surfBext), 0, 0, 0, 100, -1},
        {"Surface N/S Offset", F(surfNsOffset), 8, 1, 1, 150, -1},
        {"Surface N/S Text", F(surfNsText), 0, 0, 0, 100, -1},
        {"Surface E/W Offest", F(surfEwOffset), 8, 1, 1, 150, -1},
        {"Surface E/W Text", F(surfEwText), 0, 0, 0, 100, -1},
        {"Bottom Areacode", F(bottArea), 0, 0, 0, 100, -1},
        {"Bottom Block", F(bottBlock), 8, 1, 1, 150, -1},
        {"Bottom Block Ext.", F(bottBext), 0, 0, 0, 100, -1},
        {"Bottom N/S Offset", F(bottNsOffset), 8, 1, 1, 150, -1},
        {"Bottom N/S Text", F(bottNsText), 0, 0, 0, 100, -1},
        {"Bottom E/W Offset", F(bottEwOffset), 8, 1, 1, 150, -1},
        {"Bottom E/W Text", F(bottEwText), 0, 0, 0, 100, -1},
        {"Lease Number", F(leaseNumber), 0, 0, 0, 100, -1},
        {"Lease Type", F(leaseType), 0, 0, 0, 100, -1},
        {"Water Depth", F(waterDepth), 8, 1, 1, 150, -1},
        {"Drilling Elevation", F(drillingElevation), 8, 1, 1, 150, 9},
        {"Elevation Datum", F(elevationDatum), 0, 0, 0, 100, -1},
        {"Elevation Unit", F(elevationUnit), 0, 0, 0, 100, -1},
        {"Well Description Full", F(descFull), 0, 0, 0, 150, -1},
        {"Well Description Standard", F(descStd), 0, 0, 0, 150, -1},
        {"Well Description Short", F(descShort), 0, 0, 0, 150, -1},
    };
#undef F
    for (const Column& c : columns) {
        std::string title = c.title;
        if (title.size() < 20)
            title.resize(20, ' ');
        AddColumn(format, title.c_str(), c.offset, c.size, c.type, c.align, c.justify, c.width, c.shown + 1);
    }
    std::fill(std::begin(format->sortCols), std::end(format->sortCols), static_cast<short>(-1));
    format->sortCols[0] = 5;
    format->sortAscending[0] = 1;
    const int rect[4] = {100, 100, 800, 600};
    std::copy(rect, rect + 4, format->windowRect);
    return true;
}

// ---------------------------------------------------------------------------
// Statement

std::string CKvRepDbWell::RewriteAliases(const std::string& clause)
{
    // Only the aliases themselves: "H." inside a literal ('SAMPLE CO.') or
    // inside a longer name (BATH.) stays as it is.
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < clause.size(); ++i) {
        const char c = clause[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            out += c;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            continue;
        }
        const bool word = (i == 0 || !IsNameChar(clause[i - 1])) && i + 1 < clause.size() && clause[i + 1] == '.';
        if (word && c == 'H') {
            out += "WELLHDR.";
            ++i;
        } else if (word && c == 'O') {
            out += "WELLOFF.";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void CKvRepDbWell::V_GetSqlParts(std::string& select, std::string& from, std::string& where,
                                 const std::string& dataset, const std::string& owner)
{
    static const char* const kItems[] = {
        "nvl(c1.AREANAME,' ')", "nvl(c1.AREA_ABBR,' ')", "nvl(DB_NAME,' ')", "nvl(MAP_NAME,' ')",
        "nvl(SHORT_NAME,' ')", "nvl(WELLHDR.WELL_ID,' ')", "nvl(WELLHDR.WELL_TYPE,' ')",
        "nvl(WELLHDR.WELL_NUMBER,' ')", "nvl(WELLHDR.OPERATOR_CODE,-1)", "nvl(WELLHDR.MDEPTH,-1)",
        "nvl(WELLHDR.TVD,-1)", "nvl(WELLHDR.DEPTH_UNIT,' ')", "nvl(to_char(WELLHDR.STATUS_DATE,'mm/dd/yyyy'),' ')",
        "nvl(to_char(WELLHDR.DIZI_DATE,'mm/dd/yyyy'),' ')", "nvl(to_char(WELLHDR.SPUD_DATE,'mm/dd/yyyy'),' ')",
        "nvl(to_char(WELLHDR.ENTRY_DATE,'mm/dd/yyyy'),' ')", "nvl(to_char(WELLHDR.REVISION_DATE,'mm/dd/yyyy'),' ')",
        "nvl(WELLHDR.LOCATION_REF,' ')", "nvl(WELLHDR.RIGOPER,' ')", "nvl(WELLHDR.SOURCE,' ')",
        "nvl(WELLHDR.LAST_REV_BY,' ')", "nvl(WELLHDR.WELLNAME,' ')", "nvl(WELLHDR.RIGNAME,' ')",
        "nvl(WELLHDR.FIELD_NAME,' ')", "nvl(WELLHDR.FIELD_TYPE,' ')", "nvl(WELLLOC.PRIORITY,-1 )",
        "nvl(WELLLOC.SURF_LAT,-1 )", "nvl(WELLLOC.SURF_LONG,-1 )", "nvl(WELLLOC.SURF_LAT,-1)",
        "nvl(WELLLOC.SURF_LONG,-1)", "nvl(WELLLOC.BOTT_LAT,-1)", "nvl(WELLLOC.BOTT_LONG,-1)",
        "nvl(WELLLOC.BOTT_LAT,-1)", "nvl(WELLLOC.BOTT_LONG,-1)", "nvl(WELLLOC.LOCATION_TYPE,' ')",
        "nvl(WELLHDR.WELL_TYPE,' ')", "nvl(WELLOFF.SURF_AREA,' ')", "nvl(WELLOFF.SURF_BLOCK,-1)",
        "nvl(WELLOFF.SURF_BEXT,' ')", "nvl(round(WELLOFF.SURF_NS_OFFSET),-1)", nullptr,
        "nvl(round(WELLOFF.SURF_EW_OFFSET),-1)", nullptr, "nvl(WELLOFF.BOTT_AREA,' ')", "nvl(WELLOFF.BOTT_BLOCK,-1)",
        "nvl(WELLOFF.BOTT_BEXT,' ')", "nvl(round(WELLOFF.BOTT_NS_OFFSET),-1)", nullptr,
        "nvl(round(WELLOFF.BOTT_EW_OFFSET),-1)", nullptr, "nvl(WELLOFF.LEASE_NUMBER,' ')",
        "nvl(WELLOFF.LEASE_TYPE,' ')", "nvl(WELLOFF.WATER_DEPTH,-1)", "nvl(WELLOFF.DRILLING_ELEVATION,-1)",
        "nvl(WELLOFF.ELEVATION_DATUM,' ')", "nvl(WELLOFF.ELEVATION_UNIT,' ')"};
    select.clear();
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        std::string item;
        switch (i) {
        case 40: item = QuadrantText("surf_ns_text", "SURF_NS_TEXT"); break;
        case 42: item = QuadrantText("surf_ew_text", "SURF_EW_TEXT"); break;
        case 47: item = QuadrantText("bott_ns_text", "BOTT_NS_TEXT"); break;
        case 49: item = QuadrantText("bott_ew_text", "BOTT_EW_TEXT"); break;
        default: item = kItems[i];
        }
        select += (i == 0 ? "\n" : ",\n") + item;
    }
    std::string operators, areas;
    GetOperatorTable(dataset, owner, operators, true);
    GetConnamTable(dataset, owner, areas, true);
    from = dataset + "_WELL_HDR WELLHDR," + dataset + "_WELL_OFFSHORE WELLOFF," + dataset + "_WELL_LOC WELLLOC," +
           operators + " WELLOPR," + areas + " c1";
    where = " WELLHDR.REFNUM  = WELLOFF.REFNUM AND WELLHDR.REFNUM  = WELLLOC.REFNUM AND WELLOFF.BOTT_AREA = "
            "c1.STCODE(+) AND OPERATOR_CODE     = WELLOPR.CODE(+) AND ";
}

bool CKvRepDbWell::V_SetSqlStr(std::string dataset, std::string owner)
{
    std::string select, from, where;
    V_GetSqlParts(select, from, where, dataset, owner);
    const std::string clause = m_strClause;
    const std::size_t semicolon = UnquotedSemicolon(clause);
    if (semicolon == std::string::npos) {
        m_strClause = RewriteAliases(clause);
        BuildSqlStr(select, from, where);
    } else {
        // Two statements joined by a union, each with one half of the
        // clause as it stands.  The clause stays whole for the datasets and
        // fetches that follow (the union is built again for each).
        m_strClause = clause.substr(0, semicolon);
        BuildSqlStr(select, from, where);
        const std::string first = m_strSql;
        m_strClause = clause.substr(semicolon + 1);
        BuildSqlStr(select, from, where);
        m_strSql = first + " union \n" + m_strSql;
    }
    m_strClause = clause;
    return true;
}

// ---------------------------------------------------------------------------
// Fetch

int CKvRepDbWell::LoadAreaTable(std::string owner)
{
    m_mapAreas.clear();
    std::string table;
    GetConnamTable("", owner, table, false);
    m_pDb->Select("select stcode, area_abbr, areaname from " + table);
    const int rows = m_pDb->NumberOfRows();
    for (int r = 0; r < rows; ++r)
        m_mapAreas[r] = AreaRow{m_pDb->GetItem(r, 0), m_pDb->GetItem(r, 1), m_pDb->GetItem(r, 2)};
    return rows;
}

bool CKvRepDbWell::V_OraSelectDs(std::string sql, int datasetIndex)
{
    const std::string item = GetDataset(datasetIndex, m_strDatasetList);
    LoadAreaTable(GetOwnerFromDataset(item));
    // The survey stations are read afresh by each fetch and freed after it.
    struct Clear
    {
        CKvRepDbWell& report;
        ~Clear()
        {
            report.m_mapAreas.clear();
            report.m_surveyEnds.clear();
        }
    } clear{*this};
    m_surveyEnds.clear();
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int r = 0; r < rows; ++r) {
        if (V_AddWellRecord(r, datasetIndex, item))
            UpDateProgressDialog(Format("Getting Well Data[%d]", r));
    }
    return true;
}

void CKvRepDbWell::FillRecord(KvRepWellRecord& w, int row, int& column)
{
    const auto text = [&](auto& field) { SetText(field, m_pDb->GetItem(row, column++)); };
    // whole numbers cut toward zero, depths too: a TVD of 12744.95 is 12744 in the record
    const auto integer = [&](int& field) { field = ToInt(m_pDb->GetItem(row, column++)); };
    const auto real = [&](double& field) { field = ToDouble(m_pDb->GetItem(row, column++)); };
    text(w.bottAreaName);
    text(w.bottMmsCode);
    text(w.operatorFull);
    text(w.operatorStd);
    text(w.operatorShort);
    text(w.wellId);
    text(w.wellType);
    text(w.wellNumber);
    integer(w.operatorCode);
    integer(w.mdepth);
    integer(w.tvd);
    text(w.depthUnit);
    text(w.statusDate);
    text(w.completionDate);
    text(w.spudDate);
    text(w.entryDate);
    text(w.revisionDate);
    text(w.locationRef);
    text(w.rigOperator);
    text(w.source);
    text(w.lastRevBy);
    text(w.wellName);
    text(w.rigName);
    text(w.fieldName);
    text(w.fieldType);
    integer(w.priority);
    real(w.surfLat);
    real(w.surfLong);
    real(w.surfX);
    real(w.surfY);
    real(w.bottLat);
    real(w.bottLong);
    real(w.bottX);
    real(w.bottY);
    text(w.locationType);
    text(w.dataset);
    text(w.surfArea);
    integer(w.surfBlock);
    text(w.surfBext);
    integer(w.surfNsOffset);
    text(w.surfNsText);
    integer(w.surfEwOffset);
    text(w.surfEwText);
    text(w.bottArea);
    integer(w.bottBlock);
    text(w.bottBext);
    integer(w.bottNsOffset);
    text(w.bottNsText);
    integer(w.bottEwOffset);
    text(w.bottEwText);
    text(w.leaseNumber);
    text(w.leaseType);
    integer(w.waterDepth);
    integer(w.drillingElevation);
    text(w.elevationDatum);
    text(w.elevationUnit);

    const std::pair<const char*, char*> forms[] = {
        {w.operatorFull, w.descFull}, {w.operatorStd, w.descStd}, {w.operatorShort, w.descShort}};
    for (const auto& [name, field] : forms)
        CopyText(field, sizeof w.descFull,
                 kvrepwell::WellDescription(w.bottMmsCode, w.bottBlock, w.bottBext, w.wellNumber, name).c_str());
}

void CKvRepDbWell::SetSurfaceAreaNames(KvRepWellRecord& w)
{
    SetText(w.surfAreaName, " ");
    SetText(w.surfMmsCode, " ");
    for (const auto& [row, area] : m_mapAreas) {
        if (area.code == w.surfArea) {
            SetText(w.surfAreaName, area.name.c_str());
            SetText(w.surfMmsCode, area.abbreviation.c_str());
            break;
        }
    }
}

bool CKvRepDbWell::CheckDataset(KvRepWellRecord& w, const std::string& dataset, int datasetIndex)
{
    const std::string name = GetDatasetWithoutOwner(dataset);
    if (name.empty())
        ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWell", 666));
    else if (name.size() >= sizeof w.dataset)
        ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWell", 668));
    SetText(w.dataset, name.c_str());
    return !(datasetIndex != 0 && IsWellIdFound(w.wellId));
}

void CKvRepDbWell::SetLocations(KvRepWellRecord& w, const std::string& dataset)
{
    AddWellId(w.wellId);
    const std::string areaCode = std::string(w.wellId).substr(0, 5);
    const int areaProjection = GetProjByAreacode(areaCode, dataset);
    const int projection = m_bUseMapProj ? m_nMapProjection : areaProjection;
    if (m_nUseDirAsBottHoleLoc == 1)
        SetBottomFromSurvey(w, w.bottLat, w.bottLong, areaProjection);
    // A position is converted only with a zone and both of its coordinates;
    // otherwise its X and Y are -1 (the select put the latitude and
    // longitude there as start values).
    const auto toGrid = [&](double lat, double lon, double& x, double& y) {
        if (projection <= 0 || lat == -1.0 || lon == -1.0) {
            x = y = -1.0;
            return;
        }
        CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, projection, m_nMapUnits, 1, 100.0f, 0.0f, 0.0f);
        x = CKvMath::S_RoundNumber(x, 2);
        y = CKvMath::S_RoundNumber(y, 2);
    };
    toGrid(w.surfLat, w.surfLong, w.surfX, w.surfY);
    toGrid(w.bottLat, w.bottLong, w.bottX, w.bottY);
}

std::string CKvRepDbWell::V_GetDirDatasets()
{
    const std::string full = GetFullDatasetString();
    if (m_strKey == "well")
        return CKvRepDbFactory::GetDatasetString(full, 1);
    if (m_strKey == "scout") {
        if (Upper(GetDatasetWithoutOwner(CKvRepDbFactory::GetDatasetString(full, 0))) == "SCOUTCHECK")
            return "NO_DATASET";
        return CKvRepDbFactory::GetDatasetString(full, 11);
    }
    return "TAMBRIN.UQI";
}

void CKvRepDbWell::SetBottomFromSurvey(KvRepWellRecord& w, double& bottomLatitude, double& bottomLongitude,
                                       int projection)
{
    // Without a zone or a surface position the survey cannot move the
    // bottom hole: the header's values stay.
    if (projection <= 0 || w.surfLat == -1.0 || w.surfLong == -1.0)
        return;
    const std::string list = V_GetDirDatasets();
    const int n = GetDatasetNo(list);
    for (int i = 0; i < n; ++i) {
        const std::string item = GetDataset(i, list);
        if (Upper(GetDatasetWithoutOwner(item)) == "NO_DATASET")
            continue;
        if (!IsDatasetUsable(item)) {
            CKvLog::Output("Report " + m_strKey + ": directional dataset \"" + item + "\" is no dataset name",
                           KVLOG_SYSTEM);
            continue;
        }
        if (GetSurveyBottom(w, item, bottomLatitude, bottomLongitude, projection))
            return;
    }
}

const std::unordered_map<std::string, CKvRepDbWell::SurveyEnd>& CKvRepDbWell::SurveyEnds(const std::string& dataset)
{
    if (auto it = m_surveyEnds.find(dataset); it != m_surveyEnds.end())
        return it->second;
    // One statement for all wells instead of one per well: the deepest
    // station of every survey, and the stations without a depth.
    const std::string survey = dataset + "_WDIR_SURV SURV," + dataset + "_WDIR_HDR HDR";
    const std::string columns = "select HDR.WELL_ID, SURV.REFNUM, nvl(round(SURV.XOFFSET, 0), -1  ),"
                                "nvl(round(SURV.YOFFSET, 0), -1  ), ";
    CKvDbAbsDataMgr* db = SurveyDb();
    db->Select(columns + "0 from \n " + survey + ", (select REFNUM, max(MDEPTH) MDEPTH from " + dataset +
               "_WDIR_SURV group by REFNUM) DEEPEST where SURV.REFNUM = HDR.REFNUM AND SURV.REFNUM = DEEPEST.REFNUM"
               " AND SURV.MDEPTH = DEEPEST.MDEPTH union all " +
               columns + "1 from \n " + survey + " where SURV.REFNUM = HDR.REFNUM AND SURV.MDEPTH is null");
    std::unordered_map<std::string, SurveyEnd>& ends = m_surveyEnds[dataset];
    const int rows = db->NumberOfRows();
    ends.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const std::string id = db->GetItem(r, 0);
        if (id.empty()) // a NULL well id belongs to no well
            continue;
        const SurveyEnd end{ToDouble(db->GetItem(r, 1)), std::strcmp(db->GetItem(r, 4), "1") == 0,
                            ToDouble(db->GetItem(r, 2)), ToDouble(db->GetItem(r, 3))};
        auto [it, added] = ends.emplace(id, end);
        // by survey reference number, then a station without a depth
        if (!added && (end.refnum > it->second.refnum ||
                       (end.refnum == it->second.refnum && end.noDepth >= it->second.noDepth)))
            it->second = end;
    }
    db->FreeData();
    return ends;
}

bool CKvRepDbWell::GetSurveyBottom(KvRepWellRecord& w, std::string dataset, double& bottomLatitude,
                                   double& bottomLongitude, int projection)
{
    const std::unordered_map<std::string, SurveyEnd>& ends = SurveyEnds(dataset);
    const auto it = w.wellId[0] ? ends.find(w.wellId) : ends.end();
    if (it == ends.end())
        return false;
    double x = 0, y = 0;
    CKvUtilLLdrv::LLdrv(w.surfLat, w.surfLong, &x, &y, projection, 0, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::XYdrv(x + it->second.xOffset, y + it->second.yOffset, &bottomLatitude, &bottomLongitude,
                        projection, 0, 1, 100.0f, 0.0f, 0.0f);
    return true;
}

bool CKvRepDbWell::V_AddWellRecord(int row, int datasetIndex, const std::string& dataset)
{
    auto* w = static_cast<KvRepWellRecord*>(NewRecord(sizeof(KvRepWellRecord), kOutOfMemory));
    int column = 0;
    FillRecord(*w, row, column);
    SetSurfaceAreaNames(*w);
    if (!CheckDataset(*w, dataset, datasetIndex)) {
        std::free(w);
        return false;
    }
    try {
        SetLocations(*w, dataset);
    } catch (...) {
        std::free(w);
        throw;
    }
    AddRecord(w);
    return true;
}
