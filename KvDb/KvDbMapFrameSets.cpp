// CKvDbFinalBorderSet and CKvDbTickSet: the one item of each frame layer.
#include "KvDbMapFrameSets.h"

#include "KvDbFinalBorderItem.h"
#include "KvDbTickItem.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"

#include <cstdio>
#include <ctime>

unsigned CKvDbFinalBorderSet::V_QueryUSet(std::string, int post, int uset)
{
    auto* item = new CKvDbFinalBorderItem;
    item->SetItemID("FINALBDR");
    if (GetNewMap() && m_pSettings) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char date[32];
        std::snprintf(date, sizeof date, "%d-%d-%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
        std::string text = date;
        m_pSettings->SetString("Post#" + std::to_string(post) + "\\TITLE_BLOCK_DETAIL\\DATE", text);
    }
    FileItem(post, uset, item);
    return QUERY_DONE;
}

unsigned CKvDbTickSet::V_QueryUSet(std::string, int post, int uset)
{
    CKvDbTickItem* item = m_pProjInfo && m_pProjInfo->GetIs3D() ? new CKvDb3DTickItem : new CKvDbTickItem;
    item->SetMaxZTick(m_pMapBounds ? m_pMapBounds->GetZMax() : 0.0);
    FileItem(post, uset, item);
    for (int k = 0; k < 11; ++k)
        StepIt();
    return QUERY_DONE;
}
