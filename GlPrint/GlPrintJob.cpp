// Print jobs: options, the target printer or preview window, the page
// geometry, the recording in page units and its three outputs (printer,
// preview window, SVG file).
#include "GlPrint.h"
#include "GlPrint_p.h"

#include "KvLog.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSvgGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace glprint {

Job& State()
{
    static Job job;
    return job;
}

bool Blocked()
{
    const Job& j = State();
    return j.failed || j.cancelled || j.setupFailed;
}

QPainter* Recorder()
{
    Job& j = State();
    return j.recorder && j.recorder->isActive() ? j.recorder.get() : nullptr;
}

int PageX(float x)
{
    const Job& j = State();
    return static_cast<int>(std::trunc((x - static_cast<float>(j.left)) * j.scale)) + j.pageLeft;
}

int PageY(float y)
{
    const Job& j = State();
    return static_cast<int>(std::trunc((y - static_cast<float>(j.top)) * j.scale)) + j.pageTop;
}

void PageRect(int& left, int& top, int& right, int& bottom)
{
    const Job& j = State();
    left = j.pageLeft;
    top = j.pageTop;
    right = j.pageRight;
    bottom = j.pageBottom;
}

} // namespace glprint

using glprint::Job;
using glprint::State;

namespace {

const char* const kKviKey = "SOFTWARE\\KVI";

void Info(const char* caption, const std::string& text)
{
    KvShowMessage(text.c_str(), caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

void Trace(const std::string& text)
{
    CKvLog::Output(text, 101, true);
}

// Plays a picture recorded in page units (y up) with `scale` device units
// a page unit.  A picture plays scaled by the device's resolution over its
// own: undone, so one page unit stays `scale` device units.
void PlayPicture(QPainter& painter, const QPicture& picture, double scale)
{
    painter.scale(scale, -scale);
    if (const QPaintDevice* device = painter.device())
        painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                      double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
}

bool HasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The window that shows the last preview; it keeps its picture and paints
// it again whenever it is exposed.
class PreviewWindow : public QWidget
{
public:
    PreviewWindow(QWidget* owner, const QPicture& picture, double dpi)
        : QWidget(owner, Qt::Window)
        , m_picture(picture)
        , m_dpi(dpi)
        , m_owner(owner)
    {
        setWindowTitle("Print Preview");
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        PlayPicture(painter, m_picture, m_dpi / 1000.0);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_owner)
            QMetaObject::invokeMethod(m_owner, "OnCommand", Qt::QueuedConnection,
                                      Q_ARG(int, GLPRINT_PREVIEW_COMMAND));
    }

private:
    QPicture m_picture;
    double m_dpi;
    QPointer<QWidget> m_owner;
};

QPointer<QWidget>& Preview()
{
    static QPointer<QWidget> preview;
    return preview;
}

// The printer the registry names (PRINTER of SOFTWARE\KVI), else the
// system's default one; null when there is none.
std::unique_ptr<QPrinter> FindPrinter()
{
    std::string name;
    kvreg::GetValue(kKviKey, "PRINTER", name);
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(kvfs::NativePath(name)));
        return printer;
    }
    const QPrinterInfo info =
        name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The work folder of SOFTWARE\KVI, without a trailing "\".  An absent
// value is no failure: the product's work folder is used, as the other
// readers of SOFTWARE\KVI do; only a value that does not fit the read of
// 100 characters fails with the two boxes.  "" when neither is set (no
// folder of the program's own choosing).
std::string WorkFolder()
{
    std::string folder;
    if (kvreg::GetValue(kKviKey, "WORK_DIR", folder) && folder.size() > 100) {
        Info("Read Registry Entry", "Failed");
        Info("RegQueryValueEx", folder.substr(0, 100));
        folder.clear();
    }
    if (folder.empty())
        folder = CKvUtRegistry::S_GetUserWorkFolder();
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

// "ZVMAP<n>.svg" with the lowest n not yet used in the folder; with
// `claim` the file is created empty so that no other job takes the name.
// Replaces a counter shared by the processes, which could hand out a name
// already taken.  "" when no name could be claimed, with what `failed`
// names and the errno in `error`.
std::string DefaultName(const std::string& folder, bool claim, std::string& failed, int& error)
{
    for (int n = 0; n < 1000000; ++n) {
        const std::string path = kvfs::NativePath(kvfs::JoinPath(folder, "ZVMAP" + std::to_string(n) + ".svg"));
        if (!claim) {
            if (!kvfs::Exists(path))
                return path;
            continue;
        }
        const int fd = kvfs::OpenFd(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            kvfs::CloseFd(fd);
            return path;
        }
        if (errno != EEXIST) {
            error = errno;
            failed = path;
            return std::string();
        }
    }
    error = EEXIST;
    failed = folder;
    return std::string();
}

void NoName(const std::string& failed, int error)
{
    Info("GetFileName", "Failed to create File " + failed + ": " + std::strerror(error));
}

void ReleaseClaim()
{
    Job& j = State();
    if (j.claimedPath.empty())
        return;
    if (kvfs::SizeOf(j.claimedPath) == 0)
        kvfs::Remove(j.claimedPath);
    j.claimedPath.clear();
}

// Output path and folder of the job; in save mode the save dialog.
void MakeFileNames()
{
    Job& j = State();
    j.outputPath.clear();
    const std::string work = WorkFolder();
    if (work.empty()) {
        Info("GetFileName", CKvUtRegistry::S_WorkFolderNotSet());
        return;
    }
    const std::string folder = kvfs::NativePath(work + "\\EMF");
    std::error_code ec;
    if (!kvfs::IsFolder(folder) && !kvfs::MakeFolders(folder, ec)) {
        Info("GetFileName", "Failed to create Folder " + folder + ": " + ec.message());
        return;
    }
    const bool saving = j.save != 0;
    std::string failed;
    int error = 0;
    const std::string path = DefaultName(folder, saving && !HasWidgets(), failed, error);
    if (path.empty()) {
        NoName(failed, error);
        return;
    }
    if (!saving) {
        j.outputPath = path;
        return;
    }
    if (!HasWidgets()) {
        j.claimedPath = j.outputPath = path;
        return;
    }
    QFileDialog dialog(j.owner, QString(), QString::fromStdString(folder), "SVG Files (*.svg)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("svg");
    dialog.selectFile(QString::fromStdString(path));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    j.save = accepted ? 1 : 2;
    if (!accepted) {
        // a cancelled save dialog saves nothing: the job is given up
        j.cancelled = true;
        return;
    }
    std::string chosen = kvfs::NativePath(dialog.selectedFiles().front().toStdString());
    if (chosen == path) {
        // the default name is taken now, or the next one when another job
        // took it meanwhile
        const int fd = kvfs::OpenFd(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            kvfs::CloseFd(fd);
        else
            chosen = DefaultName(folder, true, failed, error);
        if (chosen.empty()) {
            NoName(failed, error);
            return;
        }
        j.claimedPath = chosen;
    }
    j.outputPath = chosen;
}

bool PrepareRecording()
{
    Job& j = State();
    j.lineWidth = 1;
    j.colourValue = QColor(0, 0, 0);
    MakeFileNames();
    if (j.outputPath.empty())
        return false;
    j.recorder.reset();
    j.picture = std::make_unique<QPicture>();
    j.recorder = std::make_unique<QPainter>();
    if (!j.recorder->begin(j.picture.get())) {
        Info("Error Create Metafile", j.outputPath);
        j.recorder.reset();
        j.picture.reset();
        return false;
    }
    j.recorder->setBrush(Qt::white);
    j.recorder->setBackground(Qt::white);
    j.recorder->setBackgroundMode(Qt::OpaqueMode);
    return true;
}

void CleanUp()
{
    Job& j = State();
    if (j.recorder && j.recorder->isActive())
        j.recorder->end();
    j.recorder.reset();
    j.picture.reset();
    j.metafile.reset();
    j.printer.reset();
    // the default name stays taken only by a file that was written
    ReleaseClaim();
    j.save = 0;
}

int DeviceToPage(double pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * 1000.0 / dpi));
}

void ComputeGeometry()
{
    Job& j = State();
    double width = 0, height = 0, xOffset = 0, yOffset = 0;
    if (j.previewTarget) {
        // the page is the preview's client area, the owner's below the
        // adjustment: the preview's title and frame lie outside it here
        QSize client(800, 600);
        j.dpi = 96.0;
        if (j.owner) {
            client = QSize(j.owner->width(), j.owner->height() - j.adjust);
            j.dpi = j.owner->logicalDpiX();
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            j.dpi = screen->logicalDotsPerInchX();
        }
        width = client.width();
        height = client.height();
        j.margin = 5;
    } else {
        const QRect printable = j.printer->pageRect(QPrinter::DevicePixel).toRect();
        j.dpi = j.printer->resolution();
        width = printable.width();
        height = printable.height();
        xOffset = printable.x();
        yOffset = printable.y();
        j.margin = 10;
    }
    if (j.dpi <= 0)
        j.dpi = 96.0;
    j.pageLeft = DeviceToPage(xOffset + j.margin, j.dpi);
    j.pageTop = -DeviceToPage(yOffset + j.margin, j.dpi);
    j.pageRight = DeviceToPage(width - j.margin, j.dpi);
    j.pageBottom = -DeviceToPage(height - j.margin, j.dpi);
    j.unitsPerPixel = DeviceToPage(2, j.dpi) - DeviceToPage(1, j.dpi);
}

bool WriteSvg()
{
    Job& j = State();
    const int width = j.pageRight - j.pageLeft;
    const int height = j.pageTop - j.pageBottom;
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(j.pageLeft, -j.pageTop, width, height));
    generator.setResolution(1000);
    generator.setTitle(QString::fromStdString(fs::path(j.outputPath).filename().string()));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PlayPicture(painter, *j.metafile, 1.0);
    painter.end();
    std::string error;
    if (!kvfs::WriteFileAtomic(j.outputPath, std::string_view(svg.data().constData(), svg.size()), &error)) {
        Info("Save Metafile", "The picture could not be written to " + j.outputPath + ": " + error);
        return false;
    }
    // written: the name is the saved file's now
    j.claimedPath.clear();
    return true;
}

void ShowPreview()
{
    Job& j = State();
    if (Preview())
        EndPreview();
    if (!HasWidgets())
        return;
    if (!j.metafile) {
        Info("Close Metafile", j.outputPath);
        return;
    }
    QRect area(0, 0, 800, 600);
    if (j.owner) {
        const QRect client = j.owner->rect();
        area = QRect(j.owner->mapToGlobal(QPoint(0, j.adjust)), QSize(client.width(), client.height() - j.adjust));
    }
    auto* window = new PreviewWindow(j.owner, *j.metafile, j.dpi);
    window->setGeometry(area);
    window->show();
    Preview() = window;
}

void PrintOnTarget()
{
    Job& j = State();
    if (j.failed) {
        Info("Printing ", "NOT ALLOWED...");
        return;
    }
    if (!j.printer)
        return;
    if (!j.metafile) {
        Info("Close Metafile", j.outputPath);
        Info("Print Metafile ", "There is no picture to print.");
        j.printer->abort();
        return;
    }
    j.printer->setDocName(QString::fromStdString(j.outputPath));
    QPainter painter;
    if (!painter.begin(j.printer.get())) {
        Info("Starting Print Job ", "The printer could not start the job.");
        return;
    }
    PlayPicture(painter, *j.metafile, j.dpi / 1000.0);
    if (!painter.end())
        Info("Ending Print Job ", "The printer could not finish the job.");
}

} // namespace

extern "C" {

int SetPrintMode(int mode)
{
    Job& j = State();
    j.mode = mode;
    j.previewTarget = mode == GLPRINT_PREVIEW;
    j.save = mode == GLPRINT_SAVE ? 1 : 0;
    return mode;
}

int SetColorMode(int mode)
{
    State().colour = mode == GLPRINT_COLOR;
    return State().colour ? 1 : 0;
}

int SetPrintSelect(int select)
{
    State().selectPrinter = select != 0;
    return select;
}

void SetPreviewHwnd(HWND owner)
{
    State().owner = static_cast<QWidget*>(owner);
}

void SetPreviewAdjust(int pixels)
{
    State().adjust = pixels;
    if (Preview())
        EndPreview();
}

int CheckPrinter(void)
{
    return FindPrinter() ? 1 : 0;
}

int CreateTargetContext(void)
{
    Job& j = State();
    // every job asks for its printer again: one that once found none is
    // not failed for good
    j.failed = j.noPrinter = j.cancelled = j.setupFailed = false;
    j.printer.reset();
    // the save request of the mode holds until EndPrint resets the mode
    if (j.mode == GLPRINT_SAVE)
        j.save = 1;
    if (!PrepareRecording()) {
        if (!j.cancelled)
            j.failed = true;
        CleanUp();
        return 0;
    }
    if (!j.previewTarget) {
        j.printer = FindPrinter();
        if (!j.printer) {
            Info("Check Printer", "No printer installed");
            j.failed = j.noPrinter = true;
            CleanUp();
            return 0;
        }
        kvui::WaitCursor wait;
        if (j.printer->pageLayout().orientation() != QPageLayout::Landscape)
            j.printer->setPageOrientation(QPageLayout::Landscape);
        if (j.selectPrinter && HasWidgets()) {
            QPrintDialog dialog(j.printer.get());
            // no page range or selection; printing to a file stays, since a
            // PDF file is the printer of a desktop without one
            dialog.setOptions(QAbstractPrintDialog::PrintToFile);
            if (dialog.exec() != QDialog::Accepted) {
                j.cancelled = true;
                CleanUp();
                return 0;
            }
            if (!j.printer->isValid()) {
                Info("Setup printer", "The chosen printer cannot be used.");
                j.failed = j.setupFailed = true;
                CleanUp();
                return 0;
            }
            if (j.printer->colorMode() == QPrinter::Color)
                j.colour = true;
        }
    }
    j.failed = j.noPrinter = j.cancelled = j.setupFailed = false;
    ComputeGeometry();
    return 1;
}

int BeginPrint(const int* box)
{
    CreateTargetContext();
    Trace("DllExport int\tBeginPrint");
    if (glprint::Blocked() || !glprint::Recorder() || !box)
        return 0;
    Job& j = State();
    j.left = box[2];
    j.bottom = box[3];
    j.right = box[4];
    j.top = box[5];
    // a window without width or height is fitted by its other side only
    float scale = 0;
    bool any = false;
    if (j.right != j.left) {
        scale = float(j.pageRight - j.pageLeft) / float(j.right - j.left);
        any = true;
    }
    if (j.top != j.bottom) {
        const float other = std::fabs(float(j.pageBottom - j.pageTop)) / float(j.top - j.bottom);
        scale = any ? std::min(scale, other) : other;
        any = true;
    }
    if (any && std::isfinite(scale))
        j.scale = scale;
    j.frame[0] = glprint::PageX(float(j.left));
    j.frame[1] = glprint::PageY(float(j.top));
    j.frame[2] = glprint::PageX(float(j.right));
    j.frame[3] = glprint::PageY(float(j.bottom));
    PrintFrame();
    return 1;
}

void PrintFrame(void)
{
    QPainter* p = glprint::Recorder();
    if (!p || glprint::Blocked())
        return;
    Job& j = State();
    j.colourValue = QColor(0, 0, 0);
    p->setClipping(false);
    QPen pen(j.colourValue, j.margin * j.unitsPerPixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p->setPen(pen);
    p->drawRect(QRectF(QPointF(j.frame[0], j.frame[1]), QPointF(j.frame[2], j.frame[3])).normalized());
}

void EndPrint(void)
{
    Job& j = State();
    if (j.recorder && j.recorder->isActive())
        j.recorder->end();
    j.recorder.reset();
    j.metafile = std::move(j.picture);
    Trace("DllExport void EndPrint");
    if (glprint::Blocked())
        return;
    kvui::WaitCursor wait;
    if (j.save) {
        Trace("begin convert the EMF");
        if (j.metafile)
            WriteSvg();
        Trace("end convert the EMF");
    }
    if (j.mode == GLPRINT_PREVIEW) {
        Trace("Begin Display");
        ShowPreview();
        Trace("End Display");
    } else if (j.mode == GLPRINT_PRINT) {
        Trace("Begin Print");
        PrintOnTarget();
        Trace("End Print");
    }
    CleanUp();
    j.selectPrinter = false;
    j.mode = 0;
    j.save = 0;
    j.colour = false;
}

void EndPreview(void)
{
    if (QWidget* window = Preview()) {
        Preview() = nullptr;
        window->hide();
        delete window;
    }
    Trace("DllExport void EndPreview");
}

} // extern "C"
