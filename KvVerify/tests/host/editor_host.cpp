// A small host of the block-geometry libraries, standing in for the outside
// editor and the outside programs: it loads a library with dlopen and calls
// its exports with the arguments of the command line.
//
//   editor_host LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]
//
// Commands:
//   loccalc AREA BLOCK EXT USER PASSWORD SERVICE
//   getblktyp X1,Y1 X2,Y2 ...
//   verify X Y AREA BLOCK EXT NSTEXT NSDIST EWTEXT EWDIST USER PASSWORD SERVICE PREFIX TYPE? ZONE? MODE
//          (TYPE? and ZONE?: "-" passes a null pointer, anything else a slot)
//   inout X Y N XTEXT YTEXT
//   prospect REFNUM EXTRA USER PASSWORD SERVICE PREFIX POINTS MODE
//   trim REFNUM AREA BLOCK EXT UNUSED SOURCE USER PASSWORD SERVICE DATASET RANGES OPTION MODE LINEDATASET
//   trimtest REFNUM AREA BLOCK EXT UNUSED SOURCE USER PASSWORD SERVICE DATASET
// Message boxes and results as kvhost_main.h says.  With KVHOST_QAPP=1 the host makes its own
// QApplication first; KVHOST_CLICKS is a comma list of control ids that
// are clicked, one by one, on the modal dialog that is showing (0 closes
// it, -1 saves the picture its OpenGL view shows to KVHOST_PICTURE), after
// the texts of KVHOST_EDITS ("ID=TEXT;...") are typed into its
// edits.
#include "tests/kvhost_main.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using kvhost::Export;
using kvhost::Int;
using kvhost::Value;

// A text buffer of the caller, with a canary after it.
struct Buffer
{
    explicit Buffer(const std::string& text, std::size_t size = 256) : bytes(size + 8, '#')
    {
        std::memset(bytes.data(), 0, size);
        std::strncpy(bytes.data(), text.c_str(), size - 1);
        this->size = size;
    }
    char* data() { return bytes.data(); }
    bool CanaryKept() const
    {
        for (std::size_t i = size; i < bytes.size(); ++i)
            if (bytes[i] != '#')
                return false;
        return true;
    }
    std::vector<char> bytes;
    std::size_t size;
};

std::deque<int>& Clicks()
{
    static std::deque<int> clicks = kvhost::EnvList("KVHOST_CLICKS");
    return clicks;
}

// The texts of KVHOST_EDITS ("ID=TEXT;ID=TEXT..."), typed into the edits of
// the first dialog that shows.
std::vector<std::pair<int, std::string>> Edits()
{
    std::vector<std::pair<int, std::string>> edits;
    const char* env = std::getenv("KVHOST_EDITS");
    std::string rest = env ? env : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string item = rest.substr(0, end);
        const std::size_t eq = item.find('=');
        if (eq != std::string::npos)
            edits.emplace_back(Int(item.substr(0, eq)), item.substr(eq + 1));
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
    }
    return edits;
}

// Clicks the next listed control of the dialog that shows, one a tick; 0
// closes the dialog as its close box does.
void ClickOnTimer()
{
    std::deque<int>& clicks = Clicks();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, &clicks] {
        static bool typed = false;
        if (clicks.empty())
            return;
        const int id = clicks.front();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QDialog*>(top) || !top->isVisible())
                continue;
            // Each dialog's caption, once, as it first shows.
            if (!top->property("kvHostSeen").toBool()) {
                top->setProperty("kvHostSeen", true);
                std::printf("DIALOG %s\n", top->windowTitle().toUtf8().constData());
                std::fflush(stdout);
            }
            if (!typed) {
                typed = true;
                for (const auto& [editId, text] : Edits())
                    for (QLineEdit* e : top->findChildren<QLineEdit*>())
                        if (e->property("kvuiId").toInt() == editId)
                            e->setText(QString::fromStdString(text));
            }
            if (id == -1) {
                QOpenGLWidget* view = top->findChild<QOpenGLWidget*>();
                const char* file = std::getenv("KVHOST_PICTURE");
                if (!view || !view->isVisible() || !file)
                    return;
                clicks.pop_front();
                std::printf("PICTURE %d\n", view->grabFramebuffer().save(QString::fromLocal8Bit(file), "PNG") ? 1 : 0);
                std::fflush(stdout);
                if (clicks.empty())
                    timer->stop();
                return;
            }
            if (id == 0) {
                clicks.pop_front();
                std::printf("CLICK 0\n");
                std::fflush(stdout);
                QMetaObject::invokeMethod(top, "reject", Qt::QueuedConnection);
                if (clicks.empty())
                    timer->stop();
                return;
            }
            for (QWidget* w : top->findChildren<QWidget*>()) {
                const QVariant v = w->property("kvuiId");
                if (!v.isValid() || v.toInt() != id)
                    continue;
                clicks.pop_front();
                std::printf("CLICK %d\n", id);
                std::fflush(stdout);
                QMetaObject::invokeMethod(w, "click", Qt::QueuedConnection);
                if (clicks.empty())
                    timer->stop();
                return;
            }
        }
    });
    timer->start(100);
}

// With the host's QApplication the clicking starts at once; otherwise a
// watcher waits for the one the library makes and starts it on its thread.
void StartClicking()
{
    if (Clicks().empty())
        return;
    if (qApp) {
        ClickOnTimer();
        return;
    }
    std::thread([] {
        while (!QCoreApplication::instance())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ClickOnTimer(); }, Qt::QueuedConnection);
    }).detach();
}

using LoccalcFn = void (*)(const char*, const char*, const char*, int*, int*, int*, int*, int*, const char*,
                           const char*, const char*);
using GetblktypFn = void (*)(double*, double*, int*, int*, int*, int*, int*, int*);
using VerifyFn = void (*)(double*, double*, char*, int*, char*, char*, int*, char*, int*, const char*, const char*,
                          const char*, const char*, int*, int*, char*, int);
using InOutFn = void (*)(double, double, int, const char*, const char*, int*);
using ProspectFn = void (*)(int, const char*, const char*, const char*, const char*, const char*, const char*, char*,
                            int);
using TrimFn = void (*)(int, const char*, int, const char*, const char*, const char*, const char*, const char*,
                        const char*, const char*, char*, const char*, char*, int, const char*);
using TrimTestFn = unsigned char (*)(int, const char*, int, const char*, const char*, const char*, const char*,
                                     const char*, const char*, const char*);

bool Run(void*& lib, const char*, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
    if (cmd == "loccalc" && a.size() == 7) {
        auto f = Export<LoccalcFn>(lib, "loccalc");
        int r[5] = {77, 77, 77, 77, 77};
        f(a[1].c_str(), a[2].c_str(), a[3].c_str(), &r[0], &r[1], &r[2], &r[3], &r[4], a[4].c_str(), a[5].c_str(),
          a[6].c_str());
        Value("CORNERS", std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]) + " " +
                             std::to_string(r[3]) + " " + std::to_string(r[4]));
        return true;
    }
    if (cmd == "getblktyp") {
        auto f = Export<GetblktypFn>(lib, "getblktyp");
        std::vector<double> x, y;
        for (std::size_t i = 1; i < a.size(); ++i) {
            double px = 0, py = 0;
            std::sscanf(a[i].c_str(), "%lf,%lf", &px, &py);
            x.push_back(px);
            y.push_back(py);
        }
        int n = static_cast<int>(x.size());
        int r[5] = {77, 77, 77, 77, 77};
        f(x.data(), y.data(), &n, &r[0], &r[1], &r[2], &r[3], &r[4]);
        Value("CORNERS", std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]) + " " +
                             std::to_string(r[3]) + " " + std::to_string(r[4]));
        return true;
    }
    if (cmd == "verify" && a.size() == 17) {
        auto f = Export<VerifyFn>(lib, "externVerify");
        double x = std::strtod(a[1].c_str(), nullptr), y = std::strtod(a[2].c_str(), nullptr);
        Buffer area(a[3], 16), ext(a[5], 16), ns(a[6], 64), ew(a[8], 64), message("", 200);
        int block = Int(a[4]), nsDist = Int(a[7]), ewDist = Int(a[9]);
        int type = 77, zone = 77;
        StartClicking();
        f(&x, &y, area.data(), &block, ext.data(), ns.data(), &nsDist, ew.data(), &ewDist, a[10].c_str(),
          a[11].c_str(), a[12].c_str(), a[13].c_str(), a[14] == "-" ? nullptr : &type,
          a[15] == "-" ? nullptr : &zone, message.data(), Int(a[16]));
        char xy[80];
        std::snprintf(xy, sizeof xy, "%.3f %.3f", x, y);
        Value("SPOT", xy);
        Value("AREA", area.data());
        Value("BLOCK", std::to_string(block));
        Value("EXT", ext.data());
        Value("NS", std::string(ns.data()) + "|" + std::to_string(nsDist));
        Value("EW", std::string(ew.data()) + "|" + std::to_string(ewDist));
        Value("TYPE", std::to_string(type));
        Value("ZONE", std::to_string(zone));
        Value("MESSAGE", message.data());
        const bool kept = area.CanaryKept() && ext.CanaryKept() && ns.CanaryKept() && ew.CanaryKept() &&
                          message.CanaryKept();
        Value("CANARY", kept ? "kept" : "overwritten");
        return true;
    }
    if (cmd == "prospect" && a.size() == 9) {
        auto f = Export<ProspectFn>(lib, "externProspect");
        Buffer message("", 200);
        StartClicking();
        f(Int(a[1]), a[2].c_str(), a[3].c_str(), a[4].c_str(), a[5].c_str(), a[6].c_str(), a[7].c_str(),
          message.data(), Int(a[8]));
        Value("MESSAGE", message.data());
        Value("CANARY", message.CanaryKept() ? "kept" : "overwritten");
        return true;
    }
    if (cmd == "trim" && a.size() == 15) {
        auto f = Export<TrimFn>(lib, "externTrimLB");
        Buffer ranges(a[11], 128), message("", 200);
        StartClicking();
        f(Int(a[1]), a[2].c_str(), Int(a[3]), a[4].c_str(), a[5].c_str(), a[6].c_str(), a[7].c_str(), a[8].c_str(),
          a[9].c_str(), a[10].c_str(), ranges.data(), a[12].c_str(), message.data(), Int(a[13]), a[14].c_str());
        Value("MESSAGE", message.data());
        Value("RANGES", ranges.data());
        Value("CANARY", message.CanaryKept() && ranges.CanaryKept() ? "kept" : "overwritten");
        return true;
    }
    if (cmd == "trimtest" && a.size() == 11) {
        auto f = Export<TrimTestFn>(lib, "externTrimLbTest");
        StartClicking();
        const unsigned char r = f(Int(a[1]), a[2].c_str(), Int(a[3]), a[4].c_str(), a[5].c_str(), a[6].c_str(),
                                  a[7].c_str(), a[8].c_str(), a[9].c_str(), a[10].c_str());
        Value("RESULT", std::to_string(r));
        return true;
    }
    if (cmd == "inout" && a.size() == 6) {
        auto f = Export<InOutFn>(lib, "Test_In_Out");
        int result = 77;
        f(std::strtod(a[1].c_str(), nullptr), std::strtod(a[2].c_str(), nullptr), Int(a[3]), a[4].c_str(),
          a[5].c_str(), &result);
        Value("INOUT", std::to_string(result));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QApplication> app;
    if (const char* q = std::getenv("KVHOST_QAPP"); q && std::strcmp(q, "1") == 0)
        app = std::make_unique<QApplication>(argc, argv);
    const int code = kvhost::RunCommands(argc, argv, Run);
    if (code != 0)
        return code;
    // The library may have made the QApplication; it ends with the process.
    std::_Exit(0);
}
