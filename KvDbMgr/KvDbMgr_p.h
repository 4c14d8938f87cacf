// Internals of the directional loading library shared by its source files:
// the frame (start-up, module folder, logon with given credentials), the
// statement operations on a caller's access object, the well and
// directional table operations, and message boxes.
//
// The column definitions and the line readers are in ColumnDefs_p.h, the
// loaders' shared state in Loaders_p.h.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "XuCommon.h"
#include "kvmsgbox.h"

#include <array>
#include <cstdio>
#include <string>

namespace kvdbmgr {

// --- Frame ------------------------------------------------------------------

// The file name under which this library is shipped; its folder holds
// "LoadDesk.ini" and the folder "Loader_Spec".
inline constexpr const char* kModuleName = "libKvDbMgr.so";

// The folder of the loaded module whose file name is `moduleName`, without
// a trailing separator; the running program's folder when no module of
// that name is loaded.
std::string GetModuleFolder(const std::string& moduleName);

// The edition that the third line of LoadDesk.ini names (see ReadEdition).
std::string EditionFromLine(const std::string& line);

// Reads the edition from the settings file `path`.  False when the file
// cannot be opened; with fewer than three lines the message "Unable to read
// LoadDesk.ini" is shown and the edition is empty.
bool ReadEdition(const std::string& path, std::string& edition);

// The start-up of the library: registry paths of the installation from the
// edition.  Runs once when the library is loaded.
void StartUp();

// Sets the engine's logon to the three texts and connects `mgr`; message
// boxes and false when that fails.
bool ConnectDB(const char* user, const char* password, const char* service, CKvDbAbsDataMgr* mgr);

// A modal message box; the button pressed.
int Message(const std::string& text, unsigned type = KV_MB_OK);

// Reads one line as the C library's fgets does with a buffer of `limit`
// bytes: at most limit - 1 characters, up to and including the line end.
// False at the end of the file (nothing read).
bool ReadLine(std::FILE* file, int limit, std::string& line);

// --- Statement operations (each connects `mgr` first when needed) -----------

bool TableExists(CKvDbAbsDataMgr* mgr, std::string name);
// As TableExists; `failed` tells a database error apart from a missing table.
bool TableExists(CKvDbAbsDataMgr* mgr, std::string name, bool& failed);
bool ExecDDL(CKvDbAbsDataMgr* mgr, std::string sql);
bool ExecSQL(CKvDbAbsDataMgr* mgr, std::string sql);
bool SelectRows(CKvDbAbsDataMgr* mgr, std::string sql);
bool InsertRows(CKvDbAbsDataMgr* mgr, std::string sql);
bool DeleteRows(CKvDbAbsDataMgr* mgr, std::string sql);
// Drops the table `name` when the existence test finds it, as owner.name
// when an owner is given; true unless the drop throws.
bool DropTable(CKvDbAbsDataMgr* mgr, std::string name, const std::string& owner = std::string());
int GetNextRefnum(CKvDbAbsDataMgr* mgr, std::string table);
int GetRefnum(CKvDbAbsDataMgr* mgr, std::string sql);

// The leading decimal integer of a cell text, 0 when there is none.
int LeadingInt(const char* text);

// --- Well and directional tables -------------------------------------------

// Index order of the six directional tables.
enum DirTable { WDIR_HDR = 0, WDIR_COMM, WDIR_SRUN, WDIR_SSUM, WDIR_TIES, WDIR_SURV, WDIR_COUNT };

struct DirTables
{
    std::array<bool, WDIR_COUNT> exists{};
    std::array<std::string, WDIR_COUNT> names;
    bool testFailed = false; // an existence test met a database error
};

// A dataset name that may become part of table, constraint and index names:
// letters, digits and underscores, a letter first, short enough for the
// longest name made from it.
bool IsDatasetName(const std::string& dataset);

// The table operations go through the load's rights plan (its dataset,
// owner, rights and writers' lock): the tables are the owner's, each one
// made is granted as the plan's access says (a table there gets no grant),
// and no table is dropped that the user did not ask to drop.

// Names (OWNER.NAME) and tests the six directional tables of the plan's
// dataset in the owner's schema; true when one is missing.
bool CheckDirTables(xucommon::DatasetTables& plan, DirTables& tables);
// Creates the missing directional tables as one making, committed; false
// when the header is missing while other tables are there (said: none is
// dropped), for a bad name or a failed test.  DDL errors throw.
bool CreateDirTables(xucommon::DatasetTables& plan, DirTables& tables);
// Creates the well tables the dataset lacks (a new dataset's granted select
// alone), as one making, committed; true when they are all there, false
// when the header is missing while other tables are there (said), for a bad
// name or a failed test.  DDL errors throw.
bool CreateWellTables(xucommon::DatasetTables& plan);

// OWNER.NAME without the owner (as the messages and constraint names take
// a table's name).
std::string WithoutOwner(const std::string& name);

// The text the user sees for a dataset name that cannot be used.
std::string InvalidDatasetMessage(const std::string& dataset);

} // namespace kvdbmgr
