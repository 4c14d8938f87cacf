// The table owner, the dataset list file "dataset.itx" and the lease
// table's creation date.
#include "mapgfx_data.h"

#include "KvOciConnection.h"
#include "RapidBar.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

void grpResetAreaNameState();
void grpResetLeaseState();

namespace {


struct DatasetKind
{
    const char* label;
    const char* suffix;
};

constexpr DatasetKind kKinds[kMapDatasetKinds] = {
    {"LEASE:", "_LEH"},          {"LESSEE:", "_LEO"},        {"LEASE_OPT:", "_OPRIGHT"},
    {"WELL:", "_WELL_HDR"},      {"PIPELINE:", "_PLI"},      {"LEASE_PROD:", "_LPRO"},
    {"WELL_PROD:", "_WPRO_HDR"}, {"WELL_DIRS:", "_WDIR_HDR"}, {"WELL_CMP:", "_WELL_DIZI"},
    {"WELL_PLT:", "_PLAT_MAS"},  {"LEASE_BID:", "_BHI"},      {"WELL_LOG:", "_WLOG_CNTL"},
    {"WELL_TOPS:", "_WTOP_CNTL"}, {"WELL_VELOCITY:", "_WVEL_CNTL"},
};

bool g_dateFirstCall = true;
char g_createdDate[16];

// One dataset line; names that are not plain identifiers are left out, as
// the loaders paste them into their statements.
void WriteDatasetLine(std::ostream& out, const std::string& owner, const std::string& name)
{
    if (name == "WORK" || !kvora::IsPlainIdentifier(name))
        return;
    out << '\t' << owner << '.' << name << '\n';
}

void WriteRows(std::ostream& out, const std::string& owner, const std::string& sql, CKvOciConnection& connection)
{
    CKvOciResult result;
    if (connection.Select(result, sql) > 0) {
        for (int row = 0; row < result.m_nRows; ++row)
            WriteDatasetLine(out, owner, result.m_nCols == 0 ? std::string() : result.CellString(row, 0));
    }
    connection.FreeResult(result);
}

} // namespace

const char* grpDatasetLabel(int kind)
{
    return kind >= 0 && kind < kMapDatasetKinds ? kKinds[kind].label : "";
}

const char* grpDatasetSuffix(int kind)
{
    return kind >= 0 && kind < kMapDatasetKinds ? kKinds[kind].suffix : "";
}

bool grpGetTableOwner(std::string& owner, CKvOciConnection& connection)
{
    CKvOciResult result;
    const int rows =
        connection.Select(result, "select owner from all_objects where object_name = 'WORLD' and object_type='TABLE'");
    bool found = false;
    if (rows == 1) {
        owner = result.CellString(0, 0);
        found = true;
    } else if (rows > 1) {
        for (int row = 0; row < result.m_nRows; ++row) {
            if (const std::string name = result.CellString(row, 0); name == "tambrin" || name == "TAMBRIN") {
                owner = name;
                found = true;
                break;
            }
        }
        if (found)
            grpWarning("More than one WORLD table found.\nProgram may not run properly.");
    }
    connection.FreeResult(result);
    // The owner is pasted into every loader's statement.
    if (!found || !kvora::IsPlainIdentifier(owner))
        return false;
    SetOraOwner(owner.c_str());
    return true;
}

void grpBuildDatasetQuery(int kind, std::string& sql)
{
    const std::string suffix = grpDatasetSuffix(kind);
    std::string escaped;
    for (char c : suffix) {
        escaped += c;
        if (c == '_')
            escaped += '_';
    }
    sql = "select distinct substr(object_name, 1, length(object_name) - length('" + suffix +
          "')) from all_objects where object_name like '%" + escaped +
          "' escape '_' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')";
}

void grpWriteDatasetSection(int kind, const std::string& owner, const std::string& sql, std::ostream& out,
                            CKvOciConnection& connection)
{
    out << grpDatasetLabel(kind) << '\n';
    WriteRows(out, owner, sql, connection);
}

void grpWriteShotpointSections(const std::string& owner, std::ostream& out, CKvOciConnection& connection)
{
    for (const auto& [label, table] : {std::pair{"SHOT2D:", "SHOTPOINT_DIR_2D"}, std::pair{"SHOT3D:", "SHOTPOINT_DIR_3D"}}) {
        out << label << '\n';
        WriteRows(out, owner, "select db_name from " + owner + "." + table + " order by db_name", connection);
    }
}

extern "C" int grpLoadDataset(void)
{
    // Without a work folder the list has no file (the settings' read says
    // so), where a "C:\KVI" stand-in named a folder in the current one.
    char folder[4096] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) != 0)
        return 0;
    const std::string work = folder;
    const std::string settings = kvfs::NativePath(kvfs::JoinPath(work, "settings"));
    std::error_code ec;
    const std::string path = kvfs::NativePath(kvfs::JoinPath(settings, "dataset.itx"));
    if (!kvfs::MakeFolders(settings, ec)) {
        // the folder that cannot be made and why, after the text of a file not opened
        grpWarning(("File Dataset.itx could not be opened.\nProgram may not run properly.\n" + settings + ": " +
                    ec.message()).c_str());
        return 0;
    }

    CKvOciConnection connection(grpGetUser(), grpGetPassword(), grpGetDatabase());
    if (!connection.Logon()) {
        // A failed logon is reported to the caller; the host process goes on.
        grpWarning(connection.GetErrorText());
        return 0;
    }
    std::string owner;
    if (!grpGetTableOwner(owner, connection)) {
        grpWarning("Owner could not be retrieved.\nProgram may not run properly.");
        connection.Logoff();
        return 0;
    }
    // The list is built whole and then put in place, so a failure keeps the
    // previous file.
    std::ostringstream out;
    for (int kind = 0; kind < kMapDatasetKinds; ++kind) {
        std::string sql;
        grpBuildDatasetQuery(kind, sql);
        grpWriteDatasetSection(kind, owner, sql, out, connection);
    }
    grpWriteShotpointSections(owner, out, connection);
    connection.Logoff();
    // A list with words that are no dataset is kept beside the one made
    // anew, as a settings file that does not read is kept by its save.
    const std::string stamp = kvfs::StampOf(path);
    std::string before, kept, error;
    const std::vector<std::string> unread =
        kvfs::ReadFile(path, before) ? mapgfx::GuiDatasetListUnread(before, path) : std::vector<std::string>();
    if ((!unread.empty() && !kvfs::KeepDamaged(path, stamp, kept, error)) ||
        !kvfs::WriteFileAtomic(path, out.str(), &error)) {
        grpWarning(("File Dataset.itx could not be opened.\nProgram may not run properly.\n" + path + ": " + error).c_str());
        return 0;
    }
    if (!kept.empty())
        grpWarning(("The dataset list " + path + " has words that are no dataset:\n" + kvfs::LinesNotReadText(unread) +
                    "\nThis list made anew from the database replaced it, and keeps it as " + kept + ".")
                       .c_str());
    return 1;
}

extern "C" const char* GetTableCreatedDate(void)
{
    if (!g_dateFirstCall)
        return g_createdDate;
    g_dateFirstCall = false;
    CKvOciConnection connection(grpGetUser(), grpGetPassword(), grpGetDatabase());
    if (!connection.Logon()) {
        grpWarning(connection.GetErrorText());
        return g_createdDate;
    }
    CKvOciResult result;
    if (connection.Select(result, "select to_char(created, 'MM/DD/YYYY') from all_objects where object_name = "
                                  "'GULF_MEXICO_LEH' and object_type='TABLE'") > 0 &&
        result.m_nCols > 0)
        std::snprintf(g_createdDate, sizeof g_createdDate, "%s", result.Cell(0, 0));
    connection.FreeResult(result);
    connection.Logoff();
    return g_createdDate;
}

void grpResetDataState()
{
    g_dateFirstCall = true;
    g_createdDate[0] = '\0';
    grpResetAreaNameState();
    grpResetLeaseState();
}
