// The latest-version check: the reminder date, the applications table read
// on the session's own logon, and the dialog with its download button.
#include "TambrinPCVersionCheckDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvReminderDate.h"
#include "KvSettings.h"
#include "KvTempDoc.h"
#include "KvUtRegistry.h"
#include "TambrinPCPaths.h"
#include "kvmessagebox.h"

#include <QComboBox>

#include <cstdio>
#include <cstdlib>

using namespace kvui;

namespace {

const char* const APPLICATION = "TAMBRIN PC";

} // namespace

const DialogResource& CTambrinPCVersionCheckDlg::Resource()
{
    static const DialogResource r{
        IDD, "Check The Latest Version", "MS Sans Serif", 8, 260, 96, st::ModalFrame | st::SysMenu,
        {
            {IDC_MESSAGE, Kind::Static, "", 10, 10, 240, 30, 0},
            {IDC_STATIC, Kind::Static, "Remind me again in ", 10, 52, 76, 8, 0},
            {IDC_REMIND, Kind::ComboBox, "", 88, 50, 80, 70, st::DropList | st::VScroll},
            {IDC_DOWNLOAD, Kind::Button, "Download ", 180, 49, 60, 14, 0},
            {IDOK, Kind::Button, "OK", 105, 75, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 180, 75, 50, 14, st::Hidden},
        }};
    return r;
}

CTambrinPCVersionCheckDlg::CTambrinPCVersionCheckDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_strReminderDate(CKvUtRegistry::NO_VALUE)
{
    Connect(IDC_REMIND, Notify::SelChange, [this] { OnSelchangeRemind(); });
    OnCommand(IDC_DOWNLOAD, [this] { OnDownload(); });

    CKvSettings admin;
    admin.SetFilename(tambrin::HomeFolder() + "\\SETTINGS\\admin.tsf");
    if (admin.ReadSettings(false))
        admin.GetBoolean("ENABLE_UPDATE", m_bDownload);
}

CTambrinPCVersionCheckDlg::~CTambrinPCVersionCheckDlg() = default;

bool CTambrinPCVersionCheckDlg::IsDue(const std::string& reminder, std::time_t now)
{
    return kvreminder::IsDue(reminder, now);
}

std::string CTambrinPCVersionCheckDlg::DateAfter(std::time_t now, int days)
{
    return kvreminder::DateAfter(now, days);
}

std::string CTambrinPCVersionCheckDlg::DownloadPage()
{
    return kvreminder::DownloadPage();
}

void CTambrinPCVersionCheckDlg::CheckLatestVersion()
{
    if (!IsDue(m_strReminderDate, std::time(nullptr)))
        return;
    const std::string sql = "select app_version from " + CKvDbDatasetSet::S_GetGlobalOwner() +
                            ".kvi_applications where rtrim(app_name) = '" + APPLICATION + "'";
    try {
        // the running session's logon: the check never switches the logon
        // to a saved one, nor asks for one
        CKvDbAbsDataMgr data(KV_CONNECT_ORACLE);
        data.Connect();
        data.Select(sql);
        const double version = std::atof(data.GetItem(0, 0));
        data.Disconnect();
        data.FreeData();
        if (version > m_dVersion && DoModal() == IDOK)
            m_strReminderDate = DateAfter(std::time(nullptr), m_nRemindDays);
    } catch (const CKvException& e) {
        // a check the user cancelled (Cancel of the database wait's
        // Progress window) is no failure to tell
        const std::string message = e.GetErrorMessage(false, false);
        if (message.compare(0, 10, "ORA-00942:") != 0 && !e.IsCancel())
            ShowMessage(message);
    }
}

bool CTambrinPCVersionCheckDlg::OnInitDialog()
{
    auto* remind = Item<QComboBox>(IDC_REMIND);
    remind->clear();
    for (const kvreminder::Choice& choice : kvreminder::kChoices)
        remind->addItem(choice.text);
    remind->setCurrentIndex(0);

    const std::string install = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "INSTALL_TYPE", false);
    const bool download = (install == "LOCAL" || install == "SERVER") && m_bDownload;
    std::string message = "There is a newer version of Tambrin PC available. \n";
    message += download ? "Please push the Download button to get the newest version."
                        : "Please contact your system administrator or Korvane to update.";
    SetDlgItemText(IDC_MESSAGE, message);
    ShowItem(IDC_DOWNLOAD, download);
    return true;
}

void CTambrinPCVersionCheckDlg::OnSelchangeRemind()
{
    const std::string text = GetDlgItemText(IDC_REMIND);
    for (const kvreminder::Choice& choice : kvreminder::kChoices)
        if (text == choice.text)
            m_nRemindDays = choice.days;
}

void CTambrinPCVersionCheckDlg::OnDownload()
{
    CKvTempDoc::S_ShellOpen(DownloadPage());
}

void CTambrinPCVersionCheckDlg::OnOK()
{
    EndDialog(IDOK);
}
