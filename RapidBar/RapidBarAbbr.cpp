// Operator and lease-status abbreviations, the application mode and the
// Eastern Gulf test.
#include "RapidBar.h"

#include "RapidBarAbbr_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvTableOwner.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvregistry.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace {

struct OperatorAbbrRecord
{
    char name[32];
    char abbreviation[20];
};

struct LeaseStatusAbbrRecord
{
    char name[32];
    char abbreviation[10];
};

const char* const kReportKey = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";
const char* const kEasternGulf = "60827 60828 60829 60830  60831 60832 60833 60834 60835 60836 "
                                 "60837   60838 60839 60841 60842 60843";
constexpr std::size_t kMaxLine = 127;

struct Tables
{
    std::recursive_mutex mutex;
    // The mode is this process's: a window of another process that sets its
    // own does not change how this one loads.
    int appMode = 0;
    bool loaded = false;
    std::vector<OperatorAbbrRecord> operators{OperatorAbbrRecord{}};
    std::vector<LeaseStatusAbbrRecord> statuses{LeaseStatusAbbrRecord{}};
    std::string owner;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

void Show(const std::string& text, const char* caption)
{
    KvShowMessage(text.c_str(), caption, KV_MB_OK);
}

const char* ModeText(int mode)
{
    switch (mode) {
    case 1:
        return "MAPGFX_PART";
    case 2:
        return "LEASEBLOCK_PART";
    default:
        return "UNKNOWN MODE";
    }
}

template <std::size_t N> void CopyCut(char (&field)[N], const std::string& text)
{
    std::snprintf(field, N, "%s", text.c_str());
}

// Columns first to last (1-based) of a line, as they stand; shorter lines
// give what they have.
std::string Columns(const std::string& line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return "";
    return line.substr(first - 1, last - first + 1);
}

// The records of an abbreviation file; false when it cannot be opened.
bool ReadAbbrFile(const std::string& path, std::size_t lastAbbrColumn,
                  std::vector<std::pair<std::string, std::string>>& records)
{
    if (path.empty())
        return false;
    kvfs::InFile in(path);
    if (!in)
        return false;
    records = rapidbar::ParseAbbrLines(in, lastAbbrColumn);
    return true;
}

std::string HomeFolder()
{
    std::string home;
    kvreg::GetValue(kReportKey, "HOME_DIR", home);
    return home;
}

// The first lookup of the process loads both tables, once.
void LoadOnFirstLookup(Tables& t, bool showMode)
{
    if (t.loaded)
        return;
    if (showMode)
        Show(ModeText(t.appMode), "SetAppMode");
    const std::string home = HomeFolder();
    if (home.empty())
        CKvLog::Output("Abbreviations: no HOME_DIR under " + std::string(kReportKey), KVLOG_SYSTEM);
    const std::string folder = home + "/Template/";
    LoadOperatorAbbr(home.empty() ? nullptr : folder.c_str(), t.appMode);
    LoadLeaseStatusAbbr(home.empty() ? nullptr : folder.c_str());
    t.loaded = true;
}

} // namespace

namespace rapidbar {

std::vector<std::pair<std::string, std::string>> ParseAbbrLines(std::istream& in, std::size_t lastAbbrColumn)
{
    std::vector<std::pair<std::string, std::string>> records;
    bool heading = true;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (line.size() > kMaxLine)
            line.resize(kMaxLine);
        if (heading && !line.empty() && line[0] == 'c')
            continue;
        heading = false;
        records.emplace_back(Columns(line, 2, 32), Columns(line, 34, lastAbbrColumn));
    }
    return records;
}

void ResetAbbrTables()
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.appMode = 0;
    t.loaded = false;
    t.operators.assign(1, OperatorAbbrRecord{});
    t.statuses.assign(1, LeaseStatusAbbrRecord{});
    t.owner.clear();
}

void SetAbbrOwner(const std::string& owner)
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.owner = owner;
}

int OperatorRecordCount()
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    return static_cast<int>(t.operators.size());
}

int LeaseStatusRecordCount()
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    return static_cast<int>(t.statuses.size());
}

} // namespace rapidbar

extern "C" int SetAppMode(int mode)
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.appMode = mode;
    return mode;
}

extern "C" int LoadOperatorAbbr(const char* folder, int type)
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    t.operators.assign(1, OperatorAbbrRecord{});
    auto append = [&t](const std::string& name, const std::string& abbreviation) {
        OperatorAbbrRecord r{};
        CopyCut(r.name, name);
        CopyCut(r.abbreviation, abbreviation);
        t.operators.push_back(r);
    };

    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
    } catch (const CKvException&) {
        Show("LoadOperatorAbbr - connect to database failed ", nullptr);
    }
    bool fromTable = false;
    try {
        // The bar's owner is the owner of the data tables until the lease-map
        // window names another.
        const std::string owner = t.owner.empty() ? CKvTableOwner().GetTableOwner() : t.owner;
        if (!kvora::IsPlainIdentifier(owner))
            CKvLog::Output("LoadOperatorAbbr: \"" + owner + "\" names no table owner", KVLOG_SYSTEM);
        else
            db.Select("select DB_NAME, MAP_NAME, SHORT_NAME from " + owner + ".KVI_OPERATORS");
        for (int r = 0; r < db.NumberOfRows(); ++r) {
            const std::string name = db.GetItem(r, 0);
            const std::string abbreviation = db.GetItem(r, type == 1 ? 1 : 2);
            if (!name.empty() && name[0] == ' ')
                CKvLog::Output(name, KVLOG_SYSTEM);
            if (!name.empty() && !abbreviation.empty())
                append(name, abbreviation);
        }
        fromTable = db.NumberOfRows() > 0;
    } catch (const CKvException& e) {
        Show(e.GetErrorMessage(true, true), nullptr);
        db.Disconnect();
    }
    int result = 0;
    if (!fromTable) {
        Show("missing table KVI_OPERATORS", "Load Table");
        const char* file = type == 1 ? "gulopnm.tab" : type == 2 ? "gulopnm2.tab" : nullptr;
        if (!file) {
            Show("invalid tab file", "LoadOperatorAbbr");
            result = -1;
        } else {
            // No folder (no home folder known): no file to read.
            const std::string path = folder ? std::string(folder) + file : "";
            std::vector<std::pair<std::string, std::string>> records;
            if (!ReadAbbrFile(path, 52, records)) {
                Show(path, "LoadOperatorAbbr");
                result = -1;
            }
            for (const auto& [name, abbreviation] : records)
                append(name, abbreviation);
        }
    }
    db.FreeData();
    db.Disconnect();
    return result;
}

extern "C" int LoadLeaseStatusAbbr(const char* folder)
{
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    if (t.loaded)
        return 0;
    t.statuses.assign(1, LeaseStatusAbbrRecord{});
    std::vector<std::pair<std::string, std::string>> records;
    if (!ReadAbbrFile(folder ? std::string(folder) + "gulstnm.tab" : "", 42, records))
        return -1;
    t.loaded = true;
    for (const auto& [name, abbreviation] : records) {
        LeaseStatusAbbrRecord r{};
        CopyCut(r.name, name);
        CopyCut(r.abbreviation, abbreviation);
        t.statuses.push_back(r);
    }
    return 0;
}

extern "C" int GetOperatorAbbrText(const char* name, char* abbreviation)
{
    if (!name || !*name)
        return 0;
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    LoadOnFirstLookup(t, false);
    for (const OperatorAbbrRecord& r : t.operators)
        if (std::strcmp(r.name, name) == 0) {
            std::snprintf(abbreviation, sizeof r.abbreviation, "%s", r.abbreviation);
            return 1;
        }
    return 0;
}

extern "C" int GetLeaseStatusAbbrText(const char* status, char* abbreviation)
{
    if (!status || !*status)
        return 0;
    Tables& t = TheTables();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    LoadOnFirstLookup(t, true);
    const std::size_t n = std::strlen(status);
    for (const LeaseStatusAbbrRecord& r : t.statuses)
        if (std::strncmp(r.name, status, n) == 0) {
            std::snprintf(abbreviation, sizeof r.abbreviation, "%s", r.abbreviation);
            return 1;
        }
    return 0;
}

bool IsInEasternGulf(std::string areaCode)
{
    static const std::set<std::string> codes = [] {
        std::set<std::string> set;
        std::istringstream in(kEasternGulf);
        for (std::string code; in >> code;)
            set.insert(code);
        return set;
    }();
    return codes.count(areaCode) > 0;
}
