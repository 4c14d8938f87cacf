// Block query, conversion and drawing of the block dialogs.
#include "KvBlockDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvLayerInfo.h"
#include "KvTableOwner.h"
#include "gdrv.h"

#include <QWidget>

#include <cstdlib>

namespace {

constexpr double kSentinel = 999999999.0;
constexpr int kAll = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

double Number(const char* text)
{
    return std::strtod(text ? text : "", nullptr);
}

} // namespace

CKvBlockDlg::CKvBlockDlg(const kvui::DialogResource& resource, CKvDispPoint lowerLeft, CKvDispPoint upperRight,
                         const std::string& dispFilePath, QWidget* parent)
    : CKvGuiGLDlg(resource, lowerLeft, upperRight, dispFilePath, parent)
{
    ResetBox();
}

CKvBlockDlg::~CKvBlockDlg() = default;

kvui::DialogResource CKvBlockDlg::HiddenResource()
{
    using namespace kvui;
    DialogResource r;
    r.id = 15102;
    r.caption = "Verify";
    r.cx = 220;
    r.cy = 236;
    r.controls = {
        {IDOK, Kind::Button, "OK", 163, 7, 50, 14, st::Default},
        {IDCANCEL, Kind::Button, "Cancel", 163, 24, 50, 14},
        {34018, Kind::Custom, "", 7, 30, 200, 200, st::Border},
    };
    return r;
}

CKvDispText* CKvBlockDlg::MakeText(const std::string& label, double x, double y, int colour, char vert, char horz,
                                   float height)
{
    auto* t = new CKvDispText();
    t->SetLabel(label);
    t->SetPoint(CKvDispPoint(x, y, 0.0, true));
    t->SetVisibility(true);
    t->SetColor(colour, 0);
    t->SetVertJustify(vert);
    t->SetHorzJustify(horz);
    t->SetVertHeight(height);
    return t;
}

void CKvBlockDlg::ResetBox()
{
    m_dMinX = m_dMinY = kSentinel;
    m_dMaxX = m_dMaxY = -kSentinel;
}

void CKvBlockDlg::SetMessage(const std::string& text, int code)
{
    m_strMessage = text;
    m_nMsgFlag = code;
}

bool CKvBlockDlg::GetMessage(std::string& text) const
{
    if (m_nMsgFlag)
        text = m_strMessage;
    return m_nMsgFlag != 0;
}

bool CKvBlockDlg::QueryBlockBoundary(CKvDbAbsDataMgr& db)
{
    if (!db.IsConnected())
        db.Connect();
    CKvTableOwner owner;
    const std::string schema = CKvDbDatasetSet::S_GetGlobalOwner();
    std::string prefix = m_strPrefix;
    if (db.Select(kvblock::TableExistsSql(schema, prefix)) == 0)
        prefix = CKvDbDatasetSet::S_GetGlobalDataset();
    db.FreeData();
    const std::string projection = kvblock::ProjectionSql(schema, prefix, m_strArea);
    const std::string vertices = kvblock::VertexSql(schema, prefix, m_strArea, m_strExt, m_nBlock, m_bPointType);
    if (projection.empty() || vertices.empty() || db.Select(projection) == 0) {
        db.FreeData();
        SetMessage(kvblock::kNoProjection, 1);
        return false;
    }
    m_nZone = static_cast<int>(Number(db.GetItem(0, 0)));
    db.Select(vertices);
    return true;
}

bool CKvBlockDlg::DrawBlockText(double& minX, double& maxX, double& minY, double& maxY, int count, int zone,
                                CKvDbAbsDataMgr& db)
{
    m_vx.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
    m_vy.assign(m_vx.size(), 0.0f);
    for (int e = 0; e < count; ++e) {
        const double lon = Number(db.GetItem(e, 0));
        const double lat = Number(db.GetItem(e, 1));
        double x = 0, y = 0;
        lldrv(lat, lon, &x, &y, zone);
        m_vx[e] = static_cast<float>(x);
        m_vy[e] = static_cast<float>(y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        if (e + 1 < count)
            GetMap()->AddItem(MakeText(std::to_string(e + 1), x - 120, y, 3, 'a', 'r', 1600.0f), L_LEASE_BLOCKS, 0, 0,
                              C_CULT_LB_TEXT, false);
    }
    m_dMaxY = maxY;
    m_dMaxX = maxX;
    m_dMinY = minY;
    m_dMinX = minX;
    return true;
}

void CKvBlockDlg::DrawAll()
{
    GetMap()->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
}

bool CKvBlockDlg::DrawCompassLetters(double minX, double maxX, double minY, double maxY)
{
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    GetMap()->AddItem(MakeText("N", cx, maxY + 80, 6, 'a', 'c', 1200.0f), L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
    DrawAll();
    GetMap()->AddItem(MakeText("E", maxX + 240, cy, 6, 'o', 'c', 1200.0f), L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
    GetMap()->AddItem(MakeText("S", cx, minY - 120, 6, 'b', 'c', 1200.0f), L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
    GetMap()->AddItem(MakeText("W", minX - 240, cy, 6, 'o', 'c', 1200.0f), L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
    return true;
}

void CKvBlockDlg::DrawBlockMinMax()
{
    auto* box = new CKvDispPolyLine();
    box->SetColor(5, 0);
    box->SetLineType(1, 0);
    box->AddPoint(CKvDispPoint(m_dMinX, m_dMinY, 0.0, true));
    box->AddPoint(CKvDispPoint(m_dMaxX, m_dMinY, 0.0, true));
    box->AddPoint(CKvDispPoint(m_dMaxX, m_dMaxY, 0.0, true));
    box->AddPoint(CKvDispPoint(m_dMinX, m_dMaxY, 0.0, true));
    box->AddPoint(CKvDispPoint(m_dMinX, m_dMinY, 0.0, true));
    GetMap()->AddItem(box, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, false);
    DrawAll();
}

void CKvBlockDlg::DrawLeaseBlock()
{
    // A block without vertices gets no outline.
    if (m_nCount > 0) {
        auto* outline = new CKvDispPolyLine();
        outline->SetColor(3, 0);
        for (int i = 0; i < m_nCount && i < static_cast<int>(m_vx.size()); ++i)
            outline->AddPoint(CKvDispPoint(m_vx[i], m_vy[i], 0.0, true));
        GetMap()->AddItem(outline, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, false);
    }
    DrawAll();
}

bool CKvBlockDlg::SetNSOffsetText(const std::string& text)
{
    kvblock::ReadOffsetText(text, m_ns);
    return true;
}

bool CKvBlockDlg::SetEWOffsetText(const std::string& text)
{
    kvblock::ReadOffsetText(text, m_ew);
    return true;
}

bool CKvBlockDlg::ValidateOffsets()
{
    const std::string fault = kvblock::ValidateOffsets(m_ns, m_ew);
    if (fault.empty())
        return true;
    SetMessage(fault, 1);
    return false;
}

void CKvBlockDlg::ShowLineGroup(bool ns, bool show)
{
    static constexpr int kNS[] = {34011, 34012, 34019}, kEW[] = {34013, 34014, 34020};
    for (int id : ns ? kNS : kEW)
        ShowItem(id, show);
}

void CKvBlockDlg::ShowPointGroup(bool ns, bool show)
{
    static constexpr int kNS[] = {10045, 10041}, kEW[] = {10046, 10042};
    for (int id : ns ? kNS : kEW)
        ShowItem(id, show);
}

bool CKvBlockDlg::ShowOffsetControls(int blockType)
{
    if (blockType == 0 || blockType == 1) {
        const bool regular = blockType == 0;
        for (int id = 10020; id <= 10023; ++id)
            ShowItem(id, regular);
        for (int id = 10037; id <= 10040; ++id)
            ShowItem(id, !regular);
        for (int id : {10024, 10025, 10026, 34009, 10027, 10028, 10029, 34010})
            ShowItem(id, !regular);
        ShowLineGroup(true, false);
        ShowLineGroup(false, false);
        ShowPointGroup(true, false);
        ShowPointGroup(false, false);
    }
    update();
    return true;
}

void CKvBlockDlg::ConnectOffsetRadios()
{
    struct Radio
    {
        int id;
        bool ns;
        std::string kvblock::OffsetAxis::*field;
        const char* code;
        int lineGroup; // 1 show, 0 hide, -1 leave
        int pointGroup;
    };
    using A = kvblock::OffsetAxis;
    static const Radio radios[] = {
        {10020, true, &A::direction, "FNL", -1, -1},  {10021, true, &A::direction, "FSL", -1, -1},
        {10022, false, &A::direction, "FEL", -1, -1}, {10023, false, &A::direction, "FWL", -1, -1},
        {10037, true, &A::side, "FNO", -1, -1},       {10038, true, &A::side, "FSO", -1, -1},
        {10039, false, &A::side, "FEO", -1, -1},      {10040, false, &A::side, "FWO", -1, -1},
        {10024, true, &A::reference, "MAY", 0, 0},    {10025, true, &A::reference, "MIY", 0, 0},
        {10026, true, &A::reference, "PNS", 0, 1},    {34009, true, &A::reference, "LNS", 1, 0},
        {10027, false, &A::reference, "MAX", 0, 0},   {10028, false, &A::reference, "MIX", 0, 0},
        {10029, false, &A::reference, "PEW", 0, 1},   {34010, false, &A::reference, "LEW", 1, 0},
        {34011, true, &A::line, "FLN", -1, -1},       {34012, true, &A::line, "FLS", -1, -1},
        {34013, false, &A::line, "FLE", -1, -1},      {34014, false, &A::line, "FLW", -1, -1},
    };
    for (const Radio& r : radios)
        OnCommand(r.id, [this, &r] {
            (r.ns ? m_ns : m_ew).*r.field = r.code;
            if (r.lineGroup >= 0)
                ShowLineGroup(r.ns, r.lineGroup == 1);
            if (r.pointGroup >= 0)
                ShowPointGroup(r.ns, r.pointGroup == 1);
        });
}

bool CKvBlockDlg::LoadBlock(CKvDbAbsDataMgr& db)
{
    if (!QueryBlockBoundary(db))
        return false;
    m_nCount = db.NumberOfRows();
    ResetBox();
    GetMap()->Clear(true);
    double minX = m_dMinX, maxX = m_dMaxX, minY = m_dMinY, maxY = m_dMaxY;
    return DrawBlockText(minX, maxX, minY, maxY, m_nCount, m_nZone, db);
}

void CKvBlockDlg::FrameView()
{
    const kvblock::Frame f = kvblock::FrameBlock(m_dMinX, m_dMaxX, m_dMinY, m_dMaxY);
    const CKvDispPoint ll(f.llx, f.lly, 0.0, true), ur(f.urx, f.ury, 0.0, true);
    GetMap()->SetViewPort(ll, ur);
    GetMap()->SetMapBound(ll, ur);
}

void CKvBlockDlg::DbFailed(const CKvException& e, CKvDbAbsDataMgr& db)
{
    SetMessage(e.GetErrorMessage(true, true), 1);
    if (db.IsConnected())
        db.Disconnect();
    db.FreeData();
}

void CKvBlockDlg::OpenConnection(CKvDbAbsDataMgr& db)
{
    CKvDbInfo info(m_strUser, m_strPassword, m_strService);
    db.SetDbInfo(info);
    db.Set11gDB(true);
}

void CKvBlockDlg::CloseConnection(CKvDbAbsDataMgr& db)
{
    try {
        if (db.IsConnected())
            db.Disconnect();
        db.FreeData();
    } catch (const CKvException&) {
    }
    db.Set11gDB(false);
}
