// RapidBar: the quick-report bar's library.  Plain C functions: the bar's
// selection and logon, kept in a record that every process of the user who
// loads the library shares (so the custom report program reads what the
// map window set), the registry readers and writers the map window uses,
// and small utilities.
//
// Texts returned point into the library's storage: the shared record, or a
// per-process buffer of 100 bytes that the next GetDatasetStr or registry
// read overwrites.
//
// Operator and lease-status abbreviations for the lease-map window's labels:
// operators from the schema's KVI_OPERATORS table (the map name or the short
// name by the application mode), or from "gulopnm.tab" / "gulopnm2.tab" of
// the home folder's Template folder when that table is empty or missing;
// lease statuses from "gulstnm.tab" there.  The tables, the application mode
// and the Eastern Gulf set are held per process.
//
// The abbreviation files: leading lines whose first character is a lower
// case "c" are comments; every other line is one record, columns 2 to 32 the
// name, 34 to 52 (operators) or 34 to 42 (statuses) the abbreviation, taken
// as they stand; lines are read up to 127 characters.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Registry roots, with the values the callers' code uses.
typedef struct RapidBarRegRoot_* HKEY;
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002u)

// A window of the quick-report bar handed to the library: a QWidget*, a
// QComboBox* for the three combos.
typedef void* HWND;

// Value types of the generic registry functions.
enum { RB_REG_DWORD = 100, RB_REG_TEXT = 101 };

// Shared selection and logon.
const char* GethWndArea(void);
const char* GethWndBlock(void);
const char* GethWndBlockExt(void);
const char* GethWndAreacode(void);
const char* GetMMScode(void);
const char* GethOwner(void);
const char* GethUID(void);
const char* GethPWD(void);
const char* GethDB(void);

// Setters refuse (change nothing, return 0) a text longer than its field
// holds: owner, user and password 27 characters, database 107, dataset
// slot 35.  1 when stored.
int SetDBOwner(const char* owner);
int SetLoginDb(const char* user, const char* password, const char* database);

// Interactive logon: the saved logon file, then up to three tries through
// the logon dialog.  1 when connected, else 0.
int GetOracleConnection(const char* fileName);
// As GetOracleConnection, then copies user (28 bytes), password (28) and
// database (108) out: 0 on success, 1 on failure (buffers untouched).
int GetLoginDb(const char* fileName, char* user, char* password, char* database);

void SetDatasetStr(unsigned index, const char* text);
const char* GetDatasetStr(unsigned index);
void SetCustomRptParam(int which, int value);
int GetCustomRptParam(int which);

// The first line of Settings/CustDef of the work folder, or null.
const char* GetDefFileName(void);
void SetDefFileName(const char* name);
int Initialize(void);

// Area and block lists of the bar.  The state-code list of
// UpdateMMSFieldByStcode is "('code', 'code' ...)": each code is read from
// it and quoted again, so nothing else of the text reaches the statement.
int GetConnamData(HWND areaNameCombo, HWND mmsCodeCombo);
int UpdateAreanameField(const char* mmsCode);
int UpdateMMSField(const char* areaName);
void SetStcodeByArea(const char* areaName);
int PopulateBlock(HWND blockCombo, const char* areaName);
int UpdateMMSFieldByStcode(const char* stateCodeList);
int ListAllBlockByMMScode(const char* mmsCode);
int UpdateAreanameFieldByBlockIdx(int comboIndex);
int UpdateAreanameFieldByBlock(const char* blockText);
int SetAreaSelect(const char* areaCode);
int SetBlockSelect(const char* block);
void SetBlock(const char* blockText);
int GetBlkAndExt(const char* block, char* blockNumber, char* extension);
void EmptyBuffer(void);
void SetGoWnd(HWND goWindow);

// The quick choice (a QTabBar*): "Map", "Leases", "Wells", "Others", and
// the last choice kept in Settings/quickSel.cfg of the work folder.
typedef void* HINSTANCE;
int PopulateQuickChoice(HWND tab);
int GetQuickChoice(void);
void SetQuickChoice(int position);
void SaveQuickSettings(void);
void GetQuickSettings(void);
// Puts the image of a file on a button (a QAbstractButton*) as its icon.
int SetIconFile(HINSTANCE instance, const char* fileName, HWND button, int imageType);

// Custom reports: the outside program Quillet reads the logon and dataset
// slots from the shared record and the qualifier from Settings/whereCST.sql
// of the work folder (the clause and one zero byte).
int DoQuickReport(void);
void DoNetProductionRpt(void);
const char* GetNetProdQualify(void);
// 1 when written; a message and 0 when the file cannot be written.
int SetNetProdQualify(const char* clause);
void DoCustomRpt(const char* user, const char* password, const char* database, const char* datasetList,
                 int reportType, const char* qualifier);

// Upgrade of an installation (the settings folder into the user's work
// folder), index check, and message dialogs that the user can switch off
// (Settings/DLGFLAG.SET of the user's work folder).
void UpgradeLib(void);
int CheckIndexes(const char* tableName);
void OpenDatasetMsgDlg(const char* datasetList);
void OpenMsgDlg(const char* text);
void SetMessageDlgFlag(int show);

// The lease-map window's mode: 1 the lease-map part ("MAPGFX_PART", map
// names, "gulopnm.tab"), 2 the lease-block part ("LEASEBLOCK_PART", short
// names, "gulopnm2.tab"); returns mode.
int SetAppMode(int mode);

// Loads the operator table anew from the database or, failing that, from
// the file of `type` (1 or 2) in `folder` (which ends with a separator); 0,
// or -1 when no file could be read for it.
int LoadOperatorAbbr(const char* folder, int type);

// Loads the lease-status table from "gulstnm.tab" of `folder` once per
// process; 0, or -1 when the file cannot be opened.
int LoadLeaseStatusAbbr(const char* folder);

// 1 and the abbreviation (at most 19 characters and the terminator) of the
// operator named exactly so; 0 and `abbreviation` untouched otherwise.  The
// first lookup of the process loads both tables.
int GetOperatorAbbrText(const char* name, char* abbreviation);

// 1 and the abbreviation (at most 9 characters and the terminator) of the
// first lease status whose name begins with `status`; else 0.
int GetLeaseStatusAbbrText(const char* status, char* abbreviation);

// Registry.
const char* GetRegValue(const char* keyPath, const char* valueName);
const char* GetRegValue2(HKEY root, const char* keyPath, const char* valueName);
int SetRegValue(const char* keyPath, const char* valueName, const char* text);
int SetRegValueGeneric(HKEY root, const char* keyPath, const char* valueName, int type, const void* data);
int GetRegValueGeneric(HKEY root, const char* keyPath, const char* valueName, int type, void* out);
int GrpGetRegistryKey(const char* keyPath, const char* valueName, char* out, size_t outSize);

int FindSubStr(const char* text, const char* part);
int LogOutput(const char* text, int kind, int withTime);

#ifdef __cplusplus
}

#include <string>

// Whether an area code is one of the Eastern Gulf's.
bool IsInEasternGulf(std::string areaCode);
#endif
