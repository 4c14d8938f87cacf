// The map view's tool read-outs: the coordinate and distance windows, made
// on first use and fed with the clicked points, the two converters (one
// window each per view, made on first use) and the well-log page.  The
// windows are owned by the map's window, as a dialog made without parent is
// owned by the main window: they stay over the map that feeds them.
#include "KvDispView.h"

#include "KvConverterDialog.h"
#include "KvCoordDialog.h"
#include "KvDispDoc.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvTempDoc.h"
#include "KvUtRegistry.h"
#include "kvmsgbox.h"

#include <QAction>

namespace {

// The end points of the distance line, shared by every map view.
double s_dStartX = 0.0, s_dStartY = 0.0, s_dEndX = 0.0, s_dEndY = 0.0;

std::string UnitWord(const CKvMapBounds* bounds)
{
    return !bounds || bounds->GetFeet() ? "feet" : "meter";
}

} // namespace

void CKvDispView::S_GetDistancePoints(double& x1, double& y1, double& x2, double& y2)
{
    x1 = s_dStartX;
    y1 = s_dStartY;
    x2 = s_dEndX;
    y2 = s_dEndY;
}

void CKvDispView::OnToolCheckCoord()
{
    m_eEventMode = static_cast<KVEventMode>(EVENT_COORDINATE);
    if (!m_pCoordDlg) {
        m_pCoordDlg = new CKvCoordDialog(nullptr, window());
        m_pCoordDlg->SetModePtr(m_pEventMode);
    }
    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    m_pCoordDlg->ResetToDefault(bounds ? bounds->GetPrimeProj() : 0, UnitWord(bounds));
    m_pCoordDlg->Create();
    CKvLog::Output("Click on the map: the Coordinate and Projection window shows where the point is.", KVLOG_HELP);
}

void CKvDispView::OnToolCheckDist()
{
    m_eEventMode = static_cast<KVEventMode>(EVENT_DISTANCE);
    if (!m_pDistDlg) {
        m_pDistDlg = new CKvDistanceDialog(nullptr, nullptr, window());
        m_pDistDlg->SetModePtr(m_pEventMode);
    }
    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    m_pDistDlg->ResetToDefault(bounds ? bounds->GetPrimeProj() : 0, UnitWord(bounds));
    m_pDistDlg->Create();
    CKvLog::Output("Press the left button on the map at the start point and release it at the end point: the "
                   "Check Distance window shows the distance between them.",
                   KVLOG_HELP);
}

void CKvDispView::OnToolConverter()
{
    if (!m_pConverterDlg)
        m_pConverterDlg = new CKvConverterDialog(window());
    m_pConverterDlg->Create();
}

void CKvDispView::OnToolNadConvert()
{
    if (!m_pNadConvertDlg)
        m_pNadConvertDlg = new CKvNadConvertDlg(window());
    m_pNadConvertDlg->Create();
}

void CKvDispView::CloseConverters()
{
    if (m_pConverterDlg) {
        m_pConverterDlg->CloseDlg();
        delete m_pConverterDlg;
        m_pConverterDlg = nullptr;
    }
    if (m_pNadConvertDlg) {
        m_pNadConvertDlg->CloseDlg();
        delete m_pNadConvertDlg;
        m_pNadConvertDlg = nullptr;
    }
}

void CKvDispView::OnToolLogimages()
{
    // The page's address is a setting of the installation.
    std::string page = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "LOG_IMAGES_PAGE", false);
    if (page.empty() || page == CKvUtRegistry::NO_VALUE)
        page = "https://www.korvane.com/logimages/sdb1.asp";
    // A page that cannot be opened is said, as the lease-map window's Log
    // Images says it, rather than nothing happening.
    if (!CKvTempDoc::S_ShellOpen(page))
        KvShowMessage("Can't open website! Please check your browser. ", "", KV_MB_OK);
}

void CKvDispView::OnUpdateToolLogImages(QAction* ui)
{
    if (ui)
        ui->setEnabled(true);
}

bool CKvDispView::UpdateCoordDlg(QPoint point)
{
    if (!m_pMap || !m_pCoordDlg)
        return true;
    double x = 0, y = 0;
    const CRect client = GetClientRect();
    m_pMap->ConvertXY(client, point.x(), point.y(), x, y, 0);
    const CKvMapBounds* bounds = m_pMap->GetMapBoundPtr();
    m_pCoordDlg->DialogUpdateText(x, y, bounds ? bounds->GetPrimeProj() : 0, UnitWord(bounds));
    return true;
}

bool CKvDispView::UpdateDistDlg(QPoint point, bool end)
{
    if (!m_pMap)
        return true;
    double x = 0, y = 0;
    m_pMap->ConvertXY(GetClientRect(), point.x(), point.y(), x, y, 0);
    if (end) {
        s_dEndX = x;
        s_dEndY = y;
    } else {
        s_dStartX = x;
        s_dStartY = y;
        s_dEndX = s_dEndY = 0.0;
    }
    if (m_pDistDlg) {
        const CKvMapBounds* bounds = m_pMap->GetMapBoundPtr();
        m_pDistDlg->DialogUpdateText(s_dStartX, s_dStartY, s_dEndX, s_dEndY, bounds ? bounds->GetPrimeProj() : 0,
                                     UnitWord(bounds));
    }
    return true;
}
