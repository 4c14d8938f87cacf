// A saved map's files as one set (KvMapFileSet.h).
#include "KvMapFileSet.h"

#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvSettingsManager.h"
#include "kvfs.h"
#include "kvmsgbox.h"

namespace {

std::vector<std::string> MembersOf(const CKvDispFileIO::SetFiles& files, bool settings, bool drawing, bool offsets)
{
    std::vector<std::string> members;
    if (settings)
        members.push_back(files.mpi);
    if (drawing)
        members.push_back(files.map);
    if (drawing && offsets)
        members.push_back(files.off);
    return members;
}

} // namespace

CKvMapFileSet::CKvMapFileSet(const std::string& mapPath, CKvDispMap* map, CKvSettingsManager* settings,
                             bool withOffsets)
    : m_pMap(map)
    , m_pSettings(settings)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapPath);
    m_pSet = std::make_unique<kvfs::FileSet>(files.journal,
                                             MembersOf(files, settings != nullptr, map != nullptr, withOffsets));
    if (m_pMap)
        m_pMap->SetFileSet(m_pSet.get());
    if (m_pSettings)
        m_pSettings->SetFileSet(m_pSet.get());
}

CKvMapFileSet::~CKvMapFileSet()
{
    if (m_pMap)
        m_pMap->SetFileSet(nullptr);
    if (m_pSettings)
        m_pSettings->SetFileSet(nullptr);
}

bool CKvMapFileSet::Open()
{
    return m_pSet->Open();
}

bool CKvMapFileSet::Commit()
{
    return m_pSet->Commit();
}

bool CKvMapFileSet::Partly() const
{
    return m_pSet->Partly();
}

const std::string& CKvMapFileSet::Error() const
{
    return m_pSet->Error();
}

bool CKvMapFileSet::S_CheckToOpen(const std::string& mapPath)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapPath);
    std::string error, finished;
    int version = 0;
    const bool whole = kvfs::FileSet::Recover(files.journal, files.Members(), &error, &finished);
    if (!finished.empty())
        CKvLog::Output("The map " + files.map + ": " + finished + ".", KVLOG_SYSTEM, false);
    if (whole && CKvDispFileIO::S_CheckFile(mapPath, version, error))
        return true;
    const std::string text = "The map " + files.map + " could not be opened: " + error +
                             ".\nThe map shown and the file are left as they are.";
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}
