// CKvWDTConverter: levels, the surface, bottom and offset files, the
// well-type table "landmarkwelltype.tab" and the APDs written as wells.
// The records are in KvWDTRecords.cpp.
#include "KvWDTConverter.h"

#include "KvDbAPDItem.h"
#include "KvDbWellItem.h"

#include "KvConvText_p.h"


CKvWDTConverter::CKvWDTConverter() = default;

CKvWDTConverter::~CKvWDTConverter() = default;

bool CKvWDTConverter::DirectionalOn() const
{
    return (m_eLayer == L_WELLS || m_eLayer == L_APDS) && m_bWDTDir;
}

bool CKvWDTConverter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    m_strExtension = m_bSMT ? ".txt" : ".wdt";
    switch (kind) {
    case 1: return m_bOneFilePerLayer ? true : OpenWdt();
    case 2:
        return !m_bOneFilePerLayer && DirectionalOn() ? OpenDirectionalFile(m_strExtension, m_eLayer) : true;
    case 4:
        if (!m_bOneFilePerLayer)
            return true;
        if (!OpenWdt())
            return false;
        return DirectionalOn() ? OpenDirectionalFile(m_strExtension, m_eLayer) : true;
    default: return true;
    }
}

bool CKvWDTConverter::V_Close(int kind, int, int)
{
    // The closes report whether the files could be written: a file that
    // could not fails the export.
    switch (kind) {
    case 2: return !m_bOneFilePerLayer && DirectionalOn() ? CloseDirectionalFile() : true;
    case 3: return m_bOneFilePerLayer ? true : CloseWDT();
    case 4: {
        if (!m_bOneFilePerLayer)
            return true;
        const bool location = CloseWDT();
        const bool directional = DirectionalOn() ? CloseDirectionalFile() : true;
        return location && directional;
    }
    default: return true;
    }
}

bool CKvWDTConverter::OpenWdt()
{
    if (m_eLayer != L_WELLS && m_eLayer != L_APDS)
        return true;
    const bool wells = m_eLayer == L_WELLS;
    const std::string suffix = BuildExportFileMoniker();
    const struct
    {
        bool wanted;
        const char* stem;
        const char* failure;
        CKvExportTextFile& file;
        std::string& name;
        bool& open;
    } files[] = {
        {m_bWDTSurf, wells ? "wellsurf" : "ApdSurf",
         wells ? "Fail to create well surface file - " : "Fail to create apd surface file - ", m_ofsSurf,
         m_strSurfFileName, m_bSurfOpen},
        {m_bWDTBott, wells ? "wellbott" : "ApdBott",
         wells ? "Fail to create well bottom file - " : "Fail to create apd bottom file - ", m_ofsBott,
         m_strBottFileName, m_bBottOpen},
        {m_bWDTOff, wells ? "wellboff" : "ApdBoff",
         wells ? "Fail to create well offset file - " : "Fail to create apd offset file - ", m_ofsOff,
         m_strOffFileName, m_bOffOpen},
    };
    for (const auto& f : files) {
        if (!f.wanted || f.open)
            continue;
        f.name = ClaimFileName(m_strMapName + "_" + f.stem + suffix + m_strExtension);
        // Files opened before a failure are removed when the export closes.
        if (!CreateExportFile(f.file, f.name, f.failure))
            return false;
        f.open = true;
    }
    m_bFileOpen = true;
    BuildLandmarkWellTypeMap();
    return true;
}

bool CKvWDTConverter::CloseWDT()
{
    // Every file opened is closed, also those of an open that failed later.
    m_bFileOpen = false;
    const std::string kind = m_eLayer == L_WELLS ? "well " : "apd ";
    const bool surface = CommitExportFile(m_ofsSurf, m_bSurfOpen, kind + "surface");
    const bool bottom = CommitExportFile(m_ofsBott, m_bBottOpen, kind + "bottom");
    const bool offset = CommitExportFile(m_ofsOff, m_bOffOpen, kind + "offset");
    return surface && bottom && offset;
}

void CKvWDTConverter::BuildLandmarkWellTypeMap()
{
    kvconv::ReadTemplateTable("landmarkwelltype.tab", "Could not open landmark well type file:\n",
                              "\nWell type will not be exported to landmark well files.", m_bTableNoticed,
                              kvconv::ReadWellTypeTable, m_mapWellType);
}

bool CKvWDTConverter::ConvertWEItem(CKvDataItem* item)
{
    return ConvertWellItem(item, L_WELLS);
}

bool CKvWDTConverter::ConvertAPDItem(CKvDataItem* item)
{
    auto* apd = dynamic_cast<CKvDbAPDItem*>(item);
    if (!apd)
        return true;
    CKvDbWellItem well;
    kvconv::WellFromApd(*apd, well, true, m_bApiNoticed);
    return ConvertWellItem(&well, L_APDS);
}
