// CKvLayerPostDlg (dialog 275): the modal dialog in which the user edits one
// layer's settings.  The posts are a check list on the left (the check mark
// shows the post on the map); the layer's property sheet sits on the right
// and shows the selected post.  Buttons add, delete, rename, import (.tpf)
// and export posts, clear them all, and load or save the whole layer as a
// settings file (.tsf).  The dialog works on a copy of the caller's settings
// and writes it back only on OK.
//
// CKvLayerQualSetDlg (dialog 14200): the 3-D/ZV form, the same dialog with the
// post controls hidden, so the user edits the first post through the sheet.
#pragma once

#include "KvLayerInfo.h"
#include "KvSettings.h"
#include "kvdialog.h"

#include <string>

class CKvLayerSheet;
class CKvProjectInfo;
class QListWidget;
class QListWidgetItem;

class CKvLayerPostDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 275,
        IDC_OK = 6, // the OK button's id is 6, not 1
        IDC_CLEAR = 1200,
        IDC_POST_LIST = 1042,
        IDC_NEW = 1355,
        IDC_DELETE = 1356,
        IDC_SHEET_FRAME = 1357,
        IDC_IMPORT = 1358,
        IDC_EXPORT = 1359,
        IDC_LOAD = 1360,
        IDC_SAVE = 1361,
        IDC_RENAME = 25000
    };

    // sheet may be null: the posts are then edited alone.
    CKvLayerPostDlg(CKvLayerSheet* sheet, CKvSettings* settings, E_Layer layer, QWidget* parent,
                    CKvProjectInfo* project);
    ~CKvLayerPostDlg() override;

    static const kvui::DialogResource& Resource();

    // The working copy of the settings (the caller's receive it on OK).
    const CKvSettings& GetWorkingSettings() const { return m_settings; }

protected:
    CKvLayerPostDlg(const kvui::DialogResource& resource, CKvLayerSheet* sheet, CKvSettings* settings,
                    E_Layer layer, QWidget* parent, CKvProjectInfo* project);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Wire();
    void FillFirst();
    void Refill();
    void EnableButtons();
    std::string SelectedPost() const;
    int SelectedRow() const;
    // The post key of the row in POST_LIST; empty when out of range.
    std::string PostAt(int row) const;
    std::string PostTitle(const std::string& post) const;
    // The post selects qualifier sets but has none.
    bool LacksQualifierSets(const std::string& post) const;
    void WarnNoQualifierSet() const;
    void PlaceSheet();

    void OnSelChange();
    void OnCheckChange(QListWidgetItem* item);
    void OnNew();
    void NewShapePost();
    // Makes and selects a new post with the layer's defaults; false when
    // refused.
    bool AddNewPost();
    void OnDelete();
    void OnClear();
    void OnRename();
    void OnImport();
    void OnExport();
    void OnLoad();
    void OnSave();

    // "<base>\SETTINGS\<layer title>", both levels created.
    std::string SettingsFolder(bool chooseBase);

    CKvProjectInfo* m_pProjInfo;       // not owned; null in the ZV form
    CKvSettings m_settings;            // working copy
    CKvSettings* m_pCallerSettings;    // receives the working copy on OK
    CKvLayerSheet* m_pSheet;           // the caller's
    E_Layer m_eLayer;
    std::string m_strPostPrefix = "Post#";
    int m_nHighestPost = 0;            // the next new post takes the number after it
    QListWidget* m_pList = nullptr;    // control 1042
    bool m_bNoSave = false;            // a selection change does not save the sheet (Clear)
    bool m_bFilling = false;           // the list is being filled: no check-change handling
};

class CKvLayerQualSetDlg : public CKvLayerPostDlg
{
public:
    enum { IDD = 14200 };

    CKvLayerQualSetDlg(CKvLayerSheet* sheet, CKvSettings* settings, E_Layer layer, QWidget* parent);

    static const kvui::DialogResource& Resource();
};
