// The property sheet of the 3D Shotpoints layer (26).
//
// CKvGui3DQualifierPg ("Qualifier Sets", 14009): the framework's qualifier
// page on the 3-D datasets.  CKvGui3DLineOptPg ("InLine Options", 14010)
// and CKvGui3DXLineOptPg ("Cross Line Options", 14011): the grid lines of a
// survey, their track lines and line numbers (3D_INLINE_* and 3D_XLINE_*,
// 3D_INLINENUM_* and 3D_XLINENUM_*).  CKvGui3DPointOptPg ("Point Options",
// 14012): the shot points and point numbers (3D_CHECK_ADD_PT, 3D_PT_*,
// 3D_CHECK_ADD_PTNUM, 3D_LOC_*, 3D_PTNUM_*).  CKvGui3DSurveyTextOpt
// ("Survey Text Options", 14049): POST_3D_SURVEYNAME and 3D_SURVEY_TEXT*.
//
// A GIS project has only the qualifier and survey text pages, and cannot
// choose the survey text's weight.  A null project description is no GIS
// project.  Every page reads and writes nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"

class CKvProjectInfo;

class CKvGui3DQualifierPg : public CKvGuiQualifierPg
{
public:
    // Null: not a GIS project.
    explicit CKvGui3DQualifierPg(CKvProjectInfo* info = nullptr);
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
};

// The in-line and cross-line pages: one layout, each with its own ids and
// keys.
class CKvGui3DLinePage : public CKvGuiPropertyPage
{
public:
    struct Ids
    {
        int pointIncrement, pointIncrementSpin, pointOffset, pointOffsetSpin;
        int trackLine, width, type, color;
        int lineNumbers, textWidth, textColor;
        int numberIncrement, numberIncrementSpin, numberOffset, numberOffsetSpin, textHeight, textHeightSpin;
        int symbol, symbolColor, atBeginning, atEnd;
    };

    void V_SaveData() override;
    void V_RefreshData() override;

    const Ids& GetIds() const { return m_ids; }

protected:
    CKvGui3DLinePage(const kvui::DialogResource& resource, const Ids& ids, bool crossLine);
    ~CKvGui3DLinePage() override;

    static kvui::DialogResource Template(int idd, const char* caption, const Ids& ids, const int labels[12]);

    bool OnInitDialog() override;
    void OnTrackLine();
    void OnLineNumbers();
    void OnBeginningOrEnd(bool beginningChanged);

private:
    Ids m_ids;
    bool m_bCrossLine;
    bool m_bBound = false;
};

class CKvGui3DLineOptPg : public CKvGui3DLinePage
{
public:
    enum {
        IDD = 14010,
        IDC_AT_BEGINNING = 1001,
        IDC_TRACK_LINE = 1011,
        IDC_LINE_NUMBERS = 1012,
        IDC_NUMBER_OFFSET_SPIN = 1339,
        IDC_TEXT_HEIGHT_SPIN = 1340,
        IDC_TEXT_WIDTH = 23210,
        IDC_POINT_INCREMENT = 23212,
        IDC_POINT_OFFSET = 23214,
        IDC_TEXT_COLOR = 23216,
        IDC_NUMBER_OFFSET = 23218,
        IDC_NUMBER_INCREMENT = 23221,
        IDC_TEXT_HEIGHT = 23223,
        IDC_AT_END = 23224,
        IDC_WIDTH = 23225,
        IDC_TYPE = 23228,
        IDC_COLOR = 23230,
        IDC_POINT_INCREMENT_SPIN = 23231,
        IDC_POINT_OFFSET_SPIN = 23232,
        IDC_NUMBER_INCREMENT_SPIN = 23233,
        IDC_SYMBOL_COLOR = 23235,
        IDC_SYMBOL = 23238
    };
    CKvGui3DLineOptPg();
    static const kvui::DialogResource& Resource();
};

class CKvGui3DXLineOptPg : public CKvGui3DLinePage
{
public:
    enum {
        IDD = 14011,
        IDC_POINT_INCREMENT = 23236,
        IDC_POINT_INCREMENT_SPIN = 23240,
        IDC_POINT_OFFSET = 23242,
        IDC_POINT_OFFSET_SPIN = 23243,
        IDC_TRACK_LINE = 23244,
        IDC_WIDTH = 23246,
        IDC_TYPE = 23248,
        IDC_COLOR = 23250,
        IDC_LINE_NUMBERS = 23251,
        IDC_TEXT_WIDTH = 23253,
        IDC_TEXT_COLOR = 23255,
        IDC_NUMBER_INCREMENT = 23257,
        IDC_NUMBER_INCREMENT_SPIN = 23258,
        IDC_NUMBER_OFFSET = 23260,
        IDC_NUMBER_OFFSET_SPIN = 23261,
        IDC_TEXT_HEIGHT = 23263,
        IDC_TEXT_HEIGHT_SPIN = 23264,
        IDC_SYMBOL = 23266,
        IDC_SYMBOL_COLOR = 23268,
        IDC_AT_BEGINNING = 23269,
        IDC_AT_END = 23270
    };
    CKvGui3DXLineOptPg();
    static const kvui::DialogResource& Resource();
};

class CKvGui3DPointOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14012,
        IDC_ADD_POINT_NUMBERS = 1001,
        IDC_ADD_POINTS = 1011,
        IDC_SYMBOL_COLOR = 23235,
        IDC_ALIGN_INLINE = 23273,
        IDC_ALIGN_XLINE = 23274,
        IDC_SIZE = 23276,
        IDC_SIZE_SPIN = 23277,
        IDC_TEXT_WEIGHT = 23279,
        IDC_TEXT_COLOR = 23281,
        IDC_INCREMENT = 23283,
        IDC_INCREMENT_SPIN = 23284,
        IDC_OFFSET = 23286,
        IDC_OFFSET_SPIN = 23287,
        IDC_TEXT_HEIGHT = 23289,
        IDC_TEXT_HEIGHT_SPIN = 23290,
        IDC_TEXT_OFFSET = 23292,
        IDC_TEXT_OFFSET_SPIN = 23293,
        IDC_LOC_INLINE = 23294,
        IDC_LOC_XLINE = 23295,
        IDC_LOC_ABOVE = 23296,
        IDC_SYMBOL = 23299
    };

    CKvGui3DPointOptPg();
    ~CKvGui3DPointOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnAddPoints();
    void OnAddPointNumbers();

private:
    bool m_bBound = false;
};

class CKvGui3DSurveyTextOpt : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14049,
        IDC_WEIGHT_LABEL = 23742,
        IDC_WEIGHT = 23743,
        IDC_COLOR = 23745,
        IDC_POST_NAME = 23746,
        IDC_HEIGHT = 23748,
        IDC_HEIGHT_SPIN = 23749
    };

    // Null: not a GIS project.
    explicit CKvGui3DSurveyTextOpt(CKvProjectInfo* info = nullptr);
    ~CKvGui3DSurveyTextOpt() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnPostName();

private:
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    bool m_bBound = false;
};

class CKvGui3DSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGui3DSheet(CKvProjectInfo* info);
    CKvGui3DSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGui3DSheet() override;

    CKvGui3DQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGui3DLineOptPg* GetInLinePage() const { return m_pInLinePg; }
    CKvGui3DXLineOptPg* GetCrossLinePage() const { return m_pCrossLinePg; }
    CKvGui3DPointOptPg* GetPointPage() const { return m_pPointPg; }
    CKvGui3DSurveyTextOpt* GetSurveyTextPage() const { return m_pSurveyTextPg; }

private:
    CKvGui3DQualifierPg* m_pQualifierPg = nullptr; // owned
    CKvGui3DLineOptPg* m_pInLinePg = nullptr;      // null in a GIS project
    CKvGui3DXLineOptPg* m_pCrossLinePg = nullptr;  // null in a GIS project
    CKvGui3DPointOptPg* m_pPointPg = nullptr;      // null in a GIS project
    CKvGui3DSurveyTextOpt* m_pSurveyTextPg = nullptr;
};
