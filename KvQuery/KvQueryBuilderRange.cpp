// CKvQueryBuilder: numeric and date range criteria.  Numeric limits of
// -1000 (or a missing key) are no limit and go into the SQL as "%f"; date
// limits are texts in the criterion's date layout, empty for no limit, and
// reach the SQL as MM/DD/YYYY.  A range that sets no limit at all restricts
// nothing and adds no criterion.
#include "KvQueryBuilder.h"

#include "KvDateText.h"

#include "KvQuerySql_p.h"

#include <cmath>
#include <cstdio>

using namespace kvquery;

namespace {

constexpr double kNoLimit = -1000.0;

struct Limits
{
    double min = kNoLimit;
    double max = kNoLimit;
    bool HasMin() const { return min != kNoLimit; }
    bool HasMax() const { return max != kNoLimit; }
    bool Finite() const { return std::isfinite(min) && std::isfinite(max); }
};

// A date as the SQL reads it with 'MM/DD/YYYY'.
std::string OracleDateText(const kvdate::Date& date)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

} // namespace

void CKvQueryBuilder::V_BuildBoundsQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const Limits limits{ReadDouble(fieldKey + "\\MINIMUM", kNoLimit), ReadDouble(fieldKey + "\\MAXIMUM", kNoLimit)};
    std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    if (!limits.Finite()) {
        ShowMessage("The limits of " + fieldKey + " are not numbers; the criterion is not applied.");
        RejectCriterion(include);
        return;
    }
    if (!CheckColumn(column)) {
        RejectCriterion(include);
        return;
    }
    if (!limits.HasMin() && !limits.HasMax())
        return;
    std::string min, max;
    if (limits.HasMin())
        V_ConverDoubleToString(limits.min, min, column);
    if (limits.HasMax())
        V_ConverDoubleToString(limits.max, max, column);
    V_ReplaceNULL("COL_TYPE_REAL_NUM", column, "0");
    std::string test;
    if (limits.HasMin() && limits.HasMax())
        test = column + " between " + min + " and " + max;
    else if (limits.HasMin())
        test = column + " >= " + min;
    else
        test = column + " <= " + max;
    m_strCriteria += V_StartFilterString(include) + test + V_EndFilterString();
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::BuildBoundsSet(const std::string& sqlPrefix,
                                                          const std::string& fieldKey, const std::string& column,
                                                          bool useGivenColumn)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const Limits limits{ReadDouble(fieldKey + "\\MINIMUM", kNoLimit), ReadDouble(fieldKey + "\\MAXIMUM", kNoLimit)};
    std::string compared = useGivenColumn ? column : ReadString(fieldKey + "\\COLUMN_NAME");
    if (!limits.Finite()) {
        ShowMessage("The limits of " + fieldKey + " are not numbers; the criterion is not applied.");
        return std::make_unique<IdSet>();
    }
    if (!CheckColumn(compared))
        return std::make_unique<IdSet>();
    if (!limits.HasMin() && !limits.HasMax())
        return nullptr;
    std::string min, max;
    if (limits.HasMin())
        V_ConverDoubleToString(limits.min, min, compared);
    if (limits.HasMax())
        V_ConverDoubleToString(limits.max, max, compared);
    V_ReplaceNULL("COL_TYPE_REAL_NUM", compared, "0");
    std::string test;
    if (limits.HasMin() && limits.HasMax())
        test = compared + " between " + min + " and " + max;
    else if (limits.HasMin())
        test = compared + " > " + min;
    else
        test = compared + " < " + max;
    return RunQuery(sqlPrefix + V_StartFilterString(include) + test + V_EndFilterString());
}

std::string CKvQueryBuilder::DateFormatOf(const std::string& criterionKey) const
{
    std::string format = ReadString(criterionKey + "\\DATE_FORMAT");
    if (format.empty())
        format = ReadString(Key("DATE_FORMAT"));
    return format.empty() ? std::string(kvdate::kDefaultFormat) : format;
}

bool CKvQueryBuilder::ReadDateBound(const std::string& criterionKey, const std::string& name,
                                    kvdate::Date& date) const
{
    const std::string text = ReadString(criterionKey + "\\" + name);
    if (text.empty())
        return false;
    date = kvdate::ParseDateText(text, DateFormatOf(criterionKey));
    return true;
}

void CKvQueryBuilder::V_BuildDateQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    kvdate::Date minDate, maxDate;
    const bool hasMin = ReadDateBound(fieldKey, "MINIMUM", minDate);
    const bool hasMax = ReadDateBound(fieldKey, "MAXIMUM", maxDate);
    std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    if (!CheckColumn(column)) {
        RejectCriterion(include);
        return;
    }
    if (!hasMin && !hasMax)
        return;
    if ((hasMin && !minDate.IsValid()) || (hasMax && !maxDate.IsValid())) {
        ShowMessage("The date limits of " + fieldKey + " are not dates in the layout " + DateFormatOf(fieldKey) +
                    "; the criterion is not applied.");
        RejectCriterion(include);
        return;
    }
    if (m_bUseJoinTable)
        column = "H." + column;
    const std::string min = hasMin ? OracleDateText(minDate) : std::string();
    const std::string max = hasMax ? OracleDateText(maxDate) : std::string();
    std::string test;
    if (hasMin && hasMax)
        test = column + " between to_date(" + Quote(min) + ",'MM/DD/YYYY') and to_date(" + Quote(max) +
               ",'MM/DD/YYYY')";
    else if (hasMin)
        test = column + " >= to_date(" + Quote(min) + ",'MM/DD/YYYY')";
    else
        test = column + " <= to_date(" + Quote(max) + ",'MM/DD/YYYY')";
    m_strCriteria += V_StartFilterString(include) + test + V_EndFilterString();
}
