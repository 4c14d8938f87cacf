// The exported functions of the report-window library.
#include "scrview.h"

#include "KvRepThread.h"
#include "KvRepWindows.h"

#include "KvUtRegistry.h"
#include "KvWindowMessage.h"
#include "kvmsgbox.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kDestroyMessage = WM_USER + 202;
constexpr std::size_t kLongClause = 15000;

std::string Text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// A show code of the window functions applied to a frame.
void ShowWithCode(QWidget* frame, int code)
{
    switch (code) {
    case 0:
        frame->hide();
        break;
    case 2:
    case 6:
    case 7:
        frame->showMinimized();
        break;
    case 3:
        frame->showMaximized();
        break;
    case 1:
    case 9:
        frame->showNormal();
        break;
    default:
        frame->show();
        break;
    }
}

QWidget* FrameOfName(const char* name)
{
    return kvscrview::FrameOfSlot(kvscrview::FindWindow(Text(name)));
}

void Open(const char* key, const char* user, const char* password, const char* service, const char* datasets,
          const char* clause, int parentWindow, const char* windowName, const char* settingsName, char* title,
          intptr_t extra, bool second)
{
    if (ScreenRptExist(windowName))
        ScreenRptSetWindowTop(windowName);
    KvReportInfo request;
    request.strKey = Text(key);
    request.strUser = Text(user);
    request.strPassword = Text(password);
    request.strDatabase = Text(service);
    request.strDatasets = Text(datasets);
    request.strClause = Text(clause);
    request.nParentWnd = parentWindow;
    request.strWindowName = Text(windowName);
    request.strRegName = Text(settingsName);
    std::string cut = Text(title);
    const kvscrview::TitleMarkers markers = kvscrview::CutTitleMarkers(cut);
    // the caller's text loses its markers too (it only gets shorter)
    if (title && cut.size() < std::strlen(title))
        std::memcpy(title, cut.c_str(), cut.size() + 1);
    request.nShowAll = markers.tilde ? 1 : 0;
    request.nAtFlag = markers.at ? 0 : 1;
    request.bOption = markers.caret;
    request.bHtmlReport =
        request.strClause.find("pdf") != std::string::npos || request.strKey.find("C_LRPT_ORACLE3") != std::string::npos;
    request.strTitle = cut;
    if (cut == "TTOPS Time Depth Report")
        request.strTdLabel = kvscrview::CutTopsKey(request.strClause, !second);
    request.nSettings = second ? extra : 0;
    ScreenRepCreate(request);
}

} // namespace

void ScreenRptGetdataAndCreate(const char* key, const char* user, const char* password, const char* service,
                               const char* datasets, const char* clause, int parentWindow, const char* windowName,
                               const char* settingsName, char* title)
{
    Open(key, user, password, service, datasets, clause, parentWindow, windowName, settingsName, title, 0, false);
}

void ScreenRptGetdataAndCreate2(const char* key, const char* user, const char* password, const char* service,
                                const char* datasets, const char* clause, int parentWindow, const char* windowName,
                                const char* settingsName, char* title, intptr_t extra)
{
    Open(key, user, password, service, datasets, clause, parentWindow, windowName, settingsName, title, extra, true);
}

int ScreenRepCreate(KvReportInfo request)
{
    // a window needs the application's event loop to be built on
    if (!QCoreApplication::instance())
        return -1;
    auto* thread = new CKvRepThread(std::move(request));
    const int slot = kvscrview::TakeSlot(thread);
    if (slot < 0) {
        delete thread;
        return -1;
    }
    QTimer::singleShot(0, thread, [thread] { thread->InitInstance(); });
    return slot;
}

bool ScreenRptExist(const char* windowName)
{
    return kvscrview::FindWindow(Text(windowName)) >= 0;
}

void ScreenRptShowWindow(const char* windowName, int showCode)
{
    if (QWidget* frame = FrameOfName(windowName))
        ShowWithCode(frame, showCode);
}

void ScreenRptSetWindowTop(const char* windowName)
{
    if (QWidget* frame = FrameOfName(windowName)) {
        ShowWithCode(frame, 9);
        frame->raise();
        frame->activateWindow();
    }
}

void ScreenRptSendMessage(const char* windowName, int message, int wParam, int lParam)
{
    if (QWidget* frame = FrameOfName(windowName))
        KvSendMessage(frame, message, static_cast<std::uintptr_t>(static_cast<unsigned>(wParam)), lParam);
}

void ScreenRptDestroy(const char* windowName)
{
    if (QWidget* frame = FrameOfName(windowName))
        KvSendMessage(frame, kDestroyMessage, 0, 0);
}

void ScreenRptFreedataAndDestroy(const char* windowName)
{
    ScreenRptDestroy(windowName);
}

int SrnRepForm(const char* key, const char* user, const char* password, const char* service, const char* datasets,
               const char* clause1, const char* clause2, const char* clause3, const char* clause4,
               const char* clause5, const char* clause6, const char* clause7, const char* clause8,
               const char* clause9, const char* clause10, const char* windowName, const char* settingsName,
               const char* title)
{
    if (CKvUtRegistry::S_GetHomeKey().empty()) {
        bool found = false;
        for (const char* product : {"SOFTWARE\\KVI", "SOFTWARE\\KORVANE\\TAMBRIN"}) {
            CKvUtRegistry::S_SetHomePath(product);
            CKvUtRegistry::S_SetWorkPath(product);
            CKvUtRegistry::S_SetHomeKey("HOME_DIR");
            CKvUtRegistry::S_SetWorkKey("WORK_DIR");
            CKvUtRegistry::S_SetPathOnLLdrv();
            if (CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true) !=
                CKvUtRegistry::NO_VALUE) {
                found = true;
                break;
            }
        }
        if (!found) {
            KvShowMessage("no TAMBRIN product found.", "", KV_MB_OK);
            return -1;
        }
        CKvUtRegistry::S_CheckUserWorkFolder();
    }
    std::string clause = " ";
    const char* pieces[] = {clause1, clause2, clause3, clause4, clause5, clause6, clause7, clause8, clause9, clause10};
    if (pieces[0])
        clause = pieces[0];
    for (std::size_t i = 1; i < std::size(pieces); ++i) {
        if (pieces[i])
            clause += pieces[i];
    }
    if (clause.size() >= kLongClause) {
        char text[128];
        std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", "scrview2",
                      251);
        KvShowMessage(text, "", KV_MB_OK);
    }
    std::string buffer = Text(title);
    ScreenRptGetdataAndCreate(key, user, password, service, datasets, clause.c_str(), 0, windowName, settingsName,
                              buffer.data());
    return 1;
}
