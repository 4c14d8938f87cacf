// The library's exports: the option dialogs behind OpenSettingsDialog, the
// flag-string functions, the about and loading boxes.  Qt dialogs carry
// their own layouts, so no module state is switched around the calls.
#include "RptConfig.h"
#include "RptConfig_p.h"

#include <QApplication>
#include <QPointer>

#include <cstring>
#include <memory>
#include <string>

using namespace kvui;

namespace {

char g_result[16];
QPointer<CKvLoadingDlg> g_loading;

// The flag string padded with '0' to n characters.
std::string Padded(const char* flags, size_t n)
{
    std::string text = flags ? flags : "";
    if (text.size() > n)
        text.resize(n);
    text.resize(n, '0');
    return text;
}

const char* RunFixed(CKvRptOptDlg& dialog, const char* flags, size_t boxes, bool radio)
{
    const std::string text = Padded(flags, radio ? boxes + 1 : boxes);
    for (size_t i = 0; i < boxes; ++i)
        dialog.m_nFlags[i] = text[i] != '0' ? 1 : 0;
    auto* full = dynamic_cast<CKvFullLeaseOptDlg*>(&dialog);
    if (full)
        full->m_nRadio = text[boxes] == 'Y' ? 0 : 1;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    for (size_t i = 0; i < boxes; ++i)
        g_result[i] = dialog.m_nFlags[i] == 1 ? '1' : '0';
    size_t end = boxes;
    if (full)
        g_result[end++] = full->m_nRadio == 1 ? 'M' : 'Y';
    g_result[end] = '\0';
    return g_result;
}

const char* RunTable(CKvRptOptDlg& dialog, const char* flags, int n)
{
    const std::string text = Padded(flags, size_t(n));
    std::vector<int*> table = dialog.FlagTable();
    StringToBool(table.data(), text.c_str(), n);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    BoolToString(table.data(), g_result, n);
    return g_result;
}

} // namespace

extern "C" {

const char* OpenSettingsDialog(const char* flags, int type)
{
    switch (type) {
    case 1: {
        CKvFullLeaseOptDlg dialog;
        return RunFixed(dialog, flags, 8, true);
    }
    case 2: {
        CKvAllReportOptDlg dialog;
        return RunFixed(dialog, flags, 7, false);
    }
    case 3:
    case 103:
    case 203: {
        CKvWellListOptDlg dialog;
        dialog.m_bPlatformEnabled = type != 103;
        dialog.m_bCreateMapEnabled = type == 203;
        return RunTable(dialog, flags, 9);
    }
    case 4:
    case 204: {
        CKvLeaseListOptDlg dialog;
        dialog.m_bCreateMapEnabled = type == 204;
        return RunTable(dialog, flags, 7);
    }
    default:
        return nullptr;
    }
}

int StringToBool(int** values, const char* text, int n)
{
    if (n <= 0 || !values || !text)
        return 0;
    // a shorter text reads as '0' beyond its end
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        ended = ended || text[i] == '\0';
        if (values[i])
            *values[i] = !ended && text[i] == '1' ? 1 : 0;
    }
    return n;
}

int BoolToString(int** values, char* out, int n)
{
    if (!out)
        return 0;
    if (n <= 0 || !values) {
        out[0] = '\0';
        return 0;
    }
    for (int i = 0; i < n; ++i)
        out[i] = values[i] && *values[i] == 1 ? '1' : '0';
    out[n] = '\0';
    return n;
}

int OpenAboutDialog(const char* text)
{
    CKvRptAboutDlg dialog(text ? text : "");
    dialog.DoModal();
    return 0;
}

int OpenLoadingDialog(void)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // a second open shows the box already open
    if (!g_loading)
        g_loading = new CKvLoadingDlg();
    g_loading->show();
    g_loading->raise();
    g_loading->repaint();
    return 0;
}

int CloseLoadingDialog(void)
{
    if (CKvLoadingDlg* box = g_loading) {
        g_loading = nullptr;
        box->hide();
        delete box;
    }
    return 0;
}

} // extern "C"
