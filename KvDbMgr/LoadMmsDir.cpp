// load_mmsdir_n, first half: logon, column definitions, the header records
// of the survey file, the well identifier, the well's registration in the
// directional header table and its comments.  MmsStations.cpp goes on with
// the stations.
#include "KvDbMgr.h"
#include "MmsLoad_p.h"

#include <cstdio>

namespace kvdbmgr {

namespace {

constexpr const char* kExistsMessage = "This Well ID exists in data base - \nUser selects not to overwrite it --> EXIT ";

} // namespace

void MmsLoad::Run()
{
    // The well dataset only names tables that are read; an empty one reads
    // nothing.
    const bool wellDatasetOk = m_args.wellDataset.empty() || IsDatasetName(m_args.wellDataset);
    if (!IsDatasetName(m_args.dirDataset) || !wellDatasetOk) {
        Message(InvalidDatasetMessage(!wellDatasetOk ? m_args.wellDataset : m_args.dirDataset));
        return;
    }
    if (!m_session.Logon(m_args))
        return;
    try {
        CreateWellTables(m_session.Mgr(), m_args.dirDataset);
    } catch (const CKvException& e) {
        ShowLoadError(e);
        return;
    }
    End end = End::Failed;
    try {
        end = Load();
    } catch (const CKvException& e) {
        ShowLoadError(e);
        m_session.Fail();
        m_session.Release();
        return;
    }
    if (end == End::Failed) {
        m_session.Fail();
        return;
    }
    const bool committed = m_session.Commit();
    m_session.Release();
    if (committed)
        ShowSummary();
}

MmsLoad::End MmsLoad::Load()
{
    std::string bufferId = WellIdArg(m_args.wellId);
    if (!ReadColumnDefinitions(m_args.columnFile, m_args.dataFile, m_args.firstLine, bufferId, m_defs))
        return End::Failed;
    SetWellIdArg(m_args.wellId, bufferId);
    if (!ReadHeader())
        return End::Failed;
    m_wellId = m_args.inputType == 5 ? bufferId : m_header.wellId;
    if (m_wellId.size() < 2) {
        Message("Well ID is not valid.  Please check your input data file");
        return End::Failed;
    }
    SetWellIdArg(m_args.wellId, m_wellId);
    m_today = GetTodayText();
    if (!Register())
        return End::Failed;
    if (!m_session.Insert(HeaderInsert(Table(WDIR_HDR), m_refnum, m_wellId, m_today)))
        return End::Failed;
    if (!WriteComments())
        return End::Failed;
    return LoadStations();
}

bool MmsLoad::ReadHeader()
{
    std::FILE* data = std::fopen(m_args.dataFile.c_str(), "r");
    if (data == nullptr) {
        Message("Unable to open input DataFile");
        return false;
    }
    std::string line;
    while (ReadLine(data, kDataLineLimit, line) && MmsHeaderLine(WithoutLineEnd(line), m_header)) {
    }
    std::fclose(data);
    return true;
}

bool MmsLoad::Register()
{
    CKvDbAbsDataMgr* mgr = m_session.Mgr();
    const bool missing = CheckDirTables(mgr, m_args.dirDataset, m_tables);
    if (m_tables.testFailed)
        return false;
    const bool headerExisted = m_tables.exists[WDIR_HDR];
    const std::string deleteAll = "DELETE FROM " + Table(WDIR_HDR) + " WHERE REFNUM > 0";
    if (missing) {
        if (m_args.deleteAll == 1 && !headerExisted) {
            DeleteRows(mgr, deleteAll);
            Message("Unable to delete directional well dataset");
            return false;
        }
        if (!CreateDirTables(mgr, m_args.dirDataset, m_tables)) {
            Message("Something wrong here");
            return false;
        }
    }
    m_session.Begin();
    if (m_args.deleteAll == 1 && !m_session.Delete(deleteAll)) {
        Message("Unable to delete directional well dataset");
        return false;
    }
    // A header table made for this load is empty: refnum 1.
    return !headerExisted || RegisterExisting();
}

bool MmsLoad::RegisterExisting()
{
    CKvDbAbsDataMgr* mgr = m_session.Mgr();
    const std::string hdr = Table(WDIR_HDR);
    if (SelectRows(mgr, "select REFNUM from " + hdr + " where WELL_ID = " + Literal(m_wellId))) {
        const int old = LeadingInt(mgr->GetItem(0, 0));
        mgr->FreeData();
        if (m_args.overwrite != 1) {
            Message(kExistsMessage);
            return false;
        }
        m_session.Delete("DELETE FROM " + hdr + " WHERE REFNUM = " + std::to_string(old));
        m_session.Delete("DELETE FROM " + Table(WDIR_SURV) + " WHERE REFNUM = " + std::to_string(old));
        m_added = false;
    }
    mgr->FreeData();
    if (!SelectRows(mgr, "select max(REFNUM)+1 from " + hdr)) {
        Message("Unable to get the Max(REFNUM) from HDR Table");
        Message("Something wrong here");
        return false;
    }
    const int next = LeadingInt(mgr->GetItem(0, 0));
    mgr->FreeData();
    m_refnum = next < 1 ? 1 : next;
    return true;
}

bool MmsLoad::WriteComments()
{
    for (const std::string& comment : m_header.comments) {
        if (!m_session.Insert("INSERT INTO " + Table(WDIR_COMM) + " (REFNUM, COMM) VALUES (" +
                              std::to_string(m_refnum) + ", " + Literal(comment) + ")"))
            return false;
    }
    return true;
}

} // namespace kvdbmgr

extern "C" KVDBMGR_API void load_mmsdir_n(int inputType, int, const char* wellDataset, const char* dirDataset,
                                          const char* dataFile, const char* columnFile, char* wellId, int firstLine,
                                          int deleteAll, int overwrite, const char* user, const char* password,
                                          const char* service)
{
    using namespace kvdbmgr;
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
    try {
        MmsLoad(args).Run();
    } catch (const std::exception& e) {
        Message(std::string("load_mmsdir_n - ") + e.what());
    }
}
