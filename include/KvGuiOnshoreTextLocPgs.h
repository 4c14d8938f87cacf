// The "Text Locations" pages (dialog 14084) of the onshore culture layers:
// which of a layer's labels are posted beside its features, in which order,
// and how each is placed and drawn, through the text-location binder
// (KvGuiTextLocCtrl.h): per chosen text <post>\<moniker>\TEXT_COLOR,
// TEXT_WEIGHT, TEXT_HEIGHT, TEXT_HORIZONTAL_OFFSET, TEXT_VERTICAL_OFFSET,
// VERTICAL_OFFSET_DIRECTION, VERTICAL_JUSTIFICATION,
// HORIZONTAL_JUSTIFICATION and, on two pages, TEXT_FREQUENCY; page-wide
// <post>\CENTER_TEXT ("Center Text" or "Database Position"), SCALE_TEXT and
// APPLY_CUSTOM_OFFSET.  Removing a text deletes what is stored for it.
//
//   page                          layer                texts   frequency
//   CKvGuiLandCultureTextLocPg    21 Land Culture      6       yes
//   CKvGuiSrvAbsTextLocPg         20 Survey Abstract   12      no (offset direction shown)
//   CKvGuiTwnSecTextLocPg         19 Township Section  2       yes
//
// The land-culture labels read the position mode per text: that page
// writes CENTER_TEXT under every chosen text as well.  "Database Position"
// disables what places a text.  A GIS project offers no database position,
// custom offsets, justification nor weight; a colour picked there goes to
// every chosen text, and so does a number typed.  A number field without a
// value writes nothing.  A page reads and writes nothing until its dialog
// exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiTextLocCtrl.h"
#include "KvLayerInfo.h"

#include <string>
#include <utility>
#include <vector>

class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

// What the three pages do differently.
struct KvOnshoreTextLayout
{
    E_Layer layer;
    std::vector<std::pair<std::string, std::string>> texts; // moniker, display name
    bool frequency;        // TEXT_FREQUENCY bound and shown
    bool selectionRule;    // the selection rule after commands
    bool filterCommands;   // only IsValidAction's codes are commands
    bool centerPerText;    // CENTER_TEXT also under every chosen text
    std::vector<int> gisExtra;        // disabled in a GIS project beyond the common list
    std::vector<int> gisExtraOnLoad;  // and by a reload only
};

class CKvGuiOnshoreTextLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14084,
        IDC_VERTICAL_JUSTIFICATION = 1110,
        IDC_OFFSET_DIRECTION = 1111,
        IDC_VER_OFFSET_LABEL = 23857,
        IDC_VER_OFFSET = 23858,
        IDC_VER_OFFSET_SPIN = 23859,
        IDC_AVAILABLE = 24113,
        IDC_ADD = 24114,
        IDC_REMOVE = 24115,
        IDC_ADD_ALL = 24116,
        IDC_REMOVE_ALL = 24117,
        IDC_CHOSEN = 24118,
        IDC_MOVE_UP = 24119,
        IDC_MOVE_DOWN = 24120,
        IDC_HEIGHT_LABEL = 24122,
        IDC_HEIGHT = 24123,
        IDC_HEIGHT_SPIN = 24124,
        IDC_COLOR = 24126,
        IDC_WEIGHT_LABEL = 24127,
        IDC_WEIGHT = 24128,
        IDC_HORIZONTAL_JUSTIFICATION = 24129,
        IDC_HOR_OFFSET_LABEL = 24130,
        IDC_HOR_OFFSET = 24131,
        IDC_HOR_OFFSET_SPIN = 24132,
        IDC_SCALE_TEXT = 24133,
        IDC_FREQUENCY_LABEL = 24134,
        IDC_FREQUENCY = 24135,
        IDC_FREQUENCY_SPIN = 24136,
        IDC_HOR_JUST_LABEL = 24165,
        IDC_VER_JUST_LABEL = 24166,
        IDC_DIRECTION_LABEL = 24167,
        IDC_CENTER_TEXT = 24217,
        IDC_DATABASE_POSITION = 24218,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    ~CKvGuiOnshoreTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }
    const KvOnshoreTextLayout& GetLayout() const { return m_layout; }

protected:
    CKvGuiOnshoreTextLocPg(KvOnshoreTextLayout layout, CKvProjectInfo* info);

    bool OnInitDialog() override;
    // The lists, buttons and value controls go to the binder, then the
    // page's rules; a number edit's focus loss stores the typed number.
    bool PreDispatch(int id, int code) override;

    // "Center Text" with a chosen text selected enables what places a text.
    void ApplyPositionModeRule();
    void ApplySelectionRule();
    void ApplyGisRestriction(bool onLoad);
    void OnKillfocusNumber();

private:
    bool IsGIS() const;
    bool AnyChosenSelected() const;
    std::vector<int> NumberEdits() const;

    KvOnshoreTextLayout m_layout;
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiTextLocCtrl m_textLoc;
    bool m_bBound = false;
    bool m_bBusy = false; // a reload or save runs
};

class CKvGuiLandCultureTextLocPg : public CKvGuiOnshoreTextLocPg
{
public:
    // Null (as made by dynamic creation): not a GIS project.
    explicit CKvGuiLandCultureTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiLandCultureTextLocPg() override;
};

class CKvGuiSrvAbsTextLocPg : public CKvGuiOnshoreTextLocPg
{
public:
    explicit CKvGuiSrvAbsTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiSrvAbsTextLocPg() override;
};

class CKvGuiTwnSecTextLocPg : public CKvGuiOnshoreTextLocPg
{
public:
    explicit CKvGuiTwnSecTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiTwnSecTextLocPg() override;
};
