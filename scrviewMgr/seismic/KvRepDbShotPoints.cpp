// The 2-D and 3-D shot-point report kinds.
#include "KvRepDbShotPoints.h"

#include "KvRepColumns.h"
#include "KvRepDb_p.h"
#include "KvRepTable_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "gdrv.h"

#include <cctype>
#include <cstdio>

KV_REPDB_KIND(CKvRepDb2DShotPt);
KV_REPDB_KIND(CKvRepDb2DShotPtSub);
KV_REPDB_KIND(CKvRepDb3DShotPt);
KV_REPDB_KIND(CKvRepDb3DShotPtSub);

namespace {

using kvrep::TableColumn;

const char* const kOutOfMemory = "Can't allocat memory, close some applications, try again.";
constexpr double kFeetPerMeter = 3.28083333;

const std::vector<TableColumn>& LineTable()
{
    using R = KvRep2DLineRecord;
    static const std::vector<TableColumn> table = {
        {"Line Number  ", "LINE_NUMBER", 't', KV_REP_FIELD(R, lineNumber), KV_COL_TEXT, 0, 0, 100, 1, 0},
        {"Version Number", "VERSION", 'n', KV_REP_FIELD(R, version), KV_COL_INT, 1, 1, 150, 0, 1},
        {"Line Prefix  ", "PREFIX", 't', KV_REP_FIELD(R, linePrefix), KV_COL_TEXT, 0, 0, 100, 2, 2},
        {"Maximum Latitude", "MAXLAT", 'n', KV_REP_FIELD(R, maximumLatitude), KV_COL_DOUBLE6, 1, 1, 50, 3, 3},
        {"Minimum Latitude", "MINLAT", 'n', KV_REP_FIELD(R, minimumLatitude), KV_COL_DOUBLE6, 1, 1, 50, 4, 4},
        {"Maximum Longitude", "MAXLONG", 'n', KV_REP_FIELD(R, maximumLongitude), KV_COL_DOUBLE6, 1, 1, 150, 5, 5},
        {"Minimun Longitude", "MINLONG", 'n', KV_REP_FIELD(R, minimumLongitude), KV_COL_DOUBLE6, 1, 1, 100, 6, 6},
        {"First Shot Point", "FIRST_SP", 'n', KV_REP_FIELD(R, firstShotPoint), KV_COL_INT, 1, 1, 100, 7, 7},
        {"Last  Shot Point", "LAST_SP", 'n', KV_REP_FIELD(R, lastShotPoint), KV_COL_INT, 1, 1, 100, 8, 8},
        {"Positive Increment", "POS_INC", 'n', KV_REP_FIELD(R, positiveIncrement), KV_COL_INT, 1, 1, 150, 0, 9},
        {"Positive Fudge Factor", "POS_FF", 'n', KV_REP_FIELD(R, positiveFudgeFactor), KV_COL_INT, 1, 1, 50, 0, 10},
        {"Negative Increment", "NEG_INC", 'n', KV_REP_FIELD(R, negativeIncrement), KV_COL_INT, 1, 1, 50, 0, 11},
        {"Negative Fudge Factor", "NEG_FF", 'n', KV_REP_FIELD(R, negativeFudgeFactor), KV_COL_INT, 1, 1, 150, 0, 12},
        {"Number if Points", "NUM_PTS", 'n', KV_REP_FIELD(R, numberOfPoints), KV_COL_INT, 1, 1, 100, 0, 13},
        {"Line Direction  ", "DIRECTION", 'n', KV_REP_FIELD(R, lineDirection), KV_COL_DOUBLE6, 1, 1, 100, 0, 14},
        {"Pre/Post Plot   ", "PRE_POS", 't', KV_REP_FIELD(R, prePostPlotFlag), KV_COL_TEXT, 0, 0, 100, 0, 15},
        {"Contractor      ", "CONTRACTOR", 't', KV_REP_FIELD(R, contractor), KV_COL_TEXT, 0, 0, 150, 0, 16},
        {"Identifier      ", "IDENTIFIER", 't', KV_REP_FIELD(R, identifier), KV_COL_TEXT, 0, 0, 50, 0, 17},
        {"Sort Field 1    ", "SORT_FIELD1", 't', KV_REP_FIELD(R, sortField1), KV_COL_TEXT, 0, 0, 50, 0, 18},
        {"Sort Field 2    ", "SORT_FIELD2", 't', KV_REP_FIELD(R, sortField2), KV_COL_TEXT, 0, 0, 150, 0, 19},
        {"Sort Field 3    ", "SORT_FIELD3", 't', KV_REP_FIELD(R, sortField3), KV_COL_TEXT, 0, 0, 100, 0, 20},
        {"Year Shot       ", "YEAR_SHOT", 'n', KV_REP_FIELD(R, yearShot), KV_COL_INT, 1, 1, 100, 0, 21},
        {"Month Shot      ", "MONTH_SHOT", 'n', KV_REP_FIELD(R, monthShot), KV_COL_INT, 1, 1, 150, 0, 22},
        {"Date Added      ", "ENTRY_DATE", 'd', KV_REP_FIELD(R, dateAdded), KV_COL_TEXT, 2, 0, 50, 0, 23},
        {"Date Last Revised", "REVISION_DATE", 'd', KV_REP_FIELD(R, dateLastRevised), KV_COL_TEXT, 2, 0, 50, 0, 24},
        {"Type of Last Revision", "REVISION_TYPE", 't', KV_REP_FIELD(R, typeOfLastRevision), KV_COL_TEXT, 0, 0, 150, 0,
         25},
        {"Active/Delete Flag", "ACTFLAG", 't', KV_REP_FIELD(R, activeDeleteFlag), KV_COL_TEXT, 0, 0, 100, 0, 26},
        {"Data Source     ", "SOURCE", 't', KV_REP_FIELD(R, dataSource), KV_COL_TEXT, 0, 0, 100, 0, 27},
        {"Digitizing Date ", "DIG_DATE", 'd', KV_REP_FIELD(R, digitizingDate), KV_COL_TEXT, 2, 0, 50, 0, 28},
        {"Digitizer Station ", "DIG_STATION", 't', KV_REP_FIELD(R, digitizerStation), KV_COL_TEXT, 0, 0, 150, 0, 29},
        {"Digitizer Name  ", "DIG_NAME", 't', KV_REP_FIELD(R, digitizerName), KV_COL_TEXT, 0, 0, 150, 0, 30},
        {"Tape Format     ", "TAPE_FORMAT", 't', KV_REP_FIELD(R, tapeFormat), KV_COL_TEXT, 0, 0, 100, 0, 31},
        {"Comment         ", "COMNT_SCRIPT", 't', KV_REP_FIELD(R, comment), KV_COL_TEXT, 0, 0, 100, 0, 32},
        {"Refnum", "REFNUM", 'n', KV_REP_FIELD(R, refnum), KV_COL_INT, 1, 1, 100, 0, 33},
        {"Dataset         ", "' '", 'r', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0, 34},
    };
    return table;
}

const std::vector<TableColumn>& PointTable()
{
    using R = KvRep2DPointRecord;
    static const std::vector<TableColumn> table = {
        {"Refnum", "REFNUM", 'n', KV_REP_FIELD(R, refnum), KV_COL_INT, 1, 1, 10, 0, 0},
        {"Point Number", "POINT_NUM", 'n', KV_REP_FIELD(R, pointNumber), KV_COL_INT, 1, 1, 100, 1, 1},
        {"Act Flag", "ACTFLAG", 't', KV_REP_FIELD(R, activeFlag), KV_COL_TEXT, 0, 0, 50, 2, 2},
        {"Reshot", "RESHOT", 't', KV_REP_FIELD(R, reshotFlag), KV_COL_TEXT, 0, 0, 50, 3, 3},
        {"Latitude", "LAT", 'n', KV_REP_FIELD(R, latitude), KV_COL_DOUBLE6, 1, 1, 150, 4, 4},
        {"Longitude", "LON", 'n', KV_REP_FIELD(R, longitude), KV_COL_DOUBLE6, 1, 1, 150, 5, 5},
        {"Water Depth", "WATER_DEPTH", 'n', KV_REP_FIELD(R, waterDepth), KV_COL_DOUBLE2, 1, 1, 100, 6, 6},
    };
    return table;
}

const std::vector<TableColumn>& SurveyTable()
{
    using R = KvRep3DSurveyRecord;
    static const std::vector<TableColumn> table = {
        {"Surv Name          ", "SURV_NAME", 't', KV_REP_FIELD(R, surveyName), KV_COL_TEXT, 0, 0, 100, 1, 0},
        {"Contractor         ", "CONT", 't', KV_REP_FIELD(R, contractor), KV_COL_TEXT, 0, 0, 150, 0, 1},
        {"Shot By            ", "SHOT_BY", 't', KV_REP_FIELD(R, shotBy), KV_COL_TEXT, 0, 0, 100, 0, 2},
        {"Shot Date          ", "SHOT_DATE", 'd', KV_REP_FIELD(R, shotDate), KV_COL_TEXT, 2, 0, 100, 0, 3},
        {"Processed By       ", "PROC_BY", 't', KV_REP_FIELD(R, processedBy), KV_COL_TEXT, 0, 0, 50, 0, 4},
        {"Date Processed     ", "PROC_DATE", 'd', KV_REP_FIELD(R, dateProcessed), KV_COL_TEXT, 2, 0, 150, 0, 5},
        {"Ownership          ", "OWNERSHIP", 't', KV_REP_FIELD(R, ownership), KV_COL_TEXT, 0, 0, 100, 0, 6},
        {"Sort Flag1         ", "SORT_FLAG1", 't', KV_REP_FIELD(R, sortFlag1), KV_COL_TEXT, 0, 0, 100, 0, 7},
        {"Sort Flag2         ", "SORT_FLAG2", 't', KV_REP_FIELD(R, sortFlag2), KV_COL_TEXT, 0, 0, 100, 0, 8},
        {"Sort Flag3         ", "SORT_FLAG3", 't', KV_REP_FIELD(R, sortFlag3), KV_COL_TEXT, 0, 0, 150, 0, 9},
        {"Entry Date         ", "ENTRY_DATE", 'd', KV_REP_FIELD(R, entryDate), KV_COL_TEXT, 2, 0, 50, 0, 10},
        {"Revision Date      ", "REV_DATE", 'd', KV_REP_FIELD(R, revisionDate), KV_COL_TEXT, 2, 0, 50, 0, 11},
        {"In line Prefix     ", "IN_LINE_PREFIX", 't', KV_REP_FIELD(R, inLinePrefix), KV_COL_TEXT, 0, 0, 150, 0, 12},
        {"Cross line Prefix  ", "X_LINE_PREFIX", 't', KV_REP_FIELD(R, crossLinePrefix), KV_COL_TEXT, 0, 0, 150, 0, 13},
        {"In line Suffix     ", "IN_LINE_SUFFIX", 't', KV_REP_FIELD(R, inLineSuffix), KV_COL_TEXT, 0, 0, 100, 0, 14},
        {"Cross line Suffix  ", "X_LINE_SUFFIX", 't', KV_REP_FIELD(R, crossLineSuffix), KV_COL_TEXT, 0, 0, 100, 0, 15},
        {"Lat Orig          ", "LAT_ORIG/3600.0", 'n', KV_REP_FIELD(R, latitudeOfOrigin), KV_COL_DOUBLE6, 1, 1, 100, 0,
         16},
        {"Long Orig         ", "LONG_ORIG/3600.0", 'n', KV_REP_FIELD(R, longitudeOfOrigin), KV_COL_DOUBLE6, 1, 1, 150,
         0, 17},
        {"In line At Orig   ", "IN_LINE_AT_ORIG", 'n', KV_REP_FIELD(R, inLineAtOrigin), KV_COL_INT, 1, 1, 50, 2, 18},
        {"Cross line At Orig", "X_LINE_AT_ORIG", 'n', KV_REP_FIELD(R, crossLineAtOrigin), KV_COL_INT, 1, 1, 50, 3, 19},
        {"In line Dist      ", "IN_LINE_DIST", 'n', KV_REP_FIELD(R, inLineDistance), KV_COL_DOUBLE, 1, 1, 150, 4, 20},
        {"Cross line Dist   ", "X_LINE_DIST", 'n', KV_REP_FIELD(R, crossLineDistance), KV_COL_DOUBLE, 1, 1, 100, 5, 21},
        {"Start In line     ", "START_IN_LINE", 'n', KV_REP_FIELD(R, startInLine), KV_COL_INT, 1, 1, 100, 6, 22},
        {"Start Cross line  ", "START_X_LINE", 'n', KV_REP_FIELD(R, startCrossLine), KV_COL_INT, 1, 1, 150, 7, 23},
        {"End In line       ", "END_IN_LINE", 'n', KV_REP_FIELD(R, endInLine), KV_COL_INT, 1, 1, 50, 8, 24},
        {"End Cross Line    ", "END_X_LINE", 'n', KV_REP_FIELD(R, endCrossLine), KV_COL_INT, 1, 1, 50, 9, 25},
        {"In line Inc       ", "IN_LINE_INC", 'n', KV_REP_FIELD(R, inLineIncrement), KV_COL_INT, 1, 1, 150, 0, 26},
        {"Cross line Inc    ", "X_LINE_INC", 'n', KV_REP_FIELD(R, crossLineIncrement), KV_COL_INT, 1, 1, 100, 0, 27},
        {"Zone Shot         ", "ZONE_SHOT", 'n', KV_REP_FIELD(R, zoneShot), KV_COL_INT, 1, 1, 100, 0, 28},
        {"In line Dir       ", "IN_LINE_DIR", 'n', KV_REP_FIELD(R, inLineDirection), KV_COL_DOUBLE6, 1, 1, 50, 0, 29},
        {"Max Long          ", "MAX_LONG/3600.0", 'n', KV_REP_FIELD(R, maximumLongitude), KV_COL_DOUBLE6, 1, 1, 150, 0,
         30},
        {"Max Lat           ", "MAX_LAT/3600.0", 'n', KV_REP_FIELD(R, maximumLatitude), KV_COL_DOUBLE6, 1, 1, 150, 0,
         31},
        {"Min Long          ", "MIN_LONG/3600.0", 'n', KV_REP_FIELD(R, minimumLongitude), KV_COL_DOUBLE6, 1, 1, 100, 0,
         32},
        {"Min Lat           ", "MIN_LAT/3600.0", 'n', KV_REP_FIELD(R, minimumLatitude), KV_COL_DOUBLE6, 1, 1, 100, 0,
         33},
        {"Status            ", "STATUS", 'n', KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 0, 34},
        {"Refnum            ", "REFNUM", 'n', KV_REP_FIELD(R, refnum), KV_COL_INT, 1, 1, 50, 0, 35},
        {"Dataset           ", "' '", 'r', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0, 36},
    };
    return table;
}

const std::vector<TableColumn>& SurveyPointTable()
{
    using R = KvRep3DPointRecord;
    static const std::vector<TableColumn> table = {
        {"Refnum", "bnd.REFNUM", 'n', KV_REP_FIELD(R, refnum), KV_COL_INT, 1, 1, 10, 0, 0},
        {"Point Number", "bnd.PT_NUM", 'n', KV_REP_FIELD(R, pointNumber), KV_COL_INT, 1, 1, 60, 1, 1},
        {"Latitude", "bnd.LAT/3600.0", 'n', KV_REP_FIELD(R, latitude), KV_COL_DOUBLE6, 1, 1, 100, 2, 2},
        {"Longitude", "bnd.LON/3600.0", 'n', KV_REP_FIELD(R, longitude), KV_COL_DOUBLE6, 1, 1, 100, 3, 3},
        {"X (feet)", nullptr, '-', KV_REP_FIELD(R, xInFeet), KV_COL_DOUBLE2, 1, 1, 100, 4},
        {"Y (feet)", nullptr, '-', KV_REP_FIELD(R, yInFeet), KV_COL_DOUBLE2, 1, 1, 100, 5},
        {"X (meter)", nullptr, '-', KV_REP_FIELD(R, xInMeters), KV_COL_DOUBLE2, 1, 1, 100, 6},
        {"Y (meter))", nullptr, '-', KV_REP_FIELD(R, yInMeters), KV_COL_DOUBLE2, 1, 1, 100, 7},
        {"In Line", "bnd.IN_LINE", 'n', KV_REP_FIELD(R, inLineNumber), KV_COL_INT, 1, 1, 60, 8, 4},
        {"X Line", "bnd.X_LINE", 'n', KV_REP_FIELD(R, crossLineNumber), KV_COL_INT, 1, 1, 60, 9, 5},
        {"Zone Shot", "hdr.ZONE_SHOT", 'n', KV_REP_FIELD(R, zoneShot), KV_COL_INT, 1, 1, 60, 10, 6},
    };
    return table;
}

const CKvRepDbSeismicList::Layout kLines = {LineTable, "_HDR ", "Getting 2D Shotpoint Data[%d]", "KvRepDb2DShotPt", 142,
                                            KV_REP_FIELD(KvRep2DLineRecord, dataset)};
const CKvRepDbSeismicList::Layout kSurveys = {SurveyTable, "_3D_HDR ", "Getting 3D Shotpoint Data[%d]",
                                              "KvRepDb3DShotPt", 40, KV_REP_FIELD(KvRep3DSurveyRecord, dataset)};

const CKvRepDbTable::Layout kPoint
    = {PointTable, "_PTS ", "Getting 2D shotpoints[%d]", {140, 140, 940, 540}, kOutOfMemory};
const CKvRepDbTable::Layout kSurveyPoint
    = {SurveyPointTable, "_3D_BND bnd ", "Getting 3D shotpoints[%d]", {140, 140, 940, 540}, kOutOfMemory};

void SetWindowAndPointSort(KvDataFmt* f)
{
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    // the points sort by their number
    f->sortCols[0] = 1;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || c == '.';
}

} // namespace

// ---------------------------------------------------------------------------
// Lines and surveys over the datasets of the list

CKvRepDbSeismicList::CKvRepDbSeismicList(const Layout& layout, int recordSize)
    : m_layout(layout)
{
    SetRecordSize(recordSize);
}

bool CKvRepDbSeismicList::V_SetColFormat(KvDataFmt* f)
{
    kvrep::DefineColumns(f, m_layout.table());
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbSeismicList::V_SetSqlStr(std::string dataset, std::string)
{
    BuildSqlStr(" " + kvrep::SelectList(m_layout.table(), ",\n"), dataset + m_layout.tableSuffix, " ");
    return true;
}

bool CKvRepDbSeismicList::V_OraSelectDs(std::string sql, int datasetIndex)
{
    const std::string name = GetDatasetWithoutOwner(GetDataset(datasetIndex, m_strDataset));
    if (name.size() > 19)
        ShowMessage(kvrepwell::RunTimeError(m_layout.errorKind, m_layout.errorLine));
    const std::vector<KvRepField> fields = kvrep::Fields(m_layout.table());
    m_pDb->Select(sql);
    AddRecords(*m_pDb, static_cast<std::size_t>(GetRecordSize()), fields, m_layout.progress, kOutOfMemory,
               [this, &name](void* record, int) {
                   char* dataset = static_cast<char*>(record) + m_layout.datasetOffset;
                   std::snprintf(dataset, static_cast<std::size_t>(m_layout.datasetSize), "%s", name.c_str());
               });
    return true;
}

CKvRepDb2DShotPt::CKvRepDb2DShotPt()
    : CKvRepDbSeismicList(kLines, sizeof(KvRep2DLineRecord))
{
}

CKvRepDb2DShotPtSub::CKvRepDb2DShotPtSub()
    : CKvRepDbTable(kPoint, sizeof(KvRep2DPointRecord))
{
}

bool CKvRepDb2DShotPtSub::V_SetColFormat(KvDataFmt* f)
{
    CKvRepDbTable::V_SetColFormat(f);
    SetWindowAndPointSort(f);
    return true;
}

CKvRepDb3DShotPt::CKvRepDb3DShotPt()
    : CKvRepDbSeismicList(kSurveys, sizeof(KvRep3DSurveyRecord))
{
}

// ---------------------------------------------------------------------------
// 3-D outline points

CKvRepDb3DShotPtSub::CKvRepDb3DShotPtSub()
    : CKvRepDbTable(kSurveyPoint, sizeof(KvRep3DPointRecord))
{
}

bool CKvRepDb3DShotPtSub::V_SetColFormat(KvDataFmt* f)
{
    CKvRepDbTable::V_SetColFormat(f);
    SetWindowAndPointSort(f);
    return true;
}

std::string CKvRepDb3DShotPtSub::RewriteClause(const std::string& clause)
{
    // "REFNUM" as a whole word outside quotes, and not already qualified
    // (inside longer words it names another column and stays).
    const std::string word = "REFNUM";
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < clause.size(); ++i) {
        const char c = clause[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (clause.compare(i, word.size(), word) == 0 && (i == 0 || !IsNameChar(clause[i - 1]))
                   && (i + word.size() >= clause.size() || !IsNameChar(clause[i + word.size()]))) {
            out += "bnd." + word;
            i += word.size() - 1;
            continue;
        }
        out += c;
    }
    return out + " and (hdr.refnum = bnd.refnum)";
}

bool CKvRepDb3DShotPtSub::V_SetSqlStr(std::string dataset, std::string)
{
    m_strQueryDataset = dataset;
    // The statement takes the rewritten clause; the clause itself stays
    // for the next fetch.
    const std::string clause = m_strClause;
    m_strClause = RewriteClause(clause);
    BuildSqlStr(" " + kvrep::SelectList(SurveyPointTable(), ",\n") + "\n",
                dataset + "_3D_BND bnd , " + dataset + "_3D_HDR hdr", " ");
    m_strClause = clause;
    return true;
}

void CKvRepDb3DShotPtSub::FinishRecord(void* record, int)
{
    auto& r = *static_cast<KvRep3DPointRecord*>(record);
    // Without a zone or without both coordinates there is no grid position:
    // -1, not a conversion in no zone.
    if (r.zoneShot <= 0 || kvrep::IsNoValue(r.latitude) || kvrep::IsNoValue(r.longitude)) {
        r.xInFeet = r.yInFeet = r.xInMeters = r.yInMeters = -1;
        return;
    }
    lldrv(r.latitude, r.longitude, &r.xInFeet, &r.yInFeet, r.zoneShot);
    r.xInMeters = r.xInFeet / kFeetPerMeter;
    r.yInMeters = r.yInFeet / kFeetPerMeter;
}
