// CKvDbWellItem: how a well puts itself on the map.  V_AddToMap files the
// well in the store of surface groups of its area (drawing the groups of
// the previous area first when the area changes), posts its texts and
// builds its sub-items.  AddWellSurfBott draws the groups: one surface
// symbol per location (culture 221), a bottom-hole symbol per well (220),
// the OCS numbers and operator names at the surface or the bottom holes,
// and the ids of the wells posted or clipped to the para's id files.
#include "KvDbWellItem.h"

#include "KvDbUtil.h"
#include "KvDbWellSubItem.h"
#include "KvDbWellSurfaceMap.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispSymbols.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

#include <memory>

using namespace kvitem;

namespace {

// Used when the layer settings lack them (the layer defaults hold them):
// the statics of the sub-items start with the same values.
constexpr int kDefaultColour = 1;
constexpr int kDefaultLineWidth = 1;
constexpr double kDefaultSymbolSize = 0.05; // paper inches
constexpr double kGroupTolerance = 0.05;    // paper inches between surface locations
constexpr int kPreviewColour = 8;

struct WellSymbolSettings
{
    explicit WellSymbolSettings(const CKvDataPara* para)
    {
        replace = ReadBool(para, PostKey(para, KVS_ADV_REPLACE_STD_SYM), false);
        surfaceVisible = ReadBool(para, PostKey(para, KVS_ADV_SURF_LOC), true);
        bottomVisible = ReadBool(para, PostKey(para, KVS_ADV_BOTTOM_LOC), true);
        colour = ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour);
        lineWidth = ReadInt(para, USetKey(para, KVS_LINE_WIDTH), kDefaultLineWidth);
        size = ReadDouble(para, PostKey(para, KVS_ADV_WELL_SYMBOL_SIZE), kDefaultSymbolSize);
        inactiveOwnColour = ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false);
        inactiveColour = ReadInt(para, USetKey(para, KVS_INACTIVE_WELL_COLOR), 0);
        clip = ReadBool(para, PostKey(para, KVS_ADV_CLIP_WELLS), true);
        plotOCS = ReadBool(para, PostKey(para, KVS_ADV_PLOT_OCS), false);
        plotOperator = ReadBool(para, PostKey(para, KVS_ADV_PLOT_OPER), false);
    }

    bool replace, surfaceVisible, bottomVisible, inactiveOwnColour, clip, plotOCS, plotOperator;
    int colour, lineWidth, inactiveColour;
    double size;
};

// The special symbol number when the layer replaces the named symbols.
int SpecialSymbol(const CKvDataPara* para)
{
    return ReadInt(para, PostKey(para, KVS_ADV_SPECIAL_SYM), 0);
}

// Whether the layer replaces the named symbols by the special one.
bool ReplacesSymbols(const CKvDataPara* para)
{
    thread_local KeptLook<bool> kept;
    return kept.Get(para, [para] { return ReadBool(para, PostKey(para, KVS_ADV_REPLACE_STD_SYM), false); });
}

bool InMap(CKvDataPara* para, CKvDispSymbols& symbol)
{
    CKvDispMapClipper* clipper = para->GetDispMap() ? para->GetDispMap()->GetScissors() : nullptr;
    return !clipper || clipper->ClipSymbol(&symbol);
}

} // namespace

bool CKvDbWellItem::V_NeedAddWellSurf(int wellCount, CKvDbWellItem* well)
{
    const bool straight = well->GetSurfPointXY().GetX() == well->GetBottPointXY().GetX() &&
                          well->GetSurfPointXY().GetY() == well->GetBottPointXY().GetY();
    return !(wellCount == 1 && straight);
}

bool CKvDb3DWellItem::V_NeedAddWellSurf(int, CKvDbWellItem*)
{
    return true;
}

void CKvDbWellItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    PopulateData(para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0);
    const std::string area = m_strWellID.substr(0, 5);
    if (area != m_statStrArea) {
        // The groups of the previous area take that area's grid angle.
        const std::string own = m_strBottAreacode;
        m_strBottAreacode = m_statStrArea;
        AddWellSurfBott(para);
        m_strBottAreacode = own;
        m_statStrArea = area;
        S_ClearVecSurface();
    }
    // Once moved (or found), the key reads the same while the settings stay
    // the same.
    thread_local KeptLook<bool> standard;
    m_bStandardOpAbbr = standard.Get(para, [para] {
        const std::string group = PostKey(para, KVS_OPERATOR_NAME) + "\\";
        return ReadMovedBool(para, group + KVS_STANDARD_OPABBR, PostKey(para, KVS_WELLS_STANDARD_OPABBR), false);
    });
    StoreWellItem(para);
    AddWellTexts();
    BuildSubItem(para);
    AddDummyWell(para);
}

void CKvDbWellItem::StoreWellItem(CKvDataPara* para)
{
    CKvDbWellSurfaceMap::S_GetInstance()->StoreWell(this, ConvertToXY(para, kGroupTolerance));
}

void CKvDbWellItem::BuildSubItem(CKvDataPara* para)
{
    for (auto& entry : m_mapSubItem) {
        if (!entry.second)
            continue;
        entry.second->SetBottAreacode(m_strBottAreacode);
        entry.second->BuildItem(para);
    }
}

bool CKvDbWellItem::BottomInMap(CKvDataPara* para, const CKvDispPoint& at)
{
    std::unique_ptr<CKvDispSymbols> probe(
        ReplacesSymbols(para)
            ? new CKvDispSymbols(at, SpecialSymbol(para))
            : new CKvDispSymbols(CKvDispPoint(m_ptBottXY.GetX(), m_ptBottXY.GetY(), m_ptBottXY.GetZ(), true), "SURF"));
    return InMap(para, *probe);
}

void CKvDbWellItem::AddDummyWell(CKvDataPara* para)
{
    if (para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    if (!BottomInMap(para, m_ptBottXY))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWellItem::AddWellSurfBott(CKvDataPara* para)
{
    if (!para)
        return;
    SetDataPara(para);
    const double angle = CKvDbUtil::S_GetAngle(m_strBottAreacode);
    const WellSymbolSettings s(para);
    CKvDbWellSubItem::S_SetWellColor(s.colour);
    CKvDbWellSubItem::S_SetWellLineWidth(s.lineWidth);
    CKvDbWellSubItem::S_SetWellRadius(static_cast<int>(s.size * 2000.0));
    const double size = ConvertToXY(para, s.size);
    const bool preview = para->IsPreviewMap();

    // A symbol of the layer's kind: the special number, or the name.
    auto makeSymbol = [&](const CKvDispPoint& at, const std::string& name) {
        CKvDispSymbols* symbol = s.replace ? new CKvDispSymbols(at, SpecialSymbol(para))
                                           : new CKvDispSymbols(at, Upper(name));
        symbol->SetScale(s.replace ? size * 0.005 : size / 400.0);
        return symbol;
    };
    auto colourFor = [&](const std::string& wellType) {
        if (S_IsInactiveWell(wellType) && s.inactiveOwnColour)
            return s.inactiveColour;
        return preview ? kPreviewColour : s.colour;
    };

    CKvDbWellSurfaceMap* store = CKvDbWellSurfaceMap::S_GetInstance();
    for (CKvDbWellSurfaceMap::Groups* groups = store->First(); groups; groups = store->Next()) {
        for (CKvDbWellSurface* group : *groups) {
            CKvDbWellItem* main = group->GetMainWell();
            const int count = group->GetWellCount();
            bool surfaceIn = false;
            CKvDispSymbols* surface = makeSymbol(main->m_ptSurfXY, "SURF");
            if (V_NeedAddWellSurf(count, main) || preview) {
                surface->SetID(main->m_strWellID);
                surface->SetColor(colourFor(main->m_strWellType), 0);
                surface->SetLineWidth(static_cast<unsigned char>(s.lineWidth), 0);
                surface->SetVisibility(s.surfaceVisible);
                surface->SetDegree(angle);
                surfaceIn = AddDispItem(para, surface, C_CULT_WELL_SURFACE, s.clip);
            } else {
                surfaceIn = InMap(para, *surface);
                delete surface;
            }
            if (surfaceIn) {
                if (!s.plotOCS)
                    AddOCSOpNameText(1, main, nullptr, group, false);
                if (!s.plotOperator)
                    AddOCSOpNameText(2, main, nullptr, group, false);
            }
            for (int i = 0; i < count; ++i) {
                CKvDbWellItem* well = group->GetWell(i);
                CKvDispPoint at = well->m_ptBottXY;
                at.SetZ(-well->m_dTVD);
                CKvDispSymbols* bottom = makeSymbol(at, well->m_strWellType);
                bottom->SetID(well->m_strWellID);
                bottom->SetLineWidth(static_cast<unsigned char>(s.lineWidth), 0);
                bottom->SetVisibility(s.bottomVisible);
                const bool bottomIn = InMap(para, *bottom);
                bottom->SetColor(colourFor(well->m_strWellType), 0);
                bottom->SetDegree(angle);
                AddDispItem(para, bottom, C_CULT_WELL_BOTTOM, s.clip);
                if (bottomIn) {
                    if (FILE* posted = para->GetFilePostedItems())
                        CKvMisc::FileDataOut(well->m_strWellID, posted, nullptr);
                } else if (!surfaceIn) {
                    if (FILE* clipped = para->GetFileClippedItems())
                        CKvMisc::FileDataOut(well->m_strWellID, clipped, nullptr);
                }
                for (int kind : {1, 2}) {
                    const bool atBottom = kind == 1 ? s.plotOCS : s.plotOperator;
                    if (!bottomIn)
                        continue;
                    if (atBottom || !surfaceIn)
                        AddOCSOpNameText(kind, nullptr, well, group, false);
                    else if (well != main)
                        AddOCSOpNameText(kind, main, well, group, false);
                }
            }
        }
    }
}
