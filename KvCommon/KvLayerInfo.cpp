// CKvLayerInfo, layer catalogue: titles, codes, table families and the
// per-layer switches.  The culture catalogue is in KvCultureCatalog.cpp,
// the user culture descriptions in KvCultureDesc.cpp.
#include "KvLayerInfo.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

constexpr int kOwnNumber = -1;  // the layer's own number is its dataset index

struct LayerRow
{
    int number;
    const char* title;
    const char* code;
    bool titleNamesLayer;  // GetLayerEnum turns the title back into the number
    int dataset;
};

const LayerRow kLayers[] = {
    {2, "Final Border", "BD", true, kOwnNumber},
    {3, "Lease Blocks", "LB", true, 19},
    {4, "3 Mile Lines", "3M", true, 15},
    {5, "8 G Lines", "8G", true, 28},
    {6, "Shorelines", "SL", true, 16},
    {7, "Fairways", "AR", true, 17},
    {8, "Concessions", "CN", true, 18},
    {10, "Water Depth", "HD", true, 20},
    {13, "Leases", "LE", true, 0},
    {15, "Pipelines", "PP", true, 4},
    {16, "2D Shotpoints", "2D", true, 24},
    {17, "County Lines", "CL", true, 26},
    {18, "State Lines", "ST", true, 27},
    {19, "Township Section", "TS", true, 31},
    {20, "Survey Abstract", "SA", true, 32},
    {21, "Land Culture", "LC", true, 33},
    {22, "Onshore Leases", "OL", true, 35},
    {23, "Ownership", "OW", true, 36},
    {25, "Wells", "WE", true, 3},
    {26, "3D Shotpoints", "3D", true, 25},
    {28, "Fields", "FF", true, 21},
    {30, "Template", "TP", true, kOwnNumber},
    {31, "Tick Marks", "TM", true, kOwnNumber},
    {50, "XX", "LS", false, 1},
    {51, "XX", "LR", false, kOwnNumber},
    {52, "XX", "LP", false, 7},
    {53, "Bids", "BI", false, 11},
    {54, "Prospects", "WR", true, 6},
    {55, "Units", "UN", true, 30},
    {56, "Lease Term Data", "LT", true, 29},
    {57, "Planning Area", "PA", true, 34},
    {59, "XX", "WS", false, 38},
    {60, "Well Directionals", "WD", true, 9},
    {61, "XX", "WO", false, 8},
    {62, "XX", "WC", false, 10},
    {63, "Well Velocities", "WV", true, 14},
    {64, "Well Tops", "WT", true, 13},
    {65, "Well Logs", "WL", true, 12},
    {66, "Platforms", "PF", true, 5},
    {67, "APDs", "WA", true, 22},
    {68, "Plans", "WP", true, 23},
    {69, "Scout", "SC", false, 37},
    {70, "Field Blocks", "FB", true, 21},
    {71, "Sands", "FS", true, 21},
    {72, "Reservoirs", "FR", true, 21},
    {73, "Plays", "FP", true, 21},
    {74, "Pools", "FO", true, 21},
    {90, "Custom", "CU", true, kOwnNumber},
    {91, "KV Drawing", "XT", true, 40},
    {92, "Shape", "XS", true, 41},
    {93, "DXF", "XD", true, 42},
    {94, "Landmark", "XL", true, 43},
};

const LayerRow* FindRow(E_Layer layer)
{
    const auto it = std::find_if(std::begin(kLayers), std::end(kLayers),
                                 [layer](const LayerRow& row) { return row.number == layer; });
    return it == std::end(kLayers) ? nullptr : it;
}

bool IsOneOf(E_Layer layer, std::initializer_list<int> numbers)
{
    return std::find(numbers.begin(), numbers.end(), static_cast<int>(layer)) != numbers.end();
}

} // namespace

std::string CKvLayerInfo::GetLayerTitle(E_Layer layer)
{
    const LayerRow* row = FindRow(layer);
    return row ? row->title : "XX";
}

std::string CKvLayerInfo::GetLayerAbbr(E_Layer layer)
{
    const LayerRow* row = FindRow(layer);
    return row ? row->code : "XX";
}

E_Layer CKvLayerInfo::GetLayerEnum(const std::string& title)
{
    for (const LayerRow& row : kLayers)
        if (row.titleNamesLayer && title == row.title)
            return static_cast<E_Layer>(row.number);
    return L_NO_LAYER;
}

E_DATASET_INDEX CKvLayerInfo::GetDatasetIND(E_Layer layer)
{
    const LayerRow* row = FindRow(layer);
    return static_cast<E_DATASET_INDEX>(row && row->dataset != kOwnNumber ? row->dataset : static_cast<int>(layer));
}

bool CKvLayerInfo::GetPriortized(E_Layer)
{
    return true;
}

bool CKvLayerInfo::IsAllowedToAddPost(E_Layer layer)
{
    return !IsOneOf(layer, {2, 31, 91, 93});
}

bool CKvLayerInfo::IsAllowedToImport(E_Layer layer)
{
    return !IsOneOf(layer, {2, 31, 91, 92, 93, 94});
}

bool CKvLayerInfo::IsAllowedToExport(E_Layer layer)
{
    return !IsOneOf(layer, {2, 31, 91, 92, 93, 94});
}

bool CKvLayerInfo::IsAllowedToClear(E_Layer layer)
{
    return !IsOneOf(layer, {91, 92, 93, 94});
}

bool CKvLayerInfo::S_CheckWhiteConvert(E_Layer layer)
{
    return IsOneOf(layer, {15, 16, 25, 66});
}

bool CKvLayerInfo::DrawOnce(E_Layer layer)
{
    return layer == L_WELLS;
}

bool CKvLayerInfo::S_BuildSecondaryIndex(E_Layer layer)
{
    return IsOneOf(layer, {2, 13, 25, 68});
}

std::vector<int> CKvLayerInfo::S_PopulateLayers()
{
    return {31, 70, 28, 71, 72, 26, 13, 66, 3, 25, 15, 16, 4, 5, 6, 7, 8, 56, 57,
            10, 67, 68, 54, 55, 30, 17, 18, 19, 20, 21, 22, 23, 91, 92, 93, 94, 90, 2};
}

CKvLayerInfo::CKvLayerInfo()
{
    m_mapCultTitle.clear();
    m_mapKvCultDesc.clear();
}

CKvLayerInfo::CKvLayerInfo(const CKvLayerInfo&)
{
    m_mapCultTitle.clear();
    m_mapKvCultDesc.clear();
}

CKvLayerInfo::~CKvLayerInfo()
{
    m_mapCultTitle.clear();
    m_mapKvCultDesc.clear();
}
