// The custom report program's inputs: logon and dataset slots in the shared
// record, the qualifier in whereCST.sql; then the program is started.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "KvProgramStarter.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <cstring>
#include <string>

using rapidbar::Locked;
using rapidbar::Message;
using rapidbar::State;

namespace {

std::string g_qualifier;

std::string WhereFile()
{
    return rapidbar::ReportSettingsFile("whereCST.sql");
}

std::string LookupDatasetKey(const std::string& key, const std::string& list)
{
    const size_t at = list.find(key);
    if (at == std::string::npos)
        return "TAMBRIN.GULF_MEXICO";
    const size_t colon = list.find(':', at);
    if (colon == std::string::npos)
        return "";
    const std::string rest = list.substr(colon + 1);
    return rest.substr(0, rest.find(';'));
}

} // namespace

extern "C" {

int DoQuickReport(void)
{
    return 1;
}

void DoNetProductionRpt(void)
{
}

const char* GetNetProdQualify(void)
{
    const std::string path = WhereFile();
    std::string bytes;
    if (path.empty() || !kvfs::ReadFile(path, bytes)) {
        Message(path + " \nfailed to open for reading");
        return nullptr;
    }
    g_qualifier = bytes.substr(0, bytes.find('\0'));
    return g_qualifier.c_str();
}

int SetNetProdQualify(const char* clause)
{
    const std::string text = clause ? clause : "";
    const std::string path = WhereFile();
    if (path.empty()) {
        Message(CKvUtRegistry::S_WorkFolderNotSet());
        return 0;
    }
    kvfs::AtomicFile file(path, true);
    if (text.empty())
        Message("no qualification specified");
    // a file that cannot be written is reported; the host program goes on
    if (!file.IsOpen() || (!text.empty() && !file.Write(std::string_view(text.c_str(), text.size() + 1))) ||
        !file.Commit()) {
        Message(path + " \nfailed to create: " + file.Error());
        return 0;
    }
    return 1;
}

void DoCustomRpt(const char* user, const char* password, const char* database, const char* datasetList,
                 int reportType, const char* qualifier)
{
    const std::string list = std::string(datasetList ? datasetList : "") + ";";
    if (!user || !password) {
        Message("Invalid USER or Password");
        return;
    }
    if (!SetLoginDb(user, password, database ? database : "")) {
        Message("Invalid USER or Password");
        return;
    }
    if (!qualifier) {
        Message("NULL qualifier clause");
        return;
    }
    static const char* const keys[9] = {"LEH", "LEO", "LBID", "LPRO", "LOPR", "LOPR", "LEH", "LEH", "LOPR"};
    std::string datasets[9];
    for (unsigned i = 0; i < 9; ++i) {
        datasets[i] = LookupDatasetKey(keys[i], list);
        // a slot refuses a longer name, and the program would read the
        // slot's old dataset: nothing is run instead
        if (datasets[i].size() >= sizeof State().datasets[i]) {
            Message("The dataset name " + datasets[i] + " is longer than " +
                    std::to_string(sizeof State().datasets[i] - 1) + " characters: the custom report was not run.");
            return;
        }
    }
    {
        Locked lock;
        State().customReportType = reportType;
    }
    for (unsigned i = 0; i < 9; ++i)
        SetDatasetStr(i, datasets[i].c_str());

    std::string clause = qualifier;
    char number[64] = "", extension[64] = "";
    const std::string block = GethWndBlock();
    if (reportType == 2 && GetBlkAndExt(block.c_str(), number, extension) == 1)
        clause = "and (l.AREACODE = " + kvora::QuoteLiteral(GethWndAreacode()) + ") " +
                 " and (l.LBNUM = " + kvora::QuoteLiteral(number) + ") " + " and (lbext = " +
                 kvora::QuoteLiteral(extension) + ") ";
    g_qualifier = clause;
    if (!SetNetProdQualify(clause.c_str()))
        return;
    std::string program = tambrin::FindProgram("Quillet");
    if (program.empty())
        program = tambrin::FindProgram("./Quillet");
    // a program that is missing or does not start is reported
    if (program.empty() || !tambrin::StartProgram({program, " "}, ""))
        Message("The custom report program Quillet could not be started.");
}

} // extern "C"
