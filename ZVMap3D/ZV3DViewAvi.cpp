// AVI recording of the 3-D view: after the wizard, timer 1 turns the cube a
// step at a time, captures the view with the title line into "avi.bmp" and
// appends the picture as a frame; a wave file may lie under the pictures.
#include "ZV3DView.h"

#include "ZV3DAVISheet.h"
#include "ZV3DDoc.h"

#include "KvDispGL3D.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvOffScreenRender.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvavi.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QPainter>
#include <QStatusBar>

#include <cstring>

namespace {

// A picture file read through the file layer; a null picture with the
// cause in `error` when it cannot be read.
QImage ReadPicture(const std::string& file, std::string& error)
{
    std::string bytes;
    int cause = 0;
    if (!kvfs::ReadFile(file, bytes, &cause)) {
        error = std::strerror(cause);
        return QImage();
    }
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

CZV3DView::AviWizardRunner& ZV3DWizardRunner()
{
    static CZV3DView::AviWizardRunner runner;
    return runner;
}

const char* const kZV3DStopped = "AVI file creating process is stopped.";

} // namespace

void CZV3DView::S_SetAviWizardRunner(AviWizardRunner runner)
{
    ZV3DWizardRunner() = std::move(runner);
}

CKvSettings* CZV3DView::GetAviSettings()
{
    if (m_pAviSettings)
        return m_pAviSettings.get();
    m_pAviSettings = std::make_unique<CKvSettings>();
    CKvSettings* s = m_pAviSettings.get();
    // no folder without a work folder: the wizard asks for one
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    const std::string folder = work.empty() ? work : kvfs::NativePath(kvfs::JoinPath(work, "3DAVI/"));
    if (!folder.empty())
        ZV3DMakeAviFolder(folder);
    s->SetInteger(ZV3DAviKey("AVI_ROTATE_ANGLE"), 360);
    s->SetInteger(ZV3DAviKey("AVI_ROTATE_INTERVAL"), 10);
    s->SetInteger(ZV3DAviKey("AVI_FRAME_TIME"), 1000);
    s->SetInteger(ZV3DAviKey("AVI_ROTATE_DIRECT"), 1);
    s->SetInteger(ZV3DAviKey("AVI_FILE_COMPRE"), 1);
    s->SetString(ZV3DAviKey("AVI_FILE_PATH"), folder);
    s->SetInteger(ZV3DAviKey("WAVE_FILE_ON"), 0);
    s->SetString(ZV3DAviKey("WAVE_FILE_PATH"), folder);
    s->SetString(ZV3DAviKey("WAVE_FILE_NAME"), "moon1");
    return s;
}

std::string CZV3DView::AviFolderAndName(const char* pathItem, const char* nameItem)
{
    CKvSettings* s = GetAviSettings();
    return ZV3DAviString(s, pathItem, "") + ZV3DAviString(s, nameItem, "");
}

void CZV3DView::OnFileAvi()
{
    if (m_bRecording)
        return;
    CKvSettings* store = GetAviSettings();
    std::string name = GetDocument() ? GetDocument()->GetTitle() : std::string();
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // A separator in the title would name another folder.
    for (char& c : name)
        if (c == '/' || c == '\\')
            c = '_';
    store->SetString(ZV3DAviKey("AVI_FILE_NAME"), name + ".avi");

    CZV3DAVISheet sheet("Create AVI File", nullptr, 0);
    sheet.SetStore(store);
    const int result = ZV3DWizardRunner() ? ZV3DWizardRunner()(sheet) : sheet.DoModal();
    if (result != CKvWizardSheet::ID_WIZFINISH)
        return;
    // a film without a folder would go to the program's current folder
    if (ZV3DAviString(store, "AVI_FILE_PATH", "").empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(),
                      "", KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    m_bRecording = true;
    m_bResizedWhileRecording = false;
    m_nFrameCounter = 1;
    m_Timer1.start(AVI_TICK_MS);
}

void CZV3DView::OnFileAviStop()
{
    m_bRecording = false;
}

void CZV3DView::EndRecording(bool finish, const char* message, bool information)
{
    // The current folder stays as it is: every file here is named in full.
    int32_t closed = kvavi::AVIERR_OK;
    if (m_pAviWriter) {
        if (finish)
            closed = kvavi::AviWriterClose(m_pAviWriter);
        else
            kvavi::AviWriterAbandon(m_pAviWriter);
    }
    m_pAviWriter = nullptr;
    m_bRecording = false;
    m_Timer1.stop();
    // A writer that failed on the way made no file: that is said, not success.
    if (finish && closed != kvavi::AVIERR_OK)
        KvShowMessage("The AVI file could not be written.\nAVI file creating process is stopped.", "",
                      KV_MB_OK | KV_MB_ICONERROR);
    else if (message)
        KvShowMessage(message, "", information ? KV_MB_OK | KV_MB_ICONINFORMATION : KV_MB_OK);
    GetGLWindow()->update();
}

int CZV3DView::WriteWindowToDIB(const std::string& file, std::string* error)
{
    QImage picture = GetGLWindow()->GrabImage();
    if (picture.isNull())
        return 0;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        AddTitleToPainter(painter, picture.width(), picture.height());
    }
    CKvOffScreenRender writer(GetGLWindow(), m_pMap);
    return writer.CopyDCToDIBFile(kvfs::NativePath(file).c_str(), picture, 32, error) ? 1 : 0;
}

void CZV3DView::ZV3DCreateAVI()
{
    m_Timer1.stop();
    CKvSettings* s = GetAviSettings();
    if (m_nFrameCounter == 1 && m_bRecording && !m_pAviWriter) {
        m_nAviStep = ZV3DAviInt(s, "AVI_ROTATE_INTERVAL", 10);
        if (m_nAviStep <= 0)
            m_nAviStep = 10;
        m_nAviFrames = ZV3DAviInt(s, "AVI_ROTATE_ANGLE", 360) / m_nAviStep;
        m_bAviCounterClockwise = ZV3DAviInt(s, "AVI_ROTATE_DIRECT", 1) != 1;
        m_bAviCompress = ZV3DAviInt(s, "AVI_FILE_COMPRE", 1) == 1;
        m_pAviWriter = kvavi::AviWriterOpen(kvfs::NativePath(AviFolderAndName("AVI_FILE_PATH", "AVI_FILE_NAME")),
                                            ZV3DAviInt(s, "AVI_FRAME_TIME", 1000), nullptr);
        if (!m_pAviWriter) {
            EndRecording(false,
                         "The AVI file may be opened in another application.\nIf so, you need close the AVI file in "
                         "that application and restart AVI wizard.",
                         false);
            return;
        }
        if (ZV3DAviInt(s, "WAVE_FILE_ON", 0) == 1) {
            const int32_t added =
                kvavi::AviWriterAddWave(m_pAviWriter, kvfs::NativePath(AviFolderAndName("WAVE_FILE_PATH", "WAVE_FILE_NAME")),
                                        nullptr, 0, kvavi::SND_FILENAME);
            if (added == kvavi::AVIERR_BADFORMAT) {
                EndRecording(false, "We don't support wave file with compressed format.", false);
                return;
            }
            if (added != kvavi::AVIERR_OK) {
                EndRecording(true, nullptr, false);
                return;
            }
        }
    }
    if (!m_bRecording) {
        const bool resized = m_bResizedWhileRecording;
        m_bResizedWhileRecording = false;
        EndRecording(true,
                     resized ? "If you resize window during the process, AVI file will not be created "
                               "correctly.\nAVI file creating process is stopped."
                             : kZV3DStopped,
                     false);
        return;
    }
    // written anew for every frame and left beside the film (the README says so)
    const std::string bitmap = ZV3DAviString(s, "AVI_FILE_PATH", "") + "avi.bmp";
    QImage frame;
    std::string error, readError;
    if (WriteWindowToDIB(bitmap, &error))
        frame = ReadPicture(kvfs::NativePath(bitmap), readError).convertToFormat(QImage::Format_RGB32);
    if (frame.isNull()) {
        // Without a picture the film cannot go on: it ends here, no file made;
        // a picture that could not be written or read back says where and why
        const std::string text = !readError.empty() ? "The view's picture could not be read from " +
                                                           kvfs::NativePath(bitmap) + ": " + readError + "."
                                 : error.empty() ? std::string("The view's picture could not be captured.")
                                                 : "The view's picture could not be written to " +
                                                       kvfs::NativePath(bitmap) + ": " + error + ".";
        EndRecording(false, (text + "\nAVI file creating process is stopped.").c_str(), false);
        return;
    }
    const kvavi::Frame pixels{frame.width(), frame.height(), static_cast<int>(frame.bytesPerLine()), frame.constBits()};
    if (m_nFrameCounter == 1 && m_bAviCompress) {
        const kvavi::CompressOptions options{kvavi::HANDLER_MSVC, 7500, kvavi::AVICOMPRESSF_VALID};
        kvavi::AviWriterSetCompression(m_pAviWriter, pixels, &options);
    }
    kvavi::AviWriterAddFrame(m_pAviWriter, pixels);
    // A failed writer ends the recording at once with its message.
    if (kvavi::AviWriterError(m_pAviWriter) != kvavi::AVIERR_OK) {
        EndRecording(true, nullptr, false);
        return;
    }
    if (m_nFrameCounter >= m_nAviFrames + 1) {
        EndRecording(true, "AVI file is created successfully.", true);
        return;
    }
    for (int i = 0; i < m_nAviStep; ++i)
        GetGL3D()->SetRotZ(m_bAviCounterClockwise);
    UpdateStatusBar();
    if (m_bRotText)
        DrawWhole();
    GetGLWindow()->update();
    m_Timer1.start(AVI_TICK_MS);
    ++m_nFrameCounter;
}
