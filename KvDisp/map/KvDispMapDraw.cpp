// The display map's drawing (two passes in draw order for the screen,
// print, CGM and DXF contexts, one pass for the others), picking through
// the pick context, and clearing.
#include "KvDispMap.h"

#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispListContext.h"
#include "KvDispOffsetTable_p.h"
#include "KvDispOrder.h"
#include "KvDispSymbols.h"
#include "KvDispWaitCursor_p.h"
#include "KvDisplayContext.h"

namespace {

CKvDispMap::PickContextFactory& Factory()
{
    static CKvDispMap::PickContextFactory factory = nullptr;
    return factory;
}

// The contexts drawn in two passes: area fills first, then the rest.
bool DrawsInPasses(CKvDisplayContext::CTX_TYPE type)
{
    return type == CKvDisplayContext::CTX_CGM || type == CKvDisplayContext::CTX_METAFILE ||
           type == CKvDisplayContext::CTX_OPENGL || type == CKvDisplayContext::CTX_DXF;
}

void TagLayer(CKvDisplayContext* context, int layer)
{
    context->WriteTagInfo(1, &layer);
}

} // namespace

CKvDispMap::PickContextFactory CKvDispMap::S_SetPickContextFactory(PickContextFactory factory)
{
    const PickContextFactory previous = Factory();
    Factory() = factory;
    return previous;
}

void CKvDispMap::SetPickMode(EPickMode mode)
{
    m_ePickMode = mode;
    if (auto* pick = dynamic_cast<CKvDispPickContext*>(m_pPickContext.get()))
        pick->SetPickMode(mode);
}

void CKvDispMap::Redraw(E_Layer layer, int post, int userSet, KVCulture culture)
{
    Draw(layer, post, userSet, culture, true);
}

void CKvDispMap::Draw(E_Layer layer, int post, int userSet, KVCulture culture, bool redraw)
{
    if (!m_pContext)
        return;
    CKvDispPoint lowerLeft = m_MapScale.GetLowerLeft();
    CKvDispPoint upperRight = m_MapScale.GetUpperRight();
    m_pContext->SetView(lowerLeft, upperRight);
    kvdisp::WaitCursor wait(m_bUseWaitCursor);
    if (m_pContext->GetIsOpenGL())
        if (auto* lists = dynamic_cast<CKvDispListContext*>(m_pContext))
            lists->Start();
    m_pContext->SetSettingsMgr(m_pSettingsMgr);
    m_pContext->V_Open();
    const CKvDisplayContext::CTX_TYPE type = m_pContext->GetType();
    if (DrawsInPasses(type)) {
        const bool openGL = type == CKvDisplayContext::CTX_OPENGL;
        for (int pass = 0; pass < 2; ++pass) {
            if (layer != DISP_SELECT_ALL) {
                DrawLayer(layer, post, userSet, redraw, pass == 0, openGL, pass);
                continue;
            }
            for (E_Layer id = m_pOrder->GetFirstLayer(); !m_pOrder->IsEndOfList(); id = m_pOrder->GetNextLayer())
                DrawLayer(id, post, userSet, redraw, pass == 0, openGL, pass);
        }
    } else {
        DrawSelection(layer, post, userSet, culture, redraw);
    }
    m_pContext->V_Close();
}

void CKvDispMap::DrawSelection(E_Layer layer, int post, int userSet, KVCulture culture, bool redraw)
{
    auto drawOne = [&](E_Layer id) {
        CKvDispLayer* container = GetDispLayer(id);
        if (!container || !GetLayerOn(id))
            return;
        TagLayer(m_pContext, id);
        container->Draw(m_pContext, post, userSet, culture, redraw);
    };
    if (layer != DISP_SELECT_ALL) {
        drawOne(layer);
        return;
    }
    for (E_Layer id = m_pOrder->GetFirstLayer(); !m_pOrder->IsEndOfList(); id = m_pOrder->GetNextLayer())
        drawOne(id);
}

bool CKvDispMap::DrawLayer(E_Layer layer, int post, int userSet, bool redraw, bool firstPass, bool openGL, int pass)
{
    CKvDispLayer* container = GetDispLayer(layer);
    if (!container || !GetLayerOn(layer))
        return true;
    const std::vector<int> cultures = CKvLayerInfo::S_GetLayerCultures(layer, firstPass, openGL);
    if (pass == 0 && m_pMapBounds)
        container->PopulateMemCtrl(redraw);
    if (CKvLayerInfo::DrawOnce(layer)) {
        if (pass == 1) {
            TagLayer(m_pContext, layer);
            container->Draw(m_pContext, post, userSet, DISP_ALL_CULTURES, redraw);
        }
        return true;
    }
    for (int culture : cultures) {
        TagLayer(m_pContext, layer);
        container->Draw(m_pContext, post, userSet, culture, redraw);
    }
    return true;
}

std::vector<CKvDispPickedItem*>& CKvDispMap::Pick(int x, int y)
{
    static std::vector<CKvDispPickedItem*> none;
    if (!m_pPickContext && Factory())
        m_pPickContext.reset(Factory()());
    auto* pick = dynamic_cast<CKvDispPickContext*>(m_pPickContext.get());
    if (!pick) {
        none.clear();
        return none;
    }
    pick->SetPickMode(m_ePickMode);
    pick->SetXpos(x);
    pick->SetYpos(y);
    m_pPickContext->V_Open();
    for (CKvDispLayer* container = GetFirstLayer(); !IsLastLayer(); container = GetNextLayer()) {
        if (!container)
            continue;
        TagLayer(m_pPickContext.get(), container->GetLayerName());
        container->Draw(m_pPickContext.get(), DISP_SELECT_ALL, DISP_SELECT_ALL, DISP_ALL_CULTURES, true);
    }
    m_pPickContext->V_Close();
    std::vector<CKvDispPickedItem*>& picked = pick->GetPickedItemList();
    PopulatePickedList(picked);
    return picked;
}

// Fills in where each hit item lives (the last culture list that holds its
// pick id) and attaches a copy of it; hits that resolve to nothing go.
void CKvDispMap::PopulatePickedList(std::vector<CKvDispPickedItem*>& picked)
{
    for (auto it = picked.begin(); it != picked.end();) {
        CKvDispPickedItem* record = *it;
        E_Layer layer = static_cast<E_Layer>(-1);
        int post = -1;
        int userSet = -1;
        KVCulture culture = static_cast<KVCulture>(-1);
        CKvDispCult* cult = FindCultOfPickId(record->GetPickID(), &layer, &post, &userSet, &culture, true);
        CKvDisplayItem* item = cult ? GetItem(layer, post, userSet, culture, record->GetPickID()) : nullptr;
        if (!item) {
            delete record;
            it = picked.erase(it);
            continue;
        }
        record->SetLayer(layer);
        record->SetPost(post);
        record->SetUSet(userSet);
        record->SetCulture(culture);
        record->SetPickedDispItem(item);
        ++it;
    }
}

bool CKvDispMap::Clear(bool resetOffsets)
{
    if (!m_mapLayers.empty() || (resetOffsets && !m_pOffsets->Empty()))
        NoteChange();
    m_uPickID = FIRST_PICK_ID;
    for (auto& entry : m_mapLayers) {
        if (!entry.second)
            continue;
        entry.second->Delete(DISP_SELECT_ALL, DISP_SELECT_ALL, DISP_ALL_CULTURES);
        delete entry.second;
    }
    m_mapLayers.clear();
    m_itLayer = m_mapLayers.end();
    if (m_pKeep)
        KeepExternalSymbols();
    else
        CKvDispSymbols::S_DeleteExternalSymbols();
    if (resetOffsets)
        m_pOffsets->Clear();
    return true;
}

bool CKvDispMap::Clear(E_Layer layer)
{
    auto found = m_mapLayers.find(layer);
    if (found == m_mapLayers.end())
        return false;
    NoteChange();
    if (found->second) {
        found->second->Delete(DISP_SELECT_ALL, DISP_SELECT_ALL, DISP_ALL_CULTURES);
        delete found->second;
    }
    if (m_itLayer == found)
        ++m_itLayer;
    m_mapLayers.erase(found);
    return true;
}

bool CKvDispMap::Clear(E_Layer layer, int post, int userSet)
{
    CKvDispLayer* container = GetDispLayer(layer);
    if (!container)
        return false;
    container->Delete(post, userSet, DISP_ALL_CULTURES);
    return true;
}
