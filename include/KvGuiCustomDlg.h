// CKvGuiCustomDlg: the custom map builder, dialog 15101 "Custom Map Builder
// Dialog".  The user defines a map window not tied to areas or blocks: a
// lower-left corner (the origin) and either the upper-right corner or a
// width and height, as grid X/Y or as latitude/longitude in degrees,
// minutes and seconds, in a chosen primary projection and unit.  OK hands
// back complete bounds (both corners in both systems, projection, unit,
// the custom flag), the bounds type, a scale and a map name.
#pragma once

#include "KvMapBounds.h"
#include "kvdialog.h"

#include <string>

class CKvGuiProjCtrl;

class CKvGuiCustomDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15101, IDC_NAME = 1238, IDC_FEET = 1369, IDC_METERS = 1370, IDC_XY_BOUND = 1288,
           IDC_LL_BOUND = 2100, IDC_ORIGIN_XY = 1318, IDC_ORIGIN_LL = 3003, IDC_WIDTH_HEIGHT = 1255,
           IDC_CORNER = 1256, IDC_XMIN = 1292, IDC_YMIN = 1233, IDC_XMAX = 1227, IDC_YMAX = 1234,
           IDC_OPPOSITE = 1319, IDC_SIZES = 1315, IDC_SIZES_LABEL = 1317, IDC_PROJECTION = 1257,
           IDC_SECONDARY = 1258, IDC_SIZING = 1235, IDC_ORIGIN_PLUS1 = 1279, IDC_ORIGIN_PLUS2 = 1282 };

    explicit CKvGuiCustomDlg(QWidget* parent = nullptr);
    ~CKvGuiCustomDlg() override;
    static const kvui::DialogResource& Resource();

    const CKvMapBounds& GetBounds() const { return m_Bounds; }
    bool GetXYBounded() const { return m_Bounds.GetXYBounded(); }
    std::string GetMapName() const { return m_strMapName; }
    int GetScale() const { return m_nScale; }
    void SetMapName(std::string name) { m_strMapName = std::move(name); }
    void SetXYBounded(bool on) { m_Bounds.SetXYBounded(on); }

    // Handlers, also for tests.
    void OnOrignXy();
    void OnLatLonOrig();
    void OnXyboundRadio();
    void OnLlboundRadio();
    void OnWidthHeightRadio();
    void OnOppcorRadio();
    void OnSelchangeComboLatLon();
    void OnSelchangePrimprojCombo();
    void OnDropdownPrimprojCombo();
    void OnScaleRadio();
    void OnRadioUnit();
    bool UpdateBoundsScale();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowXY(bool show);
    // Shows or hides a corner's edits and labels; fills the edits from text.
    void ShowCorner(const int* lat, const int* lon, const int (&labels)[8], bool show, const std::string* text);
    void ShowLowerLeft(bool show, bool fill);
    void ShowUpperRight(bool show, bool fill);
    void ShowLatLon(bool show, bool fill);
    void ShowXYValues();
    void ShowLatLonValues();
    void ShowWidthHeight();
    void ShowRightCorner();
    bool ReadGroup(int latFirst, int lonFirst, std::string texts[6]);
    void UpdateLL();
    void UpdateUR();
    void UpdateLLMax();
    void OnChangeYminEdit();
    void OnChangeXminEdit3();
    bool IsValidXY() const;
    bool IsValidLatLon() const;
    void SetScale(int scale) { m_nScale = scale; }

    int m_nProjection = 1;
    int m_nScale = 0;
    CKvMapBounds m_Bounds;
    bool m_bScaleChosen = false;
    bool m_bWidthHeight = false;
    std::string m_strMapName;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
};
