// The depth options of the well text page's depth texts, one small dialog
// each: what to post when a well has no MD or no TVD ("Well MD Options",
// "Well TVD Options"), and whether proposed depths are posted only when the
// actual depth is missing ("Proposed MD Option", "Proposed TVD Option").
//
// The option is <post>\<text item>\<key>, a boolean; its companion
// <key>_OLD (named per dialog) keeps the value from before the user's
// change while the option is not marked changed, so that the well layer can
// tell a fresh change.  OK writes the option and, while it is unchanged,
// its companion; Cancel writes nothing.  A missing option shows the layer
// default.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvSettings;

class CKvGuiWellDepthOptDlg : public kvui::KvDialog
{
public:
    // What tells the four dialogs apart.
    struct Option
    {
        int dialogId;
        const char* caption;
        int checkId;
        const char* checkCaption;
        const std::string& key;
        const std::string& oldKey;
        bool layerDefault;
    };

    ~CKvGuiWellDepthOptDlg() override;

    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    void SetPost(std::string post) { m_strPost = std::move(post); }
    void SetTextItem(std::string item) { m_strTextItem = std::move(item); }
    const Option& GetOption() const { return m_option; }

protected:
    // `resource` is S_Resource of `option`, kept by the derived class.
    CKvGuiWellDepthOptDlg(const Option& option, const kvui::DialogResource& resource, QWidget* parent);
    // The template the four dialogs share.
    static kvui::DialogResource S_Resource(const Option& option);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string Key(const std::string& name) const;

    const Option& m_option;
    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPost;
    std::string m_strTextItem;
    bool m_bShown = false; // the option as it was when the dialog opened
};

// A dialog of the family: its template is made from its option.
template <class Dialog> class CKvGuiWellDepthOptDlgOf : public CKvGuiWellDepthOptDlg
{
public:
    static const kvui::DialogResource& Resource()
    {
        static const kvui::DialogResource r = S_Resource(Dialog::S_Option());
        return r;
    }

protected:
    explicit CKvGuiWellDepthOptDlgOf(QWidget* parent)
        : CKvGuiWellDepthOptDlg(Dialog::S_Option(), Resource(), parent)
    {
    }
};

// MEASURED_DEPTH: post the last drilling depth when there is no MD.
class CKvGuiWellMDOptDlg : public CKvGuiWellDepthOptDlgOf<CKvGuiWellMDOptDlg>
{
public:
    enum { IDD = 14061, IDC_POST_DRL = 23872 };
    explicit CKvGuiWellMDOptDlg(QWidget* parent = nullptr) : CKvGuiWellDepthOptDlgOf(parent) {}
    static const Option& S_Option();
};

// TRUE_VERT_DEPTH: post the last drilling depth when there is no TVD.
class CKvGuiWellTVDOptDlg : public CKvGuiWellDepthOptDlgOf<CKvGuiWellTVDOptDlg>
{
public:
    enum { IDD = 14060, IDC_POST_DRL = 1011 };
    explicit CKvGuiWellTVDOptDlg(QWidget* parent = nullptr) : CKvGuiWellDepthOptDlgOf(parent) {}
    static const Option& S_Option();
};

// WELLS_PROPOSED_MD: post the proposed MD only when there is no MD.
class CKvGuiWellPropMDOptDlg : public CKvGuiWellDepthOptDlgOf<CKvGuiWellPropMDOptDlg>
{
public:
    enum { IDD = 14062, IDC_POST_ONLY = 23877 };
    explicit CKvGuiWellPropMDOptDlg(QWidget* parent = nullptr) : CKvGuiWellDepthOptDlgOf(parent) {}
    static const Option& S_Option();
};

// WELLS_PROPOSED_TVD: post the proposed TVD only when there is no TVD.
class CKvGuiWellPropTVDOptDlg : public CKvGuiWellDepthOptDlgOf<CKvGuiWellPropTVDOptDlg>
{
public:
    enum { IDD = 14063, IDC_POST_ONLY = 23878 };
    explicit CKvGuiWellPropTVDOptDlg(QWidget* parent = nullptr) : CKvGuiWellDepthOptDlgOf(parent) {}
    static const Option& S_Option();
};
