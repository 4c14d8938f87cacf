// The quick-report bar's saved logon file on any bytes: a logon read from it
// fits the shared record, and saved again (owner-only) reads back the same.
#include "rapidbar_fuzz_setup.h"

#include "ReportLoginDlg.h"

#include <cstdint>
#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rapidbarfuzz::SetUp();
    static CReportLoginDlg* dialog = new CReportLoginDlg; // kept for the process
    // the file of the per-user work folder, as the dialog names it
    static const std::filesystem::path file = [] {
        dialog->ReadLogonFile("rb.ini");
        std::filesystem::create_directories(std::filesystem::path(dialog->m_strFile).parent_path());
        return std::filesystem::path(dialog->m_strFile);
    }();
    rapidbarfuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
    dialog->m_strUser = dialog->m_strPassword = dialog->m_strAlias = "";
    if (!dialog->ReadLogonFile("rb.ini"))
        return 0;
    if (dialog->m_strFile != file.string())
        std::abort();
    const std::string user = dialog->m_strUser, password = dialog->m_strPassword, alias = dialog->m_strAlias;
    // the shared record's fields: 28 bytes of user and password, 108 of database
    if (user.size() > 27 || password.size() > 27 || alias.size() > 107)
        std::abort();
    if (!dialog->SaveLogonFile())
        std::abort();
    struct stat st = {};
    if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 0777) != 0600)
        std::abort();
    dialog->m_strUser = dialog->m_strPassword = dialog->m_strAlias = "";
    if (!dialog->ReadLogonFile("rb.ini") || dialog->m_strUser != user || dialog->m_strPassword != password ||
        dialog->m_strAlias != alias)
        std::abort();
    return 0;
}
