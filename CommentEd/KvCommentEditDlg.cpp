// The comment editor: loads the comments of one id, lets the user change
// them, and rewrites the id's rows as one unit of work.
#include "KvCommentEditDlg.h"

#include "CommentEd.h"
#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTreeWidget>

using namespace kvui;

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

std::vector<std::string> CutComment(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string rest = text;
    while (rest.size() >= 71) {
        size_t cut;
        if (rest[70] == ' ' || rest[71 < rest.size() ? 71 : 70] == ' ') {
            cut = 71;
        } else {
            const size_t blank = rest.find_last_of(' ', 70);
            cut = (blank != std::string::npos && blank >= 1) ? blank + 1 : 70;
        }
        pieces.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
    }
    pieces.push_back(rest);
    return pieces;
}

const DialogResource& CKvCommentEditDlg::Resource()
{
    static const DialogResource r{
        IDD, "Comment Editor", "MS Sans Serif", 8, 420, 250, st::ModalFrame | st::SysMenu,
        {
            {IDC_LIST, Kind::ListView, "", 7, 7, 406, 110, st::Border | st::SingleSel},
            {IDC_GROUP, Kind::GroupBox, "Update", 7, 122, 406, 80, 0},
            {IDC_DATE_LABEL, Kind::Static, "Revision Date", 15, 137, 50, 8, 0},
            {IDC_DATE, Kind::DatePicker, "", 70, 134, 90, 14, 0},
            {IDC_USER_LABEL, Kind::Static, "User ID", 180, 137, 30, 8, 0},
            {IDC_USER, Kind::Edit, "", 215, 134, 100, 14, st::AutoHScroll | st::Border},
            {IDC_COMMENT_LABEL, Kind::Static, "Comments", 15, 157, 50, 8, 0},
            {IDC_COMMENT, Kind::Edit, "", 70, 154, 335, 42, st::Multiline | st::Border | st::VScroll},
            {IDC_RERUN, Kind::Static,
             "Please rerun the report to refresh the comment field.  Changes won't be reflected till the report is "
             "regenerated",
             7, 206, 406, 16, 0},
            {IDC_NEW, Kind::Button, "New", 7, 229, 50, 14, 0},
            {IDC_DELETE, Kind::Button, "Delete", 62, 229, 50, 14, 0},
            {IDC_PRINT, Kind::Button, "Print", 117, 229, 50, 14, 0},
            {IDOK, Kind::Button, "OK", 308, 229, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 363, 229, 50, 14, 0},
        }};
    return r;
}

CKvCommentEditDlg::CKvCommentEditDlg(int kind, std::string id, std::string table, std::string user,
                                     std::string password, std::string service, bool showRerunNote, QWidget* parent)
    : KvDialog(Resource(), parent), m_nKind(kind), m_strId(std::move(id)), m_strTable(std::move(table)),
      m_strUser(std::move(user)), m_strPassword(std::move(password)), m_strService(std::move(service)),
      m_bShowRerun(showRerunNote)
{
    Connect(IDC_LIST, Notify::SelChange, [this] { OnSelect(); });
    OnCommand(IDC_NEW, [this] { OnNew(); });
    OnCommand(IDC_DELETE, [this] { OnDelete(); });
    OnCommand(IDC_PRINT, [this] { OnPrint(); });
    Connect(IDC_COMMENT, Notify::Changed, [this] {
        const int row = Selected();
        if (m_bFilling || row < 0)
            return;
        List()->topLevelItem(row)->setText(2, Q(GetDlgItemText(IDC_COMMENT)));
        m_bModified = true;
    });
    Connect(IDC_USER, Notify::Changed, [this] {
        const int row = Selected();
        if (m_bFilling || row < 0)
            return;
        std::string user = GetDlgItemText(IDC_USER);
        if (user.size() > 20) {
            ShowMessage("This field can only hold 20 characters");
            user.resize(20);
            m_bFilling = true;
            SetDlgItemText(IDC_USER, user);
            m_bFilling = false;
        }
        List()->topLevelItem(row)->setText(1, Q(user));
        m_bModified = true;
    });
    Connect(IDC_DATE, Notify::DateTimeChange, [this] {
        const int row = Selected();
        auto* picker = dynamic_cast<KvDatePicker*>(GetDlgItem(IDC_DATE));
        if (m_bFilling || row < 0 || !picker)
            return;
        List()->topLevelItem(row)->setText(0, picker->GetDate().toString("MM/dd/yyyy"));
        m_bModified = true;
    });
}

QTreeWidget* CKvCommentEditDlg::List() const
{
    return Item<QTreeWidget>(IDC_LIST);
}

int CKvCommentEditDlg::Selected() const
{
    QTreeWidgetItem* item = List()->currentItem();
    return item && item->isSelected() ? List()->indexOfTopLevelItem(item) : -1;
}

bool CKvCommentEditDlg::OnInitDialog()
{
    setWindowTitle(Q("Comment Editor (" + std::string(m_nKind == 1 ? "Well ID:" : "Lease Number:") + m_strId + ")"));
    List()->setColumnCount(3);
    List()->setHeaderLabels({"Revision Date", "User ID", "Comments"});
    List()->header()->resizeSection(0, 100);
    List()->header()->resizeSection(1, 70);
    List()->header()->resizeSection(2, 500);
    ShowItem(IDC_RERUN, m_bShowRerun);
    ClearEdit();
    EnableEdit(false);
    Load();
    return true;
}

void CKvCommentEditDlg::EnableEdit(bool enable)
{
    for (int id : {IDC_DATE_LABEL, IDC_USER_LABEL, IDC_COMMENT_LABEL, IDC_GROUP, IDC_DATE, IDC_USER, IDC_COMMENT})
        EnableItem(id, enable);
}

void CKvCommentEditDlg::ClearEdit()
{
    m_bFilling = true;
    SetDlgItemText(IDC_USER, "");
    SetDlgItemText(IDC_COMMENT, "");
    if (auto* picker = dynamic_cast<KvDatePicker*>(GetDlgItem(IDC_DATE)))
        picker->SetDate(QDate::currentDate());
    m_bFilling = false;
}

void CKvCommentEditDlg::Load()
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.ConnectAs(m_strUser, m_strPassword, m_strService);
        mgr.Select("select to_char(revision_date, 'MM/DD/YYYY'), user_id, comments from " + m_strTable +
                   " where id = " + kvora::QuoteLiteral(m_strId) + " order by rec_seq");
        QTreeWidgetItem* current = nullptr;
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            const std::string date = mgr.GetItem(r, 0);
            if (!date.empty()) {
                current = new QTreeWidgetItem(List(), QStringList{Q(date), Q(mgr.GetItem(r, 1)), Q(mgr.GetItem(r, 2))});
            } else if (current) {
                current->setText(2, current->text(2) + Q(mgr.GetItem(r, 2)));
            }
        }
        mgr.FreeData();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    if (mgr.IsConnected())
        mgr.Disconnect();
}

void CKvCommentEditDlg::OnSelect()
{
    const int row = Selected();
    if (row < 0)
        return;
    QTreeWidgetItem* item = List()->topLevelItem(row);
    EnableEdit(true);
    m_bFilling = true;
    if (auto* picker = dynamic_cast<KvDatePicker*>(GetDlgItem(IDC_DATE)))
        picker->SetDate(QDate::fromString(item->text(0), "MM/dd/yyyy"));
    SetDlgItemText(IDC_USER, item->text(1).toStdString());
    SetDlgItemText(IDC_COMMENT, item->text(2).toStdString());
    m_bFilling = false;
    m_bModified = true; // filling the edits counts as a change
}

void CKvCommentEditDlg::OnNew()
{
    auto* item = new QTreeWidgetItem(List(), QStringList{QDate::currentDate().toString("MM/dd/yyyy"), "", ""});
    ClearEdit();
    EnableEdit(true);
    List()->setCurrentItem(item);
    item->setSelected(true);
    GetDlgItem(IDC_USER)->setFocus();
    m_bModified = true;
}

void CKvCommentEditDlg::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        ShowMessage("Please select the item first");
    else
        delete List()->takeTopLevelItem(row);
    List()->clearSelection();
    ClearEdit();
    EnableEdit(false);
    m_bModified = true;
}

bool CKvCommentEditDlg::Save()
{
    if (!m_bModified)
        return true;
    std::string insert;
    int seq = 0;
    for (int r = 0; r < List()->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = List()->topLevelItem(r);
        const std::vector<std::string> pieces = CutComment(item->text(2).toStdString());
        for (size_t p = 0; p < pieces.size(); ++p) {
            const bool first = p == 0;
            insert += std::string(insert.empty() ? "" : " union ") + "(select " + kvora::QuoteLiteral(m_strId) +
                      ", " + std::to_string(seq++) + ", " + kvora::QuoteLiteral(pieces[p]) + ", " +
                      kvora::QuoteLiteral(first ? item->text(1).toStdString() : "") + ", " +
                      (first ? "to_date(" + kvora::QuoteLiteral(item->text(0).toStdString()) + ", 'MM/DD/YYYY')"
                             : std::string("to_date(NULL, 'MM/DD/YYYY')")) +
                      " from dual) ";
        }
    }
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    bool saved = false;
    try {
        mgr.ConnectAs(m_strUser, m_strPassword, m_strService);
        // the delete and the insert take effect together or not at all
        mgr.BeginTransaction();
        mgr.Delete("delete from " + m_strTable + " where id = " + kvora::QuoteLiteral(m_strId));
        if (!insert.empty())
            mgr.Insert("insert into " + m_strTable + " " + insert);
        saved = mgr.EndTransaction(true);
        if (!saved)
            ShowMessage("The comments could not be saved.");
    } catch (const CKvException& e) {
        const std::string text = e.GetErrorMessage(true, true);
        ShowMessage(text.find("ORA-01031") != std::string::npos ? "You do not have privilege to modify the database"
                                                                  : text);
    }
    if (mgr.IsConnected())
        mgr.Disconnect();
    // a failed save keeps the edits: the dialog stays modified
    if (saved)
        m_bModified = false;
    return saved;
}

void CKvCommentEditDlg::OnOK()
{
    // the dialog stays open when the comments could not be saved
    if (Save())
        EndDialog(IDOK);
}

void CKvCommentEditDlg::OnPrint()
{
    if (m_bModified) {
        if (ShowMessage("Changes made will be saved before printing", "", KV_MB_OKCANCEL) != IDOK)
            return;
        if (!Save())
            return;
    }
    // printed here, instead of by a run-time that would get the password on its command line
    QString html = "<h3>" + windowTitle().toHtmlEscaped() + "</h3><table border=1 cellspacing=0 cellpadding=3>"
                   "<tr><th>Revision Date</th><th>User ID</th><th>Comments</th></tr>";
    for (int r = 0; r < List()->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = List()->topLevelItem(r);
        html += "<tr><td>" + item->text(0).toHtmlEscaped() + "</td><td>" + item->text(1).toHtmlEscaped() +
                "</td><td>" + item->text(2).toHtmlEscaped() + "</td></tr>";
    }
    html += "</table>";
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

extern "C" void Open_Comment_Editor(const char* tablePrefix, const char* user, const char* password,
                                    const char* service, const char* id, int kind, int showRerunNote)
{
    const std::string prefix = tablePrefix ? tablePrefix : "";
    if (!kvora::IsPlainIdentifier(prefix, true)) {
        ShowMessage("\"" + prefix + "\" is not a table name.");
        return;
    }
    const std::string table =
        kind == 1 ? prefix + "_WELL_COMMENT" : kind == 2 ? prefix + "_LEASE_COMMENT" : std::string();
    if (table.empty() || !kvora::IsPlainIdentifier(table, true)) {
        ShowMessage("\"" + prefix + "\" is not a table name.");
        return;
    }
    CKvCommentEditDlg dlg(kind, id ? id : "", table, user ? user : "", password ? password : "",
                          service ? service : "", showRerunNote == 1);
    dlg.DoModal();
}
