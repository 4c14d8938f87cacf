// Pieces both directional loaders use: argument buffers, the load's access
// object and transaction, the SQL texts of header and station rows, the
// debug log and the two questions about a data line.
#include "Loaders_p.h"

#include "KvMisc.h"
#include "kvesql.h"
#include "ora_ident.h"
#include "ora_session.h"
#include "xforc_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace kvdbmgr {

namespace {

std::string Format(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

bool AskStop(const std::string& text)
{
    return Message(text, KV_MB_YESNO) == KV_IDYES;
}

const xucommon::TableWriter kUserDirWriter("load_userdir_n", xucommon::TableWriterKind::Library);
const xucommon::TableWriter kMmsDirWriter("load_mmsdir_n", xucommon::TableWriterKind::Library);

// What the rights plan says (the lines a loader's console shows) while
// `run` runs, into the load's debug log; its text.
std::string PlanLines(const std::function<void()>& run)
{
    std::string text;
    struct Log
    {
        std::string& text;
        ~Log()
        {
            if (!text.empty())
                DebugLog(text);
        }
    } log{text};
    xucommon::ConsoleLinesOf(run, &text);
    return text;
}

} // namespace

const xucommon::TableWriter* EntryWriter(const char* entry)
{
    return std::string(entry) == "load_mmsdir_n" ? &kMmsDirWriter : &kUserDirWriter;
}

std::string ArgText(const char* text, std::size_t capacity)
{
    if (text == nullptr || capacity == 0)
        return std::string();
    return std::string(text, strnlen(text, capacity - 1));
}

std::string WellIdArg(const char* buffer)
{
    return ArgText(buffer, kWellIdLength + 1);
}

void SetWellIdArg(char* buffer, const std::string& id)
{
    if (buffer == nullptr)
        return;
    const std::size_t n = std::min(id.size(), kWellIdLength);
    std::memcpy(buffer, id.data(), n);
    buffer[n] = '\0';
}

LoadSession::LoadSession()
    : m_mgr(std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE))
{
}

LoadSession::~LoadSession()
{
    if (m_open)
        Fail();
    Release();
}

bool LoadSession::Logon(const LoadArgs& args)
{
    if (!ConnectDB(args.user, args.password, args.service, m_mgr.get()))
        return false;
    // The plan's statements (existence, the tables' making and grants, the
    // lock) run on a connection of the load's own logon.
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    ctx.Connect(args.user ? args.user : "", args.password ? args.password : "", args.service ? args.service : "");
    if (!ctx.IsConnected()) {
        Message("ConnectDB - connect to database failed \n" + ctx.ErrorMessage());
        return false;
    }
    m_operation = std::make_unique<xucommon::TableOperation>();
    const std::string ds = xucommon::UpperText(args.dirDataset);
    xucommon::DatasetTables::Plan plan;
    plan.writer = args.writer;
    plan.user = xucommon::UpperText(ctx.session()->User());
    plan.dataset = ds;
    for (const char* suffix : {"_WDIR_HDR", "_WDIR_COMM", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV",
                               "_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_ONSHORE", "_WELL_ONSTEXAS",
                               "_WELL_COMM"})
        plan.tables.push_back(ds + suffix);
    plan.keys = {ds + "_WDIR_HDR", ds + "_WELL_HDR"};
    // (a name that cannot be a dataset is said by the table operations)
    if (!IsDatasetName(args.dirDataset))
        return true;
    xucommon::DatasetTables::Opened opened = xucommon::DatasetTables::Opened::Refused;
    const std::string said = PlanLines([&] { opened = m_plan.OpenForWriting(plan); });
    if (opened == xucommon::DatasetTables::Opened::Yes)
        return true;
    Message("Load Directional Data failed - nothing was loaded:\n" + said);
    return false;
}

bool LoadSession::MakeWellTables()
{
    bool made = false;
    PlanLines([&] { made = CreateWellTables(m_plan); });
    return made;
}

bool LoadSession::MakeDirTables(DirTables& tables)
{
    bool made = false;
    PlanLines([&] { made = CreateDirTables(m_plan, tables); });
    return made;
}

bool LoadSession::CheckDirTables(DirTables& tables)
{
    bool missing = false;
    PlanLines([&] { missing = kvdbmgr::CheckDirTables(m_plan, tables); });
    return missing;
}

void LoadSession::Begin()
{
    m_mgr->BeginTransaction();
    m_open = true;
    m_changed = false;
}

bool LoadSession::Insert(const std::string& sql)
{
    const bool done = InsertRows(m_mgr.get(), sql);
    m_changed = m_changed || done;
    return done;
}

bool LoadSession::Delete(const std::string& sql)
{
    const bool done = DeleteRows(m_mgr.get(), sql);
    m_changed = m_changed || done;
    return done;
}

bool LoadSession::Commit()
{
    if (!m_open)
        return true;
    m_open = false;
    if (m_mgr->EndTransaction(true))
        return true;
    Message("Load Directional Data failed - the rows could not be committed, nothing was written");
    return false;
}

void LoadSession::Fail()
{
    if (!m_open)
        return;
    m_open = false;
    m_mgr->EndTransaction(false);
    if (m_changed)
        Message("Load Directional Data failed - nothing of this load was written");
}

void LoadSession::Release()
{
    m_mgr->FreeData();
    if (m_mgr->IsConnected())
        m_mgr->Disconnect();
    // The lock goes with the plan's connection.
    m_operation.reset();
    if (kvora::esql::DefaultContext().IsConnected())
        kvora::esql::DefaultContext().Rollback(true);
}

void ShowLoadError(const CKvException& e)
{
    Message(e.GetErrorMessage(true, true));
}

LoadEnd RunLoad(LoadSession& session, const LoadArgs& args, const std::function<bool()>& load)
{
    if (!session.Logon(args)) {
        session.Release();
        return LoadEnd::Failed;
    }
    try {
        if (!session.MakeWellTables()) {
            session.Release();
            return LoadEnd::Failed;
        }
    } catch (const CKvException& e) {
        ShowLoadError(e);
        session.Release();
        return LoadEnd::Failed;
    }
    bool loaded = false;
    try {
        loaded = load();
    } catch (const CKvException& e) {
        ShowLoadError(e);
        session.Fail();
        session.Release();
        return LoadEnd::Failed;
    }
    if (!loaded) {
        session.Fail();
        return LoadEnd::Failed;
    }
    const bool committed = session.Commit();
    session.Release();
    return committed ? LoadEnd::Committed : LoadEnd::CommitFailed;
}

namespace {

Registered RegisterInExisting(LoadSession& session, const LoadArgs& args, const DirTables& tables,
                              const std::string& wellId, const RegisterTexts& texts, int& refnum)
{
    CKvDbAbsDataMgr* mgr = session.Mgr();
    const std::string& hdr = tables.names[WDIR_HDR];
    Registered how = Registered::Added;
    if (SelectRows(mgr, "select REFNUM from " + hdr + " where WELL_ID = " + Literal(wellId))) {
        const int old = LeadingInt(mgr->GetItem(0, 0));
        mgr->FreeData();
        if (args.overwrite != 1) {
            Message(kWellExistsMessage);
            return Registered::Failed;
        }
        DeleteWell(session, tables, old);
        how = Registered::Replaced;
    }
    mgr->FreeData();
    if (!SelectRows(mgr, "select max(REFNUM)+1 from " + hdr)) {
        // Going on would put the stations under another well's refnum.
        Message("Unable to get the Max(REFNUM) from HDR Table");
        if (texts.afterFailure != nullptr)
            Message(texts.afterFailure);
        return Registered::Failed;
    }
    const int next = LeadingInt(mgr->GetItem(0, 0));
    mgr->FreeData();
    refnum = next < 1 ? 1 : next;
    return how;
}

} // namespace

Registered RegisterWell(LoadSession& session, const LoadArgs& args, DirTables& tables, const std::string& wellId,
                        const RegisterTexts& texts, int& refnum)
{
    CKvDbAbsDataMgr* mgr = session.Mgr();
    const bool missing = session.CheckDirTables(tables);
    if (tables.testFailed)
        return Registered::Failed;
    const bool headerExisted = tables.exists[WDIR_HDR];
    const std::string deleteAll = "DELETE FROM " + tables.names[WDIR_HDR] + " WHERE REFNUM > 0";
    if (missing) {
        // Without a header table there is nothing to delete.
        if (args.deleteAll == 1 && !headerExisted) {
            DeleteRows(mgr, deleteAll);
            Message(texts.deleteFailed);
            return Registered::Failed;
        }
        if (!session.MakeDirTables(tables)) {
            if (texts.afterFailure != nullptr)
                Message(texts.afterFailure);
            return Registered::Failed;
        }
    }
    session.Begin();
    if (args.deleteAll == 1 && !session.Delete(deleteAll)) {
        Message(texts.deleteFailed);
        return Registered::Failed;
    }
    if (!headerExisted) {
        // A header table made for this load is empty.
        refnum = 1;
        return Registered::NewTable;
    }
    return RegisterInExisting(session, args, tables, wellId, texts, refnum);
}

void DeleteWell(LoadSession& session, const DirTables& tables, int refnum)
{
    session.Delete("DELETE FROM " + tables.names[WDIR_HDR] + " WHERE REFNUM = " + std::to_string(refnum));
    session.Delete("DELETE FROM " + tables.names[WDIR_SURV] + " WHERE REFNUM = " + std::to_string(refnum));
}

LoadArgs DirLoadArgs(int inputType, const char* wellDataset, const char* dirDataset, const char* dataFile,
                     const char* columnFile, char* wellId, int firstLine, int deleteAll, int overwrite,
                     const char* user, const char* password, const char* service)
{
    LoadArgs args;
    args.inputType = inputType;
    args.wellDataset = ArgText(wellDataset, 100);
    args.dirDataset = ArgText(dirDataset, 100);
    args.dataFile = ArgText(dataFile, 256);
    args.columnFile = ArgText(columnFile, 256);
    args.wellId = wellId;
    args.firstLine = firstLine < 1 ? 1 : firstLine;
    args.deleteAll = deleteAll;
    args.overwrite = overwrite;
    args.user = user;
    args.password = password;
    args.service = service;
    return args;
}

std::string Literal(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

std::string HeaderInsert(const std::string& table, int refnum, const std::string& wellId, const std::string& today)
{
    const std::string date = "to_date(" + Literal(today) + ",'MM/DD/YYYY')";
    return "INSERT INTO " + table + " (REFNUM, WELL_ID, ENTRY_DATE, REV_DATE, LAST_REV_BY) VALUES (" +
           std::to_string(refnum) + ", " + Literal(wellId) + ", " + date + ", " + date + ", 'KVClient')";
}

std::string StationInsert(const std::string& table, int refnum, const float values[ST_COUNT])
{
    std::string sql = "INSERT INTO " + table +
                      " (REFNUM, MDEPTH, TVD, INC_ANG, AZIMUTH, XOFFSET, YOFFSET, CORR_AZI) VALUES (" +
                      std::to_string(refnum);
    const StationValue order[] = {ST_MD, ST_TVD, ST_INC, ST_AZI, ST_EW, ST_NS, ST_CORR_AZI};
    for (StationValue v : order)
        sql += ", " + Format("%f", values[v]);
    return sql + ")";
}

void DebugLog(const std::string& text, int mode)
{
    CKvMisc::WriteLogMsg("output\\DbLoaderDebug.log", text, mode);
}

std::string NoStationsMessage(const std::string& dataFile, const std::string& wellId, const std::string& what)
{
    return "Load Directional Data failed - " + dataFile + " holds " + what + " of the well " + wellId +
           ": it was not loaded";
}

bool BlankDataLine(const std::string& content)
{
    return content.find_first_not_of(" \t") == std::string::npos;
}

bool AskNegativeMd(int record, const std::string& line)
{
    return AskStop("Detected Negative Value for MD at record = " + std::to_string(record) + "\r\n" + line +
                   "\r\nData file must be corrected prior to loading again\r\nDo you want to STOP loading?");
}

bool AskRetrieval(const ColumnDef& def, int record, const std::string& line)
{
    return AskStop("Unable to retrieve " + def.name + "[" + std::to_string(def.first) + "," +
                   std::to_string(def.last) + "] at record " + std::to_string(record) + "\r\n" + line +
                   "\r\nThe software need your input prior to continue loading\r\nDo you want to STOP loading?");
}

xucommon::RecordEnd CheckColumnLine(const std::vector<ColumnDef>& defs, const std::string& line, long long number,
                                    const xucommon::RecordField* extra)
{
    // (a line with its line end is whole, however short: only the last
    // line without one may be cut)
    if (!line.empty() && line.back() == '\n')
        return {};
    std::vector<xucommon::RecordField> fields;
    for (const ColumnDef& d : defs)
        fields.push_back({d.first, d.last, d.name.c_str(), d.type == "STRING"});
    // every column of the definitions is a value of the station
    const std::size_t required = fields.size();
    if (extra)
        fields.push_back(*extra);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const xucommon::RecordField& a, const xucommon::RecordField& b) { return a.first < b.first; });
    xforc::LineRead read;
    read.number = number;
    read.length = WithoutLineEnd(line).size();
    read.unended = true;
    return xucommon::CheckRecordEnd(read, fields, required);
}

long long FileLineOf(int record, int firstLine)
{
    return static_cast<long long>(record) + std::max(firstLine, 1) - 1;
}

void SayLineNotLoaded(const std::string& file, const std::string& reason)
{
    const std::string text = "A line of " + file + " was not loaded: " + reason;
    DebugLog(text);
    Message(text);
}

float SignedOffset(float value, const std::string& line, std::size_t from, char letter)
{
    if (from >= line.size())
        return value;
    const char* start = line.c_str() + from;
    char* end = nullptr;
    std::strtod(start, &end);
    if (end == start)
        return value;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (std::toupper(static_cast<unsigned char>(*end)) == letter)
        return -std::fabs(value);
    return value;
}

} // namespace kvdbmgr
