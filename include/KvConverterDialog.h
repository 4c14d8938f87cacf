// The modeless coordinate converters of the map view's Tools menu.
// CKvConverterDialog (dialog 14608 "LatLon and XY Converter") converts a
// latitude/longitude to grid X/Y of a chosen projection and back, and grid
// X/Y of one projection to X/Y of another.  CKvNadConvertDlg (dialog 15113
// "Nad27 and Nad83 Converter") shifts a latitude/longitude between the
// NAD27 and NAD83 datums.  OK hides a window; its owner keeps it for the
// next use and calls CloseDlg before deleting it.
//
// Grid X/Y are held in feet, 1e8 standing for no value; latitudes and
// longitudes in decimal degrees, 1000.0 standing for no value.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvGuiDMSCtrl;
class CKvGuiProjCtrl;

class CKvConverterDialog : public kvui::KvDialog
{
public:
    static constexpr double NO_XY = 100000000.0;
    enum {
        IDD = 14608,
        IDC_LL_TO_XY = 29005,
        IDC_XY_TO_LL = 29006,
        IDC_PROJ = 29007,
        IDC_FORMAT = 29008,
        IDC_UNIT = 29009,
        IDC_X = 29010,
        IDC_Y = 29011,
        IDC_CONVERT = 29014,
        IDC_FROM_X = 29306,
        IDC_FROM_Y = 29307,
        IDC_FROM_UNIT = 29308,
        IDC_TO_X = 29309,
        IDC_TO_Y = 29310,
        IDC_TO_UNIT = 29311,
        IDC_FROM_PROJ = 29312,
        IDC_TO_PROJ = 29313,
        IDC_CONVERT_XY = 29314,
        IDC_NAD27 = 29081,
        IDC_NAD83 = 29082
    };
    explicit CKvConverterDialog(QWidget* parent = nullptr);
    ~CKvConverterDialog() override;
    static const kvui::DialogResource& Resource();

    // Shows the window without owner (modeless).
    bool Create();
    void UpdateOutputBoxes();
    void ResetToDefault();
    void CloseDlg();

    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    double GetLatitude() const { return m_dLatitude; }
    double GetLongitude() const { return m_dLongitude; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDirection();
    void OnButtonConvert();
    void OnButtonConvertXY();
    void OnSectionChange(bool projection);
    void OnXYSectionChange(CKvGuiProjCtrl* control, int& projection);
    // The rectifying point of the next conversion: the picker's own when it
    // has one, else (latitude, longitude).
    void SetRectifyingPoint(double latitude, double longitude) const;
    double Factor(int unitCombo) const;

    double m_dX = NO_XY, m_dY = NO_XY;
    double m_dLatitude = 1000.0, m_dLongitude = 1000.0;
    int m_nProjection = 115;
    int m_nFromProjection = 115;
    int m_nToProjection = 115;
    CKvGuiDMSCtrl* m_pLat = nullptr;
    CKvGuiDMSCtrl* m_pLon = nullptr;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    CKvGuiProjCtrl* m_pFromProjCtrl = nullptr;
    CKvGuiProjCtrl* m_pToProjCtrl = nullptr;
};

class CKvNadConvertDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 15113,
        IDC_27_TO_83 = 29116,
        IDC_83_TO_27 = 29117,
        IDC_FORMAT27 = 29009,
        IDC_FORMAT83 = 29118,
        IDC_CONVERT = 29115
    };
    explicit CKvNadConvertDlg(QWidget* parent = nullptr);
    ~CKvNadConvertDlg() override;
    static const kvui::DialogResource& Resource();

    bool Create();
    void ResetToDefault();
    void CloseDlg();

    double GetLat27() const { return m_dLat27; }
    double GetLon27() const { return m_dLon27; }
    double GetLat83() const { return m_dLat83; }
    double GetLon83() const { return m_dLon83; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDirection();
    void OnFormat(bool nad27);
    void OnButtonNad();

    CKvGuiDMSCtrl* m_pLat27 = nullptr;
    CKvGuiDMSCtrl* m_pLon27 = nullptr;
    CKvGuiDMSCtrl* m_pLat83 = nullptr;
    CKvGuiDMSCtrl* m_pLon83 = nullptr;
    double m_dLat27 = 1000.0, m_dLat83 = 1000.0, m_dLon27 = 1000.0, m_dLon83 = 1000.0;
};
