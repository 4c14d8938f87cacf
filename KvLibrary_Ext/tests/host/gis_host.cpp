// A small host of the external map library, standing in for the outside
// GIS desktop: it loads the library with dlopen and calls its exports from
// the command line.
//
//   gis_host LIBRARY COMMAND ARGS... [+ COMMAND ARGS...]
//
// Commands: "none"; "bool NAME ARGS..." and "void NAME ARGS..." call an
// export of ints (the builds' doubles and texts have their own commands:
// "inspect NAME PUBMAP", "multiple LIST SEP PUBMAP", "window X1 Y1 X2 Y2
// PROJ LATLON PUBMAP", "external LATMIN LONMIN LATMAX LONMAX PROJ",
// "text NAME TEXT" (bool or void export of one text), "areareport LAYER
// AREA BLOCK", "itemreport LAYER ITEMS"); "userid"; "output W H S";
// "unload" (dlclose, the last command);
// "pair login|path|leh|well SIZE [WELLID PATH]" (a string pair: the length,
// then the text into a buffer of SIZE, or length + 1 for "-", with a
// canary after it).
// Message boxes are answered here (KVHOST_ANSWERS: a comma list of answers,
// then the default) and printed as "MSG type answer text" lines; results
// as "VAL name value" lines.  KVHOST_ACTIONS is a list, separated by "|",
// of what is done in turn on the modal dialog showing: "ID" clicks the
// control ID, "ID=TEXT" types TEXT into it (into a check list: "+LINE" or
// "-LINE" ticks or clears the line that shows LINE), "file=PATH" accepts
// PATH in a file dialog.  With KVHOST_QAPP=1 the host makes its own QApplication.
#include "tests/kvhost_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using kvhost::Int;
using kvhost::Value;

std::deque<std::string>& Actions()
{
    static std::deque<std::string> actions = [] {
        std::deque<std::string> list;
        const std::string env = std::getenv("KVHOST_ACTIONS") ? std::getenv("KVHOST_ACTIONS") : "";
        std::size_t start = 0;
        while (start < env.size()) {
            const std::size_t bar = env.find('|', start);
            list.push_back(env.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            start = bar == std::string::npos ? env.size() : bar + 1;
        }
        return list;
    }();
    return actions;
}

template <class F> F Export(void* lib, const std::string& name)
{
    return kvhost::Export<F>(lib, name.c_str());
}

double Dbl(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}

QWidget* ControlOf(QWidget* dialog, int id)
{
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QVariant v = w->property("kvuiId");
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

// The modal dialog showing.  On an X display a dialog that holds an OpenGL
// view may be missing from the application's modal list: the visible modal
// top-level window stands in.
QWidget* ModalDialog()
{
    if (QWidget* top = QApplication::activeModalWidget())
        return top;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowModality() != Qt::NonModal)
            return w;
    return nullptr;
}

// One action on the modal dialog showing; false while it cannot be done.
bool Act(const std::string& action)
{
    QWidget* top = ModalDialog();
    if (!top || !top->isVisible())
        return false;
    if (action.rfind("file=", 0) == 0) {
        auto* files = qobject_cast<QFileDialog*>(top);
        if (!files)
            return false;
        std::printf("FILE %s\n", action.substr(5).c_str());
        std::fflush(stdout);
        if (action.size() == 5) {
            QMetaObject::invokeMethod(files, "reject", Qt::QueuedConnection);
            return true;
        }
        // The path goes in as typed; the dialog then ends as after OK (its
        // own check of the name against the filter is the dialog's).
        const QString path = QString::fromStdString(action.substr(5));
        files->selectFile(path);
        if (auto* edit = files->findChild<QLineEdit*>("fileNameEdit"))
            edit->setText(path);
        QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->done(QDialog::Accepted); });
        return true;
    }
    const std::size_t eq = action.find('=');
    const int id = Int(action.substr(0, eq));
    QWidget* control = ControlOf(top, id);
    if (!control)
        return false;
    if (eq == std::string::npos) {
        std::printf("CLICK %d\n", id);
        std::fflush(stdout);
        QMetaObject::invokeMethod(control, "click", Qt::QueuedConnection);
        return true;
    }
    const QString text = QString::fromStdString(action.substr(eq + 1));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        QMetaObject::invokeMethod(edit, "editingFinished", Qt::DirectConnection);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> lines = list->findItems(text.mid(1), Qt::MatchExactly);
        if (lines.isEmpty() || (text[0] != '+' && text[0] != '-'))
            return false;
        lines.front()->setCheckState(text[0] == '+' ? Qt::Checked : Qt::Unchecked);
    } else {
        return false;
    }
    std::printf("TYPE %d %s\n", id, action.substr(eq + 1).c_str());
    std::fflush(stdout);
    return true;
}

void ActOnTimer()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Actions().empty()) {
            timer->stop();
            return;
        }
        if (Act(Actions().front()))
            Actions().pop_front();
    });
    timer->start(60);
}

// With the host's QApplication the actions start at once; otherwise a
// watcher waits for the one the library makes and starts them on its thread.
void StartActions()
{
    if (Actions().empty())
        return;
    if (qApp) {
        ActOnTimer();
        return;
    }
    std::thread([] {
        while (!QCoreApplication::instance())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ActOnTimer(); }, Qt::QueuedConnection);
    }).detach();
}

std::string Bool(bool b)
{
    return b ? "1" : "0";
}

using IntFn0 = bool (*)();
using IntFn1 = bool (*)(int);
using IntFn2 = bool (*)(int, int);
using IntFn3 = bool (*)(int, int, int);
using IntFn4 = bool (*)(int, int, int, int);

bool Run(void*& lib, const char*, const std::vector<std::string>& a)
{
    const std::string& cmd = a[0];
    if ((cmd == "bool" || cmd == "void") && a.size() >= 2 && a.size() <= 6) {
        // A call through the type of as many ints as are given: the script
        // gives each export the arguments it takes.
        std::vector<int> v;
        for (std::size_t i = 2; i < a.size(); ++i)
            v.push_back(Int(a[i]));
        void* f = Export<void*>(lib, a[1]);
        bool result = false;
        if (cmd == "void") {
            switch (v.size()) {
            case 0: reinterpret_cast<void (*)()>(f)(); break;
            case 1: reinterpret_cast<void (*)(int)>(f)(v[0]); break;
            default: reinterpret_cast<void (*)(int, int)>(f)(v[0], v[1]); break;
            }
            Value(a[1].c_str(), "done");
            return true;
        }
        switch (v.size()) {
        case 0: result = reinterpret_cast<IntFn0>(f)(); break;
        case 1: result = reinterpret_cast<IntFn1>(f)(v[0]); break;
        case 2: result = reinterpret_cast<IntFn2>(f)(v[0], v[1]); break;
        case 3: result = reinterpret_cast<IntFn3>(f)(v[0], v[1], v[2]); break;
        default: result = reinterpret_cast<IntFn4>(f)(v[0], v[1], v[2], v[3]); break;
        }
        Value(a[1].c_str(), Bool(result));
        return true;
    }
    if (cmd == "text" && a.size() == 3) {
        Value(a[1].c_str(), Bool(Export<bool (*)(const char*)>(lib, a[1])(a[2].c_str())));
        return true;
    }
    if (cmd == "vtext" && a.size() == 3) {
        Export<void (*)(const char*)>(lib, a[1])(a[2].c_str());
        Value(a[1].c_str(), "done");
        return true;
    }
    if (cmd == "unload") {
        // The desktop lets the library go: its exit runs now.
        Value("UNLOAD", dlclose(lib) == 0 ? "1" : "0");
        lib = nullptr;
        return true;
    }
    if (cmd == "userid") {
        Value("USERID", std::to_string(Export<int (*)()>(lib, "KVLib_GetUserID")()));
        return true;
    }
    if (cmd == "inspect" && a.size() == 3) {
        Value("INSPECT", Bool(Export<bool (*)(const char*, int)>(lib, "KVLib_Inspect")(a[1].c_str(), Int(a[2]))));
        return true;
    }
    if (cmd == "multiple" && a.size() == 4) {
        auto f = Export<bool (*)(const char*, char, int)>(lib, "KVLib_Inspect_Multiple");
        Value("MULTIPLE", Bool(f(a[1].c_str(), a[2].empty() ? '\0' : a[2][0], Int(a[3]))));
        return true;
    }
    if (cmd == "window" && a.size() == 8) {
        auto f = Export<bool (*)(double, double, double, double, int, int, int)>(lib, "KVLib_Inspect_ByWindow");
        Value("WINDOW", Bool(f(Dbl(a[1]), Dbl(a[2]), Dbl(a[3]), Dbl(a[4]), Int(a[5]), Int(a[6]), Int(a[7]))));
        return true;
    }
    if (cmd == "external" && a.size() == 6) {
        auto f = Export<bool (*)(double, double, double, double, int)>(lib, "KVLib_Inspect_ExternalMXD");
        Value("EXTERNAL", Bool(f(Dbl(a[1]), Dbl(a[2]), Dbl(a[3]), Dbl(a[4]), Int(a[5]))));
        return true;
    }
    if (cmd == "areareport" && a.size() == 4) {
        Export<void (*)(int, const char*, const char*)>(lib, "KVLib_ListReport_ByAreaBlk")(Int(a[1]), a[2].c_str(),
                                                                                         a[3].c_str());
        Value("AREAREPORT", "done");
        return true;
    }
    if (cmd == "itemreport" && a.size() == 3) {
        Export<void (*)(int, const char*)>(lib, "KVLib_ListReport_ByItem")(Int(a[1]), a[2].c_str());
        Value("ITEMREPORT", "done");
        return true;
    }
    if (cmd == "output" && a.size() == 4) {
        float w = static_cast<float>(Dbl(a[1])), h = static_cast<float>(Dbl(a[2])), s = static_cast<float>(Dbl(a[3]));
        const bool ok = Export<bool (*)(float*, float*, float*)>(lib, "KVLib_GetMapOutputParams")(&w, &h, &s);
        char text[120];
        std::snprintf(text, sizeof text, "%d %.4f %.4f %.1f", ok ? 1 : 0, w, h, s);
        Value("OUTPUT", text);
        return true;
    }
    if (cmd == "pair" && (a.size() == 3 || a.size() == 5)) {
        const std::string& which = a[1];
        int length = -7;
        std::string name;
        const char* id = a.size() == 5 ? a[3].c_str() : "";
        const char* path = a.size() == 5 ? a[4].c_str() : "";
        if (which == "login") {
            name = "GetLoginInfo";
            Export<bool (*)(char*, int*)>(lib, name + "Length")(nullptr, &length);
        } else if (which == "path") {
            name = "KVLib_GetCurrPath";
            Export<bool (*)(char*, int*)>(lib, name + "Length")(nullptr, &length);
        } else if (which == "leh") {
            name = "KVLib_GetLehLastUpdate";
            Export<bool (*)(char*, int*)>(lib, name + "Length")(nullptr, &length);
        } else {
            name = "KVLib_GetWellRptString";
            Export<bool (*)(const char*, const char*, char*, int*)>(lib, name + "Length")(id, path, nullptr,
                                                                                         &length);
        }
        const int size = a[2] == "-" ? length + 1 : Int(a[2]);
        std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 0) + 8, '#');
        bool result = false;
        if (which == "well")
            result = Export<bool (*)(const char*, const char*, char*, int)>(lib, name)(id, path, buffer.data(), size);
        else
            result = Export<bool (*)(char*, int)>(lib, name)(buffer.data(), size);
        bool canary = true;
        for (std::size_t i = static_cast<std::size_t>(size > 0 ? size : 0); i < buffer.size(); ++i)
            canary = canary && buffer[i] == '#';
        const std::size_t room = static_cast<std::size_t>(size > 0 ? size : 0);
        const bool terminated = room == 0 || std::memchr(buffer.data(), '\0', room) != nullptr;
        Value("LENGTH", std::to_string(length));
        Value("RESULT", Bool(result));
        Value("TEXT", room == 0 ? std::string(buffer[0] == '#' ? "<untouched>" : "<written>")
                                : terminated ? std::string(buffer.data()) : std::string("<unterminated>"));
        Value("CANARY", canary ? "kept" : "overwritten");
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QApplication> app;
    const char* own = std::getenv("KVHOST_QAPP");
    if (own && std::strcmp(own, "1") == 0)
        app = std::make_unique<QApplication>(argc, argv);
    StartActions();
    const int code = kvhost::RunCommands(argc, argv, Run);
    std::fflush(stdout);
    // The library's objects end with the process, as the desktop's do.
    std::_Exit(code);
}
