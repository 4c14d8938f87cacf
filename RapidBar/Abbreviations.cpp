// Operator and lease-status abbreviations for the lease maps, the
// application mode that picks the operator column, and the Eastern Gulf
// area codes.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct OperatorAbbrRecord
{
    std::string name, abbreviation; // at most 31 and 19 characters
};

struct LeaseStatusAbbrRecord
{
    std::string name, abbreviation; // at most 31 and 9 characters
};

std::vector<OperatorAbbrRecord> g_operators;
std::vector<LeaseStatusAbbrRecord> g_statuses;
bool g_loaded = false;
// kept per process: a mode set by one program must not change another's loads
int g_appMode = 0;

const char* const kEasternGulf =
    "60827 60828 60829  60830 60831 60832 60833   60834 60835 60836 60837 60838 60839 60841 60842 60843";

void Box(const std::string& text, const char* caption)
{
    KvShowMessage(text.c_str(), caption, KV_MB_OK);
}

const char* ModeName(int mode)
{
    return mode == 1 ? "MAPGFX_PART" : mode == 2 ? "LEASEBLOCK_PART" : "UNKNOWN MODE";
}

// Characters from..to (1-based, inclusive) of a line, as far as it goes.
std::string Columns(const std::string& line, size_t from, size_t to)
{
    if (line.size() < from)
        return "";
    return line.substr(from - 1, to - from + 1);
}

// The records of an abbreviation file; false when it cannot be opened.
bool ReadTab(const std::string& path, size_t abbrEnd, std::vector<std::pair<std::string, std::string>>& out)
{
    std::string bytes;
    if (!kvfs::ReadFile(kvfs::NativePath(path), bytes))
        return false;
    out = rapidbar::ParseTab(bytes, abbrEnd);
    return true;
}

void LoadOnFirstLookup()
{
    if (g_loaded)
        return;
    const char* home = GetRegValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "HOME_DIR");
    const std::string folder = kvfs::JoinPath(home ? home : "", "Template\\");
    LoadOperatorAbbr(folder.c_str(), g_appMode);
    LoadLeaseStatusAbbr(folder.c_str());
    g_loaded = true;
}

} // namespace

namespace rapidbar {

std::vector<std::pair<std::string, std::string>> ParseTab(std::string_view bytes, size_t abbrEnd)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in{std::string(bytes)};
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 127)
            line.resize(127);
        if (header && !line.empty() && line[0] == 'c')
            continue;
        header = false;
        out.emplace_back(Columns(line, 2, 32), Columns(line, 34, abbrEnd));
    }
    return out;
}

} // namespace rapidbar

bool IsInEasternGulf(std::string areaCode)
{
    static const std::set<std::string> codes = [] {
        std::set<std::string> s;
        std::istringstream in(kEasternGulf);
        for (std::string code; in >> code;)
            s.insert(code);
        return s;
    }();
    return codes.count(areaCode) > 0;
}

extern "C" {

int SetAppMode(int mode)
{
    g_appMode = mode;
    return mode;
}

int LoadOperatorAbbr(const char* folder, int type)
{
    g_operators.assign(1, OperatorAbbrRecord{});
    bool fromTable = false;
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        try {
            mgr.Connect();
        } catch (const CKvException&) {
        }
        if (!mgr.IsConnected())
            Box("LoadOperatorAbbr - connect to database failed ", "RapidBar");
        const std::string owner = GethOwner();
        if (!kvora::IsPlainIdentifier(owner))
            throw CKvException(static_cast<E_KV_EXCPTION>(6), __FILE__, __LINE__, "invalid owner " + owner);
        mgr.Select("select DB_NAME, MAP_NAME, SHORT_NAME from " + owner + ".KVI_OPERATORS");
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            const std::string name = mgr.GetItem(r, 0);
            const std::string abbr = mgr.GetItem(r, type == 1 ? 1 : 2);
            if (!name.empty() && name[0] == ' ')
                CKvLog::Output(name, 101, false);
            if (!name.empty() && !abbr.empty())
                g_operators.push_back({name.substr(0, 31), abbr.substr(0, 19)});
        }
        fromTable = mgr.NumberOfRows() > 0;
        mgr.FreeData();
        if (mgr.IsConnected())
            mgr.Disconnect();
    } catch (const CKvException& e) {
        Box(e.GetErrorMessage(true, true), "RapidBar");
    }
    if (fromTable)
        return 0;
    Box("missing table KVI_OPERATORS", "Load Table");
    if (type != 1 && type != 2) {
        Box("invalid tab file", "LoadOperatorAbbr");
        return -1;
    }
    const std::string path = std::string(folder ? folder : "") + (type == 1 ? "gulopnm.tab" : "gulopnm2.tab");
    std::vector<std::pair<std::string, std::string>> records;
    if (!ReadTab(path, 52, records)) {
        Box(path, "LoadOperatorAbbr");
        return -1;
    }
    for (auto& [name, abbr] : records)
        g_operators.push_back({name, abbr});
    return 0;
}

int LoadLeaseStatusAbbr(const char* folder)
{
    if (g_loaded)
        return 0;
    g_statuses.assign(1, LeaseStatusAbbrRecord{});
    std::vector<std::pair<std::string, std::string>> records;
    if (!ReadTab(std::string(folder ? folder : "") + "gulstnm.tab", 42, records))
        return -1;
    g_loaded = true;
    for (auto& [name, abbr] : records)
        g_statuses.push_back({name, abbr});
    return 0;
}

int GetOperatorAbbrText(const char* name, char* abbreviation)
{
    if (!name || !*name)
        return 0;
    LoadOnFirstLookup();
    for (const auto& r : g_operators)
        if (!r.name.empty() && r.name == name) {
            std::strcpy(abbreviation, r.abbreviation.c_str());
            return 1;
        }
    return 0;
}

int GetLeaseStatusAbbrText(const char* status, char* abbreviation)
{
    if (!status || !*status)
        return 0;
    if (!g_loaded)
        Box(ModeName(g_appMode), "SetAppMode");
    LoadOnFirstLookup();
    const size_t n = std::strlen(status);
    for (const auto& r : g_statuses)
        if (!r.name.empty() && r.name.compare(0, n, status) == 0) {
            std::strcpy(abbreviation, r.abbreviation.c_str());
            return 1;
        }
    return 0;
}

} // extern "C"
