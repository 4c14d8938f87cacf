// What the two directional loaders share: their arguments, the load's own
// access object with its transaction, and the SQL texts of the header and
// station rows.
//
// A load writes inside one transaction that begins after the tables exist:
// it is committed at the normal end (also when the user stops a file part
// way, as the summary then reports), and rolled back when the load fails,
// so a failed load leaves the tables as they were.
#pragma once

#include "ColumnDefs_p.h"
#include "KvDbMgr_p.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvdbmgr {

struct LoadArgs
{
    int inputType = 0;
    std::string wellDataset;
    std::string dirDataset;
    std::string dataFile;
    std::string columnFile;
    char* wellId = nullptr; // the caller's 16-character buffer, or null
    int firstLine = 1;
    int deleteAll = 0;
    int overwrite = 0;
    const char* user = nullptr;
    const char* password = nullptr;
    const char* service = nullptr;
    const xucommon::TableWriter* writer = nullptr; // the entry whose load it is
};

// Copies a text argument as into a fixed buffer of `capacity` bytes.
std::string ArgText(const char* text, std::size_t capacity);

// The caller's well-identifier buffer as a text, and back.
std::string WellIdArg(const char* buffer);
void SetWellIdArg(char* buffer, const std::string& id);

// One load's access object and transaction.
class LoadSession
{
public:
    LoadSession();
    ~LoadSession();
    LoadSession(const LoadSession&) = delete;
    LoadSession& operator=(const LoadSession&) = delete;

    CKvDbAbsDataMgr* Mgr() { return m_mgr.get(); }
    // The logon of the access object, then the load's rights plan on a
    // connection of its own with the same logon: the owner of the dataset's
    // directional and well tables, the user's rights on them and the
    // writers' lock, held while the load runs; false after the message box
    // that says what is missing.
    bool Logon(const LoadArgs& args);
    xucommon::DatasetTables& Plan() { return m_plan; }
    // The table operations through the plan (what the plan says goes to
    // the debug log).
    bool MakeWellTables();
    bool CheckDirTables(DirTables& tables);
    bool MakeDirTables(DirTables& tables);

    // Starts holding the commits (after the DDL of the load).
    void Begin();
    // InsertRows and DeleteRows that remember that the load changed rows.
    bool Insert(const std::string& sql);
    bool Delete(const std::string& sql);
    // The normal end: commits.  False (after a message) when the commit fails.
    bool Commit();
    // A failed load: everything it wrote is rolled back, with a message when
    // it had written rows.
    void Fail();
    // Frees the result and disconnects (the destructor does the same).
    void Release();

private:
    std::unique_ptr<CKvDbAbsDataMgr> m_mgr;
    std::unique_ptr<xucommon::TableOperation> m_operation;
    xucommon::DatasetTables m_plan;
    bool m_open = false;
    bool m_changed = false;
};

// The writer of tables of a load entry ("load_userdir_n", "load_mmsdir_n").
const xucommon::TableWriter* EntryWriter(const char* entry);

// Shows the exception of a database error that ends a load.
void ShowLoadError(const CKvException& e);

// How a load's run ended.
enum class LoadEnd { Failed, Committed, CommitFailed };

// The frame of a load: logon, the well tables of the directional dataset,
// then `load` (false: it failed) inside the session's transaction, which is
// committed at its normal end and rolled back when it fails.
LoadEnd RunLoad(LoadSession& session, const LoadArgs& args, const std::function<bool()>& load);

// What the loaders say when a registration step fails: the text of a
// failed delete-all, and a second text (or null) after a failed table
// creation or max(REFNUM) query.
struct RegisterTexts
{
    const char* deleteFailed;
    const char* afterFailure;
};

// How the well of a load was registered in the header table.
enum class Registered { Failed, NewTable, Added, Replaced };

// Checks the directional tables of the dataset (making the missing ones),
// begins the transaction, deletes all wells when asked, and finds the
// well's refnum: 1 in a header table made for this load, else the next
// free one, after deleting a well of the same identifier when the load may
// overwrite it.
Registered RegisterWell(LoadSession& session, const LoadArgs& args, DirTables& tables, const std::string& wellId,
                        const RegisterTexts& texts, int& refnum);
// Deletes the header and station rows of the well `refnum`.
void DeleteWell(LoadSession& session, const DirTables& tables, int refnum);
// The message when the well exists and may not be overwritten.
inline constexpr const char* kWellExistsMessage =
    "This Well ID exists in data base - \nUser selects not to overwrite it --> EXIT ";

// The arguments of a directional load entry.
LoadArgs DirLoadArgs(int inputType, const char* wellDataset, const char* dirDataset, const char* dataFile,
                     const char* columnFile, char* wellId, int firstLine, int deleteAll, int overwrite,
                     const char* user, const char* password, const char* service);

// Runs the load `Load` of an entry; an exception ends it with a message
// that names the entry.
template <class Load>
void RunDirLoad(const char* entry, LoadArgs args)
{
    args.writer = EntryWriter(entry);
    try {
        Load(args).Run();
    } catch (const std::exception& e) {
        Message(std::string(entry) + " - " + e.what());
    }
}

// SQL texts of the rows both loaders write.
std::string HeaderInsert(const std::string& table, int refnum, const std::string& wellId, const std::string& today);
std::string StationInsert(const std::string& table, int refnum, const float values[7]);
std::string Literal(const std::string& text);

// The debug log of a load, "output\DbLoaderDebug.log" in the work folder:
// mode 1 starts it afresh, 0 appends.
void DebugLog(const std::string& text, int mode = 0);

// The message of a well the data file gives too few stations (`what`: "no
// station line"): the load fails, and nothing of it is written.
std::string NoStationsMessage(const std::string& dataFile, const std::string& wellId, const std::string& what);
// Whether a data line (without its line end) holds nothing but blanks: no
// station, passed over.
bool BlankDataLine(const std::string& content);

// The questions both loaders ask; true when the answer is Yes (stop).
bool AskNegativeMd(int record, const std::string& line);
bool AskRetrieval(const ColumnDef& def, int record, const std::string& line);

// How a data line (as read, with its line end when it has one; `number`
// its line in the file) ends against the columns a load reads: the loaders'
// one check of a record (xucommon::CheckRecordEnd), over the definitions'
// columns and `extra`, a column the loader reads itself.  A Cut line is
// not loaded (SayLineNotLoaded).
xucommon::RecordEnd CheckColumnLine(const std::vector<ColumnDef>& defs, const std::string& line, long long number,
                                    const xucommon::RecordField* extra = nullptr);
// The line in the file of data line `record` (from 1) of a file whose data
// lines begin at `firstLine`.
long long FileLineOf(int record, int firstLine);
// Says that a line of `file` was not loaded, and why (the check's reason).
void SayLineNotLoaded(const std::string& file, const std::string& reason);

// Stations of a line: MD, TVD, inclination, azimuth, east/west offset,
// north/south offset, corrected azimuth.
enum StationValue { ST_MD = 0, ST_TVD, ST_INC, ST_AZI, ST_EW, ST_NS, ST_CORR_AZI, ST_COUNT };

// The offset sign rule of XOFFSET and YOFFSET: reads a number and the first
// non-blank character after it from `line` at the 0-based index `from`;
// when that character is `letter` (either case) the value becomes minus its
// absolute value.
float SignedOffset(float value, const std::string& line, std::size_t from, char letter);

// The comma fields of a Halliburton data line (the line as read, with its
// line end): only delimiters among the first length - 2 characters count,
// and the text after the last of them is no field.
void SplitLine(const std::string& line, std::vector<std::string>& fields, char delimiter);
// MD, inclination, azimuth, TVD, north/south and east/west offset of a
// Halliburton line into `values`; false (values untouched) when the line
// gives no field.  Line ends "\n" and "\r\n" read alike.
bool ParseHalliburtonRecord(const std::string& line, float values[ST_COUNT]);

} // namespace kvdbmgr
