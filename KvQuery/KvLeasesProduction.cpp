// CKvLeasesQueryBuilder: production criteria over the monthly lease
// production table (lenum, proddate as the number YYYYMM and the volumes).
// PROD_DATE keeps or drops the leases with production in a window of
// months; the production fields compare a product's monthly average,
// yearly average or total in the window with a range.  Only digits of the
// window dates and whole numbers of the bounds reach the statements.
#include "KvLeasesQueryBuilder.h"

#include "KvConvFactor.h"
#include "KvDateText.h"
#include "KvDbAbsDataMgr.h"
#include "KvQuerySql_p.h"

#include <cmath>
#include <cstdio>

using namespace kvquery;

namespace {

constexpr double kNoLimit = -1000.0;

// A month of one digit gets a leading "0".
std::string TwoDigits(const std::string& month)
{
    return month.size() == 1 ? "0" + month : month;
}

// The month (two digits) and year of a date; empty parts when the bound is
// missing or no date.
void SplitDate(bool given, const kvdate::Date& date, std::string& month, std::string& year)
{
    const bool valid = given && date.IsValid();
    month = valid ? kvdate::MonthToText(date.month) : std::string();
    year = valid ? std::to_string(date.year) : std::string();
}

// A bound as the decimal whole number of its value cut toward zero.
std::string WholeNumber(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);
    return std::string(text) == "-0" ? "0" : text;
}

} // namespace

bool CKvLeasesQueryBuilder::ProdDataUsed(const std::string&)
{
    for (const std::string& field : ReadList(Key("USED_FIELDS")))
        if (field == "OIL_PROD" || field == "GAS_PROD" || field == "WATER_PROD" || field == "CASINGHEAD_PROD" ||
            field == "CONDENSATE_PROD")
            return true;
    return false;
}

std::string CKvLeasesQueryBuilder::GetColumnName(const std::string& field)
{
    if (field == "OIL_PROD")
        return "oil_prod";
    if (field == "GAS_PROD")
        return "gwg_prod";
    if (field == "WATER_PROD")
        return "wtr_prod";
    if (field == "CASINGHEAD_PROD")
        return "owg_prod";
    if (field == "CONDENSATE_PROD")
        return "condn_prod";
    return std::string();
}

void CKvLeasesQueryBuilder::GetDates(const std::string& fieldPath)
{
    const std::size_t slash = fieldPath.rfind('\\');
    const std::string userSet = slash == std::string::npos ? std::string() : fieldPath.substr(0, slash);
    const std::string criterion = userSet + "\\PROD_DATE";
    kvdate::Date min, max;
    const bool hasMin = ReadDateBound(criterion, "MINIMUM", min);
    const bool hasMax = ReadDateBound(criterion, "MAXIMUM", max);
    SplitDate(hasMin, min, m_strMinMonth, m_strMinYear);
    SplitDate(hasMax, max, m_strMaxMonth, m_strMaxYear);
}

void CKvLeasesQueryBuilder::ConvertDates(std::string& from, std::string& to, const std::string& term)
{
    const bool years = term == "YEAR";
    from = !m_strMinYear.empty() && !m_strMinMonth.empty()
               ? m_strMinYear + (years ? "01" : TwoDigits(m_strMinMonth))
               : std::string();
    to = !m_strMaxYear.empty() && !m_strMaxMonth.empty() ? m_strMaxYear + (years ? "12" : TwoDigits(m_strMaxMonth))
                                                         : std::string();
}

void CKvLeasesQueryBuilder::GetDateRange(std::string& clause, const std::string& term)
{
    std::string from, to;
    ConvertDates(from, to, term);
    if (!from.empty() && !to.empty())
        clause += "proddate BETWEEN " + from + " AND " + to;
    else if (!from.empty())
        clause += "proddate >= " + from;
    else if (!to.empty())
        clause += "proddate <= " + to;
    else
        clause.clear();
}

void CKvLeasesQueryBuilder::GetProdRange(const std::string& fieldPath, std::string& clause)
{
    double lower = ReadDouble(fieldPath + "\\MINIMUM", kNoLimit);
    double upper = ReadDouble(fieldPath + "\\MAXIMUM", kNoLimit);
    // a bound that is no number cannot be used
    if (!std::isfinite(lower))
        lower = kNoLimit;
    if (!std::isfinite(upper))
        upper = kNoLimit;
    if (lower != kNoLimit && upper != kNoLimit)
        clause = " BETWEEN " + WholeNumber(lower) + " AND " + WholeNumber(upper);
    else if (lower != kNoLimit)
        clause = " >= " + WholeNumber(lower);
    else if (upper != kNoLimit)
        clause = " <= " + WholeNumber(upper);
    else
        clause.clear();
}

std::string CKvLeasesQueryBuilder::ConversionFactor()
{
    std::string factor;
    if (kvprod::ParseConversionFactor(ReadString(Key("CONV_FACTOR")), factor))
        return factor;
    ShowMessage("Invalid Conversion Factor used.\n6 is used for the Conversion Factor instead.");
    return "6";
}

void CKvLeasesQueryBuilder::BuildProdDateQuery(const std::string& fieldPath)
{
    SetSpecialQryRun(true);
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    GetDates(fieldPath);
    std::string window;
    GetDateRange(window, "MONTH");
    if (window.empty())
        return; // no month to test
    if (!CheckTable(m_strLproTable)) {
        RejectCriterion(include);
        return;
    }
    auto ids = std::make_unique<IdSet>();
    SelectOnLeases("SELECT DISTINCT lenum FROM " + m_strLproTable + " WHERE " + window, *ids);
    MergeSets(std::move(ids), include);
    m_pDbLeases->FreeData();
}

void CKvLeasesQueryBuilder::BuildProductionQuery(const std::string& fieldPath)
{
    SetSpecialQryRun(true);
    std::string expression = ReadString(fieldPath + "\\COLUMN_NAME");
    if (expression.empty())
        return;
    const std::size_t placeholder = expression.find("CONV_FACTOR");
    if (placeholder != std::string::npos && placeholder > 0)
        expression = ReplaceAll(expression, "CONV_FACTOR", ConversionFactor());
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    const std::string term = ReadString(Key("PRODUCTION_TERM"));
    if (!CheckColumn(expression) || !CheckTable(m_strLproTable)) {
        RejectCriterion(include);
        return;
    }
    GetDates(fieldPath);
    std::string window, range;
    GetDateRange(window, term);
    GetProdRange(fieldPath, range);
    const bool compared = term == "MONTH" || term == "YEAR" || term == "TOTAL";
    if (compared && range.empty())
        return; // no bound to compare with
    const std::string excl = (term == "MONTH" || term == "YEAR") && ReadBool(Key("PRODUCTION_EXCLUDE"), false)
                                 ? " and not (oil_prod = 0 and condn_prod=0 and gwg_prod=0 and owg_prod=0 and "
                                   "wtr_prod=0) "
                                 : "";
    std::string sql = "SELECT DISTINCT lenum FROM " + m_strLproTable;
    if (term == "MONTH") {
        if (!window.empty())
            sql += " WHERE (" + window + excl + ") GROUP BY lenum HAVING AVG(";
        else if (!excl.empty())
            sql += " WHERE (rownum!=0" + excl + ") GROUP BY lenum HAVING AVG(";
        else
            sql += " GROUP BY lenum HAVING AVG(";
        sql += expression + ") " + range;
    } else if (term == "YEAR") {
        if (!window.empty())
            sql += " WHERE " + window + excl;
        else if (!excl.empty())
            sql += " WHERE rownum!=0" + excl;
        sql += " GROUP BY lenum HAVING SUM(" + expression + ")/COUNT(distinct TRUNC(proddate/100)) " + range;
    } else if (term == "TOTAL") {
        if (!window.empty())
            sql += " WHERE " + window;
        sql += " GROUP BY lenum HAVING SUM(" + expression + ")" + range;
    }
    auto ids = std::make_unique<IdSet>();
    SelectOnLeases(sql, *ids);
    MergeSets(std::move(ids), include);
    m_pDbLeases->FreeData();
}
