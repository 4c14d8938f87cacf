// The boundary-line layers' sheets, one "Boundary Options" page each: the
// dataset the layer is read from, the line's width, type and colour
// (<post>\LINE_WIDTH, \LINE_TYPE, \COLOR) and, for all but the fairways and
// the planning areas, the points placed along the line, by frequency or by
// distance (\DISPLAY_BY_FREQUENCY, \DISPLAY_BY_DISTANCE, the two
// \POINT_FREQUENCY_ and two \POINT_BETWEEN_DISTANCE_ keys, each pair the
// edit's value twice) and \SMOOTHING (a hidden switch the page passes on).
//
//   layer                 sheet                page                      dialog
//   4 3 Mile Lines        CKvGui3MileSheet     CKvGui3MileBoundaryPg     1013
//   5 8 G Lines           CKvGui8MileSheet     CKvGui8MileBoundaryPg     14052
//   7 Fairways            CKvGuiFairWaySheet   CKvGuiFairWayBoundaryPg   1012
//   56 Lease Term Data    CKvGuiLTISheet       CKvGuiLTIBoundaryPg       14054
//   57 Planning Area      CKvGuiPlanAreaSheet  CKvGuiPlanAreaBoundaryPg  14090
//   6 Shorelines          CKvGuiShoreSheet     CKvGuiShoreBoundaryPg     14017
//
// The dataset is <post>\<first of USET_LIST>\DATASET.  Each page class
// remembers for the process the global dataset it last applied: the first
// refresh after the global dataset changed shows and stores it, later ones
// show the stored dataset; a stored SET_DEFAULT_TEMPLATE_DS decides instead
// (true: the stored one, false: always the global one).  A GIS project
// cannot change the line type.  A page reads and writes nothing until its
// dialog exists.
#pragma once

#include "KvDatasetIndex.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

// What distinguishes the pages of the family: their layer, dataset family
// and control ids (0: the page has no such control).
struct KvBoundaryPageLayout
{
    E_Layer layer;
    E_DATASET_INDEX family;
    int width, type, typeLabel, color;
    int smoothing;
    int frequencyRadio, distanceRadio, frequencyEdit, frequencySpin, distanceEdit, distanceSpin;
    bool distanceFirst;  // "Distance" checked by the initialisation
    bool missingSwitches; // a missing display key turns the other mode on
};

class CKvGuiBoundaryLinePg : public CKvGuiPropertyPage
{
public:
    enum { IDC_DATASET = 23189 };

    ~CKvGuiBoundaryLinePg() override;

    void V_SaveData() override;
    void V_RefreshData() override;

    const KvBoundaryPageLayout& GetLayout() const { return m_layout; }

protected:
    CKvGuiBoundaryLinePg(const kvui::DialogResource& resource, const KvBoundaryPageLayout& layout,
                         CKvProjectInfo* info);

    bool OnInitDialog() override;
    void OnDisplayByFrequency();
    void OnDisplayByDistance();

private:
    bool IsGIS() const;
    bool HasPoints() const { return m_layout.frequencyRadio != 0; }
    // <post>\<first user set>\DATASET
    std::string DatasetKey(const CKvSettings& settings, const std::string& post) const;
    void RefreshDataset(CKvSettings& settings, const std::string& post);
    void SelectDataset(const std::string& name);
    // Frequency on (true) or distance on.
    void EnableFrequency(bool frequency);

    KvBoundaryPageLayout m_layout;
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pWidth = nullptr;
    CColorButton* m_pType = nullptr;
    CColorButton* m_pColor = nullptr;
    CNumEdit* m_pFrequency = nullptr;
    CNumSpinCtrl* m_pFrequencySpin = nullptr;
    CNumEdit* m_pDistance = nullptr;
    CNumSpinCtrl* m_pDistanceSpin = nullptr;
    bool m_bBound = false;
};

class CKvGui3MileBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum {
        IDD = 1013,
        IDC_WIDTH = 1153,
        IDC_TYPE_LABEL = 1151,
        IDC_TYPE = 1154,
        IDC_COLOR = 1155,
        IDC_SMOOTHING = 1194,
        IDC_FREQUENCY = 1199,
        IDC_DISTANCE = 1200,
        IDC_FREQUENCY_EDIT = 1230,
        IDC_FREQUENCY_SPIN = 1202,
        IDC_DISTANCE_EDIT = 1232,
        IDC_DISTANCE_SPIN = 1205
    };
    // Null (as made by dynamic creation): not a GIS project.
    explicit CKvGui3MileBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

class CKvGui8MileBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum {
        IDD = 14052,
        IDC_WIDTH = 23786,
        IDC_TYPE_LABEL = 23787,
        IDC_TYPE = 23788,
        IDC_COLOR = 23790,
        IDC_SMOOTHING = 23803,
        IDC_FREQUENCY = 23793,
        IDC_DISTANCE = 23794,
        IDC_FREQUENCY_EDIT = 23796,
        IDC_FREQUENCY_SPIN = 23797,
        IDC_DISTANCE_EDIT = 23799,
        IDC_DISTANCE_SPIN = 23800
    };
    explicit CKvGui8MileBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

class CKvGuiFairWayBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum { IDD = 1012, IDC_WIDTH = 1144, IDC_TYPE_LABEL = 1142, IDC_TYPE = 1145, IDC_COLOR = 1146 };
    explicit CKvGuiFairWayBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

class CKvGuiLTIBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum {
        IDD = 14054,
        IDC_WIDTH = 23807,
        IDC_TYPE_LABEL = 23808,
        IDC_TYPE = 23809,
        IDC_COLOR = 23811,
        IDC_FREQUENCY = 23814,
        IDC_DISTANCE = 23815,
        IDC_FREQUENCY_EDIT = 23817,
        IDC_FREQUENCY_SPIN = 23818,
        IDC_DISTANCE_EDIT = 23820,
        IDC_DISTANCE_SPIN = 23821
    };
    explicit CKvGuiLTIBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

class CKvGuiPlanAreaBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum { IDD = 14090, IDC_WIDTH = 24230, IDC_TYPE_LABEL = 24231, IDC_TYPE = 24232, IDC_COLOR = 24234 };
    explicit CKvGuiPlanAreaBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

class CKvGuiShoreBoundaryPg : public CKvGuiBoundaryLinePg
{
public:
    enum {
        IDD = 14017,
        IDC_WIDTH = 1211,
        IDC_TYPE_LABEL = 1212,
        IDC_TYPE = 1213,
        IDC_COLOR = 1215,
        IDC_SMOOTHING = 1218,
        IDC_FREQUENCY = 1223,
        IDC_DISTANCE = 1224,
        IDC_FREQUENCY_EDIT = 1232,
        IDC_FREQUENCY_SPIN = 1226,
        IDC_DISTANCE_EDIT = 1231,
        IDC_DISTANCE_SPIN = 1228
    };
    explicit CKvGuiShoreBoundaryPg(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvBoundaryPageLayout& PageLayout();
};

// A sheet of one boundary page, made with the project description (null
// allowed); made with a caption it has no page.
template <class Page> class CKvGuiBoundarySheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiBoundarySheet(CKvProjectInfo* info = nullptr)
        : CKvGuiPropertySheet(nullptr)
        , m_pPage(new Page(info))
    {
        AddPage(m_pPage);
    }
    CKvGuiBoundarySheet(const std::string& caption, QWidget* parent, int selectPage)
        : CKvGuiPropertySheet(caption, parent, selectPage)
    {
    }
    ~CKvGuiBoundarySheet() override { delete m_pPage; }

    Page* GetBoundaryPage() const { return m_pPage; }

private:
    Page* m_pPage = nullptr; // owned
};

using CKvGui3MileSheet = CKvGuiBoundarySheet<CKvGui3MileBoundaryPg>;
using CKvGui8MileSheet = CKvGuiBoundarySheet<CKvGui8MileBoundaryPg>;
using CKvGuiFairWaySheet = CKvGuiBoundarySheet<CKvGuiFairWayBoundaryPg>;
using CKvGuiLTISheet = CKvGuiBoundarySheet<CKvGuiLTIBoundaryPg>;
using CKvGuiPlanAreaSheet = CKvGuiBoundarySheet<CKvGuiPlanAreaBoundaryPg>;
using CKvGuiShoreSheet = CKvGuiBoundarySheet<CKvGuiShoreBoundaryPg>;
