// CKvDbDepthContour: construction, the grid arrays and the record.
#include "KvDbDepthContour.h"

#include "KvProjectInfo.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const std::string kItemId = "WaterDepth";

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_WATER_DEPTH, [] { return static_cast<CKvDataItem*>(new CKvDbDepthContour); },
    [] { return static_cast<CKvDataItem*>(new CKvDb3DDepthContour); });

// A copy of the values in a new malloc'd array; null when there are none.
double* MallocCopy(const std::vector<double>& values)
{
    if (values.empty())
        return nullptr;
    auto* out = static_cast<double*>(std::malloc(values.size() * sizeof(double)));
    if (out)
        std::memcpy(out, values.data(), values.size() * sizeof(double));
    return out;
}

} // namespace

CKvDbDepthContour::CKvDbDepthContour()
{
    (void)registered;
    SetItemID(kItemId);
    SetLayerID(L_WATER_DEPTH);
}

CKvDbDepthContour& CKvDbDepthContour::operator=(const CKvDbDepthContour& other)
{
    if (this != &other)
        SetItemID(other.GetItemID());
    return *this;
}

CKvDbDepthContour::~CKvDbDepthContour()
{
    WaterDepthsFree();
    ClearPolyLines();
}

CKvDb3DDepthContour::~CKvDb3DDepthContour() = default;

void CKvDbDepthContour::ClearPolyLines()
{
    for (auto& entry : m_mapPolyLines)
        PolyLineFree(entry.second);
    m_mapPolyLines.clear();
}

void CKvDbDepthContour::WaterDepthsFree()
{
    std::free(m_pLats);
    std::free(m_pLons);
    std::free(m_pDepths);
    std::free(m_pIndicator);
    m_pLats = m_pLons = m_pDepths = nullptr;
    m_pIndicator = nullptr;
}

std::string CKvDbDepthContour::V_GetItemId()
{
    SetItemID(kItemId);
    return kItemId;
}

bool CKvDbDepthContour::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_nXDim);
    DataOut(m_nYDim);
    DataOut(m_dMaxDepth);
    DataOut(m_dMinDepth);
    DataOut(m_nNumberOfPts);
    DataOut(m_bNad83);
    DataOut(m_bConverted);
    const int64_t cells = m_nXDim > 0 && m_nYDim > 0 ? static_cast<int64_t>(m_nXDim) * m_nYDim : 0;
    for (const double* array : {m_pDepths, m_pLats, m_pLons})
        DataOut(array ? std::vector<double>(array, array + cells) : std::vector<double>());
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbDepthContour::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_nXDim);
    DataIn(m_nYDim);
    DataIn(m_dMaxDepth);
    DataIn(m_dMinDepth);
    DataIn(m_nNumberOfPts);
    DataIn(m_bNad83);
    DataIn(m_bConverted);
    std::vector<double> depths, lats, lons;
    DataIn(depths);
    DataIn(lats);
    DataIn(lons);
    // The arrays held before are replaced, not leaked.
    WaterDepthsFree();
    const int64_t cells = m_nXDim > 0 && m_nYDim > 0 ? static_cast<int64_t>(m_nXDim) * m_nYDim : 0;
    const auto expected = static_cast<size_t>(cells);
    if (depths.size() != expected || lats.size() != expected || lons.size() != expected || m_nXDim < 0 ||
        m_nYDim < 0) {
        // A grid whose arrays do not fill it: no grid at all.
        MarkRecordDamaged();
        m_nXDim = m_nYDim = 0;
        m_nNumberOfPts = 0;
    } else if (cells > 0) {
        m_pDepths = MallocCopy(depths);
        m_pLats = MallocCopy(lats);
        m_pLons = MallocCopy(lons);
        m_pIndicator = static_cast<char*>(std::malloc(expected));
        if (m_pIndicator)
            std::memset(m_pIndicator, 1, expected);
        if (!m_pDepths || !m_pLats || !m_pLons || !m_pIndicator) {
            WaterDepthsFree();
            m_nXDim = m_nYDim = 0;
            m_nNumberOfPts = 0;
        }
    }
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}
