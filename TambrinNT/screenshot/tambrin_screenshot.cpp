// tambrin_screenshot: the README's pictures of the map program, made by the
// program's own frame and document.  It starts the map program on the demo
// database with a throw-away work folder and registry, follows the README's
// steps (the Gulf of Mexico region template, an area and block on the
// area/block bar, Run, OK in the map builder) and saves the main window
// after the template and after the build.
//
//   tambrin_screenshot --home DIR --output-dir DIR [--area CODE --block N]
//   tambrin_screenshot --help | --version
//
// The demo password is TAMBRIN_DEMO_PASSWORD, else the demo default.
#include "KvDbAbsDataMgr.h"
#include "kvfs.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvMisc.h"
#include "KvProgramErrors.h"
#include "KvUtRegistry.h"
#include "TambrinPCApp.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "kvprogram_display.h"
#include "kvregistry.h"

#include <QBuffer>
#include <QDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Save(QWidget* window, const std::string& file)
{
    QApplication::processEvents();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string error = "the picture could not be made";
    const bool saved = window->grab().save(&buffer, "PNG") &&
                       kvfs::WriteFileAtomic(file, std::string_view(png.constData(), png.size()), &error);
    if (saved)
        std::printf("wrote %s\n", file.c_str());
    else
        std::fprintf(stderr, "could not write %s: %s\n", file.c_str(), error.c_str());
    return saved;
}

// The run's throw-away work folder, removed with what it holds at the end.
struct WorkFolder
{
    std::string path;
    ~WorkFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            kvfs::RemoveTree(path, ignored);
    }
};

const char* const kProgram = "tambrin_screenshot";

int Run(int argc, char** argv)
{
    std::string home, output = ".", area, block;
    kvprogram::Options options(
        kProgram, "tambrin_screenshot --home DIR --output-dir DIR [--area CODE --block N]",
        "Saves the map program's window after the Gulf of Mexico template and after the build of the\n"
        "area and block (default: the first block of the data set) as tambrin_template.png and\n"
        "tambrin_map.png in the output folder, from the demo database (service DEMO) of the home\n"
        "folder's Oracle home.  It keeps a registry and a work folder of its own, in a temporary\n"
        "folder; the demo password is TAMBRIN_DEMO_PASSWORD, else the demo default.  It needs a\n"
        "display (xvfb-run serves).");
    options.Value("--home", "DIR", "the product's home folder (build/)", home)
        .Value("--output-dir", "DIR", "the folder the pictures are written in (default: the current folder)", output)
        .Value("--area", "CODE", "the area built", area)
        .Value("--block", "N", "the block built (with --area)", block);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (home.empty())
        return options.Refuse("the option --home is missing");
    if (area.empty() != block.empty())
        return options.Refuse("the options --area and --block go together");
    std::string missing = kvprogram::FolderMissing(home, "the home folder");
    if (missing.empty())
        missing = kvprogram::FolderMissing(output, "the output folder");
    if (!missing.empty()) {
        std::fprintf(stderr, "tambrin_screenshot: %s; no picture was made\n", missing.c_str());
        return 1;
    }
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    CTambrinPCQtApp qt(argc, argv);
    kvprogram::DisplayOpened();
    WorkFolder work{kvfs::JoinPath(kvfs::TempFolder(), "tambrin_screenshot-XXXXXX")};
    if (!kvfs::MakeTempFolder(work.path)) {
        std::fprintf(stderr, "could not make a work folder %s: %s\n", work.path.c_str(), std::strerror(errno));
        work.path.clear();
        return 1;
    }
    const char* key = "SOFTWARE\\KORVANE\\TAMBRIN";
    kvreg::SetFile(work.path + "/registry.ini");
    kvreg::SetValue(key, "HOME_DIR", QDir(QString::fromStdString(home)).absolutePath().toStdString());
    kvreg::SetValue(key, "WORK_DIR", work.path);
    CTambrinPCApp::SetRegistryPaths();
    const char* password = std::getenv("TAMBRIN_DEMO_PASSWORD");
    CKvMisc::SetConnectString("TAMBRIN", password && *password ? password : "tambrin", "DEMO");
    CKvMisc::SaveConnectStringToFile(false);

    CTambrinPCApp app({"/s"});
    if (app.InitInstance() != CTambrinPCApp::Start::Ready)
        return 1;
    CTambrinPC3SplitterFrame* frame = app.GetMainFrame();
    frame->resize(1400, 900);
    frame->showNormal();

    if (area.empty()) {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
        area = db.GetItem(0, 0);
        block = db.GetItem(0, 1);
    }
    frame->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
    frame->OnAreaBlock(area + "#" + block);
    // Run would say an area or block its lists lack in a box that no one
    // answers here: said on standard error instead
    std::string why = frame->GetABEBar()->BadInputText();
    // the bar takes only an area's code from here: one it does not know leaves it empty
    if (frame->GetABEBar()->GetArea().empty())
        why = "there is no area of the code " + area + " (--area takes an area's MMS code, as 17709).";
    if (!why.empty()) {
        std::fprintf(stderr, "tambrin_screenshot: %s No picture was made.\n", why.c_str());
        app.GetDocument()->MapChanged(false);
        frame->close();
        return app.ExitInstance(1);
    }
    bool ok = Save(frame, output + "/tambrin_template.png");

    QTimer::singleShot(0, [] {
        if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget()))
            builder->SendCommand(kvui::IDOK);
    });
    frame->OnABERun();
    ok = Save(frame, output + "/tambrin_map.png") && ok;
    app.GetDocument()->MapChanged(false);
    frame->close();
    return app.ExitInstance(ok ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
