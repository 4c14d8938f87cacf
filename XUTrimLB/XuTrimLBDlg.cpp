// Lease-block trimming, hidden form: display, trim, verify, accept.
#include "XuTrimLBDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvException.h"
#include "KvLayerInfo.h"
#include "KvUtilLLdrv.h"

#include <algorithm>
#include <cstdlib>

using namespace kvui;

namespace {

double Number(const char* text)
{
    return std::strtod(text ? text : "", nullptr);
}

constexpr double kSentinel = 999999999.0;

} // namespace

CXuTrimLBDlg::CXuTrimLBDlg(QWidget* parent) : CXuTrimLBDlg(HiddenResource(), parent)
{
}

CXuTrimLBDlg::CXuTrimLBDlg(const DialogResource& resource, QWidget* parent)
    : CKvBlockDlg(resource, CKvDispPoint(-10.0, -10.0, 0.0, true), CKvDispPoint(10.0, 10.0, 0.0, true), "\\TrimLb",
                  parent)
{
    OnCommand(37024, [this] { OnDisplayAll(); });
    OnCommand(37023, [this] { OnTrimLB(); });
    OnCommand(6, [this] { OnVerify(); });
    OnCommand(7, [this] { OnAccept(); });
    OnCommand(37027, [this] { OnQuit(); });
    OnCommand(37002, [this] { OnMergeTML(); });
    OnCommand(37003, [this] { OnMerge8GL(); });
    OnCommand(37004, [this] { OnMergeSHL(); });
}

CXuTrimLBDlg::~CXuTrimLBDlg() = default;

bool CXuTrimLBDlg::OnInitDialog()
{
    CKvBlockDlg::OnInitDialog();
    if (QWidget* verify = GetDlgItem(6)) {
        verify->setFocus();
        OnDisplayAll(0);
        update();
    }
    return false;
}

void CXuTrimLBDlg::Report(const std::string& text)
{
    SetMessage(text, 1);
}

void CXuTrimLBDlg::SetRanges(const std::string& text)
{
    m_ranges = kvtrim::ReadRanges(text);
    m_merged.clear();
}

void CXuTrimLBDlg::RunSteps(int runType)
{
    switch (runType) {
    case 0: OnDisplayAll(0); break;
    case 1:
        OnDisplayAll(1);
        OnTrimLB();
        break;
    case 2:
        OnDisplayAll(2);
        OnTrimLB();
        OnVerify();
        break;
    case 3:
        OnDisplayAll(3);
        OnTrimLB();
        OnVerify();
        OnAccept();
        break;
    case 4: OnQuit(); break;
    default: break;
    }
}

void CXuTrimLBDlg::OnDisplayAll(int)
{
    // The reference number's rows are replaced at accept, in one transaction
    // with the new ones, instead of being deleted here: a display that is
    // not accepted leaves them.
    CKvDbAbsDataMgr db(1);
    OpenConnection(db);
    m_block.clear();
    m_line.clear();
    m_trim = {};
    m_nCount = 0;
    if (m_strOption.empty()) {
        Report(kvtrim::kNoOption);
        CloseConnection(db);
        return;
    }
    try {
        if (!db.IsConnected())
            db.Connect();
        const std::string owner = CKvDbDatasetSet::S_GetGlobalOwner();
        std::string prefix = m_strPrefix;
        if (db.Select(kvblock::TableExistsSql(owner, prefix)) == 0)
            prefix = CKvDbDatasetSet::S_GetGlobalDataset();
        db.FreeData();
        const std::string projection = kvblock::ProjectionSql(owner, prefix, m_strArea);
        if (projection.empty() || db.Select(projection) == 0) {
            Report(kvblock::kNoProjection);
        } else {
            m_nZone = static_cast<int>(Number(db.GetItem(0, 0)));
            const std::string outline =
                kvtrim::OutlineSql(owner, OutlinePrefix(prefix), m_strSource, m_nRefnum, m_strArea, m_strExt, m_nBlock);
            const int rows = outline.empty() ? 0 : db.Select(outline);
            GetMap()->Clear(true);
            double minLat = kSentinel, maxLat = -kSentinel, minLon = kSentinel, maxLon = -kSentinel;
            m_box = {kSentinel, -kSentinel, kSentinel, -kSentinel};
            for (int r = 0; r < rows; ++r) {
                const double lon = Number(db.GetItem(r, 0)), lat = Number(db.GetItem(r, 1));
                minLat = std::min(minLat, lat);
                maxLat = std::max(maxLat, lat);
                minLon = std::min(minLon, lon);
                maxLon = std::max(maxLon, lon);
                double x = 0, y = 0;
                CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, m_nZone, 0, 1, 100.0f, 0.0f, 0.0f);
                m_block.push_back({float(x), float(y)});
                m_box.minX = std::min(m_box.minX, x);
                m_box.maxX = std::max(m_box.maxX, x);
                m_box.minY = std::min(m_box.minY, y);
                m_box.maxY = std::max(m_box.maxY, y);
            }
            db.FreeData();
            m_nCount = rows;
            m_dMinX = m_box.minX, m_dMaxX = m_box.maxX, m_dMinY = m_box.minY, m_dMaxY = m_box.maxY;
            SetView(kvtrim::WidenedBox(m_box));
            DrawAll();
            DrawBlock();
            const std::string lineSql = kvtrim::LineSql(owner, LinePrefix(), m_strOption, minLon, maxLon, minLat, maxLat);
            const int points = lineSql.empty() || rows == 0 ? 0 : db.Select(lineSql);
            if (points == 0) {
                Report(kvtrim::NoIntersectionMessage(m_strOption));
            } else {
                for (int i = 0; i < points; ++i) {
                    double x = 0, y = 0;
                    CKvUtilLLdrv::LLdrv(Number(db.GetItem(i, 1)), Number(db.GetItem(i, 2)), &x, &y, m_nZone, 0, 1,
                                        100.0f, 0.0f, 0.0f);
                    m_line.push_back({float(x), float(y)});
                }
                DrawLine();
                update();
            }
        }
    } catch (const CKvException& e) {
        Report(e.GetErrorMessage(true, true));
        update();
    }
    CloseConnection(db);
    m_lineRead = m_line;
}

void CXuTrimLBDlg::OnTrimLB()
{
    GetMap()->Clear(true);
    DrawBlock();
    // Each trim starts from the line as read, so that a second trim finds the
    // same entry and exit points.
    m_line = m_lineRead;
    m_trim = kvtrim::TrimLine(m_line, m_box, m_fTolerance);
    DrawTrim();
}

void CXuTrimLBDlg::OnVerify()
{
    const kvtrim::MergeResult merge = kvtrim::MergeRuns(m_ranges, m_block, m_line, m_numbering);
    m_merged = merge.polygon;
    m_bMergeFailed = merge.strayNumber != 0;
    // A number that names no loaded point is said, and nothing is merged;
    // without an outline the display's message stands.
    if (m_bMergeFailed && !m_block.empty())
        Report("Point " + std::to_string(merge.strayNumber) +
               " is not a point of the block or the line.\n Check the point runs then use VERIFY button.");
    DrawMergedBlock();
    update();
}

void CXuTrimLBDlg::OnAccept()
{
    // After a failed verify the stored rows stay as they are.
    if (!m_bMergeFailed) {
        std::vector<std::pair<double, double>> latLon;
        for (const kvtrim::Pt& p : m_merged) {
            double lat = 0, lon = 0;
            CKvUtilLLdrv::XYdrv(p.x, p.y, &lat, &lon, m_nZone, 0, 1, 100.0f, 0.0f, 0.0f);
            latLon.emplace_back(double(float(lat)), double(float(lon)));
        }
        CKvDbAbsDataMgr db(1);
        OpenConnection(db);
        // One connection and one transaction: the old rows go and the new
        // ones come together, or the table stays as it was.
        try {
            db.Connect();
            db.BeginTransaction();
            try {
                db.InsertRows("delete from " + m_strTable + " where refnum = :1", {{std::to_string(m_nRefnum)}});
                const auto rows = kvtrim::ExchangeRows(m_nRefnum, latLon);
                if (!rows.empty())
                    db.InsertRows("insert into " + m_strTable + " values (:1, :2, :3, :4)", rows);
                if (!db.EndTransaction(true))
                    Report("The new outline was not written.");
            } catch (const CKvException&) {
                db.EndTransaction(false);
                throw;
            }
        } catch (const CKvException& e) {
            Report(e.GetErrorMessage(true, true));
        }
        CloseConnection(db);
    }
    EndDialog(IDOK);
}

void CXuTrimLBDlg::OnQuit()
{
    EndDialog(IDOK);
    m_block.clear();
    m_line.clear();
    m_lineRead.clear();
    m_merged.clear();
}

void CXuTrimLBDlg::OptionButton(int id, const char* option)
{
    if (!IsDlgButtonChecked(id))
        return;
    m_strOption = option;
    for (int other : {37002, 37003, 37004})
        if (other != id)
            CheckDlgButton(other, false);
    update();
}

void CXuTrimLBDlg::OnMergeTML()
{
    OptionButton(37002, "TML");
}

void CXuTrimLBDlg::OnMerge8GL()
{
    OptionButton(37003, "8GL");
}

void CXuTrimLBDlg::OnMergeSHL()
{
    OptionButton(37004, "SHL");
}

void CXuTrimLBDlg::SetView(const kvtrim::Box& v)
{
    const CKvDispPoint ll(v.minX - 4000, v.minY - 3000, 0.0, true), ur(v.maxX + 4000, v.maxY + 3000, 0.0, true);
    GetMap()->SetViewPort(ll, ur);
    GetMap()->SetMapBound(ll, ur);
}

void CXuTrimLBDlg::AddText(const std::string& label, double x, double y, int colour, char vert, char horz,
                           float height, bool turned)
{
    CKvDispText* t = MakeText(label, x, y, colour, vert, horz, height);
    if (turned)
        t->V_Rotate(CKvDispPoint(x, y, 0.0, true), 90.0);
    GetMap()->AddItem(t, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
}

void CXuTrimLBDlg::AddLine(const std::vector<kvtrim::Pt>& points, int colour)
{
    auto* line = new CKvDispPolyLine();
    line->SetColor(colour, 0);
    for (const kvtrim::Pt& p : points)
        line->AddPoint(CKvDispPoint(p.x, p.y, 0.0, true));
    GetMap()->AddItem(line, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_POLYGON, false);
}

void CXuTrimLBDlg::DrawBlock()
{
    AddLine(m_block, 3);
    for (std::size_t k = 0; k < m_block.size(); ++k) {
        const bool last = k + 1 == m_block.size();
        AddText(last ? std::string() : std::to_string(k + 1), m_block[k].x - 500, m_block[k].y - 800, 3, 'a', 'r',
                600.0f);
    }
    DrawAll();
}

void CXuTrimLBDlg::DrawLine()
{
    AddLine(m_line, 5);
    if (m_line.size() > 15)
        for (std::size_t i = 1; i < m_line.size(); i += 2)
            AddText(std::to_string(kvtrim::LineNumber(i, m_numbering)), m_line[i].x - 100, m_line[i].y, 3, 'o', 'r',
                    600.0f, true);
    DrawAll();
}

void CXuTrimLBDlg::DrawTrim()
{
    DrawTrimMarks(600.0f, true);
}

void CXuTrimLBDlg::DrawTrimMarks(float height, bool turned)
{
    std::vector<kvtrim::Pt> inside;
    for (std::size_t i : m_trim.inside) {
        inside.push_back(m_line[i]);
        AddText(std::to_string(kvtrim::LineNumber(i, m_numbering)), m_line[i].x - 120, m_line[i].y, 3, 'a', 'r',
                height, turned);
    }
    struct Mark
    {
        int index;
        float dx;
        int colour;
    };
    for (const Mark& m : {Mark{m_trim.entryIndex, 380.0f, 3}, Mark{m_trim.exitIndex, 120.0f, 5}}) {
        if (m.index < 0)
            continue;
        const kvtrim::Pt& p = m_line[static_cast<std::size_t>(m.index)];
        AddText(std::to_string(kvtrim::LineNumber(std::size_t(m.index), m_numbering)), p.x + m.dx, p.y + 450, 5, 'a',
                'r', height);
        AddText("X", p.x, p.y, m.colour, 'o', 'c', height);
    }
    AddLine(inside, 6);
    DrawAll();
}

void CXuTrimLBDlg::DrawMergedBlock()
{
    AddLine(m_merged, 6);
    for (std::size_t i = 0; i < m_merged.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n <= 5 || (m_merged.size() > 5 && n % 2 == 0))
            AddText(std::to_string(n), m_merged[i].x - 500, m_merged[i].y - 600, 3, 'a', 'r', 600.0f, n >= 5);
    }
    DrawAll();
}
