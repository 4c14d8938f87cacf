// CKvDbDepthSet: the water-depth grid of the map window.
#include "KvDbDepthSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbDepthContour.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

double CKvDbDepthSet::m_dMaxDepth = 0.0;

namespace
{

constexpr double kDegreesPerSecond = 0.0002777777777777778;

} // namespace

CKvDbDepthSet::Grid CKvDbDepthSet::Grid::Over(double latMin, double latMax, double lonMin, double lonMax, int spacing)
{
    // t = v x -3600 truncated toward zero; the low edge (-1 - t / a) x a, the
    // high edge (1 - t / a) x a.
    const auto edge = [spacing](double degrees, int outward) {
        const int t = static_cast<int>(degrees * -3600.0);
        return (outward - t / spacing) * spacing;
    };
    Grid g;
    g.spacing = spacing;
    g.lonLow = edge(lonMin, -1);
    g.lonHigh = edge(lonMax, 1);
    g.latLow = edge(latMin, -1);
    g.latHigh = edge(latMax, 1);
    g.ny = (g.latHigh - g.latLow) / spacing + 1;
    g.nx = (g.lonHigh - g.lonLow) / spacing + 1;
    return g;
}

bool CKvDbDepthSet::Grid::Node(double latSeconds, double lonSeconds, std::size_t& index) const
{
    const double column = (lonSeconds - lonLow) / spacing, row = (latSeconds - latLow) / spacing;
    if (!(column >= 0.0 && column < nx && row >= 0.0 && row < ny))
        return false;
    index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(nx);
    return true;
}

unsigned CKvDbDepthSet::V_QueryUSet(std::string key, int post, int uset)
{
    std::unique_ptr<CKvDbDepthContour> item(m_pProjInfo && m_pProjInfo->GetIs3D() ? new CKvDb3DDepthContour
                                                                                  : new CKvDbDepthContour);
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WDV, dataset);
    int a = 0;
    bool nad83 = true;
    if (dataset == "WORKGUL") {
        a = 30;
    } else if (dataset == "GULF_MEXICO") {
        a = 30;
        nad83 = false;
    } else if (dataset == "GULF15") {
        a = 15;
    } else {
        // Reported as a failed user set (shown once per build), not a Cancel.
        ReportFailure("Error! Dataset not specified.  \n This may cause a division by 0! \nCancelling the query!");
        return QUERY_DONE;
    }
    std::string table;
    if (!TableName(owner, dataset, "_WDV", table))
        return QUERY_DONE;
    const Grid grid = Grid::Over(GetLatMin(), GetLatMax(), GetLonMin(), GetLonMax(), a);
    const int lonLow = grid.lonLow, lonHigh = grid.lonHigh, latLow = grid.latLow, latHigh = grid.latHigh;
    const int nx = grid.nx, ny = grid.ny;
    if (nx <= 0 || ny <= 0)
        return QUERY_CANCELLED;
    const std::size_t size = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
    // The item frees the grid with the C allocator.
    std::unique_ptr<double, decltype(&std::free)> depths(static_cast<double*>(std::malloc(size * sizeof(double))),
                                                         &std::free);
    std::unique_ptr<double, decltype(&std::free)> lats(static_cast<double*>(std::malloc(size * sizeof(double))),
                                                       &std::free);
    std::unique_ptr<double, decltype(&std::free)> lons(static_cast<double*>(std::malloc(size * sizeof(double))),
                                                       &std::free);
    std::unique_ptr<char, decltype(&std::free)> indicator(static_cast<char*>(std::calloc(size, 1)), &std::free);
    if (!depths || !lats || !lons || !indicator) {
        ReportFailure("The water-depth grid of " + std::to_string(nx) + " by " + std::to_string(ny) +
                      " nodes does not fit in memory.");
        return QUERY_DONE;
    }
    std::ostringstream sql;
    SetStreamPrecision(sql);
    sql << "SELECT lat,lon,depth FROM " << table << "  WHERE lon between " << double(lonLow) << " and "
        << double(lonHigh) << " and lat between " << double(latLow) << " and " << double(latHigh)
        << " ORDER BY lat, lon";
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        m_pDb->Select(sql.str());
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        int kept = 0;
        for (int r = 0; r < n; ++r) {
            const double lat = std::atof(m_pDb->GetItem(r, 0)), lon = std::atof(m_pDb->GetItem(r, 1));
            // A row off the lattice (the window's own edges lie on it, a stored
            // position need not) is left out.
            std::size_t index = 0;
            if (!grid.Node(lat, lon, index))
                continue;
            indicator.get()[index] = 1;
            depths.get()[index] = std::atof(m_pDb->GetItem(r, 2));
            lats.get()[index] = lat * kDegreesPerSecond;
            lons.get()[index] = lon * kDegreesPerSecond;
            ++kept;
        }
        if (kept == 0)
            return QUERY_CANCELLED;
        double min = 0.0, max = 0.0;
        for (std::size_t i = 0; i < size; ++i) {
            if (indicator.get()[i]) {
                min = max = depths.get()[i];
                break;
            }
        }
        m_dMaxDepth = 0.0;
        for (int j = 0; j < ny; ++j) {
            for (int k = 0; k < nx; ++k) {
                const std::size_t index = static_cast<std::size_t>(k + j * nx);
                if (indicator.get()[index]) {
                    min = std::min(min, depths.get()[index]);
                    max = std::max(max, depths.get()[index]);
                } else {
                    lons.get()[index] = (a * k + lonLow) * kDegreesPerSecond;
                    lats.get()[index] = (a * j + latLow) * kDegreesPerSecond;
                    depths.get()[index] = 0.0;
                    indicator.get()[index] = 1;
                }
            }
            if ((j + 1) % step == 0)
                StepIt();
        }
        m_dMaxDepth = max;
        if (m_pSettings)
            m_pSettings->SetDouble(key + "\\USET_DEPTH", max);
        if (m_pMapBounds && max > m_pMapBounds->GetZMax())
            m_pMapBounds->SetZMax(max);
        item->SetXDim(nx);
        item->SetYDim(ny);
        item->SetDepths(depths.release());
        item->SetLats(lats.release());
        item->SetLons(lons.release());
        item->SetIndicator(indicator.release());
        item->SetNumberOfPts(kept);
        item->SetMinDepth(min);
        item->SetMaxDepth(max);
        item->SetNad83Flag(nad83);
        FileItem(post, uset, item.release());
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
