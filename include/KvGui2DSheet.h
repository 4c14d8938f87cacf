// The property sheet of the 2D Shotpoints layer (16).
//
// CKvGui2DQualifierPg ("Qualifier Sets", dialog 14020): the 2-D dataset and
// the post's qualifier sets, each with its track line (POST_2D_TRACK_LINE,
// COLOR, WIDTH, TYPE).  CKvGui2DAnnotationPg ("Annotation Options", 14023):
// where shot points are posted (POST_BY_DIST, POST_BY_INC, POST_DB_PTS), the
// shot-point symbols (POST_SYMBOL_ON_OFF, 2D_SYMBOL_*, 2D_PT_DISTANCE,
// 2D_PT_INCREMENT, 2D_OFFSET) and numbers (POST_ANNOTATION_ON_OFF,
// ANNOTATE_FIRST_AND_LAST_PTS, 2D_TEXT_*); a save first offers to make the
// text distance (increment) a multiple of the symbol's.
// CKvGui2DLineNumOptPg ("Line Number Options", 14027): the line numbers at
// the lines' ends (2D_PLOT_LINENUM, 2D_PLOT_LN_*, 2D_FORCE_*, 2D_LN_*,
// 2D_ADD_LN_PREFIX), 2D_IGNORE_RESHOOT and APPLY_CUSTOM_OFFSET.
//
// A GIS project has no annotation page, always posts the track line, has no
// line types and keeps only the plain line-number options.  A null project
// description is no GIS project.  A list without a selected entry and a
// number edit without a number in range keep the stored value.  Every page
// reads and writes nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualSetCtrl.h"

#include <optional>

class CKvProjectInfo;

class CKvGui2DQualifierPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14020,
        IDC_TRACK_LINE = 1011,
        IDC_ALL = 23426,
        IDC_SELECT = 23427,
        IDC_LIST = 23428,
        IDC_NEW = 23429,
        IDC_DELETE = 23430,
        IDC_MOVE_UP = 23431,
        IDC_MOVE_DOWN = 23432,
        IDC_EDIT = 23433,
        IDC_IMPORT = 23434,
        IDC_EXPORT = 23435,
        IDC_RENAME = 23436,
        IDC_WIDTH = 23437,
        IDC_TYPE_LABEL = 23439,
        IDC_TYPE = 23440,
        IDC_COLOR = 23442,
        IDC_DATASET = 23445
    };

    // Null: not a GIS project.
    explicit CKvGui2DQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGui2DQualifierPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

    void OnTrackLine();
    void OnDatasetChange();

private:
    bool IsGIS() const;
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiQualSetCtrl m_qualSetCtrl;
    bool m_bBound = false;
    bool m_bBusy = false;
};

class CKvGui2DAnnotationPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDC_SYMBOL_SAME_COLOR = 1012,
        IDC_POST_SYMBOL = 1001,
        IDC_TEXT_SAME_COLOR = 1011,
        IDD = 14023,
        IDC_TEXT_DISTANCE = 23366,
        IDC_TEXT_DISTANCE_SPIN = 23367,
        IDC_TEXT_INCREMENT = 23369,
        IDC_TEXT_INCREMENT_SPIN = 23370,
        IDC_OFFSET = 23372,
        IDC_OFFSET_SPIN = 23373,
        IDC_DISTANCE = 23375,
        IDC_DISTANCE_SPIN = 23376,
        IDC_TEXT_HEIGHT = 23378,
        IDC_TEXT_HEIGHT_SPIN = 23379,
        IDC_INCREMENT = 23381,
        IDC_INCREMENT_SPIN = 23382,
        IDC_TEXT_COLOR = 23482,
        IDC_SYMBOL_TYPE = 23485,
        IDC_SYMBOL_SIZE = 23487,
        IDC_SYMBOL_SIZE_SPIN = 23488,
        IDC_SYMBOL_COLOR = 23490,
        IDC_BY_DISTANCE = 23525,
        IDC_BY_INCREMENT = 23526,
        IDC_DB_POINTS = 23527,
        IDC_LOCATION = 23528,
        IDC_LOCATION_LABEL = 23529,
        IDC_POST_ANNOTATION = 23711,
        IDC_FIRST_AND_LAST = 24259,
        IDC_SYMBOL_WEIGHT = 24266,
        IDC_TEXT_WEIGHT = 24267
    };

    CKvGui2DAnnotationPg();
    ~CKvGui2DAnnotationPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    // The next valid text distance for a symbol distance: nothing when the
    // text distance is a multiple (in hundredths of an inch) or the symbol
    // distance is 0.  The same for the increments.
    static std::optional<double> S_NextTextDistance(double text, double symbol);
    static std::optional<int> S_NextTextIncrement(int text, int symbol);

protected:
    bool OnInitDialog() override;

    void OnPostSymbol();
    void OnPostAnnotation();
    void OnDistance();
    void OnIncrement();
    void OnDatabasePoints();
    void OnFirstAndLast();
    void OnSymbolSameColor();
    void OnTextSameColor();
    // The text distance or increment made a multiple of the symbol's, if
    // the user wants it.
    void CheckMultiple();

private:
    void EnableAll(std::initializer_list<int> ids, bool enable);
    bool m_bBound = false;
};

class CKvGui2DLineNumOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDC_FORCE_INSIDE = 1001,
        IDC_AT_BEGINNING = 1002,
        IDC_PLOT_LINE_NUMBERS = 1011,
        IDC_SYMBOL_SAME_COLOR = 1013,
        IDD = 14027,
        IDC_BOTH_LABEL = 23533,
        IDC_BOTH = 23534,
        IDC_BOTH_SPIN = 23535,
        IDC_PREFIX_LABEL = 23536,
        IDC_PREFIX = 23537,
        IDC_TEXT_HEIGHT_LABEL = 23538,
        IDC_INSIDE_LABEL = 23539,
        IDC_INSIDE = 23540,
        IDC_INSIDE_SPIN = 23541,
        IDC_TEXT_HEIGHT = 23542,
        IDC_TEXT_HEIGHT_SPIN = 23543,
        IDC_TEXT_SAME_COLOR = 23544,
        IDC_TEXT_COLOR_LABEL = 23545,
        IDC_TEXT_COLOR = 23546,
        IDC_SYMBOL_TYPE_LABEL = 23547,
        IDC_SYMBOL_TYPE = 23548,
        IDC_SYMBOL_COLOR = 23549,
        IDC_AT_END = 23550,
        IDC_ADD_PREFIX = 23551,
        IDC_IGNORE_RESHOOT = 23712,
        IDC_APPLY_CUSTOM_OFFSET = 24259,
        IDC_MISC_GROUP = 24311
    };

    // Null: not a GIS project.
    explicit CKvGui2DLineNumOptPg(CKvProjectInfo* info = nullptr);
    ~CKvGui2DLineNumOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

    void OnPlotLineNumbers();
    // After a change of the beginning (or end) box.
    void OnBeginningOrEnd(bool beginningChanged);

private:
    bool IsGIS() const;
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    bool m_bBound = false;
};

class CKvGui2DSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGui2DSheet(CKvProjectInfo* info);
    CKvGui2DSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGui2DSheet() override;

    CKvGui2DQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGui2DAnnotationPg* GetAnnotationPage() const { return m_pAnnotationPg; }
    CKvGui2DLineNumOptPg* GetLineNumberPage() const { return m_pLineNumPg; }

private:
    CKvGui2DQualifierPg* m_pQualifierPg = nullptr; // owned
    CKvGui2DAnnotationPg* m_pAnnotationPg = nullptr; // null in a GIS project
    CKvGui2DLineNumOptPg* m_pLineNumPg = nullptr;
};
