// Two pages of the export wizard's family that a sheet adds itself:
// CKvExportPage2 (dialog 15105), the query window of the export (a
// latitude/longitude window, typed or picked on a template in the
// pick-boundary window, or the entire database), and CKvExportPage3
// (dialog 15106), the layers to export with their details and the
// projection.  Both write into the sheet's export settings manager.
#pragma once

#include "KvExportPropSheet.h"
#include "KvLayerInfo.h"

#include <QPointer>

#include <vector>

class CKvGuiDMSCtrl;
class CKvMapBounds;
class CKvPickBdryFrame;
class CKvPickBdryView;

class CKvExportPage2 : public CKvWizardPage
{
public:
    enum { IDD = 15105, IDC_WITHIN = 7007, IDC_ENTIRE = 7006, IDC_CHOOSE = 7008, IDC_FORMAT = 29008 };
    // The window of "Query the entire database".
    static constexpr double ENTIRE_LAT_MIN = 22.0, ENTIRE_LAT_MAX = 34.0;
    static constexpr double ENTIRE_LON_MIN = -100.0, ENTIRE_LON_MAX = -75.0;

    CKvExportPage2();
    ~CKvExportPage2() override;
    CKvMapBounds* GetExpMapBounds() const { return m_pBounds; }
    // The four groups from the page's bounds; the sheet's projection too.
    void UpdateCoordinates();
    void OnButtonExp2Bdry();
    void OnSelchangeComboExp2Format();
    bool OnSetActive() override;
    int OnWizardNext() override;
    CKvGuiDMSCtrl* GetGroup(int i) const { return m_pGroups[i]; }
    // The open pick-boundary window, or null.
    CKvPickBdryFrame* GetPickFrame() const;

protected:
    bool OnInitDialog() override;

private:
    void OnCommandRouted();
    CKvExportPropSheet* Sheet() const;

    CKvGuiDMSCtrl* m_pGroups[4] = {nullptr, nullptr, nullptr, nullptr}; // ll lat, ll lon, ur lat, ur lon
    double m_dValues[4] = {1000.0, 1000.0, 1000.0, 1000.0};
    bool m_bBoundary = true;
    CKvMapBounds* m_pBounds = nullptr; // owned
    QPointer<CKvPickBdryFrame> m_pFrame; // deletes itself when closed
    bool m_bPickOpened = false;
};

class CKvExportPage3 : public CKvWizardPage
{
public:
    enum { IDD = 15106, IDC_PROJECTION = 7054, IDC_STANDARD = 7052, IDC_FIELD = 7051 };
    struct tCheckboxCtrl
    {
        E_Layer layer;
        unsigned check;
        unsigned details;
    };

    CKvExportPage3();
    ~CKvExportPage3() override;
    void SetCheckboxCtrl(E_Layer layer, unsigned check, unsigned details);
    void CheckLayer(const tCheckboxCtrl& box);
    void SetUpLayer(const tCheckboxCtrl& box);
    void OpenQualifierSheet();
    bool OnSetActive() override;
    int OnWizardNext() override;
    int GetCount() const { return m_nCount; }
    const std::vector<tCheckboxCtrl>& GetBoxes() const { return m_vBoxes; }

    static std::vector<unsigned> m_vecCheckID;

protected:
    bool OnInitDialog() override;

private:
    void OnCommandRouted();
    CKvExportPropSheet* Sheet() const;

    E_Layer m_eCurrent = L_NO_LAYER;
    int m_nCount = 0;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    std::vector<tCheckboxCtrl> m_vBoxes;
};
