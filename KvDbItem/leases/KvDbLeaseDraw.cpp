// CKvDbLeaseItem: the lease on the map.  The outline (clipped to the map,
// rejected when nothing of it lies on the map or it is 5 map units or less
// across), the colour band that replaces the visible outline, the colour
// fill, and the label fitted into the clipped outline.  Regular leases
// without assignment keep their outline hidden unless
// "REGULAR_LEASE_BOUNDS" asks for it; inactive leases are drawn in-active
// when "INACTIVE_LEASE_DARK_COLOR" is on.
#include "KvDbLeaseItem.h"

#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

using namespace kvitem;

namespace {

// Width and height, in map units, a drawn lease must exceed.
constexpr double kSmallestLease = 5.0;

// The layer settings of the drawing.
struct LeaseLook
{
    std::optional<bool> allQualifiers;
    bool regularBounds = false, inactiveDark = false, band = false, fill = false, postText = true;
    int colour = 0, type = 0, width = 0, bandColour = 0;
    double bandWidth = 0.0;
};

const LeaseLook& Look(const CKvDataPara* para)
{
    thread_local KeptLook<LeaseLook> kept;
    return kept.Get(para, [para] {
        LeaseLook look;
        look.allQualifiers = Stored<bool>(para, PostKey(para, KVS_ALL_QUALIFIERS));
        look.regularBounds = ReadBool(para, PostKey(para, KVS_REGULAR_LEASE_BOUNDS), false);
        look.colour = ReadInt(para, PostKey(para, KVS_LEASE_BOUND_COLOR), 0);
        look.type = ReadInt(para, PostKey(para, KVS_LEASE_BOUND_TYPE), 0);
        look.width = ReadInt(para, PostKey(para, KVS_LEASE_BOUND_WIDTH), 0);
        look.inactiveDark = ReadBool(para, PostKey(para, KVS_INACTIVE_LEASE_DARK_COLOR), false);
        look.band = ReadBool(para, USetKey(para, KVS_COLOR_BAND), false);
        look.bandWidth = ReadDouble(para, USetKey(para, KVS_COLOR_BAND_WIDTH), 0.0);
        look.bandColour = ReadInt(para, USetKey(para, KVS_COLOR), 0);
        look.fill = ReadBool(para, USetKey(para, KVS_LEASE_COLOR_FILL), false);
        look.postText = ReadBool(para, USetKey(para, KVS_POST_TEXT), true);
        return look;
    });
}

} // namespace

void CKvDbLeaseItem::V_AddToMap(CKvDataPara* para)
{
    CKvDataItem::V_AddToMap(para);
    if (!para)
        return;
    EnterBuild();
    m_bAllQualifiers = Look(para).allQualifiers.value_or(m_bAllQualifiers);
    if (!m_bPlotFlag)
        return;
    const bool preview = GetDataPara() && GetDataPara()->IsPreviewMap();
    const LeaseLook& look = Look(para);
    const bool regularBounds = look.regularBounds && !preview;

    std::vector<CKvDispPoint> vertices;
    if (m_vecXY.empty())
        ConvertVertices(vertices, para);
    else
        vertices = m_vecXY;
    const int colour = look.colour;
    const int type = look.type;
    const int width = look.width;
    const bool inActive = look.inactiveDark && IsInactiveLease();

    auto* outline = new CKvDispPolygon(vertices);
    outline->SetID(V_GetItemId());
    outline->SetFill(false);
    outline->SetColor(colour, 0);
    outline->SetLineType(type, 0);
    outline->SetLineWidth(static_cast<unsigned char>(width), 0);
    outline->SetVisibility(!m_bRegularLease || regularBounds || GetAssignment() != "NO");
    if (inActive)
        outline->SetInActive(true);

    CKvDispMap* map = para->GetDispMap();
    CKvDispMapClipper* clipper = map ? map->GetScissors() : nullptr;
    const bool onMap = clipper ? clipper->ClipPolygon(outline) : true;
    double height = 0.0, across = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(outline->GetVertices(), height, across);
    if ((!onMap && !preview) || across <= kSmallestLease || height <= kSmallestLease) {
        delete outline;
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    // The band replaces the visible outline.  Set before the hand-over: the
    // display map keeps an item as it was handed over.
    const bool band = look.band;
    if (band) {
        outline->SetFill(false);
        outline->SetVisibility(false);
    }
    if (!AddDispItem(para, outline, C_CULT_LEASE_BNDS, false)) {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    // Posted only once the outline is in the display map.
    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(GetLeaseNum(), posted, nullptr);

    // Read after the hand-over as the settings are then.
    if (band) {
        const LeaseLook& now = Look(para);
        Colorband(para, now.bandColour, now.bandWidth, C_CULT_LEASE_CLRBAND_TEXT);
    }
    if (Look(para).fill) {
        auto* fill = new CKvDispPolygon(vertices);
        const int fillColour = Look(para).bandColour;
        if (inActive)
            fill->SetInActive(true);
        fill->SetID(V_GetItemId());
        fill->SetFill(true);
        fill->SetVisibility(true);
        fill->SetColor(fillColour, 0);
        AddDispItem(para, fill, C_CULT_LEASE_CLR_FILL, true);
    }
    if (Look(para).postText)
        PostText(para, outline);
}
