// The post and qualifier-set dialog: the post list with its check marks,
// the embedded sheet, New, Delete, Clear, Rename, the post files (.tpf) and
// the settings files (.tsf).  Every handler works on the working copy of
// the settings; OK hands it to the caller.
#include "KvLayerPostDlg.h"

#include "KvGuiRenameQualifier.h"
#include "KvSettingsFileDlg.h"
#include "KvLayerSheet.h"
#include "KvLog.h"
#include "KvSettingsManager.h"
#include "KvLayerKeys_p.h"
#include "kvmessagebox.h"

#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

using namespace kvui;
using namespace kvlayers;
using kvgui::RunFileDialog;
using kvgui::WithExtension;

namespace
{

const char* const kNoQualifierSet = "No Qualifier Set created. Use the New button to create a Qualifer Set!\n";

// The number after the last "#" of a key.
int NumberAfterLastHash(const std::string& key)
{
    const size_t hash = key.rfind('#');
    return hash == std::string::npos ? 0 : std::atoi(key.c_str() + hash + 1);
}

} // namespace

const DialogResource& CKvLayerPostDlg::Resource()
{
    static const DialogResource r{
        IDD, "Post", "MS Sans Serif", 8, 496, 290, st::ModalFrame | st::SysMenu,
        {
            {IDC_OK, Kind::Button, "OK", 166, 269, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 344, 269, 50, 14, 0},
            {IDC_CLEAR, Kind::Button, "Clear", 256, 269, 50, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Post", 8, 4, 132, 209, 0},
            {IDC_POST_LIST, Kind::ListBox, "", 14, 16, 116, 155, st::Border | st::VScroll},
            {IDC_NEW, Kind::Button, "New", 11, 177, 38, 14, 0},
            {IDC_DELETE, Kind::Button, "Delete", 53, 177, 38, 14, 0},
            {IDC_RENAME, Kind::Button, "Rename", 95, 177, 38, 14, 0},
            {IDC_IMPORT, Kind::Button, "Import...", 11, 195, 38, 14, 0},
            {IDC_EXPORT, Kind::Button, "Export...", 53, 195, 38, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Settings", 7, 216, 104, 40, 0},
            {IDC_LOAD, Kind::Button, "Load...", 14, 232, 34, 14, 0},
            {IDC_SAVE, Kind::Button, "Save...", 69, 232, 34, 14, 0},
            {IDC_SHEET_FRAME, Kind::Frame, "", 149, 8, 340, 256, st::Hidden},
        }};
    return r;
}

const DialogResource& CKvLayerQualSetDlg::Resource()
{
    static const DialogResource r{
        IDD, "Qualifier Sets", "MS Sans Serif", 8, 351, 290, st::ModalFrame | st::SysMenu,
        {
            {CKvLayerPostDlg::IDC_OK, Kind::Button, "OK", 81, 269, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 223, 269, 50, 14, 0},
            {CKvLayerPostDlg::IDC_CLEAR, Kind::Button, "Clear", 152, 269, 50, 14, st::Hidden},
            {CKvLayerPostDlg::IDC_POST_LIST, Kind::ListBox, "", 14, 16, 116, 155, st::Hidden},
            {CKvLayerPostDlg::IDC_NEW, Kind::Button, "New Post", 11, 177, 38, 14, st::Hidden},
            {CKvLayerPostDlg::IDC_DELETE, Kind::Button, "Delete Post", 53, 177, 38, 14, st::Hidden},
            {CKvLayerPostDlg::IDC_IMPORT, Kind::Button, "Import...", 11, 195, 38, 14, st::Hidden},
            {CKvLayerPostDlg::IDC_EXPORT, Kind::Button, "Export...", 53, 195, 38, 14, st::Hidden},
            {CKvLayerPostDlg::IDC_SHEET_FRAME, Kind::Frame, "", 7, 7, 338, 251, st::Hidden},
        }};
    return r;
}

CKvLayerPostDlg::CKvLayerPostDlg(CKvLayerSheet* sheet, CKvSettings* settings, E_Layer layer, QWidget* parent,
                                 CKvProjectInfo* project)
    : CKvLayerPostDlg(Resource(), sheet, settings, layer, parent, project)
{
}

CKvLayerPostDlg::CKvLayerPostDlg(const DialogResource& resource, CKvLayerSheet* sheet, CKvSettings* settings,
                                 E_Layer layer, QWidget* parent, CKvProjectInfo* project)
    : KvDialog(resource, parent)
    , m_pProjInfo(project)
    , m_settings(*settings)
    , m_pCallerSettings(settings)
    , m_pSheet(sheet)
    , m_eLayer(layer)
{
    m_settings.SetLayerID(layer);
    m_pList = Item<QListWidget>(IDC_POST_LIST);
    Wire();
}

CKvLayerQualSetDlg::CKvLayerQualSetDlg(CKvLayerSheet* sheet, CKvSettings* settings, E_Layer layer, QWidget* parent)
    : CKvLayerPostDlg(Resource(), sheet, settings, layer, parent, nullptr)
{
}

CKvLayerPostDlg::~CKvLayerPostDlg()
{
    // The sheet's window is the caller's: it leaves with the caller's sheet.
    if (m_pSheet && m_pSheet->GetWidget() && m_pSheet->GetWidget()->parent() == this)
        m_pSheet->GetWidget()->setParent(nullptr);
}

void CKvLayerPostDlg::Wire()
{
    OnCommand(IDC_OK, [this] { OnOK(); });
    OnCommand(IDC_CLEAR, [this] { OnClear(); });
    OnCommand(IDC_NEW, [this] { OnNew(); });
    OnCommand(IDC_DELETE, [this] { OnDelete(); });
    OnCommand(IDC_RENAME, [this] { OnRename(); });
    OnCommand(IDC_IMPORT, [this] { OnImport(); });
    OnCommand(IDC_EXPORT, [this] { OnExport(); });
    OnCommand(IDC_LOAD, [this] { OnLoad(); });
    OnCommand(IDC_SAVE, [this] { OnSave(); });
    Connect(IDC_POST_LIST, Notify::SelChange, [this] {
        if (!m_bFilling)
            OnSelChange();
    });
    if (m_pList)
        QObject::connect(m_pList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            if (!m_bFilling)
                OnCheckChange(item);
        });
}

bool CKvLayerPostDlg::OnInitDialog()
{
    m_bNoSave = false;
    setWindowTitle(QString::fromStdString(CKvLayerInfo::GetLayerTitle(m_eLayer)));
    if (m_pSheet)
        m_pSheet->SetSettings(&m_settings);
    FillFirst();
    const std::string first = SelectedPost();
    if (m_pSheet && !first.empty())
        m_pSheet->SetPost(first);
    PlaceSheet();
    EnableButtons();
    return true;
}

void CKvLayerPostDlg::PlaceSheet()
{
    QWidget* widget = m_pSheet ? m_pSheet->GetWidget() : nullptr;
    if (!widget)
        return;
    Place(IDC_SHEET_FRAME, widget);
    widget->show();
    if (m_pSheet)
        m_pSheet->RefreshData();
}

// --- the post list --------------------------------------------------------------

std::string CKvLayerPostDlg::PostAt(int row) const
{
    const std::vector<std::string> posts = PostList(&m_settings);
    return row >= 0 && row < static_cast<int>(posts.size()) ? posts[row] : std::string();
}

int CKvLayerPostDlg::SelectedRow() const
{
    return m_pList ? m_pList->currentRow() : -1;
}

std::string CKvLayerPostDlg::SelectedPost() const
{
    return PostAt(SelectedRow());
}

std::string CKvLayerPostDlg::PostTitle(const std::string& post) const
{
    std::string title;
    m_settings.GetString(PostKey(post, "POST_DESC"), title);
    return title.empty() ? post : title;
}

bool CKvLayerPostDlg::LacksQualifierSets(const std::string& post) const
{
    bool select = false;
    m_settings.GetBoolean(PostKey(post, "SELECT_QUALIFIER"), select);
    return select && UsetList(&m_settings, post).empty();
}

void CKvLayerPostDlg::WarnNoQualifierSet() const
{
    ShowMessage(kNoQualifierSet);
}

void CKvLayerPostDlg::FillFirst()
{
    if (!m_pList)
        return;
    m_bFilling = true;
    m_pList->clear();
    m_bFilling = false;
    if (PostList(&m_settings).empty()) {
        CKvLog::Output("This Layer has no Post List: " + CKvLayerInfo::GetLayerTitle(m_eLayer), KVLOG_DEBUG, true);
        return;
    }
    Refill();
    m_bFilling = true;
    m_pList->setCurrentRow(0);
    m_bFilling = false;
}

void CKvLayerPostDlg::Refill()
{
    if (!m_pList)
        return;
    m_bFilling = true;
    m_pList->clear();
    for (const std::string& post : PostList(&m_settings)) {
        auto* item = new QListWidgetItem(QString::fromStdString(PostTitle(post)), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(IsPostOn(&m_settings, post) ? Qt::Checked : Qt::Unchecked);
        m_nHighestPost = std::max(m_nHighestPost, NumberAfterHash(post));
    }
    m_bFilling = false;
}

void CKvLayerPostDlg::EnableButtons()
{
    const int rows = m_pList ? m_pList->count() : 0;
    EnableItem(IDC_DELETE, rows > 1);
    EnableItem(IDC_EXPORT, SelectedRow() >= 0 && CKvLayerInfo::IsAllowedToExport(m_eLayer));
    EnableItem(IDC_NEW, CKvLayerInfo::IsAllowedToAddPost(m_eLayer));
    EnableItem(IDC_IMPORT, CKvLayerInfo::IsAllowedToImport(m_eLayer));
    EnableItem(IDC_CLEAR, CKvLayerInfo::IsAllowedToClear(m_eLayer));
}

void CKvLayerPostDlg::OnSelChange()
{
    const std::string post = SelectedPost();
    if (post.empty())
        return;
    if (m_pSheet) {
        if (!m_bNoSave)
            m_pSheet->SaveData();
        m_pSheet->SetPost(post);
        m_pSheet->RefreshData();
        if (QWidget* widget = m_pSheet->GetWidget())
            widget->update();
    }
    if (LacksQualifierSets(post))
        WarnNoQualifierSet();
}

void CKvLayerPostDlg::OnCheckChange(QListWidgetItem* item)
{
    // The line whose box changed (a click on a box selects its line on Windows).
    const std::string post = PostAt(m_pList->row(item));
    if (!post.empty())
        m_settings.SetBoolean(PostKey(post, "ON_OFF"), item->checkState() == Qt::Checked);
}

// --- New, Delete, Clear, Rename ---------------------------------------------------

bool CKvLayerPostDlg::AddNewPost()
{
    const std::string selected = SelectedPost();
    if (!selected.empty() && LacksQualifierSets(selected)) {
        WarnNoQualifierSet();
        return false;
    }
    const std::vector<std::string> posts = PostList(&m_settings);
    const int rows = m_pList ? m_pList->count() : static_cast<int>(posts.size());
    int number = m_nHighestPost + 1;
    if (rows == 0)
        number = 1;
    else if (rows == 1 && !posts.empty())
        number = NumberAfterLastHash(posts.front()) + 1;
    m_nHighestPost = number;
    const std::string post = m_strPostPrefix + std::to_string(number);

    CKvSettingsManager manager(false, nullptr, std::string());
    manager.SetProjectInfo(m_pProjInfo);
    manager.InitializePost(m_eLayer, &m_settings, post);

    if (m_pList) {
        m_bFilling = true;
        auto* item = new QListWidgetItem(QString::fromStdString(post), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        m_pList->setCurrentRow(m_pList->count() - 1);
        m_bFilling = false;
    }
    m_settings.SetBoolean(PostKey(post, "ON_OFF"), true);
    OnSelChange();
    EnableButtons();
    return true;
}

void CKvLayerPostDlg::OnNew()
{
    if (m_eLayer == L_SHAPE)
        NewShapePost();
    else
        AddNewPost();
}

void CKvLayerPostDlg::NewShapePost()
{
    const std::string path = RunFileDialog(window(), "Open", std::string(),
                                           "Shape Files (*.shp);;All Files (*)", false);
    if (path.empty())
        return;
    std::string post = m_pSheet ? m_pSheet->GetPost() : SelectedPost();
    std::string title;
    m_settings.GetString(PostKey(post, "POST_DESC"), title);
    // A post already holding a file gets a new post; refused, the file
    // replaces the current post's.
    if ((post.empty() || !title.empty()) && AddNewPost())
        post = SelectedPost();
    if (post.empty())
        return;
    m_settings.SetString(PostKey(post, "POST_DESC"), QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString());
    CKvSettingsManager::SetImportedFile(&m_settings, post, path, "SHP");
    if (m_pSheet)
        m_pSheet->RefreshData();
    Refill();
    m_bFilling = true;
    m_pList->setCurrentRow(m_pList->count() - 1);
    m_bFilling = false;
    OnSelChange();
}

void CKvLayerPostDlg::OnDelete()
{
    const int row = SelectedRow();
    const std::string post = PostAt(row);
    if (post.empty() || !m_pList || m_pList->count() <= 1)
        return;
    std::vector<std::string> posts = PostList(&m_settings);
    posts.erase(posts.begin() + row);
    m_settings.SetVecString("POST_LIST", posts);
    m_bFilling = true;
    delete m_pList->takeItem(row);
    m_pList->setCurrentRow(0);
    m_bFilling = false;
    if (m_pSheet)
        m_pSheet->RefreshData();
    OnSelChange();
    EnableButtons();
    m_settings.DeleteDataset(post);
}

void CKvLayerPostDlg::OnClear()
{
    if (!m_pList)
        return;
    const std::vector<std::string> posts = PostList(&m_settings);
    m_bFilling = true;
    for (int row = m_pList->count() - 1; row >= 0; --row) {
        if (row < static_cast<int>(posts.size()))
            m_settings.DeleteDataset(posts[row]);
        delete m_pList->takeItem(row);
    }
    m_bFilling = false;
    m_nHighestPost = 0;
    m_settings.SetVecString("POST_LIST", std::vector<std::string>());
    m_bNoSave = true;
    OnNew();
    m_bNoSave = false;
}

void CKvLayerPostDlg::OnRename()
{
    const std::string post = m_pSheet ? m_pSheet->GetPost() : SelectedPost();
    if (post.empty())
        return;
    CKvGuiRenameQualifier rename(this);
    rename.SetDlgTitle("Rename Post");
    rename.SetEditText(PostTitle(post));
    if (rename.DoModal() != IDOK)
        return;
    m_settings.SetString(PostKey(post, "POST_DESC"), rename.GetEditText());
    Refill();
    const std::vector<std::string> posts = PostList(&m_settings);
    const auto at = std::find(posts.begin(), posts.end(), post);
    if (at != posts.end()) {
        m_bFilling = true;
        m_pList->setCurrentRow(static_cast<int>(at - posts.begin()));
        m_bFilling = false;
    }
}

// --- post and settings files -------------------------------------------------------

std::string CKvLayerPostDlg::SettingsFolder(bool chooseBase)
{
    return kvgui::SettingsFolder(this, CKvLayerInfo::GetLayerTitle(m_eLayer), chooseBase);
}

void CKvLayerPostDlg::OnImport()
{
    const std::string folder = SettingsFolder(true);
    const std::string path =
        RunFileDialog(this, "Import TambrinPC Post File", folder, "Tambrin Post File (*.tpf)", false);
    if (!path.empty()) {
        const std::string post = m_strPostPrefix + std::to_string(++m_nHighestPost);
        m_bFilling = true;
        auto* item = new QListWidgetItem(QString::fromStdString(post), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_bFilling = false;
        m_settings.ImportSubset(path, post, true);
        std::vector<std::string> posts = PostList(&m_settings);
        posts.push_back(post);
        m_settings.SetVecString("POST_LIST", posts);
    }
    EnableButtons();
}

void CKvLayerPostDlg::OnExport()
{
    const std::string post = SelectedPost();
    if (post.empty())
        return;
    const std::string folder = SettingsFolder(false);
    std::string path = RunFileDialog(this, "Export Tambrin PC Post File", folder, "Tambrin Post File (*.tpf)", true);
    if (path.empty())
        return;
    path = WithExtension(path, ".tpf");
    if (m_pSheet)
        m_pSheet->SaveData();
    m_settings.ExportSubset(post, path);
}

void CKvLayerPostDlg::OnLoad()
{
    const std::string folder = SettingsFolder(true);
    const std::string path =
        RunFileDialog(this, "Open TambrinPC Settings File", folder, "TambrinPC Settings File (*.tsf)", false);
    if (!path.empty()) {
        CKvSettings copy(m_settings);
        if (copy.ReadSettingsFile(path, "##BLANK##")) {
            m_settings = copy;
            FillFirst();
            if (m_pSheet)
                m_pSheet->RefreshData();
            OnSelChange();
        } else {
            ShowMessage("Importing process failed.\nPlease check the file and try again");
        }
    }
    EnableButtons();
}

void CKvLayerPostDlg::OnSave()
{
    const std::string folder = SettingsFolder(false);
    std::string path =
        RunFileDialog(this, "Save As TambrinPC Settings File", folder, "TambrinPC Settings File (*.tsf)", true);
    if (path.empty())
        return;
    path = WithExtension(path, ".tsf");
    if (m_pSheet)
        m_pSheet->SaveData();
    m_settings.WriteSettingsFile(path);
}

void CKvLayerPostDlg::OnOK()
{
    if (m_pSheet)
        m_pSheet->SaveData();
    const std::string post = m_pSheet ? m_pSheet->GetPost() : SelectedPost();
    if (!post.empty() && LacksQualifierSets(post)) {
        WarnNoQualifierSet();
        return;
    }
    *m_pCallerSettings = m_settings;
    EndDialog(IDOK);
}
