// The tick marks' property sheet (layer 31): the X/Y grid ticks, the
// latitude/longitude ticks and the tick boundary line, three pages in that
// order.  Every tick item lies under the fixed post "Post#1", whatever the
// sheet's post (only the X/Y page's ACTIVE_MAP is read under the sheet's).
// Every save of the X/Y and lat/long pages writes USE_DEFAULTS false.
#pragma once

#include "KvGuiDMSCtrl.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"

#include <string>

class CKvGuiBasicColorButton;
class CKvGuiLineTypeButton;
class CKvGuiLineWidthButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

// The post the tick pages read and write.
inline const char* const KV_TICK_POST = "Post#1";

class CKvGuiTickMarksBndPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14089,
        IDC_BOUNDS_ON = 1011,
        IDC_LINE_COLOR_LABEL = 24222,
        IDC_LINE_TYPE_LABEL = 24223,
        IDC_LINE_WEIGHT_LABEL = 24224,
        IDC_LINE_COLOR = 24225,
        IDC_LINE_TYPE = 24226,
        IDC_LINE_WEIGHT = 24227
    };

    // Without project information the GIS rule never applies.
    CKvGuiTickMarksBndPg();
    explicit CKvGuiTickMarksBndPg(CKvProjectInfo* info);
    ~CKvGuiTickMarksBndPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void UpdateControlStates();

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    CKvProjectInfo* m_pInfo; // not owned, may be null
    CKvGuiBasicColorButton* m_pColor = nullptr; // children of the page
    CKvGuiLineTypeButton* m_pType = nullptr;
    CKvGuiLineWidthButton* m_pWidth = nullptr;
};

class CKvGuiTickMarksLLPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14005,
        IDC_TICK_SIZE_SPIN = 23056,
        IDC_TICK_SIZE = 23070,
        IDC_LAT_DEG = 23071,
        IDC_LAT_DEG_SPIN = 23072,
        IDC_LAT_MIN = 23073,
        IDC_LAT_MIN_SPIN = 23074,
        IDC_LAT_SEC = 23075,
        IDC_LAT_SEC_SPIN = 23076,
        IDC_EDGE_COLOR = 23077,
        IDC_LAT_COLOR = 23078,
        IDC_LAT_DIRECTION = 23079,
        IDC_LAT_LOCATION = 23080,
        IDC_LAT_ON = 23081,
        IDC_LON_ON = 23082,
        IDC_LON_LOCATION = 23083,
        IDC_LON_DIRECTION = 23084,
        IDC_LON_COLOR = 23085,
        IDC_LAT_CORNER_COLOR = 23086,
        IDC_LAT_CORNER_DIRECTION = 23087,
        IDC_LAT_CORNER = 23088,
        IDC_LAT_CORNER_ON = 23089,
        IDC_LON_CORNER_ON = 23090,
        IDC_LON_CORNER = 23091,
        IDC_LON_CORNER_DIRECTION = 23092,
        IDC_LON_CORNER_COLOR = 23093,
        IDC_CENTER_COLOR = 23094,
        IDC_CENTER_TICKS = 23095,
        IDC_LON_DEG = 23099,
        IDC_LON_DEG_SPIN = 23100,
        IDC_LON_MIN = 23102,
        IDC_LON_MIN_SPIN = 23103,
        IDC_LON_SEC = 23104,
        IDC_LON_SEC_SPIN = 23105,
        IDC_EDGE_TICKS = 23109,
        IDC_TEXT_SIZE = 23681,
        IDC_TEXT_SIZE_SPIN = 23682,
        IDC_TEXT_WEIGHT = 23685,
        IDC_TEXT_OFFSET = 23687,
        IDC_TEXT_OFFSET_SPIN = 23688
    };

    CKvGuiTickMarksLLPg();
    ~CKvGuiTickMarksLLPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void UpdateControlStates();

    CKvGuiDMSCtrl& GetLatIncrement() { return m_lat; }
    CKvGuiDMSCtrl& GetLonIncrement() { return m_lon; }

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    std::string Key(const std::string& name) const;

    CKvGuiDMSCtrl m_lat;
    CKvGuiDMSCtrl m_lon;
    CNumEdit* m_pTickSize = nullptr; // children of the page
    CNumEdit* m_pTextSize = nullptr;
    CNumEdit* m_pTextOffset = nullptr;
    CKvGuiLineWidthButton* m_pWeight = nullptr;
    bool m_bRefreshed = false;
};

class CKvGuiTickMarksXYPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14004,
        IDC_EDGE_COLOR = 23041,
        IDC_X_INCREMENT = 23042,
        IDC_X_INCREMENT_SPIN = 23043,
        IDC_X_ON = 23044,
        IDC_X_LOCATION = 23045,
        IDC_X_COLOR = 23046,
        IDC_EDGE_TICKS = 23047,
        IDC_Y_ON = 23048,
        IDC_Y_LOCATION = 23049,
        IDC_Y_COLOR = 23050,
        IDC_CENTER_TICKS = 23051,
        IDC_CENTER_COLOR = 23052,
        IDC_Y_INCREMENT = 23053,
        IDC_X_DIRECTION = 23054,
        IDC_TICK_SIZE = 23055,
        IDC_Y_INCREMENT_SPIN = 23056,
        IDC_Y_DIRECTION = 23057,
        IDC_X_METERS = 23058,
        IDC_X_FEET = 23059,
        IDC_Y_FEET = 23069,
        IDC_Y_METERS = 23070,
        IDC_TICK_SIZE_SPIN = 23095,
        IDC_TEXT_SIZE = 23690,
        IDC_TEXT_SIZE_SPIN = 23691,
        IDC_TEXT_WEIGHT = 23693,
        IDC_TEXT_OFFSET = 23695,
        IDC_TEXT_OFFSET_SPIN = 23696
    };
    // The zone that switches the grid ticks off.
    enum { NO_GRID_ZONE = 99 };

    CKvGuiTickMarksXYPg();
    ~CKvGuiTickMarksXYPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void UpdateControlStates();
    void EnableAllControls(bool enable);

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    std::string Key(const std::string& name) const;
    bool NoGridZone() const;

    bool m_bRefreshed = false;
};

class CKvGuiTickMarksSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiTickMarksSheet(CKvProjectInfo* info);
    ~CKvGuiTickMarksSheet() override;

    CKvGuiTickMarksXYPg* GetXYPage() const { return m_pXYPg; }
    CKvGuiTickMarksLLPg* GetLLPage() const { return m_pLLPg; }
    CKvGuiTickMarksBndPg* GetBoundsPage() const { return m_pBndPg; }

private:
    CKvGuiTickMarksXYPg* m_pXYPg; // owned, all three
    CKvGuiTickMarksLLPg* m_pLLPg;
    CKvGuiTickMarksBndPg* m_pBndPg;
};
