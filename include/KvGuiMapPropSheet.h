// CKvGuiMapPropSheet: the "Map Settings" sheet of the map view, one page
// (CKvGuiMapPropPg, dialog 14034) holding the map's background colour, the
// brightness rows of the background and of polygon fills (0 "100%" to
// 9 "10%") and the text-font row, whose controls stay hidden.  The caller
// presets the values, runs the sheet and reads them back after OK; the
// page writes each choice into the sheet at once, so after Cancel the
// caller ignores them.
//
// The font list is the text file App\fontList.ini under the home folder,
// one name a line; it is created with the ten default names when missing.
#pragma once

#include "KvDispTypes.h"
#include "kvpropsheet.h"

#include <string>
#include <vector>

class CKvGuiBasicColorButton;
class CKvGuiMapPropSheet;

class CKvGuiMapPropPg : public kvui::KvPropertyPage
{
public:
    enum {
        IDD = 14034,
        IDC_MAPPROP_BKCOLOR_LABEL = 23619,
        IDC_MAPPROP_BKCOLOR = 23620,
        IDC_MAPPROP_BKBRIT = 23622,
        IDC_MAPPROP_BKBRIT_LABEL = 23623,
        IDC_MAPPROP_PFBRIT = 23708,
        IDC_MAPPROP_TEXTFONT = 23709,
        IDC_MAPPROP_TEXTFONT_LABEL = 23734
    };

    CKvGuiMapPropPg();
    ~CKvGuiMapPropPg() override;

    static const kvui::DialogResource& Resource();
    // "100%" down to "10%".
    static const std::vector<std::string>& BrightnessRows();
    // The names a new font list file gets, in order.
    static const std::vector<std::string>& DefaultFonts();
    // App\fontList.ini under the home folder, as a native path.
    static std::string FontListPath();

    CKvGuiBasicColorButton* GetColorButton() const { return m_pColorButton; }

protected:
    bool OnInitDialog() override;

private:
    int LoadFontList();
    CKvGuiMapPropSheet* Sheet() const;
    void OnButtonMapPropBkcolor();
    void OnSelchangeComboMapPropBkbrit();
    void OnSelchangeComboMapPropPfbrit();
    void OnSelchangeComboMapPropTextfont();

    CKvGuiBasicColorButton* m_pColorButton = nullptr; // made when the page opens; a child of it
};

class CKvGuiMapPropSheet : public kvui::KvPropertySheet
{
public:
    CKvGuiMapPropSheet(const char* caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CKvGuiMapPropSheet() override;

    void SetBKColor(KVColor colour) { m_eBKColor = colour; }
    KVColor GetBKColor() const { return m_eBKColor; }
    void SetBKBrightIndex(int index) { m_nBKBrightIndex = index; }
    int GetBKBrightIndex() const { return m_nBKBrightIndex; }
    void SetPFBrightIndex(int index) { m_nPFBrightIndex = index; }
    int GetPFBrightIndex() const { return m_nPFBrightIndex; }
    void SetFontIndex(int index) { m_nFontIndex = index; }
    int GetFontIndex() const { return m_nFontIndex; }

    CKvGuiMapPropPg* GetMapPage() const { return m_pPage; }

private:
    CKvGuiMapPropPg* m_pPage = nullptr; // a child of the sheet
    KVColor m_eBKColor = 0;
    int m_nBKBrightIndex = 0; // "100%"
    int m_nPFBrightIndex = 3; // "70%"
    int m_nFontIndex = 0;
};
