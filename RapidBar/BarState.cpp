// Getters and setters of the shared record, the dataset slots, the custom
// report switches and the stored default file name.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cstdio>
#include <cstring>
#include <string>

using rapidbar::CopyField;
using rapidbar::Locked;
using rapidbar::State;

namespace {

std::string CustDefPath()
{
    return rapidbar::ReportSettingsFile("CustDef");
}

} // namespace

namespace rapidbar {

bool ShowRegistryMessages()
{
    return State().showRegistryMessages;
}

} // namespace rapidbar

extern "C" {

const char* GethWndArea(void) { return State().areaName; }
const char* GethWndBlock(void) { return State().block; }
const char* GethWndBlockExt(void) { return State().blockExt; }
const char* GethWndAreacode(void) { return State().areaCode; }
const char* GetMMScode(void) { return State().mmsCode; }
const char* GethOwner(void) { return State().owner; }
const char* GethUID(void) { return State().user; }
const char* GethPWD(void) { return State().password; }
const char* GethDB(void) { return State().database; }

// Refuses a text that does not fit, instead of cutting it into another name.
int SetDBOwner(const char* owner)
{
    Locked lock;
    return CopyField(State().owner, owner) ? 1 : 0;
}

int SetLoginDb(const char* user, const char* password, const char* database)
{
    user = user ? user : "";
    password = password ? password : "";
    database = database ? database : "";
    auto& s = State();
    // refused as a whole: a logon cut to the fields would be another logon
    if (std::strlen(user) >= sizeof s.user || std::strlen(password) >= sizeof s.password ||
        std::strlen(database) >= sizeof s.database)
        return 0;
    CKvDbInfo info(user, password, database);
    CKvDbAbsDataMgr(KV_CONNECT_ORACLE).SetDbInfo(info);
    Locked lock;
    CopyField(s.user, user);
    CopyField(s.password, password);
    CopyField(s.database, database);
    return 1;
}

void SetDatasetStr(unsigned index, const char* text)
{
    if (index >= 9)
        return;
    Locked lock;
    CopyField(State().datasets[index], text);
}

const char* GetDatasetStr(unsigned index)
{
    if (index >= 9)
        return "TAMBRIN.GULF_MEXICO";
    char* buffer = rapidbar::ResultBuffer();
    Locked lock;
    std::memcpy(buffer, State().datasets[index], sizeof State().datasets[index]);
    return buffer;
}

void SetCustomRptParam(int which, int value)
{
    Locked lock;
    if (which == 1)
        State().customParam1 = value > 0;
    else if (which == 2)
        State().customParam2 = value > 0;
}

int GetCustomRptParam(int which)
{
    if (which == 1)
        return State().customParam1 ? 1 : 0;
    if (which == 2)
        return State().customParam2 ? 1 : 0;
    return 0;
}

const char* GetDefFileName(void)
{
    static std::string s_name;
    const std::string path = CustDefPath();
    FILE* file = path.empty() ? nullptr : kvfs::OpenFile(path, "r");
    if (!file) {
        rapidbar::Message(path + " \nfailed to open for reading");
        return nullptr;
    }
    std::string line;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
        line += static_cast<char>(c);
    std::fclose(file);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    s_name = line;
    return s_name.c_str();
}

void SetDefFileName(const char* name)
{
    const std::string path = CustDefPath();
    if (path.empty()) {
        rapidbar::Message(CKvUtRegistry::S_WorkFolderNotSet());
        return;
    }
    kvfs::AtomicFile file(path, false);
    if (!file.IsOpen() || !file.Write(name ? name : "") || !file.Commit())
        rapidbar::Message(path + " \n failed to create/open for writing: " + file.Error());
}

int Initialize(void)
{
    return 1;
}

} // extern "C"
