// The line options of one user set of the onshore culture layers, modal
// dialogs of the qualifier pages' "Line Options" button: per kind of line
// whether it is drawn and its colour, width and type, under
// <post>\<user set>\<kind>POST_LINE, LINE_COLOR, LINE_WIDTH, LINE_TYPE
// (shown checked, 8, 0, 0 when missing).  OK writes every key of the
// dialog; Cancel writes nothing.
//
// CKvGuiLandCultureLineOptDlg (14087 "Land Culture Line Options", layer
// 21): the six land-culture classes LC_POLITICAL_ ... LC_MISC_; political
// and miscellaneous areas also have their fill (COLORFILL_CHECK, unchecked
// when missing, and COLORFILL, 8).
// CKvGuiSrvAbsLineOptDlg (14086 "Line Options", layer 20): the survey,
// section, abstract and league lines (SURVEY_, SRV_SECTION_, ABSTRACT_,
// LEAGUE_).
//
// A row's buttons are enabled while its line is drawn.  A GIS project
// cannot change line types nor fills: those controls are disabled and keep
// the stored values, which OK writes back.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class CColorButton;
class CKvProjectInfo;
class CKvSettings;

// One row: its plot box, its controls (fills 0: none) and the words its
// keys begin with.
struct KvLineRow
{
    const char* text;
    int plot, width, type, color;
    int widthLabel, typeLabel, colorLabel;
    const char* prefix;
    int fillCheck, fillColor, fillLabel;
};

class CKvGuiLineRowsDlg : public kvui::KvDialog
{
public:
    ~CKvGuiLineRowsDlg() override;

    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    void SetPost(std::string post) { m_strPost = std::move(post); }
    const std::string& GetUserSet() const { return m_strUserSet; }

    // The row rule of row `row` (a click on its plot box) and the fill
    // rule (a click on its "Color Fill").
    void OnPlotRow(int row);
    void OnColorFillRow(int row);

protected:
    CKvGuiLineRowsDlg(const kvui::DialogResource& resource, std::vector<KvLineRow> rows, QWidget* parent,
                      CKvProjectInfo* info);

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_strUserSet;

private:
    bool IsGIS() const;
    std::string Key(const KvLineRow& row, const char* suffix) const;

    struct Buttons
    {
        CColorButton* color = nullptr;
        CColorButton* width = nullptr;
        CColorButton* type = nullptr;
        CColorButton* fill = nullptr;
    };

    std::vector<KvLineRow> m_rows;
    std::vector<Buttons> m_buttons; // children of the dialog
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvSettings* m_pSettings = nullptr;    // not owned
    std::string m_strPost;
};

class CKvGuiLandCultureLineOptDlg : public CKvGuiLineRowsDlg
{
public:
    enum {
        IDD = 14087,
        IDC_PLOT_UTILITY = 24169,
        IDC_PLOT_MISC = 24176,
        IDC_PLOT_POLITICAL = 24177,
        IDC_PLOT_RAILROAD = 24184,
        IDC_PLOT_TRANSPORT = 24191,
        IDC_PLOT_WATER = 24198,
        IDC_POLITICAL_FILL = 24205,
        IDC_MISC_FILL = 24207,
        IDC_POLITICAL_FILL_COLOR = 24208,
        IDC_POLITICAL_FILL_LABEL = 24209,
        IDC_MISC_FILL_COLOR = 24212,
        IDC_MISC_FILL_LABEL = 24213
    };

    // parent and project may be null (not a GIS project)
    CKvGuiLandCultureLineOptDlg(QWidget* parent, CKvProjectInfo* info);
    ~CKvGuiLandCultureLineOptDlg() override;

    static const kvui::DialogResource& Resource();
    // Political, railroad, transportation, water feature, utility, misc.
    static const std::vector<KvLineRow>& Rows();

    void SetUSetName(std::string set) { m_strUserSet = std::move(set); }

protected:
    bool OnInitDialog() override;
};

class CKvGuiSrvAbsLineOptDlg : public CKvGuiLineRowsDlg
{
public:
    enum {
        IDD = 14086,
        IDC_PLOT_SURVEY = 24134,
        IDC_PLOT_ABSTRACT = 24154,
        IDC_PLOT_LEAGUE = 24161,
        IDC_PLOT_SECTION = 24162
    };

    CKvGuiSrvAbsLineOptDlg(QWidget* parent, CKvProjectInfo* info);
    ~CKvGuiSrvAbsLineOptDlg() override;

    static const kvui::DialogResource& Resource();
    // Survey, section, abstract, league.
    static const std::vector<KvLineRow>& Rows();

    void SetUserSet(std::string set) { m_strUserSet = std::move(set); }
};
