// The modeless read-outs of map points: CKvCoordDialog (dialog 7007
// "Coordinate and Projection") shows a clicked point as grid X/Y and as
// latitude/longitude; CKvDistanceDialog (dialog 7008 "Check Distance")
// shows a start and an end point, the distance and the offsets between
// them.  Both re-express the grid coordinates in a user projection and in
// another length unit and show latitude and longitude as degrees, minutes
// and seconds or as decimal degrees.  OK hides the window and puts the
// view's event mode back to 3 when the mode is the window's own tool.  An
// empty read-out says what to do on the map.
#pragma once

#include "KvDispCustom.h"
#include "kvdialog.h"

#include <string>

class CKvGuiDMSCtrl;
class CKvGuiProjCtrl;

class CKvCoordDialog : public kvui::KvDialog
{
public:
    enum { IDD = 7007, IDC_MAP_PROJ = 7024, IDC_USER_PROJ = 29078, IDC_UNIT = 7047, IDC_FORMAT = 7048,
           IDC_X = 7022, IDC_Y = 7023 };
    CKvCoordDialog(int* callerFlag, QWidget* parent);
    ~CKvCoordDialog() override;
    static const kvui::DialogResource& Resource();

    // Shows the window, modeless.
    bool Create();
    void SetModePtr(KVEventMode* mode) { m_pEventMode = mode; }
    void ResetToDefault(int projection, const std::string& unit);
    void DialogUpdateText(double x, double y, int projection, const std::string& unit);
    void CloseDlg();

    double GetLatitude() const { return m_dLatitude; }
    double GetLongitude() const { return m_dLongitude; }
    int GetMapProjection() const { return m_nMapProjection; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The window has no Cancel: its close box and Escape are its OK.
    void OnCancel() override { OnOK(); }

private:
    void ShowUnits();
    void ShowLatLon();
    void OnUserProjection();

    std::string m_strMapUnit = "feet";
    int* m_pCallerFlag;
    int m_nUserProjection = -1;
    int m_nMapProjection = -1;
    double m_dX = 0, m_dXReceived = 0, m_dY = 0, m_dYReceived = 0;
    double m_dLatitude = 1000.0, m_dLongitude = 1000.0;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    CKvGuiDMSCtrl* m_pLat = nullptr;
    CKvGuiDMSCtrl* m_pLon = nullptr;
    KVEventMode* m_pEventMode = nullptr;
};

class CKvDistanceDialog : public kvui::KvDialog
{
public:
    enum { IDD = 7008, IDC_MAP_PROJ = 7045, IDC_USER_PROJ = 29079, IDC_UNIT = 7034, IDC_FORMAT = 7049,
           IDC_DISTANCE = 7025, IDC_OFFSET_X = 7031, IDC_OFFSET_Y = 7032, IDC_START_X = 7027, IDC_START_Y = 7028,
           IDC_END_X = 7029, IDC_END_Y = 7030 };
    CKvDistanceDialog(int* callerFlag1, int* callerFlag2, QWidget* parent);
    ~CKvDistanceDialog() override;
    static const kvui::DialogResource& Resource();

    bool Create();
    void SetModePtr(KVEventMode* mode) { m_pEventMode = mode; }
    void ResetToDefault(int projection, const std::string& unit);
    void DialogUpdateText(double x1, double y1, double x2, double y2, int projection, const std::string& unit);
    static std::string FormatToDMS(double degrees);
    void CloseDlg();

    double GetDistance() const { return m_dDistance; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The window has no Cancel: its close box and Escape are its OK.
    void OnCancel() override { OnOK(); }

private:
    void ShowLengths();
    void ShowLatLon();
    void Recompute();

    int m_nUserProjection = -1;
    int m_nMapProjection = -1;
    int* m_pCallerFlag1;
    int* m_pCallerFlag2;
    double m_dDistance = 0, m_dDistanceReceived = 0;
    double m_dOffsetX = 0, m_dOffsetY = 0, m_dOffsetXReceived = 0, m_dOffsetYReceived = 0;
    double m_dStartLat = 1000.0, m_dStartLon = 1000.0, m_dEndLat = 1000.0, m_dEndLon = 1000.0;
    double m_dStartX = 0, m_dStartY = 0, m_dEndX = 0, m_dEndY = 0;
    double m_dStartXReceived = 0, m_dStartYReceived = 0, m_dEndXReceived = 0, m_dEndYReceived = 0;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    CKvGuiDMSCtrl* m_pGroups[4] = {nullptr, nullptr, nullptr, nullptr};
    KVEventMode* m_pEventMode = nullptr;
    std::string m_strMapUnit = "feet";
};
