// The 2-D shot-point line sets: one object per selected dataset, loaded for
// the map's window from "<dataset>_hdr" and "<dataset>_pts" and drawn into
// display list 400 with a pick id and label per line.
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "MapLayerQuery.h"
#include "RapidBar.h"
#include "gdrv.h"
#include "ora_ident.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The support telephone number shown with a failed header query: the
// value SUPPORT_PHONE of SOFTWARE\KVI, else this default.
std::string SupportPhone()
{
    const char* value = GetRegValue("SOFTWARE\\KVI", "SUPPORT_PHONE");
    return value && value[0] ? value : "(713) 555-0100";
}

struct CKvLatLonBounds
{
    virtual ~CKvLatLonBounds() = default;
    double minLat = 0, maxLat = 0, minLon = 0, maxLon = 0;
    int zone = 0;
};

struct ShotPoint
{
    double lat, lon;
};
using PointStore = std::map<int, std::vector<ShotPoint>>;

class CKvDataSetBase
{
public:
    virtual ~CKvDataSetBase() = default;
    virtual void Draw() = 0;
    virtual int Load(const CKvLatLonBounds& bounds) = 0;
    virtual void Clear() { m_parts.clear(); }
    int PartCount() const { return static_cast<int>(m_parts.size()); }
    PointStore* Part(int i) const { return m_parts[static_cast<std::size_t>(i)]; }

protected:
    std::vector<PointStore*> m_parts;
};

int g_next2DPick = 0; // offset from 65000
bool g_2DLoaded = false;

class CKv2DLineSet : public CKvDataSetBase
{
public:
    int lineNumbers = 0;
    CKvLatLonBounds window;
    int colour = 8;
    char indexText[2] = {0, 0};
    unsigned char loaded = 0;
    std::string dataset;

    int Load(const CKvLatLonBounds& bounds) override
    {
        m_names.clear();
        m_headerRows = -1;
        if (!kvora::IsPlainIdentifier(dataset, true))
            return m_headerRows;
        CKvMapLayerConnection db;
        try {
            db.Connect(grpGetUser(), grpGetPassword(), grpGetDatabase());
        } catch (const CKvException&) {
            return m_headerRows;
        }
        const std::string hdr = dataset + "_hdr";
        // The window is bound at full precision rather than written into the
        // text with six significant digits, which moved lines at the edges.
        const std::string headerSql = "select refnum, line_number from " + hdr +
                                      " where minlat  < :c1 and maxlat  > :c2 and  minlong < :c3 and  maxlong > :c4 "
                                      "order by refnum";
        std::vector<std::pair<std::string, std::string>> headers;
        try {
            m_headerRows =
                db.Select(headerSql, {bounds.maxLat, bounds.minLat, bounds.maxLon, bounds.minLon});
            for (int r = 0; r < m_headerRows; ++r)
                headers.emplace_back(db.GetItem(r, 0), db.GetItem(r, 1));
        } catch (const CKvException&) {
            m_headerRows = -1;
        }
        if (m_headerRows <= 0) {
            db.Disconnect();
            std::string table = hdr;
            if (m_headerRows < 0 && OraCheckTableAccess(table.data(), 0))
                grpWarning(std::string("Something wrong with sql statement contact Korvane ") + SupportPhone());
            return m_headerRows;
        }
        m_store.clear();
        for (int r = 0; r < m_headerRows; ++r) {
            m_names.push_back(headers[static_cast<std::size_t>(r)].second);
            try {
                const int n = db.Select("select lat, lon, refnum from " + dataset +
                                            "_pts where refnum = :c1 order by point_num",
                                        {std::atoll(headers[static_cast<std::size_t>(r)].first.c_str())});
                for (int i = 0; i < n; ++i)
                    m_store[std::atoi(db.GetItem(i, 2))].push_back({db.GetNumber(i, 0), db.GetNumber(i, 1)});
            } catch (const CKvException&) {
                db.Disconnect();
                return m_headerRows;
            }
            db.FreeData();
            if (r != 0 && r % 100 == 0) {
                char text[80];
                std::snprintf(text, sizeof text, "Getting 2D shot points ... [received:%d]", r);
                grpSetStatus(text);
            }
        }
        m_parts.push_back(&m_store);
        m_zone = bounds.zone;
        db.Disconnect();
        g_2DLoaded = true;
        return 1;
    }

    void Draw() override
    {
        if (m_parts.empty())
            return;
        const PointStore& store = *Part(0);
        GrpDrawRecord& r = grpDrawRecord();
        r.list = 400;
        std::size_t k = 0;
        for (auto it = store.begin(); it != store.end() && k < m_names.size(); ++it, ++k) {
            if (!loaded) {
                // Ids stop at the end of their range; later lines cannot be picked.
                r.pickId = grpPickId(kPick2DLine, g_next2DPick);
                if (r.pickId) {
                    grpClearPickLabel(r.pickId);
                    grpSetPickLabelKey(r.pickId, m_names[k].c_str(), std::atol(indexText));
                }
                ++g_next2DPick;
            }
            DrawLine(it->second, m_names[k]);
        }
        r.textAngle = 0;
        colour = 8;
    }

    void Clear() override
    {
        CKvDataSetBase::Clear();
        m_names.clear();
        m_store.clear();
    }

    int HeaderRows() const { return m_headerRows; }

private:
    void DrawLine(const std::vector<ShotPoint>& points, const std::string& name)
    {
        GrpDrawRecord& r = grpDrawRecord();
        const MapExtent view = grpCurrentExtent();
        std::vector<GrpPointF> all, visible;
        std::size_t split = 0;
        bool found = false;
        for (const ShotPoint& p : points) {
            double x = 0, y = 0;
            lldrv(p.lat, p.lon, &x, &y, m_zone);
            const GrpPointF point{static_cast<float>(x), static_cast<float>(y)};
            all.push_back(point);
            const GrpPointF w = grpDataToWorld(point.x, point.y, r.transform);
            if (w.x >= view.xmin && w.x <= view.xmax && w.y >= view.ymin && w.y <= view.ymax) {
                visible.push_back(point);
                if (!found && std::hypot(point.x - visible[0].x, point.y - visible[0].y) > 3500.0) {
                    split = visible.size() - 1;
                    found = true;
                }
            }
        }
        if (visible.size() >= 2) {
            const GrpPointF at = split + 2 < visible.size() ? visible[split + 2] : visible[visible.size() / 2];
            std::string text = name;
            while (text.size() <= 10)
                text.insert(text.begin(), ' ');
            const GrpPointF p1 = visible[0], p2 = visible[1];
            m_lastSlope = (p2.x - p1.x) / static_cast<double>(p2.y - p1.y);
            r.colour = static_cast<short>(colour);
            r.textAngle = static_cast<float>(std::atan((p2.y - p1.y) / static_cast<double>(p2.x - p1.x)) *
                                             57.324840764331206);
            if (lineNumbers) {
                const double a = std::atan(m_lastSlope * 57.324840764331206);
                r.code = 22;
                r.x1 = static_cast<float>(at.x + 1500.0 * std::cos(a));
                r.y1 = static_cast<float>(at.y + 2000.0 * std::sin(a));
                r.textHeight = 600;
                grpSetRecordText(text.c_str());
                grpAddDrawRecord();
            }
        }
        r.colour = static_cast<short>(colour);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i == 0) {
                r.code = 13;
                r.x1 = all[0].x;
                r.y1 = all[0].y;
                grpAddDrawRecord();
            }
            r.code = 14;
            r.x1 = all[i].x;
            r.y1 = all[i].y;
            grpAddDrawRecord();
        }
        r.code = 20;
        grpAddDrawRecord();
    }

    std::vector<std::string> m_names;
    PointStore m_store;
    double m_lastSlope = 0;
    int m_zone = 0;
    int m_headerRows = 0;
};

std::map<std::string, std::unique_ptr<CKv2DLineSet>>& LineSets()
{
    static std::map<std::string, std::unique_ptr<CKv2DLineSet>> sets;
    return sets;
}

std::vector<std::string> SelectedDatasets()
{
    std::vector<std::string> out;
    for (int i = 0; i < mapgfx::kMaxDatasets; ++i) {
        const char* text = GuiGetDatasetStr(25, i);
        if (!text || !text[0])
            break;
        out.emplace_back(text);
    }
    return out;
}

void DrawSets(const std::vector<std::string>& datasets)
{
    // Ids restart with every draw: list 400 is drawn anew each time.
    g_next2DPick = 0;
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        auto it = LineSets().find(datasets[i]);
        if (it == LineSets().end() || !it->second)
            continue;
        CKv2DLineSet& set = *it->second;
        set.indexText[0] = std::to_string(i)[0];
        set.colour = mapgfx::GuiGetLayerColor(25, static_cast<int>(i));
        set.lineNumbers = mapgfx::GuiGetShotpointSpecial(25, static_cast<int>(i)) > 0;
        set.loaded = 0;
        set.Draw();
    }
}

int Load2DStep()
{
    const MapBounds& b = grpGetMapBounds();
    return grpLoad2DLines(b.minLat, b.maxLat, b.minLon, b.maxLon, grpGetMapZone()) == 0 ? 1 : 0;
}

int ShotPoints2DOn()
{
    return mapgfx::GuiGetLayerOn(25) == 1;
}

void Reload2D()
{
    if (!ShotPoints2DOn())
        return;
    grpFree2DLines();
    Load2DStep();
}

// Layer update: the 2-D lines are redrawn when their refresh flag is set.
void Recolour2D()
{
    if (mapgfx::GuiGetLayerRedraw(25) > 0)
        grpRedraw2DLines();
}

const MapLoadStepRegistrar g_2DStep(MapLoadStep{kMapLoadShot2D, "Getting 2D Shot Points ...", ShotPoints2DOn,
                                                Load2DStep, grpFree2DLines, true, true, Recolour2D, Reload2D});

} // namespace

int grpLoad2DLines(double minLat, double maxLat, double minLon, double maxLon, int zone)
{
    g_2DLoaded = true;
    const std::vector<std::string> datasets = SelectedDatasets();
    grpClearDisplayList(400);
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        std::unique_ptr<CKv2DLineSet>& slot = LineSets()[datasets[i]];
        if (!slot) {
            slot = std::make_unique<CKv2DLineSet>();
            slot->dataset = datasets[i];
            slot->indexText[1] = '\0';
            slot->colour = mapgfx::GuiGetLayerColor(25, static_cast<int>(i));
            slot->window.minLat = minLat;
            slot->window.maxLat = maxLat;
            slot->window.minLon = minLon;
            slot->window.maxLon = maxLon;
            slot->window.zone = zone;
            CKvLatLonBounds bounds = slot->window;
            if (slot->Load(bounds) > 0)
                slot->loaded = 1;
        }
        slot->colour = mapgfx::GuiGetLayerColor(25, static_cast<int>(i));
        slot->lineNumbers = mapgfx::GuiGetShotpointSpecial(25, static_cast<int>(i)) > 0;
    }
    DrawSets(datasets);
    return 0;
}

void grpRedraw2DLines()
{
    g_2DLoaded = true;
    const std::vector<std::string> datasets = SelectedDatasets();
    grpClearDisplayList(400);
    DrawSets(datasets);
}

void grpFree2DLines()
{
    for (auto& entry : LineSets())
        if (entry.second) {
            entry.second->Clear();
            entry.second.reset();
        }
    g_2DLoaded = false;
}

int grp2DLinesLoaded()
{
    return g_2DLoaded ? 1 : 0;
}

namespace {
const bool g_2DFree = [] {
    grpRegisterMapDataFree(grpFree2DLines);
    return true;
}();
} // namespace
