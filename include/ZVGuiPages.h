// The pages of the ZV property sheet (ZVGuiPropertySheet.h): smaller pages
// for the ZV, 3-D and lease-colour-map projects, most of them an ordinary
// page on a template that hides most of its options.
//
//   CZVGuiDatasetPg       14040  the layer's dataset (or only its colour),
//                                LAYER_COLOR, a colour fill for some layers
//   CZVGuiWellDatasetPg   14047  the well datasets page without set files
//                                and criteria; "Clip" in 3-D projects
//   CZVGuiWellTextPg      14041  the well text page, heights only
//   CZVGuiAPDTextPg       14071  the permit text page, heights only
//   CZVGuiLeaseTextPg     14043  the lease text page, heights only
//   CZVGuiPipelineTextPg  14046  the pipeline text page, heights only
//   CZVGuiPlatformTextPg  14045  the platform text page, heights only
//   CZVGuiPlanTextPg      14072  the plan block text page, heights only,
//                                and whether block or site texts post
//   CZVGuiDirTopsPg       14064  tops and directional choices of the wells
//   CZVGuiRptFormatPg     14051  the well report-format page
//   CZVGuiTickMarksZPg    14048  the Z tick marks of 3-D projects
//   CZVGuiUnitTextPg      14080  a unit text colour (made by name only)
//
// The pages that keep a value under one post for the whole ZV project read
// and write it under "Post#1", whatever post the sheet has.
#pragma once

#include "KvGuiAPDTextLocPg.h"
#include "KvGuiLeasesTextLocPg.h"
#include "KvGuiPipeLineSheet.h"
#include "KvGuiPlanSheet.h"
#include "KvGuiPlatformSheet.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiWellAdvancedPage.h"
#include "KvGuiWellDatasetPage.h"
#include "KvGuiWellTextPage.h"

#include <initializer_list>

class CKvGuiBasicColorButton;
class CKvProjectInfo;
class CZVGuiPropertySheet;

namespace kvsheet {

// A ZV template made from an ordinary page's: its id and caption, the
// controls of `hide` hidden, those of `drop` left out, those of `unnumber`
// kept without their id.
kvui::DialogResource ZVTemplate(const kvui::DialogResource& base, int id, const char* caption,
                                std::initializer_list<int> hide, std::initializer_list<int> drop,
                                std::initializer_list<int> unnumber = {});

} // namespace kvsheet

class CZVGuiDatasetPg : public CKvGuiQualifierPg
{
public:
    enum {
        IDD = 14040,
        IDC_LAYER_COLOR = 23133,
        IDC_DATASET_LABEL = 23188,
        IDC_LAYER_COLOR_LABEL = 23211,
        IDC_ZV_COLOR_FILL = 23212,
        IDC_DATASET_GROUP = 23443
    };

    CZVGuiDatasetPg();
    ~CZVGuiDatasetPg() override;

    static const kvui::DialogResource& Resource();
    // Layers 26, 28, 70, 71 and 72 offer "Color Fill".
    static bool S_HasColorFill(E_Layer layer);

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

private:
    CZVGuiPropertySheet* Sheet() const;

    bool m_bDatasetFlag = true;
    CKvGuiBasicColorButton* m_pLayerColor = nullptr; // the page's child
};

class CZVGuiWellDatasetPg : public CKvGuiWellDatasetPage
{
public:
    enum { IDD = 14047, IDC_CLIP = 1011, IDC_DISPLAY_TOPS = 23186 };

    explicit CZVGuiWellDatasetPg(CKvProjectInfo* info);
    ~CZVGuiWellDatasetPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    // The base's data-type handling, then the set file and criteria
    // controls hidden and "Clip" shown in 3-D projects.
    void V_TypeShown() override;

private:
    CKvProjectInfo* m_pZVInfo = nullptr; // not owned
};

class CZVGuiWellTextPg : public CKvGuiWellTextPage
{
public:
    enum { IDD = 14041 };
    CZVGuiWellTextPg();
    ~CZVGuiWellTextPg() override;
    static const kvui::DialogResource& Resource();
};

class CZVGuiAPDTextPg : public CKvGuiAPDTextLocPg
{
public:
    enum { IDD = 14071 };
    CZVGuiAPDTextPg();
    ~CZVGuiAPDTextPg() override;
    static const kvui::DialogResource& Resource();
};

class CZVGuiLeaseTextPg : public CKvGuiLeasesTextLocPg
{
public:
    enum { IDD = 14043 };
    CZVGuiLeaseTextPg();
    ~CZVGuiLeaseTextPg() override;
    static const kvui::DialogResource& Resource();
};

class CZVGuiPipelineTextPg : public CKvGuiPipeTextLocPg
{
public:
    enum { IDD = 14046 };
    CZVGuiPipelineTextPg();
    ~CZVGuiPipelineTextPg() override;
    static const kvui::DialogResource& Resource();
};

class CZVGuiPlatformTextPg : public CKvGuiPlatformLocPg
{
public:
    enum { IDD = 14045 };
    CZVGuiPlatformTextPg();
    ~CZVGuiPlatformTextPg() override;
    static const kvui::DialogResource& Resource();
};

class CZVGuiPlanTextPg : public CKvGuiPlanTextLocPg
{
public:
    enum { IDD = 14072, IDC_POST_BLOCK = 24293, IDC_POST_SITE = 24294 };
    CZVGuiPlanTextPg();
    ~CZVGuiPlanTextPg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool PreDispatch(int id, int code) override;
};

class CZVGuiDirTopsPg : public CKvGuiPropertyPage
{
public:
    enum { IDD = 14064, IDC_DISPLAY_TOPS = 1001, IDC_PLOT_TEXT = 1011, IDC_BHL_FROM = 23879, IDC_INDICATION = 24314 };

    CZVGuiDirTopsPg();
    ~CZVGuiDirTopsPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnDisplayTops();
    void OnIndication();
};

class CZVGuiRptFormatPg : public CKvGuiWellRptFormatPage
{
public:
    CZVGuiRptFormatPg();
    ~CZVGuiRptFormatPg() override;
};

class CZVGuiTickMarksZPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14048,
        IDC_WEST = 1001,
        IDC_EAST = 1002,
        IDC_NORTH = 1003,
        IDC_SOUTH = 1004,
        IDC_FRAME = 1011,
        IDC_FILLED = 1012,
        IDC_DEPTH_TEXT = 1013,
        IDC_EAST_COLOR = 23134,
        IDC_NORTH_COLOR = 23135,
        IDC_SOUTH_COLOR = 23136,
        IDC_FILLED_COLOR = 23137,
        IDC_WEST_COLOR = 23732,
        IDC_INTERVAL = 23733
    };

    CZVGuiTickMarksZPg();
    ~CZVGuiTickMarksZPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    int GetInterval() const { return m_nInterval; }

protected:
    bool OnInitDialog() override;
    void OnWallCheck(int box);
    void OnZIntervalChange();

private:
    int m_nInterval = 4000;
    bool m_bBound = false;
};

class CZVGuiUnitTextPg : public CKvGuiPropertyPage
{
public:
    enum { IDD = 14080, IDC_COLOR_LABEL = 24077, IDC_COLOR = 24078 };

    CZVGuiUnitTextPg();
    ~CZVGuiUnitTextPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

private:
    CKvGuiBasicColorButton* m_pColor = nullptr; // the page's child
};
