// CKvGuiGLDlg: the preview dialog.  The OpenGL window replaces the GL frame
// control (or covers the dialog's client area behind its buttons); once its
// rendering context exists the display context is created on it, installed
// on the map and the map compiled, and every paint replays the map.
#include "KvGuiGLDlg.h"

#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispOutputFolder_p.h"
#include "KvOffScreenRender.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QResizeEvent>


namespace {

constexpr int kAll = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

} // namespace

kvui::DialogResource CKvGuiGLDlg::PreviewResource()
{
    kvui::DialogResource resource;
    resource.id = IDD;
    resource.caption = "Preview";
    resource.fontName = "MS Sans Serif";
    resource.pointSize = 8;
    resource.cx = 186;
    resource.cy = 90;
    resource.controls = {
        {kvui::IDOK, kvui::Kind::Button, "OK", 129, 7, 50, 14, kvui::st::Default},
        {kvui::IDCANCEL, kvui::Kind::Button, "Cancel", 129, 24, 50, 14, 0},
    };
    return resource;
}

CKvGuiGLDlg::CKvGuiGLDlg(CKvDispPoint lowerLeft, CKvDispPoint upperRight, const std::string& dispFilePath,
                         QWidget* parent)
    : kvui::KvDialog(PreviewResource(), parent)
{
    Init(lowerLeft, upperRight, dispFilePath);
}

CKvGuiGLDlg::CKvGuiGLDlg(const kvui::DialogResource& resource, CKvDispPoint lowerLeft, CKvDispPoint upperRight,
                         const std::string& dispFilePath, QWidget* parent)
    : kvui::KvDialog(resource, parent)
{
    Init(lowerLeft, upperRight, dispFilePath);
}

void CKvGuiGLDlg::Init(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight,
                       const std::string& dispFilePath)
{
    m_pMap = new CKvDispMap(nullptr);
    m_pMap->SetViewPort(lowerLeft, upperRight);
    m_pMap->SetDispFilePath(dispFilePath);
}

CKvGuiGLDlg::~CKvGuiGLDlg()
{
    m_GL.Destroy();
    delete m_pMap;
    m_pMap = nullptr;
}

int CKvGuiGLDlg::SetGLFrame(int id)
{
    m_nGLFrame = id;
    return m_nGLFrame;
}

void CKvGuiGLDlg::Clear()
{
    m_pMap->Clear(true);
}

QWidget* CKvGuiGLDlg::Target() const
{
    if (m_pDevice)
        return m_pDevice;
    if (m_nGLFrame != 0)
        if (QWidget* frame = GetDlgItem(m_nGLFrame))
            return frame;
    return const_cast<CKvGuiGLDlg*>(this);
}

bool CKvGuiGLDlg::OnInitDialog()
{
    m_pDevice = new CKvGLWidget();
    // connected first: the window may make its context as soon as it shows
    QObject::connect(m_pDevice, &CKvGLWidget::glReady, this, [this] { OnGLReady(); });
    QObject::connect(m_pDevice, &CKvGLWidget::glPaint, this, [this] { OnGLPaint(); });
    QObject::connect(m_pDevice, &CKvGLWidget::glResized, this, [this](int, int) { ResizeToTarget(); });
    QWidget* frame = m_nGLFrame != 0 ? GetDlgItem(m_nGLFrame) : nullptr;
    if (frame) {
        Place(m_nGLFrame, m_pDevice);
    } else {
        // the dialog itself: the whole client area, under the buttons
        m_pDevice->setParent(this);
        m_pDevice->setGeometry(rect());
        m_pDevice->lower();
        m_pDevice->show();
    }
    return true;
}

void CKvGuiGLDlg::resizeEvent(QResizeEvent* event)
{
    kvui::KvDialog::resizeEvent(event);
    if (m_pDevice && (m_nGLFrame == 0 || !GetDlgItem(m_nGLFrame)) && m_pDevice->parentWidget() == this)
        m_pDevice->setGeometry(rect());
}

void CKvGuiGLDlg::OnGLReady()
{
    m_bCreated = m_GL.Create(m_pDevice);
    if (!m_bCreated)
        return;
    m_pMap->SetContext(&m_GL);
    ResizeToTarget();
    m_pMap->Draw(L_ALL_LAYERS, kAll, kAll, kAllCultures, false);
}

void CKvGuiGLDlg::ResizeToTarget()
{
    if (m_pDevice)
        m_GL.Resize(0, 0, m_pDevice->GetWidth(), m_pDevice->GetHeight());
}

void CKvGuiGLDlg::OnGLPaint()
{
    if (!m_bCreated)
        return;
    ResizeToTarget();
    m_pMap->Redraw(L_ALL_LAYERS, kAll, kAll, kAllCultures);
    m_GL.Render();
}

std::string CKvGuiGLDlg::DefaultBitmapPath()
{
    // no file without a work folder
    const std::string folder = kvdisp::WorkOutputFolder();
    return folder.empty() ? folder : folder + "\\" + DEFAULT_BITMAP;
}

bool CKvGuiGLDlg::DlgWriteWindowToDIB(const std::string& file)
{
    QWidget* target = Target();
    if (!target || !m_pMap) {
        KvShowMessage("Fail to write window to bitmap", "", KV_MB_OK);
        return false;
    }
    CKvOffScreenRender renderer(target, m_pMap);
    return renderer.WriteWindowToDIB(file.c_str(), target);
}

bool CKvGuiGLDlg::OffScreenSaveBitmap(const std::string& file)
{
    QWidget* target = Target();
    if (!target || !m_pMap) {
        KvShowMessage("Fail to offsreen render to bitmap", "", KV_MB_OK);
        return false;
    }
    const std::string path = file.empty() ? DefaultBitmapPath() : file;
    CKvOffScreenRender renderer(target, m_pMap);
    return renderer.SaveBitmap(path);
}
