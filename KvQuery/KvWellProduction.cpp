// CKvWellQueryBuilder: production criteria.  Wells by the oil, gas or water
// they produced, or by barrels of oil equivalent (BOE) or gas equivalent
// (GE): a total, a monthly or yearly average or a daily rate, optionally in
// a window of production months and optionally without the months that
// produced nothing.  Production lives in the dataset of the post's first
// well-production user set.  The finished statement goes to the virtual
// V_EndWellSubQuery.
#include "KvWellQueryBuilder.h"

#include "KvConvFactor.h"
#include "KvDateText.h"
#include "KvQuerySql_p.h"

#include <cmath>

using namespace kvquery;

namespace {

constexpr double kNoLimit = -1000.0;
constexpr const char* kDefaultFactor = "6";

// The comparison of an aggregate with the bounds: at most MAX when MIN is
// not set, between when both are, at least MIN otherwise.
std::string RangeTest(const std::string& min, const std::string& max)
{
    if (min.empty())
        return " <= " + max;
    if (!max.empty())
        return " between " + min + " and " + max;
    return " >= " + min;
}

// The cumulative completion total for a total without window, by field.
std::string CumulativeExpression(const std::string& name, const std::string& factor, bool& known)
{
    known = true;
    if (name.find("OIL_PROD") != std::string::npos)
        return " sum(nvl(TOTAL_OIL_PROD, 0))";
    if (name.find("GAS_PROD") != std::string::npos)
        return " sum(nvl(TOTAL_GAS_PROD, 0))";
    if (name.find("WATER_PROD") != std::string::npos)
        return " sum(nvl(TOTAL_WATER_PROD, 0))";
    if (name.find("BOE") != std::string::npos)
        return " (sum(nvl(TOTAL_OIL_PROD, 0)) + sum(nvl(TOTAL_GAS_PROD, 0))/" + factor + ")";
    if (name.find("GE") != std::string::npos)
        return " (sum(nvl(TOTAL_OIL_PROD, 0))*" + factor + " + sum(nvl(TOTAL_GAS_PROD, 0)))";
    known = false;
    return std::string();
}

} // namespace

std::string CKvWellQueryBuilder::ExtractYearMonth(const std::string& date, const std::string& format)
{
    const kvdate::Date read = kvdate::ParseDateText(date, format);
    return read.IsValid() ? std::to_string(read.year) + kvdate::MonthToText(read.month) : std::string();
}

std::string CKvWellQueryBuilder::ConversionFactor()
{
    // only the number itself reaches the statement
    std::string factor;
    if (kvprod::ParseConversionFactor(ReadString(Key("CONV_FACTOR")), factor))
        return factor;
    ShowMessage("Invalid Conversion Factor used.\n6 is used for the Conversion Factor instead.");
    return kDefaultFactor;
}

std::string CKvWellQueryBuilder::ProductionDataset(const std::string& field)
{
    const std::string post = PostPrefix(field);
    const std::vector<std::string> usets = SubLayerUsets(m_pSettings, post, "MUL_WELLPROD");
    const std::string dataset =
        usets.empty() ? std::string() : SubLayerDataset(m_pSettings, post, "MUL_WELLPROD", usets[0]);
    if (dataset.empty())
        ShowMessage("Please set production dataset if you want to use prodcution as filter.");
    return dataset;
}

std::string CKvWellQueryBuilder::ProductionWindow(const std::string& month)
{
    const std::string format = DateFormatOf(Key("PROD_DATE"));
    const std::string first = ExtractYearMonth(ReadString(Key("PROD_DATE\\MINIMUM")), format);
    const std::string last = ExtractYearMonth(ReadString(Key("PROD_DATE\\MAXIMUM")), format);
    std::string condition;
    if (!first.empty() && !last.empty())
        condition = month + " between " + first + " and  " + last;
    else if (!first.empty())
        condition = month + " > " + first;
    else if (!last.empty())
        condition = month + " < " + last;
    else
        return std::string(); // a window of every month
    return std::string(" and ") + (ReadBool(Key("PROD_DATE\\SELECT"), true) ? "" : "not") + " (" + condition + ")";
}

void CKvWellQueryBuilder::SelectFromCompletionTotals(const std::string& field, const std::string& dataset,
                                                     std::string expression, std::string factor,
                                                     const std::string& negation, const std::string& range)
{
    std::string completions;
    if (!TableOf(m_strOwner, dataset, "_well_dizi", completions)) {
        RejectCriterion(true);
        return;
    }
    const std::string name = FieldName(field);
    const bool equivalent = name.find("BOE") != std::string::npos || name.find("GE") != std::string::npos;
    if (equivalent && factor.empty())
        factor = ConversionFactor();
    bool known = false;
    const std::string cumulative = CumulativeExpression(name, factor, known);
    if (known) {
        expression = cumulative;
    } else {
        ShowMessage("Internal Error");
        if (!CheckColumn(expression)) {
            RejectCriterion(true);
            return;
        }
    }
    V_EndWellSubQuery("select well_id from " + completions + " group by well_id having " + negation + expression +
                      range);
}

void CKvWellQueryBuilder::SelectFromProduction(const std::string& field)
{
    const std::string dataset = ProductionDataset(field);
    if (dataset.empty())
        return;
    std::string header, monthly;
    if (!TableOf(m_strOwner, dataset, "_wpro_hdr", header) || !TableOf(m_strOwner, dataset, "_wpro_dat", monthly)) {
        RejectCriterion(true);
        return;
    }
    std::string sql = "select well_id from " + header + " h, " + monthly + " d where h.refnum = d.refnum";

    const bool include = ReadBool(field + "\\SELECT", true);
    const bool window = ReadBool(Key("PROD_DATE\\ON_OFF"), false);
    const std::string term = ReadString(Key("PRODUCTION_TERM"));
    const std::string month = ReadString(Key("PRODUCTION_TERM\\COLUMN_NAME"), "PROD_DATE");
    std::string expression = ReadString(field + "\\COLUMN_NAME");
    const double minimum = ReadDouble(field + "\\MINIMUM", kNoLimit);
    const double maximum = ReadDouble(field + "\\MAXIMUM", kNoLimit);
    const std::string negation = include ? "" : "not";

    if ((term == "MONTH" || term == "YEAR") && ReadBool(Key("PRODUCTION_EXCLUDE"), false))
        sql += " and not (mon_oprod = 0 and mon_gprod=0 and mon_wprod=0) ";
    std::string factor;
    const std::size_t placeholder = expression.find("CONV_FACTOR");
    if (placeholder != std::string::npos && placeholder > 0) {
        factor = ConversionFactor();
        expression = ReplaceAll(expression, "CONV_FACTOR", factor);
    }
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        ShowMessage("The limits of " + field + " are not numbers; the criterion is not applied.");
        RejectCriterion(true);
        return;
    }
    const std::string min = minimum == kNoLimit ? std::string() : FormatGeneral(minimum);
    const std::string max = maximum == kNoLimit ? std::string() : FormatGeneral(maximum);
    if (min.empty() && max.empty())
        return; // no limit: nothing to test

    if (term == "TOTAL" && !window) {
        SelectFromCompletionTotals(field, dataset, expression, factor, negation, RangeTest(min, max));
        return;
    }
    const bool monthUsed = window || term == "YEAR";
    if (!CheckColumn(expression) || (monthUsed && !CheckColumn(month))) {
        RejectCriterion(true);
        return;
    }
    if (window)
        sql += ProductionWindow(month);
    std::string test;
    if (term == "TOTAL")
        test = negation + " sum(" + expression + ")";
    else if (term == "YEAR")
        test = negation + " sum(" + expression + ")/count(distinct substr(to_char(" + month + "), 1, 4))";
    else if (term == "DAY")
        test = "sum(days_prod)>0 and " + negation + " sum(" + expression + ")/sum(days_prod)";
    else
        test = negation + " avg(" + expression + ")";
    V_EndWellSubQuery(sql + " group by well_id having " + test + RangeTest(min, max));
}
