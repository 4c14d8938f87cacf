// CKv3DLayer: the 3-D data set and its eighteen restyle steps, one culture
// each.
#include "Kv3DLayer.h"

#include "KvDbSeismicSets.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "3D Layer does not exist.  No need to refresh!";

constexpr int Member(int member)
{
    return (C_CULT_3D_LINENUM_GROUP << 16) + member;
}

std::vector<Step> Steps(const Restyle& run)
{
    // A key that cannot be read applies 8 for the survey colours, else 0.
    return {
        {run.UsetKey("COLOR"), Attr::Color, C_CULT_3D_POLYGON_BOUND, 8},
        {run.UsetKey("WIDTH"), Attr::Width, C_CULT_3D_POLYGON_BOUND, 0},
        {run.UsetKey("TYPE"), Attr::Type, C_CULT_3D_POLYGON_BOUND, 0},
        {run.UsetKey("FILL_COLOR"), Attr::Color, C_CULT_3D_FILL_POLYGON, 8},
        {run.PostKey("3D_INLINE_COLOR"), Attr::Color, C_CULT_3D_INLINE_LINE, 0},
        {run.PostKey("3D_INLINE_WIDTH"), Attr::Width, C_CULT_3D_INLINE_LINE, 0},
        {run.PostKey("3D_INLINE_TYPE"), Attr::Type, C_CULT_3D_INLINE_LINE, 0},
        {run.PostKey("3D_INLINE_TEXT_COLOR"), Attr::Color, Member(2), 0},
        {run.PostKey("3D_INLINE_SYMBOL_COLOR"), Attr::Color, Member(1), 0},
        {run.PostKey("3D_XLINE_COLOR"), Attr::Color, C_CULT_3D_XLINE_LINE, 0},
        {run.PostKey("3D_XLINE_WIDTH"), Attr::Width, C_CULT_3D_XLINE_LINE, 0},
        {run.PostKey("3D_XLINE_TYPE"), Attr::Type, C_CULT_3D_XLINE_LINE, 0},
        {run.PostKey("3D_XLINE_TEXT_COLOR"), Attr::Color, Member(4), 0},
        {run.PostKey("3D_XLINE_SYMBOL_COLOR"), Attr::Color, Member(3), 0},
        {run.PostKey("3D_PT_SYMBOL_COLOR"), Attr::Color, C_CULT_3D_POINT_SYMBOL, 0},
        {run.PostKey("3D_PTNUM_COLOR"), Attr::Color, C_CULT_3D_PTNUM_TEXT, 0},
        {run.PostKey("3D_SURVEY_TEXTCOLOR"), Attr::Color, C_CULT_3D_TEXT, 0},
        {run.PostKey("3D_SURVEY_TEXTWEIGHT"), Attr::Width, C_CULT_3D_TEXT, 0},
    };
}

} // namespace

CKvDb* CKv3DLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDb3DSet>(progress, bounds);
}

bool CKv3DLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKv3DLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
