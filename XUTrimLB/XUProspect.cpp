// Prospect boundary: the prospect's blocks drawn with numbered vertices,
// the boundary built from the vertex numbers and written to the exchange
// table, the stored boundary drawn.
#include "XUProspect.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvException.h"
#include "KvLayerInfo.h"
#include "KvMisc.h"
#include "KvTrimGeom.h"
#include "KvUtilLLdrv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kLogName = "XUProspect.log";
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

double Number(const char* text)
{
    return std::strtod(text ? text : "", nullptr);
}

std::string Fmt(const char* format, double a, double b)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

CXUProspect::CXUProspect(bool visible, QWidget* parent)
    : CKvBlockDlg(visible ? VisibleResource() : HiddenResource(), CKvDispPoint(-10.0, -10.0, 0.0, true),
                  CKvDispPoint(10.0, 10.0, 0.0, true), "\\Prospect", parent)
{
    // The preview template has none of the buttons, so a visible run on it
    // would show nothing: the visible run has a dialog of its own.
    if (visible)
        SetGLFrame(37025);
    SetReadPointType(false);
    OnCommand(37029, [this] { DisplayAll(); });
    OnCommand(37028, [this] { OnButtonVerify(); });
    OnCommand(37026, [this] { OnButtonAccept(); });
    OnCommand(37030, [this] { EndDialog(kvui::IDOK); });
}

CXUProspect::~CXUProspect() = default;

kvui::DialogResource CXUProspect::VisibleResource()
{
    using namespace kvui;
    DialogResource r;
    r.id = IDD_VISIBLE;
    r.caption = "Prospect Bounds";
    r.cx = 343;
    r.cy = 330;
    r.controls = {
        {37030, Kind::Button, "QUIT/EXIT", 7, 7, 60, 14},
        {37029, Kind::Button, "DISPLAY ALL", 7, 25, 60, 14},
        {37028, Kind::Button, "VERIFY", 7, 43, 60, 14},
        {37026, Kind::Button, "ACCEPT", 7, 61, 60, 14, st::Default},
        {37031, Kind::Button, "PROSP_BND", 7, 79, 60, 14},
        {IDC_STATIC, Kind::Static, "Prospect Name", 75, 9, 50, 8},
        {10008, Kind::Edit, "", 128, 7, 120, 12, st::Border},
        {37025, Kind::Custom, "", 75, 25, 260, 298, st::Border},
    };
    return r;
}

void CXUProspect::Log(const std::string& text)
{
    CKvMisc::WriteLogMsg(kLogName, text, 0);
}

bool CXUProspect::OnInitDialog()
{
    CKvBlockDlg::OnInitDialog();
    if (QWidget* all = GetDlgItem(37029)) {
        all->setFocus();
        DisplayAll();
        update();
    }
    return false;
}

void CXUProspect::SetPTAlltext(const std::string& text)
{
    Log("SetPTAlltext\r\n");
    Log(text);
    if (text.empty())
        return;
    Log("Text len=" + std::to_string(text.size()));
    const kvtrim::PointListRead read = kvtrim::ReadPointList(text);
    for (std::size_t i = 0; i < read.reads.size(); ++i)
        Log(std::to_string(i + 1) + " => " + std::to_string(read.reads[i]));
    m_points = read.list;
}

void CXUProspect::DisplayAll()
{
    Log("DisplayAll");
    CKvDbAbsDataMgr db(1);
    OpenConnection(db);
    m_drawn.clear();
    try {
        if (!db.IsConnected())
            db.Connect();
        // The old rows of the prospect are replaced at accept, in the same
        // transaction as the new ones, not deleted here: a display that is
        // not accepted keeps them.
        const std::string owner = CKvDbDatasetSet::S_GetGlobalOwner();
        const std::string global = CKvDbDatasetSet::S_GetGlobalDataset();
        const std::string blocksSql = kvtrim::ProspectBlocksSql(owner, m_strPrefix, m_nRefnum);
        struct Block
        {
            std::string area;
            int number;
        };
        std::vector<Block> blocks;
        if (!blocksSql.empty()) {
            const int n = db.Select(blocksSql);
            for (int r = 0; r < n; ++r)
                blocks.push_back({db.GetItem(r, 0), static_cast<int>(Number(db.GetItem(r, 1)))});
            db.FreeData();
        }
        const std::string projection =
            kvblock::ProjectionSql(owner, global, blocks.empty() ? std::string() : blocks.front().area);
        if (blocksSql.empty() || projection.empty() || db.Select(projection) == 0) {
            SetMessage(kvblock::kNoProjection, 1);
        } else {
            m_nZone = static_cast<int>(Number(db.GetItem(0, 0)));
            db.FreeData();
            GetMap()->Clear(true);
            ResetBox();
            for (const Block& b : blocks) {
                m_strArea = b.area;
                m_nBlock = b.number;
                m_strExt = " ";
                const int rows = db.Select(kvblock::VertexSql(owner, global, m_strArea, m_strExt, m_nBlock, false));
                for (int r = 0; r < rows; ++r) {
                    const double lon = Number(db.GetItem(r, 0)), lat = Number(db.GetItem(r, 1));
                    double x = 0, y = 0;
                    CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, m_nZone, 0, 1, 100.0f, 0.0f, 0.0f);
                    m_drawn.emplace_back(x, y, 0.0, r != 0);
                    m_dMinX = std::min(m_dMinX, x);
                    m_dMaxX = std::max(m_dMaxX, x);
                    m_dMinY = std::min(m_dMinY, y);
                    m_dMaxY = std::max(m_dMaxY, y);
                    Log(std::to_string(r + 1) + Fmt(",%.6f,%.6f\r\n", x, y));
                }
                db.FreeData();
            }
            m_nCount = static_cast<int>(m_drawn.size());
            kvblock::Frame f = kvblock::FrameBlock(m_dMinX, m_dMaxX, m_dMinY, m_dMaxY);
            const CKvDispPoint ll(f.llx - 4000, f.lly - 3000, 0.0, true);
            const CKvDispPoint ur(f.urx - 6000 + 4000, f.ury - 6000 + 3000, 0.0, true);
            GetMap()->SetViewPort(ll, ur);
            GetMap()->SetMapBound(ll, ur);
            DrawLeaseBlock();
            update();
        }
    } catch (const CKvException& e) {
        DbFailed(e, db);
    }
    CloseConnection(db);
}

void CXUProspect::DrawLeaseBlock()
{
    Log("DrawLeaseBlock");
    GetMap()->Clear(true);
    auto* outline = new CKvDispPolyLine();
    outline->SetColor(6, 0);
    const float height = m_nCount > 15 ? 2400.0f : 2000.0f;
    std::vector<kvtrim::Pt> seen;
    int labels = 0;
    for (int i = 1; i <= m_nCount; ++i) {
        const CKvDispPoint& p = m_drawn[static_cast<std::size_t>(i - 1)];
        outline->AddPoint(p);
        const float x = float(p.GetX()), y = float(p.GetY());
        if (!kvtrim::NearEarlier(seen, seen.size(), x, y)) {
            const kvtrim::Pt off = kvtrim::ProspectLabelOffset(i);
            GetMap()->AddItem(MakeText(std::to_string(i), p.GetX() + off.x, p.GetY() + off.y, 3, 'a', 'r', height),
                              L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
            ++labels;
        }
        seen.push_back({x, y});
    }
    GetMap()->AddItem(outline, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, false);
    DrawAll();
    Log("m_nPtAvail=" + std::to_string(labels) + " vecPointInDrawBlock= " + std::to_string(m_drawn.size()) + "\r\n");
}

void CXUProspect::OnButtonVerify()
{
    Log("CXUProspect-Button_Verify");
    Log(" # Pt => " + std::to_string(m_points.size()));
    DrawFinalLoc();
    update();
}

void CXUProspect::DrawFinalLoc()
{
    Log("DrawFinalLoc");
    if (m_points.empty())
        return;
    m_points = kvtrim::CloseList(m_points);
    const float height = m_points.size() > 15 ? 2400.0f : 2000.0f;
    Log("# of final Pt =" + std::to_string(m_points.size()));
    m_final.clear();
    // A number beyond the drawn vertices names no point: said, and no
    // boundary is built from the list.
    if (const int stray = kvtrim::FirstStrayNumber(m_points, static_cast<int>(m_drawn.size()))) {
        m_bBoundaryValid = false;
        // Without drawn blocks the display's own message stands.
        if (m_drawn.empty())
            return;
        SetMessage("Point " + std::to_string(stray) + " is not a vertex of the prospect's blocks.\n Check the point "
                   "list.",
                   1);
        return;
    }
    m_bBoundaryValid = true;
    if (m_points.size() <= 2)
        return;
    std::vector<kvtrim::Pt> seen;
    for (std::size_t u = 0; u < m_points.size(); ++u) {
        const int v = m_points[u];
        const CKvDispPoint& d = m_drawn[static_cast<std::size_t>(v - 1)];
        const CKvDispPoint p(d.GetX(), d.GetY(), 0.0, true);
        m_final.push_back(p);
        Log("process Pt " + std::to_string(v - 1) + " " + Fmt("%.6f,%.6f", p.GetX(), p.GetY()) + ",1");
        const float x = float(p.GetX()), y = float(p.GetY());
        const bool closing = u + 1 == m_points.size();
        if (!kvtrim::NearEarlier(seen, seen.size(), x, y) && !closing) {
            const double lx = u < 4 ? p.GetX() : p.GetX() - 420, ly = u < 4 ? p.GetY() : p.GetY() + 600;
            GetMap()->AddItem(MakeText(std::to_string(v), lx, ly, 3, 'a', 'r', height), L_LEASE_BLOCKS, 0, 0,
                              C_CULT_LB_TEXT, false);
        }
        seen.push_back({x, y});
    }
    auto* boundary = new CKvDispPolyLine();
    boundary->SetColor(5, 0);
    boundary->SetLineWidth(3, 0);
    boundary->SetVertices(m_final);
    GetMap()->AddItem(boundary, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, false);
    DrawAll();
}

void CXUProspect::OnButtonAccept()
{
    CKvDbAbsDataMgr db(1);
    OpenConnection(db);
    if (!m_bBoundaryValid) {
        // The list named no vertex: the stored rows stay as they are.
        CloseConnection(db);
        EndDialog(kvui::IDOK);
        return;
    }
    try {
        db.Connect();
        std::vector<std::pair<double, double>> latLon;
        for (const CKvDispPoint& p : m_final) {
            double lat = 0, lon = 0;
            CKvUtilLLdrv::XYdrv(p.GetX(), p.GetY(), &lat, &lon, m_nZone, 0, 1, 100.0f, 0.0f, 0.0f);
            latLon.emplace_back(lat, lon);
        }
        const std::string del = "delete from TAMBRIN.TEMP_PROSPECT where REFNUM = :1";
        Log(del + " (" + std::to_string(m_nRefnum) + ")");
        // The old rows and the new ones change in one transaction: a failed
        // insert leaves the table as it was.
        db.BeginTransaction();
        try {
            db.InsertRows(del, {{std::to_string(m_nRefnum)}});
            const auto rows = kvtrim::ExchangeRows(m_nRefnum, latLon);
            if (!rows.empty())
                db.InsertRows("insert into TAMBRIN.TEMP_PROSPECT values (:1, :2, :3, :4)", rows);
            if (!db.EndTransaction(true))
                SetMessage("The prospect's boundary points were not written.", 1);
            for (const auto& row : rows)
                Log("insert into TAMBRIN.TEMP_PROSPECT values (" + row[0] + ", " + row[1] + ", " + row[2] + ", " +
                    row[3] + ")");
        } catch (const CKvException&) {
            db.EndTransaction(false);
            throw;
        }
    } catch (const CKvException& e) {
        SetMessage(e.GetErrorMessage(true, true), 1);
    }
    CloseConnection(db);
    EndDialog(kvui::IDOK);
}

void CXUProspect::DrawBoundary()
{
    CKvDbAbsDataMgr db(1);
    OpenConnection(db);
    std::vector<CKvDispPoint> points;
    try {
        db.Connect();
        const std::string sql = kvtrim::BoundaryPointsSql(m_strPrefix, m_nRefnum);
        Log(sql);
        if (sql.empty()) {
            SetMessage(kvblock::kNoProjection, 1);
        } else {
            const int rows = db.Select(sql);
            for (int r = 0; r < rows; ++r) {
                double x = 0, y = 0;
                CKvUtilLLdrv::LLdrv(Number(db.GetItem(r, 0)), Number(db.GetItem(r, 1)), &x, &y, m_nZone, 0, 1,
                                    100.0f, 0.0f, 0.0f);
                points.emplace_back(x, y, 0.0, r != 0);
                Log(Fmt("%.6f,%.6f\r\n", x, y));
            }
            db.FreeData();
        }
    } catch (const CKvException& e) {
        DbFailed(e, db);
    }
    CloseConnection(db);
    auto* boundary = new CKvDispPolyLine();
    boundary->SetColor(5, 0);
    boundary->SetLineWidth(3, 0);
    boundary->SetVertices(points);
    GetMap()->AddItem(boundary, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, true);
    DrawAll();
    GetMap()->Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    update();
}

void CXUProspect::RunMode(int digit)
{
    switch (digit) {
    case 0:
    case 1: DisplayAll(); break;
    case 2:
        DisplayAll();
        OnButtonVerify();
        break;
    case 3:
        DisplayAll();
        OnButtonVerify();
        OnButtonAccept();
        break;
    case 4: EndDialog(kvui::IDOK); break;
    case 5:
        Log("Draw Boundary\r\n");
        DisplayAll();
        DrawBoundary();
        update();
        break;
    default: break;
    }
}
