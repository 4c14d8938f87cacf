// Well-spot verification: the block loaded and classified, the spot from the
// offsets (by the box lines of a regular block, by reference points or
// lines of an irregular one), checked against the bounding box and marked.
#include "KvVerifyDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvException.h"
#include "KvLayerInfo.h"
#include "blockgeom.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace kvui;

namespace {

constexpr float kSpotTolerance = 25.0f;
constexpr const char* kUnknown = "Unknow Parameters";
constexpr const char* kOutside =
    "Well location is not in this block\n Check area code and block, offsets info then use VERIFY button.";

bool Within(double a, double b, double distance)
{
    return std::fabs(a - b) < distance;
}

} // namespace

CKvVerifyDlg::CKvVerifyDlg(QWidget* parent) : CKvVerifyDlg(Resource(), parent)
{
}

CKvVerifyDlg::CKvVerifyDlg(const DialogResource& resource, QWidget* parent)
    : CKvBlockDlg(resource, CKvDispPoint(-10.0, -10.0, 0.0, true), CKvDispPoint(10.0, 10.0, 0.0, true), "\\Verify",
                  parent)
{
    SetGLFrame(resource.id == IDD ? 34018 : 34022);
}

CKvVerifyDlg::~CKvVerifyDlg() = default;

DialogResource CKvVerifyDlg::Resource()
{
    return HiddenResource();
}

bool CKvVerifyDlg::VerifyHidden(bool loadOnly)
{
    int type = m_nBlockType;
    VerifySpot(loadOnly, type);
    m_nBlockType = type;
    return true;
}

void CKvVerifyDlg::VerifySpot(bool loadOnly, int& type)
{
    CKvDbAbsDataMgr db(1);
    OpenConnection(db);
    m_fCalcX = m_fCalcY = 0.0f;
    // Each verification starts without a message, so that one press's fault
    // does not outlive its correction (Accept hands back only a clean run).
    SetMessage("0", 0);
    try {
        if (ValidateOffsets() && LoadBlock(db)) {
            if (m_nCount > 7) {
                m_nBlockType = 2;
            } else {
                const std::vector<double> x(m_vx.begin(), m_vx.end()), y(m_vy.begin(), m_vy.end());
                m_nBlockType = blockgeom::ClassifyBlock(x.data(), y.data(), m_nCount).type;
            }
            if (!loadOnly) {
                if (m_nBlockType >= 1)
                    ComputeLineSpot();
                else if (m_nBlockType == 0)
                    ComputeRegularSpot();
            }
            FrameView();
            DrawCompassLetters(m_dMinX, m_dMaxX, m_dMinY, m_dMaxY);
            // A spot step that failed has no spot to check: its message stays.
            if (!loadOnly && !MessageSet() && LocateWell() == 1)
                SetMessage(kUnknown, 1);
            DrawBlockMinMax();
            DrawLeaseBlock();
            update();
        }
    } catch (const CKvException& e) {
        DbFailed(e, db);
    }
    CloseConnection(db);
    type = m_nBlockType;
}

void CKvVerifyDlg::ComputeRegularSpot()
{
    if (m_strPrefix == "EIP")
        return;
    double y = 0, x = 0;
    if (m_ns.direction == "FNL")
        y = m_dMaxY - m_ns.distance;
    else if (m_ns.direction == "FSL")
        y = m_dMinY + m_ns.distance;
    else
        return SetMessage(kUnknown, 1);
    if (m_ew.direction == "FEL")
        x = m_dMaxX - m_ew.distance;
    else if (m_ew.direction == "FWL")
        x = m_dMinX + m_ew.distance;
    else
        return SetMessage(kUnknown, 1);
    int flag = 0;
    IntersectSegments(float(m_dMinX), float(y), float(m_dMaxX), float(y), float(x), float(m_dMaxY), float(x),
                      float(m_dMinY), m_fCalcX, m_fCalcY, flag, kSpotTolerance);
}

void CKvVerifyDlg::ComputeLineSpot()
{
    if (m_ns.reference != "LNS" && m_ew.reference != "LEW")
        return;
    const int n = m_nCount;
    std::vector<double> cx(std::max(n, 4), 0.0), cy(std::max(n, 4), 0.0);
    const auto nearCorner = [this](int v, double x, double y) {
        return Within(m_vx[v], x, 100) && Within(m_vy[v], y, 50);
    };
    for (int j = 0; j < n; ++j) {
        if (m_strPrefix == "EIP" || n == 5) {
            cx[j] = m_vx[j];
            cy[j] = m_vy[j];
            continue;
        }
        if (!nearCorner(j, m_dMaxX, m_dMaxY))
            continue;
        cx[0] = m_vx[j];
        cy[0] = m_vy[j];
        int k = j + 1;
        // Tests that would name a vertex past the last one are skipped.
        if (k < n && std::fabs(m_vx[k] - m_dMaxX) > 100 && std::fabs(m_vy[k] - m_dMinY) > 50) {
            k = j + 2;
        } else if (k < n && nearCorner(k, m_dMaxX, m_dMinY)) {
            cx[1] = m_vx[k];
            cy[1] = m_vy[k];
        }
        if (k + 1 < n && nearCorner(k + 1, m_dMinX, m_dMinY)) {
            cx[2] = m_vx[k + 1];
            cy[2] = m_vy[k + 1];
        }
        const int nw = k + 2 < n ? k + 2 : 0;
        if (nearCorner(nw, m_dMinX, m_dMaxY)) {
            cx[3] = m_vx[nw];
            cy[3] = m_vy[nw];
        }
    }
    float ns[4] = {0, 0, 0, 0}, ew[4] = {0, 0, 0, 0};
    if (m_ns.reference == "LNS") {
        const int a = m_ns.line == "FLN" ? 3 : m_ns.line == "FLS" ? 1 : -1;
        const int b = m_ns.line == "FLN" ? 0 : 2;
        if (a >= 0) {
            const double shift = m_ns.side == "FNO" ? m_ns.distance : m_ns.side == "FSO" ? -m_ns.distance : 0;
            ns[0] = float(cx[a]);
            ns[1] = float(cy[a] + shift);
            ns[2] = float(cx[b]);
            ns[3] = float(cy[b] + shift);
        }
    }
    if (m_ew.reference == "LEW") {
        const int a = m_ew.line == "FLE" ? 0 : m_ew.line == "FLW" ? 2 : -1;
        const int b = m_ew.line == "FLE" ? 1 : 3;
        if (a >= 0) {
            const double shift = m_ew.side == "FEO" ? m_ew.distance : m_ew.side == "FWO" ? -m_ew.distance : 0;
            ew[0] = float(cx[a] + shift);
            ew[1] = float(cy[a]);
            ew[2] = float(cx[b] + shift);
            ew[3] = float(cy[b]);
        }
        int flag = 0;
        IntersectSegments(ns[0], ns[1], ns[2], ns[3], ew[0], ew[1], ew[2], ew[3], m_fCalcX, m_fCalcY, flag,
                          kSpotTolerance);
    }
}

int CKvVerifyDlg::LocateWell()
{
    double x = m_fCalcX, y = m_fCalcY;
    if (m_nBlockType >= 1) {
        const auto vertex = [this](int point, bool wantX, double& out) {
            // A reference point that names no vertex is not recognised.
            if (point < 1 || point > m_nCount || point > static_cast<int>(m_vx.size()))
                return false;
            out = wantX ? m_vx[point - 1] : m_vy[point - 1];
            return true;
        };
        double sign = 0;
        if (m_ew.side == "FEO")
            sign = 1;
        else if (m_ew.side == "FWO")
            sign = -1;
        else
            return 1;
        if (m_ew.reference == "MIX")
            x = m_dMinX + sign * m_ew.distance;
        else if (m_ew.reference == "MAX")
            x = m_dMaxX + sign * m_ew.distance;
        else if (m_ew.reference == "PEW") {
            if (!vertex(m_ew.point, true, x))
                return 1;
            x += sign * m_ew.distance;
        } else if (m_ew.reference != "LEW" || (m_ew.line != "FLE" && m_ew.line != "FLW"))
            return 1;
        if (m_ns.side == "FNO")
            sign = 1;
        else if (m_ns.side == "FSO")
            sign = -1;
        else
            return 1;
        if (m_ns.reference == "MIY")
            y = m_dMinY + sign * m_ns.distance;
        else if (m_ns.reference == "MAY")
            y = m_dMaxY + sign * m_ns.distance;
        else if (m_ns.reference == "PNS") {
            if (!vertex(m_ns.point, false, y))
                return 1;
            y += sign * m_ns.distance;
        } else if (m_ns.reference != "LNS" || (m_ns.line != "FLN" && m_ns.line != "FLS"))
            return 1;
    }
    m_dSpotX = x;
    m_dSpotY = y;
    if (x >= m_dMinX && x <= m_dMaxX && y >= m_dMinY && y <= m_dMaxY) {
        auto* star = new CKvDispText();
        star->SetLabel("*");
        star->SetPoint(CKvDispPoint(x, y, 0.0, true));
        star->SetVisibility(true);
        star->SetColor(5, 0);
        star->SetVertJustify('o');
        star->SetHorzJustify('c');
        star->SetVertHeight(800.0f);
        GetMap()->AddItem(star, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
        GetMap()->Draw(L_ALL_LAYERS, 99, 99, static_cast<KVCulture>(900), false);
        return 0;
    }
    SetMessage(kOutside, 1);
    return 2;
}
