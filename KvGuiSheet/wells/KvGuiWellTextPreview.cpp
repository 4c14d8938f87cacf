// The well text page's preview: a sample well drawn with the page's
// settings on a small OpenGL map in frame 24237, rebuilt after every change
// of a text option, and the Preview dialog of the hidden "Preview" button.
#include "KvGuiWellTextPage.h"

#include "KvDataPara.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispUtil.h"
#include "KvGuiGLDlg.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtilGeo.h"

#include <QApplication>
#include <QListWidget>
#include <QResizeEvent>

#include <cstdlib>

namespace {

constexpr int kAll = 99;
const KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

// The number of a "Post#<n>" or "USET#<n>" key, from its sixth character.
int KeyNumber(const std::string& key)
{
    return key.size() > 5 ? std::atoi(key.c_str() + 5) : 0;
}

// The sample well's place, a vertical well in the preview window.
const CKvDispPoint kSample(29.553341, -93.22422, 0.0, true);

class WaitCursor
{
public:
    WaitCursor()
    {
        if (qApp)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qApp)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The build parameters of the sample on `map`.
CKvDataPara SamplePara(CKvDispMap* map, CKvSettings* settings, const std::string& post, const std::string& set,
                       CKvMapBounds* bounds)
{
    CKvDataPara para;
    para.SetDispMap(map);
    para.SetSettings(settings);
    para.SetPost(KeyNumber(post));
    para.SetStrPost(post);
    para.SetStrUSet(set);
    para.SetUSet(KeyNumber(set));
    para.SetPreviewMap(true);
    para.SetPreviewScale(12000);
    para.SetMapBounds(bounds);
    return para;
}

template <class Item> Item* SubItem(const CKvDispPoint& surface, const CKvDispPoint& bottom, int index)
{
    auto* item = new Item(surface, bottom);
    item->SetAPINum("177000012345");
    item->SetIndex(index);
    return item;
}

// The well as the preview and the Preview dialog show it.
std::unique_ptr<CKvDbWellItem> MakeSample(const CKvDispPoint& surface, const CKvDispPoint& bottom)
{
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetSurfPtLL(surface);
    well->SetBottPtLL(bottom);
    well->SetDE(100.0);
    well->SetItemID("177000012345");
    well->SetOCSNum("G1234");
    well->SetOpCode("10070");
    well->SetRefNum("123");
    well->SetTVD(13579.0);
    well->SetWellID("177000012345");
    well->SetWellName("Well Name");
    well->SetWellNum("10");
    well->SetWellType("GAS");
    well->AddSubItem(SubItem<CKvDbWLogItem>(surface, bottom, 0), L_WELL_LOGS);
    well->AddSubItem(SubItem<CKvDbWVelocityItem>(surface, bottom, 0), L_WELL_VELOCITIES);
    return well;
}

} // namespace

CKvDispPoint CKvGuiWellTextPage::S_PreviewLowerLeft()
{
    return CKvDispPoint(1391429.72, 320016.96, 0.0, true);
}

CKvDispPoint CKvGuiWellTextPage::S_PreviewUpperRight()
{
    return CKvDispPoint(1406188.26, 334775.5, 0.0, true);
}

std::unique_ptr<CKvDbWellItem> CKvGuiWellTextPage::SampleWell() const
{
    std::unique_ptr<CKvDbWellItem> well = MakeSample(kSample, kSample);
    well->SetReservoir("Reservoir");
    auto* tops = SubItem<CKvDbWTopsItem>(kSample, kSample, 0);
    tops->AddName("First Top Name");
    well->AddSubItem(tops, L_WELL_TOPS);
    return well;
}

std::string CKvGuiWellTextPage::FirstUserSet() const
{
    std::vector<std::string> sets;
    if (CKvSettings* settings = GetSettings())
        settings->GetVecString(GetPost() + "\\" + KVS_USET_LIST, sets);
    return sets.empty() ? std::string() : sets.front();
}

void CKvGuiWellTextPage::CreatePreview()
{
    m_pPreviewMap = new CKvDispMap(nullptr);
    m_pPreviewMap->SetViewPort(S_PreviewLowerLeft(), S_PreviewUpperRight());
    m_pPreviewMap->SetMapBound(S_PreviewLowerLeft(), S_PreviewUpperRight());
    // A folder below the work folder, where "\Preview" named the root.
    m_pPreviewMap->SetDispFilePath(S_PreviewFolder());
    // One window on the frame: the context is made once the window has its
    // own, not first on the page and then again on the frame.
    SetPreviewCtrlId(IDC_PREVIEW);
    m_pPreviewWindow = new CKvGLWidget;
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glReady, this, [this] { OnPreviewReady(); });
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glPaint, this, [this] { OnPaintPreview(); });
    QObject::connect(m_pPreviewWindow, &CKvGLWidget::glResized, this, [this](int width, int height) {
        ResizePreview(width, height);
    });
    if (GetDlgItem(IDC_PREVIEW)) {
        Place(IDC_PREVIEW, m_pPreviewWindow);
    } else {
        m_pPreviewWindow->setParent(this);
        m_pPreviewWindow->setGeometry(rect());
        m_pPreviewWindow->lower();
    }
    m_pPreviewDevice = m_pPreviewWindow;
}

void CKvGuiWellTextPage::OnPreviewReady()
{
    m_bPreviewReady = m_previewGL.Create(m_pPreviewWindow);
    if (!m_bPreviewReady)
        return;
    m_pPreviewMap->SetContext(&m_previewGL);
    SetupPreviewPalette();
    ResizePreview(m_pPreviewWindow->GetWidth(), m_pPreviewWindow->GetHeight());
    m_pPreviewMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
    FitMapIntoView();
}

void CKvGuiWellTextPage::PostRebuild()
{
    // Message 1724: one queued rebuild however often it is asked for before
    // it runs; none once the page is gone.
    if (m_bRebuildPosted)
        return;
    m_bRebuildPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bRebuildPosted = false;
            OnBuildMapView();
        },
        Qt::QueuedConnection);
}

void CKvGuiWellTextPage::OnBuildMapView()
{
    ++m_nRebuilds;
    {
        const WaitCursor wait;
        m_textLoc.V_ProcessCmdMsg(IDC_CHOSEN, kvui::nc::SelChange);
        SaveSheetData();
        BuildPreview();
        if (m_bPreviewReady) {
            m_pPreviewMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
            FitMapIntoView();
        }
        if (m_pPreviewWindow)
            m_pPreviewWindow->update();
        update();
    }
    EnableGIS();
}

void CKvGuiWellTextPage::DrawAll()
{
    if (!m_bPreviewReady)
        return;
    m_previewGL.Start();
    m_pPreviewMap->Redraw(L_ALL_LAYERS, kAll, kAll, kAllCultures);
    m_previewGL.Render();
}

void CKvGuiWellTextPage::BuildPreview()
{
    V_SaveData();
    if (!m_pPreviewMap)
        return;
    m_pPreviewMap->Clear(L_WELLS);
    DrawAll();
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    const std::string set = FirstUserSet();
    if (set.empty())
        return;

    CKvDbWellItem::S_ClearVecSurface();
    std::unique_ptr<CKvDbWellItem> well = SampleWell();
    auto bounds = std::make_unique<CKvMapBounds>();
    bounds->SetPrimeProj(3);
    bounds->SetScale(4000);
    bounds->SetLatMin(29.5326691);
    bounds->SetLatMax(29.5739174);
    bounds->SetLonMin(-93.247742);
    bounds->SetLonMax(-93.200569);
    bounds->SetMinXY(S_PreviewLowerLeft());
    bounds->SetMaxXY(S_PreviewUpperRight());
    bounds->SetFeet(true);
    // The map reads the new record from here on; the old one may go.
    m_pPreviewMap->SetMapBoundPtr(bounds.get());
    m_pBounds = std::move(bounds);
    CKvDataPara para = SamplePara(m_pPreviewMap, settings, post, set, m_pBounds.get());
    well->BuildItem(&para);
    well->AddWellSurfBott(&para);
    // The shared well state as a layer's build of a user set leaves it.
    CKvDbWellItem::S_ClearVecSurface();
    CKvDbWellItem::S_ClearStatStrAreacode();

    DrawAll();
    if (m_bPreviewReady) {
        m_pPreviewMap->SetContext(&m_previewGL);
        m_pPreviewMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
        DrawAll();
    }
    update();
}

bool CKvGuiWellTextPage::FitMapIntoView()
{
    QWidget* frame = GetDlgItem(IDC_PREVIEW);
    if (!frame || !m_pPreviewMap)
        return false;
    const CRect client(0, 0, frame->width(), frame->height());
    CKvDispPoint lowerLeft, upperRight;
    m_pPreviewMap->GetMapBound(lowerLeft, upperRight);
    CKvUtilGeo().AddViewport(lowerLeft, upperRight, 0.0);
    CKvDispPoint newLowerLeft, newUpperRight;
    CKvDispUtil::S_FitMapIntoView(client, lowerLeft, upperRight, newLowerLeft, newUpperRight);
    m_pPreviewMap->SetViewPort(newLowerLeft, newUpperRight);
    return true;
}

void CKvGuiWellTextPage::OnPaintPreview()
{
    if (!m_bPreviewReady)
        return;
    if (QWidget* frame = GetDlgItem(GetPreviewCtrlId()))
        ResizePreview(frame->width(), frame->height());
    m_pPreviewMap->Redraw(L_ALL_LAYERS, kAll, kAll, kAllCultures);
    m_previewGL.Render();
}

void CKvGuiWellTextPage::resizeEvent(QResizeEvent* event)
{
    CKvGuiPropertyPage::resizeEvent(event);
    ResizePreview(event->size().width(), event->size().height());
}

void CKvGuiWellTextPage::OnButtonWeTextPreview()
{
    SaveSheetData();
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    // The first user set is read only when there is one.
    const std::string set = FirstUserSet();
    if (set.empty())
        return;

    CKvGuiGLDlg dialog(S_PreviewLowerLeft(), S_PreviewUpperRight(), S_PreviewFolder(), nullptr);
    CKvMapBounds bounds;
    bounds.SetPrimeProj(3);
    bounds.SetScale(4000);
    dialog.GetMap()->SetMapBoundPtr(&bounds);

    const CKvDispPoint surface(kSample.GetX() + 0.002, kSample.GetY() + 0.002, 0.0, true);
    const CKvDispPoint bottom(kSample.GetX() - 0.002, kSample.GetY() - 0.002, 0.0, true);
    std::unique_ptr<CKvDbWellItem> well = MakeSample(surface, bottom);
    well->SetMD(12345.0);
    auto* directional = new CKvDbDirectionalItem(surface, bottom);
    directional->SetAPINum("177000012345");
    if (directional->GetDatasetCount(settings, post + "\\" + KVS_MUL_WELLDIR) > 0) {
        directional->SetIndex(0);
        const double track[][2] = {{0, 0}, {-100, -300}, {-450, -950}, {-1200, -1400}, {-1, -1}};
        for (const auto& point : track)
            directional->AddPoint(point[0], point[1], true);
        for (double depth : {0.0, 1000.0, 2000.0, 3000.0, 4000.0}) {
            directional->AddMD(depth);
            directional->AddTVD(depth);
            directional->AddSubSea(depth);
        }
    } else {
        directional->SetIndex(-1);
        for (double depth : {0.0, 5000.0}) {
            directional->AddMD(depth);
            directional->AddTVD(depth);
            directional->AddSubSea(depth);
        }
    }
    well->AddSubItem(directional, L_WELL_DIRECTIONALS);

    CKvDbWellItem::S_ClearVecSurface();
    CKvDataPara para = SamplePara(dialog.GetMap(), settings, post, set, &bounds);
    well->BuildItem(&para);
    well->AddWellSurfBott(&para);
    well.reset();
    dialog.DoModal();
    CKvDbWellItem::S_ClearVecSurface();
    CKvDbWellItem::S_ClearStatStrAreacode();
    dialog.GetMap()->SetMapBoundPtr(nullptr);
}
