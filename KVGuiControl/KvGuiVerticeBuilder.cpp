// The vertices builder: an X/Y vertex list typed by the user.
#include "KvGuiVerticeBuilder.h"

#include "KvNumberText_p.h"
#include "kvmessagebox.h"

#include <QListWidget>

using namespace kvui;

namespace {

const char* const kNotANumber = "Please enter a number.";

// The first two numbers of a vertex text ("x , y" or "x y").
bool ReadXY(const std::string& text, double& x, double& y)
{
    size_t pos = 0;
    if (!kvgui::ScanNumber(text, pos, x))
        return false;
    size_t after = pos;
    char c = 0;
    if (kvgui::ScanChar(text, after, c) && c == ',')
        pos = after;
    return kvgui::ScanNumber(text, pos, y);
}

// The whole box as one number, blanks around it allowed.
bool ReadBox(const std::string& text, double& value)
{
    size_t pos = 0;
    char c = 0;
    return kvgui::ScanNumber(text, pos, value) && !kvgui::ScanChar(text, pos, c);
}

} // namespace

const DialogResource& CKvGuiVerticeBuilder::Resource()
{
    static const DialogResource r{
        IDD, "Vertices Builder", "MS Sans Serif", 8, 250, 170, st::ModalFrame | st::SysMenu,
        {
            {29240, Kind::Static, "X", 10, 14, 12, 10, 0},
            {IDC_X, Kind::Edit, "", 24, 12, 80, 13, st::AutoHScroll | st::Border},
            {29241, Kind::Static, "Y", 10, 32, 12, 10, 0},
            {IDC_Y, Kind::Edit, "", 24, 30, 80, 13, st::AutoHScroll | st::Border},
            {IDC_ADD, Kind::Button, "Add", 24, 52, 50, 14, st::Disabled},
            {IDC_DELETE, Kind::Button, "Delete", 24, 70, 50, 14, st::Disabled},
            {IDC_STATIC, Kind::GroupBox, "Vertice", 116, 6, 126, 130, 0},
            {IDC_LIST, Kind::ListBox, "", 122, 18, 114, 112, st::Border | st::VScroll},
            {IDC_ACCEPT, Kind::Button, "Accept", 64, 146, 50, 14, st::Disabled},
            {IDCANCEL, Kind::Button, "Exit", 136, 146, 50, 14, 0},
            {IDOK, Kind::Button, "OK", 0, 0, 1, 1, st::Default | st::Hidden},
        }};
    return r;
}

CKvGuiVerticeBuilder::CKvGuiVerticeBuilder(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_ADD, [this] { OnButtonAddPt(); });
    OnCommand(IDC_DELETE, [this] { OnButtonDeletePt(); });
    OnCommand(IDC_ACCEPT, [this] { OnButtonAccept(); });
    Connect(IDC_LIST, Notify::SelChange, [this] { OnSelChange(); });
    Connect(IDC_X, Notify::Changed, [this] { EnableItem(IDC_ADD, true); });
    Connect(IDC_Y, Notify::Changed, [this] { EnableItem(IDC_ADD, true); });
}

CKvGuiVerticeBuilder::~CKvGuiVerticeBuilder() = default;

void CKvGuiVerticeBuilder::SetVertices(std::vector<std::string> vertices)
{
    if (vertices.empty())
        return;
    m_vecVertices.clear();
    for (const std::string& text : vertices) {
        double x = 0.0, y = 0.0;
        if (ReadXY(text, x, y))
            m_vecVertices.push_back(kvgui::FormatFixed(x, 6) + " , " + kvgui::FormatFixed(y, 6));
    }
}

void CKvGuiVerticeBuilder::GetVertices(std::vector<std::string>& vertices) const
{
    vertices.insert(vertices.end(), m_vecVertices.begin(), m_vecVertices.end());
}

bool CKvGuiVerticeBuilder::OnInitDialog()
{
    if (m_bModifyMode)
        for (const std::string& text : m_vecVertices)
            AddEntry(text);
    UpdateButtons();
    return true;
}

bool CKvGuiVerticeBuilder::AddEntry(const std::string& text)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(QString::fromStdString(text), Qt::CaseInsensitive) == 0)
            return false;
    list->addItem(QString::fromStdString(text));
    return true;
}

void CKvGuiVerticeBuilder::UpdateButtons()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    EnableItem(IDC_DELETE, list->currentRow() >= 0);
    EnableItem(IDC_ACCEPT, list->count() > 0);
}

void CKvGuiVerticeBuilder::OnButtonAddPt()
{
    double x = 0.0, y = 0.0;
    if (!ReadBox(GetDlgItemText(IDC_X), x) || !ReadBox(GetDlgItemText(IDC_Y), y)) {
        ShowMessage(kNotANumber);
        return;
    }
    if (AddEntry(kvgui::FormatFixed(x, 2) + "   ,   " + kvgui::FormatFixed(y, 2)))
        m_bVerticesModified = true;
    UpdateButtons();
}

void CKvGuiVerticeBuilder::OnButtonDeletePt()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int row = list->currentRow();
    if (row < 0)
        return;
    delete list->takeItem(row);
    m_bVerticesModified = true;
    UpdateButtons();
}

void CKvGuiVerticeBuilder::OnSelChange()
{
    UpdateButtons();
}

void CKvGuiVerticeBuilder::OnButtonAccept()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    m_vecVertices.clear();
    for (int i = 0; i < list->count(); ++i)
        m_vecVertices.push_back(list->item(i)->text().toStdString());
    EndDialog(IDOK);
}

void CKvGuiVerticeBuilder::OnOK()
{
    // Enter does not close the builder: only Accept and Exit do.
}
