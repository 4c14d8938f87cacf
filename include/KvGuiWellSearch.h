// CKvGuiWellSearch: the modal dialog "Wells Search" (15126) with which the
// user names one well to look for on the drawn map, either by API number
// (chosen from the numbers of the wells on the map, or typed) or by area,
// block and well number.  The dialog only collects the criteria and gives
// them back as one search string:
//   by API number:        the number as typed or chosen;
//   by area/block/well:   area "#" block "#" well, an empty area or block
//                         written "_" (GC#640#A001, _#_#7).
// The area and block boxes are the built-map combos (KvAreaComboBox.h):
// they offer only areas and blocks with a block vertex inside the built
// map's corners.  The area box holds what the user chose or typed; GetMode
// says how to read it (0 MMS abbreviation, 1 area name, 2 area code).
#pragma once

#include "KvAreaComboBox.h"
#include "kvdialog.h"

#include <map>
#include <string>

class CKvGuiWellSearch : public kvui::KvDialog
{
public:
    enum {
        IDD = 15126,
        IDC_RADIO_API = 29250,
        IDC_API_LABEL = 29255,
        IDC_API_NUMBER = 1045,
        IDC_RADIO_ABE = 29251,
        IDC_AREA_LABEL = 1001,
        IDC_AREA = 1042,
        IDC_BLOCK = 1064,
        IDC_WELL_LABEL = 29254,
        IDC_WELL_NUMBER = 29253,
        IDC_LIST_AREA = 1170,
        IDC_LIST_BLOCK = 1171
    };
    // How the area box is read.
    enum { MODE_ABBREVIATION = 0, MODE_AREA_NAME = 1, MODE_AREA_CODE = 2 };

    explicit CKvGuiWellSearch(QWidget* parent = nullptr);
    ~CKvGuiWellSearch() override;

    static const kvui::DialogResource& Resource();

    void SearchByAPI(bool byApi) { m_bSearchByAPI = byApi; }
    bool IsSearchByAPI() const { return m_bSearchByAPI; }
    void SetSearchString(std::string text) { m_strSearch = std::move(text); }
    std::string GetSearchString() const { return m_strSearch; }
    // Offered numbers; a number added twice is offered once.
    void AddApiNum(const std::string& api) { m_mapApiNumbers[api] = api; }
    // The built map's corners: longitude first, then latitude.
    void SetMinLatLon(double longitude, double latitude);
    void SetMaxLatLon(double longitude, double latitude);
    void GetMinLatLon(double& longitude, double& latitude) const;
    void GetMaxLatLon(double& longitude, double& latitude) const;
    void SetAreaCode(std::string area) { m_strArea = std::move(area); }
    std::string GetAreaCode() const { return m_strArea; }
    void SetBlockNumber(std::string block) { m_strBlock = std::move(block); }
    std::string GetBlockNumber() const { return m_strBlock; }
    void SetExtension(std::string ext) { m_strExt = std::move(ext); }
    std::string GetExtension() const { return m_strExt; }
    // Sets the mode of both combos; the area combo's mode.
    void SetMode(int mode);
    int GetMode() const { return m_cAreaCombo.GetMode(); }
    // True after OK; false after Cancel or before the dialog ran.
    bool GetTermination() const { return m_bTermination; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnRadioWellsearchApi();
    void OnRadioSearchWellAbe();
    void EnableApiControls(bool api);
    bool CheckEntry();

    double m_dMinLon = 0.0, m_dMinLat = 0.0;
    double m_dMaxLon = 0.0, m_dMaxLat = 0.0;
    std::string m_strArea;
    std::string m_strBlock;
    std::string m_strExt;
    std::string m_strSearch;
    std::map<std::string, std::string> m_mapApiNumbers;
    bool m_bSearchByAPI = true;
    bool m_bTermination = false;
    CKvBuiltMapBlkComboBox m_cBlkCombo;
    CKvBuiltMapAreaComboBox m_cAreaCombo;
};
