// CKvDbWellItem: the well's record in the item data file and its sub-items.
// The record holds 37 fields; each sub-item then goes to the stream
// registered under its kind (60, 63, 64, 65) and is deleted.  Reading back
// takes the sub-items in the order 60, 65, 64, 63; a kind whose next record
// belongs to another well is left for that well.  A well that cannot be
// written whole leaves no record in any of the files and keeps its
// sub-items.
#include "KvDbWellItem.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWellSubItem.h"
#include "KvItemStream.h"

bool CKvDbWellItem::V_Sleep(CKvSettings*, std::string)
{
    DataOut(GetItemID());
    DataOut(m_ptBottLL);
    DataOut(m_ptSurfLL);
    DataOut(m_ptBottXY);
    DataOut(m_ptSurfXY);
    DataOut(m_dDE);
    DataOut(m_dMD);
    DataOut(m_dTVD);
    for (const std::string* text :
         {&m_strRefNum, &m_strWellID, &m_strWellType, &m_strOCSNum, &m_strWellNum, &m_strWellName, &m_strOpCode,
          &m_strSurfAreacode, &m_strSurfBlock, &m_strSurfBext, &m_strBottAreacode, &m_strBottBlock, &m_strBottBext,
          &m_strDiziDate, &m_strSpudDate, &m_strFieldName})
        DataOut(*text);
    DataOut(m_bWellDisplayed);
    DataOut(m_dLastMW);
    DataOut(m_strLastDR);
    DataOut(m_strLastSD);
    DataOut(m_strLastDrillingDepth);
    DataOut(m_dPropMD);
    DataOut(m_dPropTVD);
    for (const std::string* text :
         {&m_strProspectName, &m_strWaterDepth, &m_strReservoir, &m_strElevationDatum, &m_strSpudReformat})
        DataOut(*text);
    DataOut(m_nDeepestMD);

    m_statStrArea.clear();
    // A well whose own record was refused keeps its sub-items.
    if (!IsRecordWritten())
        return false;
    return SleepSubItems();
}

bool CKvDbWellItem::SleepSubItems()
{
    // Where each sub-item's record began, to take the well's records back
    // when one of them cannot be written.
    struct Written
    {
        CKvItemStream* stream;
        long start;
        CKvDbWellSubItem* item;
        std::vector<CKvDispPoint> vertices;
    };
    std::vector<Written> written;
    CKvDataPara* para = GetDataPara();
    for (auto& [key, sub] : m_mapSubItem) {
        if (!sub)
            continue;
        CKvItemStream* stream = para ? para->GetItemStream(key) : nullptr;
        Written entry{stream, stream ? stream->Tell() : -1, sub, sub->GetPointsList()};
        if (sub->SleepItem(para, key)) {
            written.push_back(std::move(entry));
            continue;
        }
        // The well stays whole: its sub-items keep their data and the files
        // hold no record of it.
        for (Written& w : written) {
            if (w.start >= 0)
                w.stream->Seek(w.start);
            w.item->GetPointsList() = w.vertices;
        }
        auto* tops = dynamic_cast<CKvDbWTopsItem*>(GetSubItem(L_WELL_TOPS));
        if (tops)
            tops->SetDirItem(dynamic_cast<CKvDbDirectionalItem*>(GetSubItem(L_WELL_DIRECTIONALS)));
        return false;
    }
    for (auto& entry : m_mapSubItem)
        delete entry.second;
    m_mapSubItem.clear();
    return true;
}

bool CKvDbWellItem::V_Wake(CKvSettings*, std::string)
{
    std::string id;
    DataIn(id);
    if (id.empty())
        return false;
    DataIn(m_ptBottLL);
    DataIn(m_ptSurfLL);
    DataIn(m_ptBottXY);
    DataIn(m_ptSurfXY);
    DataIn(m_dDE);
    DataIn(m_dMD);
    DataIn(m_dTVD);
    for (std::string* text :
         {&m_strRefNum, &m_strWellID, &m_strWellType, &m_strOCSNum, &m_strWellNum, &m_strWellName, &m_strOpCode,
          &m_strSurfAreacode, &m_strSurfBlock, &m_strSurfBext, &m_strBottAreacode, &m_strBottBlock, &m_strBottBext,
          &m_strDiziDate, &m_strSpudDate, &m_strFieldName})
        DataIn(*text);
    DataIn(m_bWellDisplayed);
    DataIn(m_dLastMW);
    DataIn(m_strLastDR);
    DataIn(m_strLastSD);
    DataIn(m_strLastDrillingDepth);
    DataIn(m_dPropMD);
    DataIn(m_dPropTVD);
    for (std::string* text :
         {&m_strProspectName, &m_strWaterDepth, &m_strReservoir, &m_strElevationDatum, &m_strSpudReformat})
        DataIn(*text);
    DataIn(m_nDeepestMD);
    SetItemID(m_strWellID);
    SetLayerID(L_WELLS);

    CKvDbWellSubItem* directional = MakeSubItem(L_WELL_DIRECTIONALS);
    MakeSubItem(L_WELL_LOGS);
    if (auto* tops = dynamic_cast<CKvDbWTopsItem*>(MakeSubItem(L_WELL_TOPS)))
        tops->SetDirItem(dynamic_cast<CKvDbDirectionalItem*>(directional));
    MakeSubItem(L_WELL_VELOCITIES);
    return true;
}

CKvDbWellSubItem* CKvDbWellItem::MakeSubItem(E_Layer code)
{
    CKvDataItem* made = S_MakeNewItem(code, nullptr);
    auto* sub = dynamic_cast<CKvDbWellSubItem*>(made);
    if (!sub) {
        delete made;
        return nullptr;
    }
    sub->SetItemID(m_strWellID);
    if (!sub->WakeItem(GetDataPara(), code)) {
        delete sub;
        return nullptr;
    }
    AddSubItem(sub, code);
    sub->SetProjectInfo(GetProjectInfo());
    return sub;
}
