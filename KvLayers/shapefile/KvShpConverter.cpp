// CKvShpConverter: the levels of an export, the opening of a user set's
// sets and their closing, the creation of one set and the warnings.
#include "KvShpConverter.h"

#include "KvDispMapClipper.h"
#include "KvLayerInfo.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"

#include "KvExportCommon.h"
#include "KvShpFile_p.h"
#include "KvShpKinds_p.h"

#include <algorithm>
#include <cctype>

CKvShpConverter::CKvShpConverter()
    : m_vecWellLabelCultures{222, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260}
{
}

CKvShpConverter::~CKvShpConverter()
{
    // Sets still open (an export abandoned without its closes) leave no
    // files behind.
    auto discard = [this](CKvShpFileSet& set) {
        if (set.m_hShp || set.m_hDbf) {
            bool kept = false;
            set.m_nRecord = 0;
            CloseSet(set, &kept);
        }
    };
    for (CKvShpFileSet& set : m_sets)
        discard(set);
    for (auto* sets : {&m_mapStraightSets, &m_mapDirSets})
        for (auto& [key, set] : *sets)
            discard(set);
    for (auto& [type, file] : m_mapTickFiles)
        discard(file);
    delete m_pClipper;
}

// --- levels -------------------------------------------------------------------

bool CKvShpConverter::V_Open(int kind, int count, int number)
{
    switch (kind) {
    case 1: return OpenShp();
    case 2:
        m_nPostCount = count;
        m_nPost = number;
        return m_eLayer != L_WELLS || OpenShpDirection();
    case 3:
        m_nUSetCount = count;
        m_nUSet = number;
        return true;
    default: return true;
    }
}

bool CKvShpConverter::V_Close(int kind, int, int)
{
    if (kind == 2 && m_eLayer == L_WELLS)
        return CloseShpDirection();
    if (kind == 3)
        return CloseShp();
    return true;
}

// --- helpers -------------------------------------------------------------------

std::string CKvShpConverter::PostKey() const
{
    return kvexport::PostKey(m_nPost);
}

std::string CKvShpConverter::UsetKey() const
{
    return kvexport::UsetKey(m_nPost, m_nUSet);
}

CKvSettings* CKvShpConverter::LayerSettings() const
{
    return m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(m_eLayer) : nullptr;
}

std::string CKvShpConverter::UsetDataset() const
{
    std::string dataset;
    if (CKvSettings* settings = LayerSettings(); !settings || !settings->GetString(UsetKey() + "\\DATASET", dataset))
        dataset.clear();
    return dataset;
}

bool CKvShpConverter::PubMapOn()
{
    std::string value = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), KVS_PUBMAP, false);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    return value == "YES";
}

void CKvShpConverter::CreateWarning(const char* kind, const std::string& name, const kvshp::WriteStatus& status)
{
    const std::string path = ExportPath(name);
    CKvLog::Output(std::string("Fail to create ") + kind + " file - " + path + " (" + status.error + ")", KVLOG_SYSTEM,
                   false);
    SetWriteError(kvshp::Refusal(status, path));
}

std::string CKvShpConverter::UniqueStem(const std::string& stem)
{
    // Names compare without case: they are files of one folder.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::string unique = stem;
    for (int n = 2; m_setUsedStems.count(lower(unique)); ++n)
        unique = stem + "_" + std::to_string(n);
    if (unique != stem)
        CKvLog::Output("Export - " + stem + " is written already; this set is " + unique + ".", KVLOG_SYSTEM, false);
    m_setUsedStems.insert(lower(unique));
    return unique;
}

// --- one set ---------------------------------------------------------------------

bool CKvShpConverter::CreateSet(int n)
{
    return CreateSet(m_sets[n]);
}

bool CKvShpConverter::CreateSet(CKvShpFileSet& set)
{
    set.m_pStatus.reset();
    set.m_hShp = kvshp::CreateShape(ExportPath(set.m_strShpName), set.m_nShapeType, set.m_pStatus);
    if (!set.m_hShp) {
        CreateWarning("Shape", set.m_strShpName, *set.m_pStatus);
        return false;
    }
    set.m_hDbf = kvshp::CreateTable(ExportPath(set.m_strDbfName), set.m_pStatus);
    if (!set.m_hDbf) {
        CreateWarning("DB", set.m_strDbfName, *set.m_pStatus);
        return false;
    }
    return true;
}

#define KV_CREATE_SET(name, n)                                                                                \
    bool CKvShpConverter::name()                                                                              \
    {                                                                                                         \
        return CreateSet(n);                                                                                  \
    }
KV_CREATE_SET(CreateShpFile, 0)
KV_CREATE_SET(CreateShpFile1, 1)
KV_CREATE_SET(CreateShpFile2, 2)
KV_CREATE_SET(CreateShpFile3, 3)
KV_CREATE_SET(CreateShpFile4, 4)
KV_CREATE_SET(CreateShpFile5, 5)
KV_CREATE_SET(CreateShpFile6, 6)
KV_CREATE_SET(CreateShpFile7, 7)
KV_CREATE_SET(CreateShpFile8, 8)
KV_CREATE_SET(CreateShpFile9, 9)
KV_CREATE_SET(CreateShpFile10, 10)
KV_CREATE_SET(CreateShpFile11, 11)
KV_CREATE_SET(CreateShpFile12, 12)
KV_CREATE_SET(CreateShpFile13, 13)
KV_CREATE_SET(CreateShpFile14, 14)
KV_CREATE_SET(CreateShpFile15, 15)
KV_CREATE_SET(CreateShpFile16, 16)
KV_CREATE_SET(CreateShpFile17, 17)
KV_CREATE_SET(CreateShpFile18, 18)
#undef KV_CREATE_SET

bool CKvShpConverter::CloseSet(CKvShpFileSet& set, bool* kept)
{
    if (set.m_hShp)
        SHPClose(set.m_hShp);
    if (set.m_hDbf)
        DBFClose(set.m_hDbf);
    set.m_hShp = nullptr;
    set.m_hDbf = nullptr;
    *kept = false;
    if (!set.m_pStatus)
        return true;
    kvshp::WriteStatus& status = *set.m_pStatus;
    // A set that received nothing is not kept, as any set of a layer that
    // wrote nothing.
    if (set.m_nRecord == 0 ? !kvshp::Discard(status) : !kvshp::Keep(status)) {
        CKvLog::Output("Fail to write Shape file - " + set.m_strShpName + " (" + status.error + ")", KVLOG_SYSTEM,
                       false);
        SetWriteError(kvshp::Refusal(status, ExportPath(set.m_strShpName)));
        return false;
    }
    if (set.m_nRecord == 0)
        return true;
    *kept = true;
    return WriteSetProjection(set.m_strShpName);
}

// --- opening and closing a user set's sets ----------------------------------------

bool CKvShpConverter::OpenShp()
{
    // Read once per user set rather than once per well: the label set
    // was opened, or not, by this reading.
    const bool pubmap = m_bPubMap = PubMapOn();
    std::string moniker = BuildExportFileShortMoniker();
    if (m_bBrevane) {
        std::replace_if(moniker.begin(), moniker.end(), [](char c) { return c == '#' || c == ' ' || c == '-' || c == '/'; },
                        '_');
        std::replace_if(m_strMapName.begin(), m_strMapName.end(), [](char c) { return c == '#' || c == ' ' || c == '-'; },
                        '_');
        PrepareClipper();
    }
    m_bWritten = false;
    m_bSet1Written = false;
    m_bShpOpen = false;
    m_bWriteFailed = false;
    for (int n = 0; n <= 7; ++n) {
        m_sets[n].m_strShpName.clear();
        m_sets[n].m_strDbfName.clear();
        m_sets[n].m_strShxName.clear();
        m_sets[n].m_eFileLayer = 0;
        m_sets[n].m_nRecord = 0;
    }
    CKvSettings* settings = LayerSettings();
    const std::vector<kvshp::Kind>& kinds = kvshp::KindsOf(m_eLayer);
    for (const kvshp::Kind& kind : kinds) {
        if (m_eLayer == L_WELLS && kind.set == 2 && !pubmap)
            continue;
        bool postText = true;
        if (m_eLayer == L_LEASES && kind.set == 1 && settings &&
            settings->GetBoolean(UsetKey() + "\\" + KVS_POST_TEXT, postText) && !postText)
            continue;
        CKvShpFileSet& set = m_sets[kind.set];
        set.m_eFileLayer = kind.code;
        set.m_nShapeType = kind.shapeType;
        set.m_nRecord = 0;
        // Named by kind and user set; the export's prefix names only the drawing's files.
        const std::string stem = UniqueStem(kind.stem + moniker);
        set.m_strShpName = stem + ".shp";
        set.m_strDbfName = stem + ".dbf";
        set.m_strShxName = stem + ".shx";
        if (!CreateSet(kind.set) || !kvshp::AddColumns(set.m_hDbf, kind.columns)) {
            // Nothing of an opening that failed stays.
            for (CKvShpFileSet& opened : m_sets) {
                if (opened.m_hShp || opened.m_hDbf || opened.m_pStatus) {
                    bool kept = false;
                    opened.m_nRecord = 0;
                    CloseSet(opened, &kept);
                    opened.m_pStatus.reset();
                }
            }
            return false;
        }
        if (m_eLayer == L_TICK_MARKS && kind.set == 0)
            OpenShpTickmarks();
    }
    m_bShpOpen = !kinds.empty();
    return true;
}

bool CKvShpConverter::CloseShp()
{
    m_vecKeptSets.clear();
    m_vecKeptTicks.clear();
    bool ok = true;
    if (m_bShpOpen) {
        for (int n = 0; n < kSetCount; ++n) {
            CKvShpFileSet& set = m_sets[n];
            if (!set.m_hShp && !set.m_hDbf)
                continue;
            bool kept = false;
            ok = CloseSet(set, &kept) && ok;
            set.m_pStatus.reset();
            if (kept)
                m_vecKeptSets.push_back(n);
        }
        m_vecPoints.clear();
        if (!m_bWritten)
            CKvLog::Output("There is no " + CKvLayerInfo::GetLayerTitle(m_eLayer) + " data." +
                               " No SHP file created for this layer.",
                           KVLOG_SYSTEM, false);
        if (m_eLayer == L_TICK_MARKS)
            ok = CloseShpTickmarks() && ok;
    }
    delete m_pClipper;
    m_pClipper = nullptr;
    m_bShpOpen = false;
    m_bWritten = false;
    ok = ok && !m_bWriteFailed;
    m_bWriteFailed = false;
    return ok;
}

bool CKvShpConverter::CreateEmptyShpFile(E_Layer)
{
    // An empty user set adds no shape: a point without a record would put
    // the shapefile and its table out of step.
    return true;
}
