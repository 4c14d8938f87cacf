// load_mmsdir_n, first half: logon, column definitions, the header records
// of the survey file, the well identifier, the well's registration in the
// directional header table and its comments.  MmsStations.cpp goes on with
// the stations.
#include "KvDbMgr.h"
#include "kvfs.h"
#include "MmsLoad_p.h"

#include <cstdio>

namespace kvdbmgr {

void MmsLoad::Run()
{
    // The well dataset only names tables that are read; an empty one reads
    // nothing.
    const bool wellDatasetOk = m_args.wellDataset.empty() || IsDatasetName(m_args.wellDataset);
    if (!IsDatasetName(m_args.dirDataset) || !wellDatasetOk) {
        Message(InvalidDatasetMessage(!wellDatasetOk ? m_args.wellDataset : m_args.dirDataset));
        return;
    }
    if (RunLoad(m_session, m_args, [this] { return Load() != End::Failed; }) == LoadEnd::Committed)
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
    std::FILE* data = kvfs::OpenFile(m_args.dataFile, "r");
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
    const Registered how = RegisterWell(m_session, m_args, m_tables, m_wellId,
                                        {"Unable to delete directional well dataset", "Something wrong here"}, m_refnum);
    if (how == Registered::Replaced)
        m_added = false;
    return how != Registered::Failed;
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
    RunDirLoad<MmsLoad>("load_mmsdir_n", DirLoadArgs(inputType, wellDataset, dirDataset, dataFile, columnFile, wellId,
                                                     firstLine, deleteAll, overwrite, user, password, service));
}
