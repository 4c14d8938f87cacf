// The lease text-location page's preview: a sample lease, built by the
// lease item from the page's settings, drawn with OpenGL in frame 24210.
#include "KvGuiLeasesTextLocPg.h"

#include "KvDataPara.h"
#include "KvDbLeaseItem.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispPoint.h"
#include "KvLog.h"
#include "KvUvException.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMetaObject>

namespace {

constexpr int kAll = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

// The sample lease: a square in Louisiana South (code 3), feet.
const CKvDispPoint kLowerLeft(1391429.72, 320016.96, 1.0, true);
const CKvDispPoint kUpperRight(1406188.26, 334775.5, 1.0, true);
constexpr double kLatMin = 29.5326691, kLatMax = 29.5739174;
constexpr double kLonMin = -93.247742, kLonMax = -93.200569;
constexpr int kProjection = 3;

} // namespace

int CKvGuiLeasesTextLocPg::S_PreviewScale(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > 100000000)
            break;
    }
    // Scale 0 (an empty or non-numeric text) would draw the texts 0 high:
    // the default scale instead, as for a map without MAP_SCALE.
    if (!digits || value < 1)
        return DEFAULT_PREVIEW_SCALE;
    return static_cast<int>(value);
}

int CKvGuiLeasesTextLocPg::ShownScale() const
{
    return S_PreviewScale(m_pScaleCombo ? m_pScaleCombo->currentText().toStdString() : std::string());
}

void CKvGuiLeasesTextLocPg::SetUpPreview()
{
    m_pPreviewMap = new CKvDispMap(nullptr);
    m_pPreviewMap->SetViewPort(kLowerLeft, kUpperRight);
    m_pPreviewMap->SetMapBound(kLowerLeft, kUpperRight);
    m_pPreviewMap->SetDispFilePath("Preview");
    m_pPreviewMap->SetUseWaitCursor(false);

    // The window is a child in place of the frame (of the page without
    // one); its rendering context exists once it is first shown.
    m_pPreviewWindow = new CKvGLWidget();
    m_pPreviewDevice = m_pPreviewWindow;
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glReady, this, [this] { OnGLReady(); });
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glPaint, this, [this] { RedrawPreview(); });
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glResized, this,
                     [this](int width, int height) { ResizePreview(width, height); });
    if (GetDlgItem(IDC_PREVIEW)) {
        Place(IDC_PREVIEW, m_pPreviewWindow);
        SetPreviewCtrlId(IDC_PREVIEW);
    } else {
        m_pPreviewWindow->setParent(this);
        m_pPreviewWindow->setGeometry(rect());
        m_pPreviewWindow->lower();
    }
}

void CKvGuiLeasesTextLocPg::OnGLReady()
{
    m_bGLCreated = m_previewGL.Create(m_pPreviewWindow);
    if (!m_bGLCreated)
        return;
    m_pPreviewMap->SetContext(&m_previewGL);
    SetupPreviewPalette();
    ResizePreview(m_pPreviewWindow->GetWidth(), m_pPreviewWindow->GetHeight());
    m_pPreviewMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
}

void CKvGuiLeasesTextLocPg::RebuildPreview()
{
    CKvSettings* settings = GetSettings();
    if (!m_pPreviewMap || !settings)
        return;
    if (m_bGLCreated)
        m_previewGL.Start(); // the old items' lists go with them
    m_pPreviewMap->Clear(L_LEASES);

    const int scale = ShownScale();
    auto bounds = std::make_unique<CKvMapBounds>();
    bounds->SetPrimeProj(kProjection);
    bounds->SetScale(scale);
    bounds->SetLatMin(kLatMin);
    bounds->SetLatMax(kLatMax);
    bounds->SetLonMin(kLonMin);
    bounds->SetLonMax(kLonMax);
    bounds->SetMinLL(kLowerLeft);
    bounds->SetMaxLL(kUpperRight);
    bounds->SetFeet(true);
    m_pPreviewMap->SetMapBoundPtr(bounds.get());
    m_pPreviewBounds = std::move(bounds);

    CKvDataPara para;
    para.SetPreviewMap(true);
    para.SetPreviewScale(scale);
    para.SetDispMap(m_pPreviewMap);
    para.SetSettings(settings);
    para.SetStrPost(GetPost());
    para.SetMapBounds(m_pPreviewBounds.get());
    para.SetStrUSet("USET#0");
    para.SetPost(1);
    para.SetUSet(0);

    CKvDbLeaseItem lease;
    lease.SetDataPara(&para);
    lease.SetVecXY({kLowerLeft,
                    CKvDispPoint(kLowerLeft.GetX(), kUpperRight.GetY(), 1.0, true),
                    kUpperRight,
                    CKvDispPoint(kUpperRight.GetX(), kLowerLeft.GetY(), 1.0, true),
                    kLowerLeft});
    std::vector<std::string> owners(5, "LNP_Owner");
    lease.SetOwnerCodes(owners);
    lease.SetLeaseNum("LEASE ID");
    lease.SetEffDate("EFF. DATE");
    lease.SetBid("BONUS");
    lease.SetStatus("STATUS");
    lease.SetTermDate("TERM. DATE");
    lease.SetSaleDate("SALE DATE");
    lease.SetExpDate("EXP. DATE");
    lease.SetMineral("MINERAL");
    lease.SetSaleName("SALE NAME");
    lease.SetStatusDate("STATUS DATE");
    lease.SetAcreage("ACRE");
    lease.SetBidPerAcre("BONUS PER ACRE");
    lease.SetOpCode("OPERATOR");
    lease.SetItemID("LEASE_ID");
    lease.SetAreacode("17700");
    lease.SetPlotFlag("Y");
    try {
        lease.BuildItem(&para);
    } catch (const CKvUvException& e) {
        // no swap file for the sample (a full disk, no work folder): the
        // preview stays empty, the page goes on
        CKvLog::Output(e.GetErrorMessage(false, false) + "\n", KVLOG_SYSTEM, false);
    }
    m_nBuiltScale = scale;
    ++m_nRebuilds;
    RedrawPreview();
}

void CKvGuiLeasesTextLocPg::RedrawPreview()
{
    if (!m_pPreviewMap || !m_bGLCreated)
        return;
    m_pPreviewMap->SetContext(&m_previewGL);
    ResizePreview(m_pPreviewWindow->GetWidth(), m_pPreviewWindow->GetHeight());
    m_pPreviewMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
    m_previewGL.Start();
    m_pPreviewMap->Redraw(L_ALL_LAYERS, kAll, kAll, kAllCultures);
    m_previewGL.Render();
}

void CKvGuiLeasesTextLocPg::PostPreviewUpdate()
{
    // a queued call: the handlers finish before the rebuild runs (a page
    // destroyed meanwhile drops it)
    QMetaObject::invokeMethod(this, [this] { OnPreviewUpdate(1); }, Qt::QueuedConnection);
}

void CKvGuiLeasesTextLocPg::OnPreviewUpdate(int wParam)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcessPageCommand(IDC_CHOSEN, kvui::nc::SelChange);
    RebuildPreview();
    if (wParam > 0)
        QMetaObject::invokeMethod(this, [this] { OnPreviewFollowUp(IDC_CHOSEN); }, Qt::QueuedConnection);
    QApplication::restoreOverrideCursor();
}

void CKvGuiLeasesTextLocPg::OnPreviewFollowUp(int)
{
    // the notification the page sends itself reaches only the GIS lock-down
    LockForGisProject();
    ProcessPageCommand(IDC_CHOSEN, kvui::nc::SelChange);
    RebuildPreview();
}
