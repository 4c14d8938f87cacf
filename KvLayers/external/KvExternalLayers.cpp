// The external-file layers: their data sets; the shapefile restyle by the
// post's kind of shapes (points 760/764, polylines 761/765, polygons
// 762/763 with the chosen labels 767 on) and its label tests; the Landmark
// restyle of fills, boundaries (850/852, or members 1 and 2 of 852 when
// merged) and texts (851).
#include "KvExternalLayers.h"

#include "KvDbExternalSets.h"
#include "KvSettings.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kShapeMissing = "External Shape Layer does not exist.  No need to refresh!";
const char* const kLandmarkMissing = "External Land Mark Project Layer does not exist.  No need to refresh!";

enum ShapeKind { kPoints = 1, kPolylines = 2, kPolygons = 3 };

std::vector<Step> ShapeSteps(const Restyle& run)
{
    // A post without a kind of shapes restyles nothing.
    int kind = 0;
    run.Read(run.PostKey("ES_TYPE"), kind);
    const auto step = [&run](const char* key, Attr attr, int culture) {
        return Step{run.PostKey(key), attr, culture};
    };
    switch (kind) {
    case kPolylines:
        return {step("ES_POLYLINE_COLOR", Attr::Color, C_CULT_ES_POLYLINE),
                step("ES_POLYLINE_WIDTH", Attr::Width, C_CULT_ES_POLYLINE),
                step("ES_POLYLINE_TYPE", Attr::Type, C_CULT_ES_POLYLINE),
                step("ES_TEXT_COLOR", Attr::Color, C_CULT_ES_POLYLINE_TEXT),
                step("ES_TEXT_WEIGHT", Attr::Width, C_CULT_ES_POLYLINE_TEXT)};
    case kPolygons: {
        std::vector<Step> steps{step("ES_POLYGON_BOUNDRY_COLOR", Attr::Color, C_CULT_ES_POLYGON_BDRY),
                                step("ES_POLYGON_BOUNDRY_WIDTH", Attr::Width, C_CULT_ES_POLYGON_BDRY),
                                step("ES_POLYGON_BOUNDRY_TYPE", Attr::Type, C_CULT_ES_POLYGON_BDRY),
                                step("ES_POLYGON_FILL_COLOR", Attr::Color, C_CULT_ES_POLYGON)};
        // The labels of the chosen item at position i: 767 + i, without limit.
        int culture = C_CULT_ES_POLYGON_TEXT1;
        for (const std::string& item : ChosenItems(run.Settings(), run.Post())) {
            steps.push_back({run.PostKey(item + "\\TEXT_COLOR"), Attr::Color, culture});
            steps.push_back({run.PostKey(item + "\\TEXT_WEIGHT"), Attr::Width, culture});
            ++culture;
        }
        return steps;
    }
    case kPoints:
        return {step("ES_POINT_COLOR", Attr::Color, C_CULT_ES_POINT),
                step("ES_TEXT_COLOR", Attr::Color, C_CULT_ES_POINT_TEXT),
                step("ES_TEXT_WEIGHT", Attr::Width, C_CULT_ES_POINT_TEXT)};
    default:
        return {};
    }
}

std::vector<Step> LandmarkSteps(const Restyle& run)
{
    int merge = 0;
    run.Read(run.PostKey("ELM_MERGE_CHECK"), merge);
    // Merged (1): boundary and fill are members 1 and 2 of the fill groups;
    // any other value draws them apart.
    const int fill = merge == 1 ? (C_CULT_EX_LM_COLORFILL << 16) + 2 : C_CULT_EX_LM_COLORFILL;
    const int boundary = merge == 1 ? (C_CULT_EX_LM_COLORFILL << 16) + 1 : C_CULT_EX_LM_DEFAULT;
    return {
        {run.PostKey("ELM_FILL_COLOR"), Attr::Color, fill},
        {run.PostKey("ELM_BOUNDRY_WIDTH"), Attr::Width, boundary},
        {run.PostKey("ELM_BOUNDRY_TYPE"), Attr::Type, boundary},
        {run.PostKey("ELM_BOUNDRY_COLOR"), Attr::Color, boundary},
        {run.PostKey("ELM_TEXT_COLOR"), Attr::Color, C_CULT_EX_LM_TEXT},
        // No display attribute sets a text size: a change of it is only
        // reported (its default rebuild list builds the texts again).
        {run.PostKey("ELM_TEXT_SIZE"), Attr::Width, kNoCulture},
        {run.PostKey("ELM_TEXT_WIDTH"), Attr::Width, C_CULT_EX_LM_TEXT},
    };
}

} // namespace

// --- external drawings (91) ---------------------------------------------------

CKvDb* CKvExternalDataLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbExternalDataSet>(progress, bounds);
}

bool CKvExternalDataLayer::Refresh(std::string, std::string)
{
    return false;
}

// --- shapefiles (92) ----------------------------------------------------------

CKvDb* CKvExternalShapeLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbExternalShpSet>(progress, bounds);
}

bool CKvExternalShapeLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) || IsChosenItemChanged(post, {"TEXT_WEIGHT", "TEXT_COLOR"});
}

bool CKvExternalShapeLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) || IsChosenItemChanged(post, {"HORIZONTAL_JUSTIFICATION", "TEXT_HEIGHT", "TEXT_OFFSET"});
}

bool CKvExternalShapeLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kShapeMissing, progress, ShapeSteps(run));
}

bool CKvExternalShapeLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kShapeMissing, ShapeSteps(run));
}

// --- DXF drawings (93) --------------------------------------------------------

CKvDb* CKvExternalDxfLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbExternalDxfSet>(progress, bounds);
}

bool CKvExternalDxfLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post);
}

bool CKvExternalDxfLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post);
}

bool CKvExternalDxfLayer::Refresh(std::string, std::string)
{
    return false;
}

// --- Landmark projects (94) ---------------------------------------------------

CKvDb* CKvExternalLmLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbExternalLMSet>(progress, bounds);
}

bool CKvExternalLmLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kLandmarkMissing, progress, LandmarkSteps(run));
}

bool CKvExternalLmLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kLandmarkMissing, LandmarkSteps(run));
}
