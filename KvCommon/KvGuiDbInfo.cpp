// The database login dialog: its resource, pre-filling, OK, and the alias
// list read from the Oracle client's alias file.
#include "KvGuiDbInfo.h"

#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvcontrols.h"
#include "kvfs.h"

#include <QComboBox>
#include <QLineEdit>


using namespace kvui;

namespace {

// Longest alias-file line, line end included; a longer one ends the reading.
constexpr size_t kMaxAliasLine = 79;

// Entries of the client's sample alias file, dropped from the list.
const char* const kSampleAliases[] = {"Example", "Tcp-loopback", "Beq-Local"};

} // namespace

const DialogResource& CKvGuiDbInfo::Resource()
{
    // The login window's caption is its resource's own, "Dialog" (the
    // README says so where it shows the login).
    static const DialogResource r{
        IDD, "Dialog", "MS Sans Serif", 8, 392, 90, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "", 7, 6, 365, 40, 0},
            {IDC_STATIC, Kind::Static, "User name", 17, 13, 51, 8, 0},
            {IDC_USER, Kind::Edit, "", 17, 27, 85, 14, st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Password", 143, 13, 51, 8, 0},
            {IDC_PASSWORD, Kind::Edit, "", 143, 27, 85, 14, st::Password | st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Alias", 270, 13, 51, 8, 0},
            {IDC_ALIAS, Kind::ComboBox, "", 270, 27, 85, 71, st::DropDown},
            {IDC_ALL_USERS, Kind::CheckBox, "Save to all users", 19, 60, 103, 16, 0},
            {IDC_SET_DEFAULT, Kind::CheckBox, "Set As Default", 253, 45, 58, 10, st::Hidden},
            {IDOK, Kind::Button, "OK", 208, 60, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 264, 60, 50, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Database Type", 296, 68, 89, 15, st::Hidden},
            {IDC_ORACLE, Kind::RadioButton, "Oracle", 334, 61, 37, 10, st::Hidden | st::Group},
            {IDC_ODBC, Kind::RadioButton, "ODBC", 314, 64, 71, 10, st::Hidden},
            {IDC_WAN, Kind::RadioButton, "WAN", 319, 56, 33, 10, st::Hidden},
        }};
    return r;
}

CKvGuiDbInfo::CKvGuiDbInfo(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_ORACLE, [this] { OnOracle(); });
}

CKvGuiDbInfo::~CKvGuiDbInfo() = default;

bool CKvGuiDbInfo::OnInitDialog()
{
    // The login the process has, else the saved one; settling it here would
    // ask again, in a dialog of its own, when only the process has one.
    if (CKvMisc::GetConnectStringFromFile()) {
        std::string user, password, service;
        CKvMisc::GetLogin(user, password, service);
        SetDlgItemText(IDC_USER, user);
        SetDlgItemText(IDC_PASSWORD, password);
        QComboBox* alias = Item<QComboBox>(IDC_ALIAS);
        alias->setCurrentIndex(AddString(alias, QString::fromStdString(service)));
    }
    CheckDlgButton(IDC_ORACLE, true);
    GetDlgItem(IDC_USER)->setFocus();
    return true;
}

void CKvGuiDbInfo::OnOK()
{
    CKvMisc::SetConnectString(GetDlgItemText(IDC_USER), GetDlgItemText(IDC_PASSWORD), GetDlgItemText(IDC_ALIAS));
    // saved once a logon with it succeeded, not a login that is refused
    CKvMisc::S_SaveLoginOnLogon(IsDlgButtonChecked(IDC_ALL_USERS));
    m_bDefDbInfo = IsDlgButtonChecked(IDC_SET_DEFAULT);
    EndDialog(IDOK);
}

void CKvGuiDbInfo::OnCancel()
{
    EndDialog(IDCANCEL);
}

std::string CKvGuiDbInfo::GetPath() const
{
    return CKvUtRegistry::GetRegistry("SOFTWARE\\ORACLE", "ORACLE_HOME", true) + "\\NETWORK\\ADMIN\\Tnsnames.ora";
}

void CKvGuiDbInfo::OnOracle()
{
    kvfs::InFile in(kvfs::NativePath(GetPath()));
    if (!in)
        return;
    Item<QComboBox>(IDC_ALIAS)->clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!in.eof())
            line += '\n';
        if (line.size() > kMaxAliasLine)
            break;
        ParseAlias(line);
    }
}

bool CKvGuiDbInfo::AliasOfLine(const std::string& line, std::string& alias)
{
    const size_t n = line.size();
    if (n < 2 || line[0] == ' ' || line[n - 2] != '=')
        return false;
    // a name and a domain joined by a point: the name alone
    for (size_t i = n >= 4 ? n - 4 : 0; i >= 1 && n >= 4; --i) {
        if (line[i] == '.') {
            alias = line.substr(0, i);
            return true;
        }
    }
    // no domain: the text before the "="
    size_t end = n - 2;
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    alias = line.substr(0, end);
    return !alias.empty();
}

void CKvGuiDbInfo::ParseAlias(const std::string& line)
{
    std::string alias;
    if (!AliasOfLine(line, alias))
        return;
    QComboBox* combo = Item<QComboBox>(IDC_ALIAS);
    AddString(combo, QString::fromStdString(alias));
    for (const char* sample : kSampleAliases) {
        int i = FindString(combo, -1, QString::fromLatin1(sample));
        if (i >= 0)
            combo->removeItem(i);
    }
}
