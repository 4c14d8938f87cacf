// The post and qualifier-set dialog on Qt's offscreen platform: post
// numbers, check marks, Delete, Clear, Rename, the post files (.tpf, the
// worked example as a golden file) and settings files (.tsf), the sheet's
// part, the qualifier-set check, the 3-D/ZV form and the Shape layer's New.
#include "layers_env.h"

#include "FilePickCtrl.h"
#include "KvGuiRenameQualifier.h"
#include "KvLayerPostDlg.h"
#include "KvLayerSheet.h"
#include "kvfs.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QFileDialog>
#include <QListWidget>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace layertest
{
namespace
{

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers the modal dialogs that open next, one handler each, in order:
// a handler gets each new modal widget and returns true when it answered it.
void Answer(std::vector<std::function<bool(QWidget*)>> handlers)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto queue = std::make_shared<std::vector<std::function<bool(QWidget*)>>>(std::move(handlers));
    QObject::connect(timer, &QTimer::timeout, [timer, queue] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || queue->empty())
            return;
        if (queue->front()(modal))
            queue->erase(queue->begin());
        if (queue->empty()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

std::function<bool(QWidget*)> PickFile(const std::string& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        kvui::ChooseFile(*dialog, QString::fromStdString(path));
        return true;
    };
}

// The location chooser: the user's folder.
std::function<bool(QWidget*)> UserFolder()
{
    return [](QWidget* modal) {
        auto* chooser = dynamic_cast<CKvImportFromDlg*>(modal);
        if (!chooser)
            return false;
        chooser->SendCommand(kvui::IDOK);
        return true;
    };
}

// The rename dialog: notes its title and preset text, types `text` and
// presses `button`.
std::function<bool(QWidget*)> TypeName(const std::string& text, std::vector<std::string>* seen = nullptr,
                                       int button = kvui::IDOK)
{
    return [text, seen, button](QWidget* modal) {
        auto* rename = dynamic_cast<CKvGuiRenameQualifier*>(modal);
        if (!rename || !rename->isVisible())
            return false;
        if (seen) {
            seen->push_back(rename->windowTitle().toStdString());
            seen->push_back(rename->GetDlgItemText(CKvGuiRenameQualifier::IDC_NAME));
        }
        rename->SetDlgItemText(CKvGuiRenameQualifier::IDC_NAME, text);
        rename->SendCommand(button);
        return true;
    };
}

// A sheet that records what the dialog asks of it.
class FakeSheet : public CKvLayerSheet
{
public:
    QWidget* GetWidget() override { return &widget; }
    void SetSettings(CKvSettings* s) override
    {
        settings = s;
        calls.push_back("settings");
    }
    void SetPost(std::string p) override
    {
        post = p;
        calls.push_back("post " + p);
    }
    std::string GetPost() const override { return post; }
    void SaveData() override
    {
        calls.push_back("save " + post);
        if (settings && !post.empty())
            settings->SetInteger(post + "\\PAGE_VALUE", ++saves);
    }
    void RefreshData() override { calls.push_back("refresh " + post); }

    QWidget widget;
    CKvSettings* settings = nullptr;
    std::string post;
    std::vector<std::string> calls;
    int saves = 0;
};

class PostDialog : public LayerTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        UseLayer(L_LEASES);
    }
    std::unique_ptr<CKvLayerPostDlg> Open(E_Layer layer = L_LEASES, CKvLayerSheet* sheet = nullptr)
    {
        m_settings.SetLayerID(layer);
        auto dialog = std::make_unique<CKvLayerPostDlg>(sheet, &m_settings, layer, nullptr, nullptr);
        dialog->show();
        return dialog;
    }
    static QListWidget* List(CKvLayerPostDlg& dialog)
    {
        return dialog.Item<QListWidget>(CKvLayerPostDlg::IDC_POST_LIST);
    }
    static std::vector<std::string> Lines(CKvLayerPostDlg& dialog)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < List(dialog)->count(); ++i)
            lines.push_back(List(dialog)->item(i)->text().toStdString());
        return lines;
    }
    static std::vector<std::string> Posts(const CKvSettings& settings)
    {
        std::vector<std::string> posts;
        settings.GetVecString("POST_LIST", posts);
        return posts;
    }
    static void Select(CKvLayerPostDlg& dialog, int row) { List(dialog)->setCurrentRow(row); }
    // The folder the dialog keeps a layer's files in (an existing folder of
    // another case, such as the log's "Settings", is taken).
    fs::path SettingsFolder(const std::string& title) const
    {
        return kvfs::NativePath((WorkFolder() / "SETTINGS" / title).string());
    }
};

TEST_F(PostDialog, NewPostsTakeTheNumberAfterTheHighestSeen)
{
    struct Case {
        std::vector<std::pair<std::string, std::vector<std::string>>> posts;
        const char* created;
    };
    const Case cases[] = {
        {{{"Post#1", {"USET#0"}}, {"Post#4", {"USET#0"}}}, "Post#5"},
        {{{"Post#4", {"USET#0"}}}, "Post#5"},
        {{}, "Post#1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.created);
        m_settings.DeleteAll();
        Layout(c.posts);
        auto dialog = Open();
        dialog->SendCommand(CKvLayerPostDlg::IDC_NEW);
        const std::vector<std::string> posts = Posts(dialog->GetWorkingSettings());
        ASSERT_FALSE(posts.empty());
        EXPECT_EQ(posts.back(), c.created);
        EXPECT_EQ(Lines(*dialog).back(), c.created);
        EXPECT_EQ(List(*dialog)->currentRow(), List(*dialog)->count() - 1);
        EXPECT_EQ(List(*dialog)->item(List(*dialog)->count() - 1)->checkState(), Qt::Checked);
    }
    // After Delete the next post still takes the number after the highest.
    m_settings.DeleteAll();
    Layout({{"Post#1", {"USET#0"}}, {"Post#4", {"USET#0"}}});
    auto dialog = Open();
    dialog->SendCommand(CKvLayerPostDlg::IDC_NEW); // Post#5, selected
    dialog->SendCommand(CKvLayerPostDlg::IDC_DELETE);
    EXPECT_EQ(Posts(dialog->GetWorkingSettings()), (std::vector<std::string>{"Post#1", "Post#4"}));
    EXPECT_EQ(List(*dialog)->currentRow(), 0);
    dialog->SendCommand(CKvLayerPostDlg::IDC_NEW);
    EXPECT_EQ(Posts(dialog->GetWorkingSettings()).back(), "Post#6");
    // Clear leaves one fresh first post.
    dialog->SendCommand(CKvLayerPostDlg::IDC_CLEAR);
    EXPECT_EQ(Posts(dialog->GetWorkingSettings()), std::vector<std::string>{"Post#1"});
    EXPECT_EQ(Lines(*dialog), std::vector<std::string>{"Post#1"});
    std::vector<std::string> usets;
    EXPECT_FALSE(dialog->GetWorkingSettings().GetVecString("Post#4\\USET_LIST", usets));
}

TEST_F(PostDialog, CheckMarksAreWrittenAtOnceAndOnlyOkHandsThemBack)
{
    Layout({{"Post#1", {"USET#0"}}, {"Post#2", {"USET#0"}}});
    Set("Post#2\\POST_DESC", "Producing");
    Set("Post#2\\ON_OFF", false);
    auto dialog = Open();
    EXPECT_EQ(Lines(*dialog), (std::vector<std::string>{"Post#1", "Producing"}));
    EXPECT_EQ(List(*dialog)->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(List(*dialog)->item(1)->checkState(), Qt::Unchecked);

    List(*dialog)->item(0)->setCheckState(Qt::Unchecked);
    bool on = true;
    ASSERT_TRUE(dialog->GetWorkingSettings().GetBoolean("Post#1\\ON_OFF", on));
    EXPECT_FALSE(on);
    dialog->SendCommand(kvui::IDCANCEL);
    EXPECT_EQ(dialog->result(), kvui::IDCANCEL);
    EXPECT_FALSE(m_settings.GetBoolean("Post#1\\ON_OFF", on));

    dialog = Open();
    List(*dialog)->item(0)->setCheckState(Qt::Unchecked);
    dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), kvui::IDOK);
    ASSERT_TRUE(m_settings.GetBoolean("Post#1\\ON_OFF", on));
    EXPECT_FALSE(on);
}

TEST_F(PostDialog, RenamingToNothingShowsTheKeyAgain)
{
    Layout({{"Post#1", {"USET#0"}}, {"Post#2", {"USET#0"}}});
    auto dialog = Open();
    Select(*dialog, 1);
    std::vector<std::string> seen;
    Answer({TypeName("North flank", &seen)});
    dialog->SendCommand(CKvLayerPostDlg::IDC_RENAME);
    EXPECT_EQ(Lines(*dialog), (std::vector<std::string>{"Post#1", "North flank"}));
    EXPECT_EQ(List(*dialog)->currentRow(), 1);
    Answer({TypeName("South flank", &seen, kvui::IDCANCEL)});
    dialog->SendCommand(CKvLayerPostDlg::IDC_RENAME);
    EXPECT_EQ(Lines(*dialog), (std::vector<std::string>{"Post#1", "North flank"}));
    Answer({TypeName("", &seen)});
    dialog->SendCommand(CKvLayerPostDlg::IDC_RENAME);
    EXPECT_EQ(Lines(*dialog), (std::vector<std::string>{"Post#1", "Post#2"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"Rename Post", "Post#2", "Rename Post", "North flank", "Rename Post",
                                              "North flank"}));
}

TEST_F(PostDialog, PostFilesRoundTripUnderTheirNewNumber)
{
    Layout({{"Post#3", {"USET#0"}}, {"Post#7", {"USET#0"}}, {"Post#30", {"USET#0"}}});
    Set("Post#3\\ON_OFF", true);
    Set("Post#3\\POST_DESC", "Active leases");
    Set("Post#3\\SELECT_QUALIFIER", true);
    Set("Post#3\\USET#0\\DATASET", "GULF_MEXICO");
    Set("Post#3\\USET#0\\QUAL_NAME", "Active - Color");
    Set("Post#30\\POST_DESC", "not part of Post#3");
    auto dialog = Open();
    Select(*dialog, 0);
    const fs::path folder = SettingsFolder("Leases");
    Answer({PickFile((folder / "active").string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_EXPORT);
    ASSERT_TRUE(fs::exists(folder / "active.tpf"));
    EXPECT_EQ(ReadText(folder / "active.tpf"),
              ReadText(fs::path(std::getenv("TAMBRIN_TEST_DATA")) / "active_leases.tpf"));

    Answer({UserFolder(), PickFile((folder / "active.tpf").string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_IMPORT);
    const CKvSettings& working = dialog->GetWorkingSettings();
    EXPECT_EQ(Posts(working), (std::vector<std::string>{"Post#3", "Post#7", "Post#30", "Post#31"}));
    std::string text;
    ASSERT_TRUE(working.GetString("Post#31\\USET#0\\QUAL_NAME", text));
    EXPECT_EQ(text, "Active - Color");
    ASSERT_TRUE(working.GetString("Post#31\\POST_DESC", text));
    EXPECT_EQ(text, "Active leases");
    std::vector<std::string> usets;
    ASSERT_TRUE(working.GetVecString("Post#31\\USET_LIST", usets));
    EXPECT_EQ(usets, std::vector<std::string>{"USET#0"});
}

TEST_F(PostDialog, SettingsFilesSaveAndLoadTheWholeLayer)
{
    Layout({{"Post#1", {"USET#0"}}});
    Set("Post#1\\POST_DESC", "Saved");
    Set("KEEP", 4);
    auto dialog = Open();
    const fs::path folder = SettingsFolder("Leases");
    Answer({PickFile((folder / "whole").string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_SAVE);
    ASSERT_TRUE(fs::exists(folder / "whole.tsf"));

    m_settings.SetString("Post#1\\POST_DESC", "Changed");
    m_settings.SetInteger("OTHER", 5);
    dialog = Open();
    Answer({UserFolder(), PickFile((folder / "whole.tsf").string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_LOAD);
    const CKvSettings& working = dialog->GetWorkingSettings();
    std::string text;
    ASSERT_TRUE(working.GetString("Post#1\\POST_DESC", text));
    EXPECT_EQ(text, "Saved");
    int other = 0;
    EXPECT_TRUE(working.GetInteger("OTHER", other)); // the file's keys replace, the rest stays
    EXPECT_EQ(Lines(*dialog), std::vector<std::string>{"Saved"});
}

TEST_F(PostDialog, ThePagesFollowTheSelectedPost)
{
    Layout({{"Post#1", {"USET#0"}}, {"Post#2", {"USET#0"}}});
    FakeSheet sheet;
    auto dialog = Open(L_LEASES, &sheet);
    EXPECT_EQ(sheet.settings, &dialog->GetWorkingSettings());
    EXPECT_EQ(sheet.post, "Post#1");
    EXPECT_TRUE(sheet.widget.isVisible());
    EXPECT_EQ(sheet.widget.parentWidget(), dialog.get());
    sheet.calls.clear();
    Select(*dialog, 1);
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"save Post#1", "post Post#2", "refresh Post#2"}));
    // Clear saves nothing into the posts it removes.
    sheet.calls.clear();
    dialog->SendCommand(CKvLayerPostDlg::IDC_CLEAR);
    for (const std::string& call : sheet.calls)
        EXPECT_NE(call.rfind("save", 0), 0u) << call;
    // OK saves the pages, then hands the working copy back.
    dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
    int value = 0;
    ASSERT_TRUE(m_settings.GetInteger("Post#1\\PAGE_VALUE", value));
    EXPECT_EQ(Posts(m_settings), std::vector<std::string>{"Post#1"});
}

TEST_F(PostDialog, APostThatSelectsQualifierSetsNeedsOne)
{
    const std::string warning = "No Qualifier Set created. Use the New button to create a Qualifer Set!\n";
    Layout({{"Post#1", {"USET#0"}}, {"Post#2", {}}});
    Set("Post#2\\SELECT_QUALIFIER", true);
    auto dialog = Open();
    Select(*dialog, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{warning});
    // New is refused ...
    dialog->SendCommand(CKvLayerPostDlg::IDC_NEW);
    EXPECT_EQ(Posts(dialog->GetWorkingSettings()).size(), 2u);
    // ... and OK keeps the dialog open.
    dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Posts(m_settings).size(), 2u);
}

TEST_F(PostDialog, ButtonsFollowTheLayersPermissions)
{
    struct Case {
        E_Layer layer;
        bool newPost, import, exportPost, clear;
    };
    const Case cases[] = {
        {L_LEASES, true, true, true, true},
        {L_TICK_MARKS, false, false, false, true},
        {L_SHAPE, true, false, false, false},
        {L_KV_DRAWING, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        m_settings.DeleteAll();
        Layout({{"Post#1", {"USET#0"}}});
        auto dialog = Open(c.layer);
        EXPECT_EQ(dialog->GetDlgItem(CKvLayerPostDlg::IDC_NEW)->isEnabled(), c.newPost);
        EXPECT_EQ(dialog->GetDlgItem(CKvLayerPostDlg::IDC_IMPORT)->isEnabled(), c.import);
        EXPECT_EQ(dialog->GetDlgItem(CKvLayerPostDlg::IDC_EXPORT)->isEnabled(), c.exportPost);
        EXPECT_EQ(dialog->GetDlgItem(CKvLayerPostDlg::IDC_CLEAR)->isEnabled(), c.clear);
        // One post: nothing to delete.
        EXPECT_FALSE(dialog->GetDlgItem(CKvLayerPostDlg::IDC_DELETE)->isEnabled());
        EXPECT_EQ(dialog->windowTitle().toStdString(), CKvLayerInfo::GetLayerTitle(c.layer));
    }
}

TEST_F(PostDialog, TheShapeLayersNewTakesAShapeFile)
{
    const fs::path shp = WorkFolder() / "coast line.shp";
    std::ofstream(shp) << "x";
    Layout({{"Post#1", {"USET#0"}}});
    auto dialog = Open(L_SHAPE);
    // The first post has no description: the file goes into it.
    Answer({PickFile(shp.string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_NEW);
    const CKvSettings& working = dialog->GetWorkingSettings();
    EXPECT_EQ(Posts(working), std::vector<std::string>{"Post#1"});
    std::string text;
    ASSERT_TRUE(working.GetString("Post#1\\POST_DESC", text));
    EXPECT_EQ(text, "coast line");
    ASSERT_TRUE(working.GetString("Post#1\\USET#0\\IMPORTED_FILES", text));
    EXPECT_EQ(fs::path(text), shp);
    ASSERT_TRUE(working.GetString("Post#1\\USET#0\\IMPORTED_EXT", text));
    EXPECT_EQ(text, "SHP");
    int level = 3;
    ASSERT_TRUE(working.GetInteger("Post#1\\USET#0\\REFRESH_LEVEL", level));
    EXPECT_EQ(level, 0);
    // Now it has one: the next file makes a new post.
    Answer({PickFile(shp.string())});
    dialog->SendCommand(CKvLayerPostDlg::IDC_NEW);
    EXPECT_EQ(Posts(working), (std::vector<std::string>{"Post#1", "Post#2"}));
    EXPECT_EQ(Lines(*dialog), (std::vector<std::string>{"coast line", "coast line"}));
}

TEST_F(PostDialog, TheQualifierSetFormEditsTheFirstPostAlone)
{
    Layout({{"Post#1", {}}, {"Post#2", {"USET#0"}}});
    Set("Post#1\\SELECT_QUALIFIER", true);
    FakeSheet sheet;
    CKvLayerQualSetDlg dialog(&sheet, &m_settings, L_3D_SHOTPOINTS, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.GetDlgItem(CKvLayerPostDlg::IDC_POST_LIST)->isVisible());
    EXPECT_EQ(dialog.GetDlgItem(CKvLayerPostDlg::IDC_LOAD), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(CKvLayerPostDlg::IDC_RENAME), nullptr);
    EXPECT_EQ(sheet.post, "Post#1");
    dialog.SendCommand(CKvLayerPostDlg::IDC_OK);
    EXPECT_TRUE(dialog.isVisible()); // the first post selects qualifier sets and has none
    sheet.settings->SetVecString("Post#1\\USET_LIST", {"USET#0"});
    dialog.SendCommand(CKvLayerPostDlg::IDC_OK);
    EXPECT_EQ(dialog.result(), kvui::IDOK);
}

} // namespace
} // namespace layertest
