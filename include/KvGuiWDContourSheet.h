// The water depth's property sheet (layer 10): "Contour Options", the
// dataset, the depth unit and its suffix and the contour ranges (Range#1,
// Range#2 ... under the post, their names in WD_RANGE_LIST), and "Text and
// Line Options", how the contours and their depths are drawn.
#pragma once

#include "KvGuiAttributeCtrl.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"

#include <string>

class CKvProjectInfo;
class CNumEdit;

class CKvGuiWDRangeOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14018,
        IDC_RANGE_MAX = 1015,
        IDC_RANGE_MIN = 23215,
        IDC_RANGE_MIN_SPIN = 23221,
        IDC_RANGE_MAX_SPIN = 23222,
        IDC_CONTOUR_SPIN = 23223,
        IDC_ANNOTATE_SPIN = 23224,
        IDC_HEAVY = 23366,
        IDC_HEAVY_SPIN = 23367,
        IDC_CONTOUR = 23368,
        IDC_ANNOTATE = 23369,
        IDC_RANGE_LIST = 23380,
        IDC_NEW = 23381,
        IDC_DELETE = 23382,
        IDC_FEET = 23390,
        IDC_METER = 23391,
        IDC_DATASET = 23392,
        IDC_SUFFIX = 23723
    };
    // Depths end at the top of the fields' range.
    enum { DEPTH_LIMIT = 50000 };

    CKvGuiWDRangeOptPg();
    ~CKvGuiWDRangeOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    // The list text of a range: "0 To 100 Ft", depths as a stream prints
    // a double.
    static std::string S_RangeText(double minimum, double maximum, const std::string& suffix);
    // The number after "#" of the highest range name, plus one; 1 for none.
    int NextRangeNumber();
    // Rebuilds the list text at `index` when a range stands there.
    void UpdateRangeText(int index);
    void OnNewRange();
    void OnDeleteRange();

    // The global dataset seen at the last refresh, and whether the stored
    // dataset is shown rather than the global one: for the whole process.
    static std::string s_strLastDataset;
    static bool s_bUseStoredDataset;

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    void OnSelChangeRangeList();
    void OnUnitChanged();
    void OnChangeSuffix();

private:
    std::string PostKey(const std::string& name) const;
    std::string RangeKey(int index, const std::string& name) const;
    std::vector<std::string> Names() const;
    double Stored(int index, const std::string& name, double fallback) const;
    std::string StoredSuffix(bool feet) const;
    CNumEdit* Field(int id) const;
    void SelectDataset();
    void SetFields(double minimum, double maximum, double contour, double annotate, double heavy);
    // A field's text changed: the selected range takes the value.
    void OnValueChanged(int id);
    void OnBoundLeft(int id);
    void EnableValueFields(bool enable);
    // Appends a range after the last one; false, said, when there is no
    // room below the depth limit.
    bool AddRange(double minimum, double maximum);

    CKvGuiAttributeCtrl m_binder;
    int m_nCurrentRange = 0;
    int m_nHighestRange = 0;
    bool m_bReady = false;
    bool m_bBusy = false;
};

class CKvGuiWDPostOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14019,
        IDC_PLOT_TEXT = 1001,
        IDC_PLOT_HEAVY = 1011,
        IDC_TEXT_HEIGHT = 23355,
        IDC_TEXT_HEIGHT_SPIN = 23356,
        IDC_TEXT_COLOR = 23358,
        IDC_TEXT_WEIGHT_LABEL = 23359,
        IDC_TEXT_WEIGHT = 23360,
        IDC_PLOT_MULTIPLE = 23361,
        IDC_DISTANCE_LABEL = 23362,
        IDC_DISTANCE = 23363,
        IDC_DISTANCE_SPIN = 23364,
        IDC_LINE_WIDTH = 23375,
        IDC_LINE_TYPE_LABEL = 23376,
        IDC_LINE_TYPE = 23377,
        IDC_LINE_COLOR = 23379,
        IDC_HEAVY_WIDTH = 23380,
        IDC_HEAVY_WIDTH_LABEL = 23381,
        IDC_CUSTOM_OFFSET = 24259
    };

    // Without project information the page knows no GIS project.
    CKvGuiWDPostOptPg();
    explicit CKvGuiWDPostOptPg(CKvProjectInfo* info);
    ~CKvGuiWDPostOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnPlotText();
    void OnPlotMultipleText();
    void OnPlotHeavyLines();

private:
    std::string Key(const std::string& name) const;

    CKvProjectInfo* m_pInfo; // not owned, may be null
    bool m_bReady = false;
};

class CKvGuiWDContourSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiWDContourSheet(CKvProjectInfo* info);
    // As the sheet base's: no page.
    CKvGuiWDContourSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiWDContourSheet() override;

    CKvGuiWDRangeOptPg* GetRangePage() const { return m_pRangePg; }
    CKvGuiWDPostOptPg* GetPostPage() const { return m_pPostPg; }

private:
    CKvGuiWDRangeOptPg* m_pRangePg = nullptr; // owned, both
    CKvGuiWDPostOptPg* m_pPostPg = nullptr;
};
