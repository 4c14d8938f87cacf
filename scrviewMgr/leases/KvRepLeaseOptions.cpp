// What the lease family's option-keeping kinds share: the selected
// companies, the period bounds and the conversion factor in the registry.
#include "KvRepLeases_p.h"

#include "KvLog.h"
#include "KvSettings.h"

#include <cstdio>
#include <cstdlib>

namespace kvrep {

std::set<std::string> SelectedCompanies(CKvRepDb& report, const void* settings)
{
    std::set<std::string> companies;
    const auto* store = static_cast<const CKvSettings*>(settings);
    if (!store)
        return companies;
    const std::string dataset = report.GetDatasetStr();
    for (const char* key : {"Post#1\\USET#1\\COMPANY_NAME", "Post#1\\USET#1\\LESSEE_NAME"}) {
        std::vector<std::string> names;
        store->GetVecString(key, names);
        for (std::string name : names) {
            if (!report.IsWildCardStr(name)) {
                companies.insert(name);
                continue;
            }
            // The operator table is named by the dataset: a single plain one.
            if (!CKvRepDb::IsDatasetUsable(dataset) || dataset.find(',') != std::string::npos) {
                CKvLog::Output("Report " + report.GetKey() + ": no company lookup in dataset \"" + dataset + "\"",
                               KVLOG_SYSTEM);
                continue;
            }
            std::vector<std::string> found;
            report.GetWildCardVecStr("OPERATOR", dataset + "_OPERATORS", name, found);
            companies.insert(found.begin(), found.end());
        }
    }
    return companies;
}

std::string PeriodText(const QDateTime& value)
{
    return value.date().toString("MM/dd/yyyy").toStdString();
}

bool ParsePeriod(const std::string& text, QDateTime& value)
{
    const QDate date = QDate::fromString(QString::fromStdString(text).trimmed(), "MM/dd/yyyy");
    if (!date.isValid())
        return false;
    value = QDateTime(date, QTime(0, 0));
    return true;
}

QDateTime WithDate(const QDateTime& bound, const QDate& date)
{
    return QDateTime(date, bound.isValid() ? bound.time() : QTime(0, 0));
}

std::string FactorRegistryText(float factor)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(factor));
    return text;
}

float FactorFromRegistry(const std::string& text)
{
    const double factor = std::atof(text.c_str());
    // The rows divide by it: a stored 0 or less (or no number) reads 6.
    return factor > 0 ? static_cast<float>(factor) : 6.0f;
}

} // namespace kvrep
