// load_userdir_n: one column-described survey file (Halliburton comma
// lines, Schlumberger, open format or the user's own columns) into the
// directional header and station tables of a dataset, registering or
// replacing the well (or each well of a file with a WELL_ID column).
#include "KvDbMgr.h"
#include "kvfs.h"
#include "Loaders_p.h"

#include <cstdio>

namespace kvdbmgr {

namespace {

constexpr const char* kInvalidWellId = "Well ID is not valid.  Please check your input data file";
constexpr int kSchlumbergerIdStart = 27; // characters 28 to 39 of the "API" line
constexpr int kSchlumbergerIdLength = 12;

class UserDirLoad
{
public:
    explicit UserDirLoad(const LoadArgs& args)
        : m_args(args)
    {
    }
    ~UserDirLoad()
    {
        if (m_data != nullptr)
            std::fclose(m_data);
    }
    UserDirLoad(const UserDirLoad&) = delete;
    UserDirLoad& operator=(const UserDirLoad&) = delete;

    void Run();

private:
    enum class End { Finished, Failed };

    End Load();
    bool ReadSchlumbergerId();
    bool Register();
    bool NewWell(const std::string& id);
    // Whether the current well has a station row; said when not.
    bool WellHasStations() const;
    End ReadStations();
    // One data line: Store, Skip, Stop (the loading ends), Fail.
    enum class Line { Store, Skip, Stop, Fail };
    Line ReadColumns(const std::string& content, int record, float values[ST_COUNT]);
    Line ReadHalliburton(const std::string& line, int record, float values[ST_COUNT]);
    std::string Table(DirTable t) const { return m_tables.names[t]; }

    LoadArgs m_args;
    LoadSession m_session;
    std::vector<ColumnDef> m_defs;
    DirTables m_tables;
    std::FILE* m_data = nullptr;
    std::string m_today;
    std::string m_wellId;
    int m_refnum = 1;
    int m_added = 0;
    int m_replaced = 0;
    int m_stations = 0;
    int m_wellStations = 0; // of the current well
};

void UserDirLoad::Run()
{
    DebugLog("load_userdir_n - begin");
    if (!IsDatasetName(m_args.dirDataset)) {
        Message(InvalidDatasetMessage(m_args.dirDataset));
        return;
    }
    const LoadEnd end = RunLoad(m_session, m_args, [this] { return Load() != End::Failed; });
    if (end == LoadEnd::Failed)
        return;
    DebugLog("load_userdir_n - end");
    if (end != LoadEnd::Committed)
        return;
    char text[512];
    std::snprintf(text, sizeof text,
                  "Load Directional Data complete - \n%d  well ADDED    to Header table \n%d  well REPLACED in Header "
                  "table \n%d  records ADDED to %s table \n",
                  m_added, m_replaced, m_stations, WithoutOwner(Table(WDIR_SURV)).c_str());
    Message(text, KV_MB_OK | KV_MB_ICONINFORMATION);
}

UserDirLoad::End UserDirLoad::Load()
{
    std::string wellId = WellIdArg(m_args.wellId);
    if (!ReadColumnDefinitions(m_args.columnFile, m_args.dataFile, m_args.firstLine, wellId, m_defs))
        return End::Failed;
    SetWellIdArg(m_args.wellId, wellId);
    m_data = kvfs::OpenFile(m_args.dataFile, "r");
    if (m_data == nullptr) {
        Message("Unable to open input Col Def File - " + m_args.dataFile);
        return End::Failed;
    }
    m_today = GetTodayText();
    m_wellId = wellId;
    if (m_args.inputType == 3 && !ReadSchlumbergerId())
        return End::Failed;
    if (m_wellId.empty()) {
        Message(kInvalidWellId);
        return End::Failed;
    }
    if (!Register())
        return End::Failed;
    if (!m_session.Insert(HeaderInsert(Table(WDIR_HDR), m_refnum, m_wellId, m_today)))
        return End::Failed;
    std::rewind(m_data);
    if (std::ferror(m_data)) {
        Message("Unable to open input Col Def File - " + m_args.dataFile);
        return End::Failed;
    }
    SkipLines(m_data, m_args.firstLine);
    return ReadStations();
}

bool UserDirLoad::ReadSchlumbergerId()
{
    std::string line;
    bool found = false;
    while (!found && ReadLine(m_data, kDataLineLimit, line)) {
        const std::string content = WithoutLineEnd(line);
        if (content.size() <= 10 || content.compare(0, 3, "API") != 0)
            continue;
        m_wellId = content.size() > kSchlumbergerIdStart ? content.substr(kSchlumbergerIdStart, kSchlumbergerIdLength)
                                                         : std::string();
        found = true;
    }
    if (found && m_wellId.size() >= 2) {
        SetWellIdArg(m_args.wellId, m_wellId);
        return true;
    }
    Message(kInvalidWellId);
    return false;
}

bool UserDirLoad::Register()
{
    switch (RegisterWell(m_session, m_args, m_tables, m_wellId, {"Unable to delete well directional dataset", nullptr},
                         m_refnum)) {
    case Registered::Failed: return false;
    case Registered::NewTable: m_added = 1; break;
    case Registered::Added: ++m_added; break;
    case Registered::Replaced: ++m_replaced; break;
    }
    return true;
}

bool UserDirLoad::NewWell(const std::string& id)
{
    if (!WellHasStations())
        return false;
    m_wellStations = 0;
    CKvDbAbsDataMgr* mgr = m_session.Mgr();
    const std::string hdr = Table(WDIR_HDR);
    const std::string where = " from " + hdr + " where WELL_ID = " + Literal(id);
    m_wellId = id;
    const int count = GetRefnum(mgr, "select count(*)" + where);
    if (count < 0)
        return false;
    if (count == 0)
        ++m_added;
    for (int i = 0; i < count; ++i) {
        const int old = GetRefnum(mgr, "select REFNUM" + where);
        if (old < 0)
            return false;
        if (m_args.overwrite != 1) {
            Message(kWellExistsMessage);
            return false;
        }
        DeleteWell(m_session, m_tables, old);
        ++m_replaced;
    }
    m_refnum = GetNextRefnum(mgr, hdr);
    return m_session.Insert(HeaderInsert(hdr, m_refnum, m_wellId, m_today));
}

bool UserDirLoad::WellHasStations() const
{
    if (m_wellStations > 0)
        return true;
    Message(NoStationsMessage(m_args.dataFile, m_wellId, "no station line"));
    return false;
}

UserDirLoad::End UserDirLoad::ReadStations()
{
    std::string line;
    int record = 0;
    while (ReadLine(m_data, kDataLineLimit, line)) {
        ++record;
        // A blank line holds no station: passed over, where it ended the
        // loading and left the stations after it out unsaid.
        if (BlankDataLine(WithoutLineEnd(line)))
            continue;
        float values[ST_COUNT] = {};
        // A line of columns its file cuts (its last, without its line end,
        // ending inside a value) is not loaded, and said.
        const xucommon::RecordEnd end = m_args.inputType == 2 ? xucommon::RecordEnd{}
                                            : CheckColumnLine(m_defs, line, FileLineOf(record, m_args.firstLine));
        if (end.kind == xucommon::RecordEnd::Cut) {
            SayLineNotLoaded(m_args.dataFile, end.reason);
            continue;
        }
        const Line action = m_args.inputType == 2 ? ReadHalliburton(line, record, values)
                                                  : ReadColumns(WithoutLineEnd(line), record, values);
        if (action == Line::Fail)
            return End::Failed;
        if (action == Line::Stop)
            break;
        if (action == Line::Skip)
            continue;
        if (!m_session.Insert(StationInsert(Table(WDIR_SURV), m_refnum, values)))
            return End::Failed;
        ++m_stations;
        ++m_wellStations;
    }
    return WellHasStations() ? End::Finished : End::Failed;
}

UserDirLoad::Line UserDirLoad::ReadHalliburton(const std::string& line, int record, float values[ST_COUNT])
{
    if (!ParseHalliburtonRecord(line, values))
        return Line::Stop;
    if (values[ST_MD] < 0 && AskNegativeMd(record, WithoutLineEnd(line)))
        return Line::Stop;
    return Line::Store;
}

UserDirLoad::Line UserDirLoad::ReadColumns(const std::string& content, int record, float values[ST_COUNT])
{
    for (const ColumnDef& def : m_defs) {
        std::string t;
        if (!ReadColumnValue(content, def.type, def.first - 1, def.last - 1, t)) {
            if (content.empty())
                return Line::Stop;
            return AskRetrieval(def, record, content) ? Line::Stop : Line::Skip;
        }
        const float value = static_cast<float>(TextValue(t));
        if (def.name == "MDEPTH") {
            values[ST_MD] = value;
            if (value < 0)
                return AskNegativeMd(record, content) ? Line::Stop : Line::Store;
        } else if (def.name == "TVD") {
            values[ST_TVD] = value;
        } else if (def.name == "INC_ANG") {
            values[ST_INC] = value;
        } else if (def.name == "AZIMUTH") {
            values[ST_AZI] = value;
            values[ST_CORR_AZI] = value;
        } else if (def.name == "CORR_AZI") {
            values[ST_CORR_AZI] = value;
        } else if (def.name == "XOFFSET") {
            values[ST_EW] = SignedOffset(value, content, static_cast<std::size_t>(def.first + 1), 'W');
        } else if (def.name == "YOFFSET") {
            values[ST_NS] = SignedOffset(value, content, static_cast<std::size_t>(def.first + 1), 'S');
        } else if (def.name == "WELL_ID") {
            const std::string id = WellIdText(t);
            if (id != m_wellId && !NewWell(id))
                return Line::Fail;
        }
    }
    return Line::Store;
}

} // namespace

} // namespace kvdbmgr

extern "C" KVDBMGR_API void load_userdir_n(int inputType, int, const char* wellDataset, const char* dirDataset,
                                           const char* dataFile, const char* columnFile, char* wellId,
                                           int firstLine, int deleteAll, int overwrite, const char* user,
                                           const char* password, const char* service)
{
    using namespace kvdbmgr;
    RunDirLoad<UserDirLoad>("load_userdir_n",
                            DirLoadArgs(inputType, wellDataset, dirDataset, dataFile, columnFile, wellId, firstLine,
                                        deleteAll, overwrite, user, password, service));
}
