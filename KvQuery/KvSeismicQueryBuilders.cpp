// The 2-D and 3-D seismic builders: window criteria over the survey header
// tables.  A window's ids are those of the data set's own id column, so
// they combine with the other criteria and with the final id query; the
// field's value list plays no part in a window.
#include "Kv2DQueryBuilder.h"
#include "Kv3DQueryBuilder.h"

#include "KvDateText.h"
#include "KvQuerySql_p.h"

#include <cmath>

using namespace kvquery;

namespace {

constexpr double kSecondsPerDegree = 3600.0;

// Month (two digits) and year of a valid date.
void ShotMonth(const kvdate::Date& date, std::string& month, std::string& year)
{
    month = kvdate::MonthToText(date.month);
    year = std::to_string(date.year);
}

// Lines shot in or after the month (true) or before it (false).  Year and
// month are compared together, so a later year counts whatever its month.
std::string MonthBound(const std::string& year, const std::string& month, bool from)
{
    return from ? "((year_shot > " + year + ") or (year_shot = " + year + " and month_shot >= " + month + "))"
                : "((year_shot < " + year + ") or (year_shot = " + year + " and month_shot < " + month + "))";
}

} // namespace

CKv2DQueryBuilder::CKv2DQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                     std::string reportId, std::string table, std::string idColumn,
                                     std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKv2DQueryBuilder::~CKv2DQueryBuilder() = default;

void CKv2DQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "2D_SHOT_DATE"))
        SelectFromShotDate(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKv2DQueryBuilder::SelectFromShotDate(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const std::string criterion = fieldKey + "\\2D_SHOT_DATE";
    kvdate::Date minDate, maxDate;
    const bool minGiven = ReadDateBound(criterion, "MINIMUM", minDate);
    const bool maxGiven = ReadDateBound(criterion, "MAXIMUM", maxDate);
    const bool hasMin = minGiven && minDate.IsValid();
    const bool hasMax = maxGiven && maxDate.IsValid();
    std::string minMonth, minYear, maxMonth, maxYear;
    if (hasMin)
        ShotMonth(minDate, minMonth, minYear);
    if (hasMax)
        ShotMonth(maxDate, maxMonth, maxYear);
    // a bound that is no date gives no window
    std::string window;
    if (hasMin && hasMax)
        window = MonthBound(minYear, minMonth, true) + " and " + MonthBound(maxYear, maxMonth, false);
    else if (hasMax && !minGiven)
        window = MonthBound(maxYear, maxMonth, false);
    else if (hasMin && !maxGiven)
        window = MonthBound(minYear, minMonth, true);
    if (window.empty())
        return;
    std::string table;
    if (!DatasetTable("_HDR", table)) {
        RejectCriterion(include);
        return;
    }
    MergeSets(RunQuery(" select (REFNUM) from " + table + " where " + window), include);
}

CKv3DQueryBuilder::CKv3DQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                     std::string reportId, std::string table, std::string idColumn,
                                     std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKv3DQueryBuilder::~CKv3DQueryBuilder() = default;

void CKv3DQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "POINT_LAT"))
        SelectFromLat(fieldKey);
    else if (IsSpecialstrMoniker(fieldKey, "POINT_LON"))
        SelectFromLon(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKv3DQueryBuilder::SelectFromLat(const std::string& fieldKey)
{
    SelectFromWindow(fieldKey, "POINT_LAT", "lat");
}

void CKv3DQueryBuilder::SelectFromLon(const std::string& fieldKey)
{
    // the survey header names its longitude range MIN_LONG and MAX_LONG
    SelectFromWindow(fieldKey, "POINT_LON", "long");
}

void CKv3DQueryBuilder::SelectFromWindow(const std::string& fieldKey, const std::string& name,
                                         const std::string& column)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const double minimum = ReadDouble(fieldKey + "\\" + name + "\\MINIMUM", NAN);
    const double maximum = ReadDouble(fieldKey + "\\" + name + "\\MAXIMUM", NAN);
    if (!HasKey(fieldKey + "\\" + name + "\\MINIMUM") || !HasKey(fieldKey + "\\" + name + "\\MAXIMUM"))
        return; // no window without both limits
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        ShowMessage("The limits of " + fieldKey + " are not numbers; the criterion is not applied.");
        RejectCriterion(include);
        return;
    }
    std::string table;
    if (!DatasetTable("_3D_HDR", table)) {
        RejectCriterion(include);
        return;
    }
    const std::string sql = "select " + m_strIdColumn + " from " + table + " where ((" +
                            FormatGeneral(minimum * kSecondsPerDegree) + " > min_" + column + ") and (" +
                            FormatGeneral(maximum * kSecondsPerDegree) + " < max_" + column + ")";
    MergeSets(RunQuery(sql), include);
}
