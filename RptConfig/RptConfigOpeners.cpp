// The openers of the coordinate and distance read-outs, the converters and
// the projection chooser.
#include "RptConfig.h"

#include "KvConverterDialog.h"
#include "KvCoordDialog.h"
#include "KvGuiProjCtrl.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace {

const char* const kUnit = "feet";

struct Openers
{
    QPointer<CKvCoordDialog> coord;
    QPointer<CKvDistanceDialog> distance;
    QPointer<CKvConverterDialog> converter;
    QPointer<CKvNadConvertDlg> nad;
    bool hooked = false;
};

Openers& Dialogs()
{
    static Openers openers;
    return openers;
}

template <class T> void CloseAndDelete(QPointer<T>& dialog)
{
    if (T* d = dialog) {
        dialog = nullptr;
        d->CloseDlg();
        delete d;
    }
}

// The read-outs and converters go when the application quits, in the order
// coordinate, distance, converter, NAD converter (the library stays loaded
// as long as its host runs).
void HookCleanUp()
{
    Openers& o = Dialogs();
    if (o.hooked || !QCoreApplication::instance())
        return;
    o.hooked = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        Openers& d = Dialogs();
        CloseAndDelete(d.coord);
        CloseAndDelete(d.distance);
        CloseAndDelete(d.converter);
        CloseAndDelete(d.nad);
    });
}

bool HasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// A read-out of the clicks on a window stays above that window (the active
// one when it opens): else the first click on the map hides it behind.
void KeepAboveCaller(QWidget* readOut)
{
    QWidget* caller = QApplication::activeWindow();
    if (!caller || caller == readOut)
        return;
    readOut->winId();
    if (readOut->windowHandle() && caller->windowHandle())
        readOut->windowHandle()->setTransientParent(caller->windowHandle());
}

// A converter is made on first use and shown, not reset, every time, above
// the window it is opened from: a modal caller (the lease map over a block
// dialog) would otherwise cover it and refuse it input.
template <class T> void ShowConverter(QPointer<T>& dialog)
{
    if (!HasWidgets())
        return;
    if (!dialog) {
        dialog = new T(nullptr);
        HookCleanUp();
    }
    KeepAboveCaller(dialog);
    dialog->Create();
}

} // namespace

extern "C" {

int OpenCoordDialog(int* modeFlag, int projection)
{
    if (!HasWidgets())
        return 0;
    Openers& o = Dialogs();
    if (!o.coord) {
        o.coord = new CKvCoordDialog(modeFlag, nullptr);
        HookCleanUp();
    }
    o.coord->ResetToDefault(projection, kUnit);
    KeepAboveCaller(o.coord);
    o.coord->Create();
    return 0;
}

int RptConfigUpdateCoordDialog(double x, double y, int projection)
{
    if (CKvCoordDialog* d = Dialogs().coord)
        d->DialogUpdateText(x, y, projection, kUnit);
    return 0;
}

int OpenDistanceDialog(int* state, int* flag, int projection)
{
    if (!HasWidgets())
        return 0;
    Openers& o = Dialogs();
    if (!o.distance) {
        o.distance = new CKvDistanceDialog(state, flag, nullptr);
        HookCleanUp();
    }
    o.distance->ResetToDefault(projection, kUnit);
    KeepAboveCaller(o.distance);
    o.distance->Create();
    return 0;
}

int RptConfigUpdateDistanceDialog(double x1, double y1, double x2, double y2, int projection)
{
    if (CKvDistanceDialog* d = Dialogs().distance)
        d->DialogUpdateText(x1, y1, x2, y2, projection, kUnit);
    return 0;
}

int OpenConverterDialog(void)
{
    ShowConverter(Dialogs().converter);
    return 0;
}

int OpenNADConverterDialog(void)
{
    ShowConverter(Dialogs().nad);
    return 0;
}

int OpenProjectionDialog(int projection, int* cancelled)
{
    // a read of the choices the user cancelled opens no dialog
    if (!CKvGuiProjCtrl::S_ReadDescriptions()) {
        if (cancelled)
            *cancelled = 1;
        return -1;
    }
    CKvGuiProjectionDialog dialog;
    dialog.SetProjection(projection);
    const bool ok = dialog.DoModal() == kvui::IDOK;
    if (cancelled)
        *cancelled = ok ? 0 : 1;
    return ok ? dialog.GetProjection() : -1;
}

} // extern "C"
