// The database index check: the installation's index list against the
// indexes the data dictionary lists for the schema owner.
#include "RptConfig.h"
#include "RptConfig_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"
#include "kvregistry.h"
#include "ora_ident.h"

#include <QApplication>

#include <cctype>
#include <sstream>

namespace {

const char* const kReportKey = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";

struct Section
{
    const char* start;
    const char* end;
    const char* table; // null: always checked
};

const Section kSections[] = {
    {"##default", "##end_of_default", nullptr},
    {"##field_base", "##end_of_field_base", "GULF_MEXICO_FIELD_HDR"},
    {"##scout", "##end_of_scout", "SCOUT_WELL_HDR"},
    {"##scout_check", "##end_of_scout_check", "SCOUTCHECK_WELL_HDR"},
    {"##uqi", "##end_of_uqi", "UQI_WDIR_HDR"},
};

std::string FirstWord(const std::string& line)
{
    size_t begin = 0;
    while (begin < line.size() && std::isspace(static_cast<unsigned char>(line[begin])))
        ++begin;
    size_t end = begin;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
        ++end;
    return line.substr(begin, end - begin);
}

// Every section of one kind, read from the list's start.
void CheckSections(const std::string& list, const Section& kind, const std::set<std::string>& indexes,
                   std::string& report)
{
    std::istringstream in(list);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const std::string word = FirstWord(line);
        if (!inside) {
            inside = word == kind.start;
            continue;
        }
        if (word == kind.end) {
            inside = false;
            continue;
        }
        // an empty line names no index
        if (!word.empty() && !indexes.count(word))
            report += word + " is missing\n";
    }
}

std::vector<std::string> FirstColumn(const std::string& sql)
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    mgr.Connect();
    mgr.Select(sql);
    std::vector<std::string> values;
    for (int row = 0; row < mgr.NumberOfRows(); ++row)
        values.emplace_back(mgr.GetItem(row, 0));
    mgr.FreeData();
    mgr.Disconnect();
    return values;
}

} // namespace

namespace rptconfig {

std::string MissingIndexes(const std::string& list, const std::set<std::string>& indexes,
                           const std::vector<std::string>& tables)
{
    std::string report;
    CheckSections(list, kSections[0], indexes, report);
    for (const std::string& table : tables)
        for (const Section& kind : kSections)
            if (kind.table && table == kind.table)
                CheckSections(list, kind, indexes, report);
    return report;
}

std::string IndexListPath()
{
    std::string path;
    if (kvreg::GetValue(kReportKey, "INDEX_LIST", path) && !path.empty())
        return kvfs::NativePath(path);
    std::string home;
    kvreg::GetValue(kReportKey, "HOME_DIR", home);
    return kvfs::NativePath(kvfs::JoinPath(home, "App\\index.txt"));
}

} // namespace rptconfig

extern "C" void IndexCheck(const char* owner)
{
    std::string list;
    if (!kvfs::ReadFile(rptconfig::IndexListPath(), list)) {
        KvShowMessage("index.txt could not be opened.", "", KV_MB_OK);
        return;
    }
    const std::string quoted = kvora::QuoteLiteral(owner ? owner : "");
    std::string report;
    {
        kvui::WaitCursor wait;
        try {
            const std::vector<std::string> names =
                FirstColumn("select index_name from all_indexes  where owner =" + quoted);
            const std::set<std::string> indexes(names.begin(), names.end());
            const std::vector<std::string> tables =
                FirstColumn("select table_name from all_tables  where owner =" + quoted + "order by table_name");
            report = rptconfig::MissingIndexes(list, indexes, tables);
        } catch (const CKvException& e) {
            KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
            return;
        }
    }
    if (report.empty())
        report = "Index check was completed successfully!";
    KvShowMessage(report.c_str(), "", KV_MB_OK);
}
