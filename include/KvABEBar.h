// CKvABEBar: the area/block/extension bar that a frame docks along its top
// edge: area and block combos (KvAreaComboBox.h), a layer list, "Map" or
// "Report", and "Run", which sends WM_USER + 15 (1039, both parameters 0)
// to the application's main window; its handler reads the choices back
// through the accessors.  The bar keeps its controls consistent: at each
// command update (queued after every change, as Windows does at idle time)
// "Run", "Map" and "Report" need text in both combos, "Report" a layer
// other than "2D Shotpoints", the layer list "Report", and the block combo
// an area that names an entry.  The area list is read from the database the
// first time the user touches the area combo (or SetArea fills it).
//
// CZVABEBar is the base of the ZV modules' bars: it reads their area and
// block the one way both modules read them.
#pragma once

#include "KvAreaComboBox.h"
#include "KvLayerInfo.h"
#include "kvdialog.h"

#include <QToolBar>

#include <string>

class CKvABEBar : public QToolBar
{
    Q_OBJECT
public:
    enum {
        IDD = 13060,
        IDC_AREA = 13070,
        IDC_BLOCK = 13071,
        IDC_LAYER = 29083,
        IDC_MAP = 29084,
        IDC_REPORT = 29085,
        IDC_RUN = 29086,
        IDI_RUN = 13066
    };
    static constexpr int WM_ABE_RUN = 0x0400 + 15; // WM_USER + 15

    explicit CKvABEBar(QWidget* parent = nullptr);
    ~CKvABEBar() override;

    // The bar's own template (13060).
    static const kvui::DialogResource& Resource();

    // Builds the bar from the template `id` (only the bar's own) or from a
    // host's template, which must hold the six controls above; 0 when it
    // does not, else 1.  `parent` (may be null) becomes the bar's parent.
    virtual int Create(QWidget* parent, unsigned unused, unsigned style, int id);
    int Create(QWidget* parent, const kvui::DialogResource& resource);

    CKvAreaComboBox* GetAreaCombo() { return &m_cAreaCombo; }
    CKvBlkComboBox* GetBlkCombo() { return &m_cBlkCombo; }
    // The template's controls by id (hosts' own controls too); null before Create.
    kvui::KvDialog* GetControls() const { return m_pControls; }
    int GetAreaMode() const { return m_cAreaCombo.GetMode(); }
    std::string GetArea() const { return m_cAreaCombo.GetArea(); }
    std::string GetAreacode(bool quoted) const { return m_cAreaCombo.GetAreacode(quoted); }
    std::string GetBlk(bool strip) const { return m_cBlkCombo.GetBlk(strip); }
    // Reads the layer list's text into the layer (0 for a title it does not know).
    virtual E_Layer GetLayer();
    bool IsMapSelected() const;
    // Fills the area list first when it was never filled.
    void SetArea(const std::string& areaCode);
    void SetBlkExt(const std::string& text);
    // Empties the Area and Blk/Ext boxes (another map shown).
    void ClearAreaBlock();
    void SetRadioState(bool report);
    void SetIncludeAll(bool include) { m_cBlkCombo.SetIncludeAll(include); }
    // Whether the area and block combos may be used; from the next update.
    void SetEnableABE(bool enable);
    bool GetEnableABE() const { return m_bEnableABE; }

    // What keeps the area and block typed from being run: "" when the area
    // names an entry of its list and the block one of the area's (or ALL),
    // else the message that says which box holds what and what it takes.
    std::string BadInputText() const;

    // Sends the run message.
    void OnABERun();
    // The command update of the bar's controls, run now.
    void UpdateCommandUI();

protected:
    // The layer of a title ("Wells" 25 ... "3D Shotpoints" 26); 0 for others.
    void SetLayerFromTitle(const std::string& title);
    void OnSelchangeComboLayer();
    // Queues a command update.
    void ScheduleUpdate();
    // Enter in a box while Run is greyed says why, instead of nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillIfPending();

    CKvBlkComboBox m_cBlkCombo;
    CKvAreaComboBox m_cAreaCombo;
    E_Layer m_eLayer = static_cast<E_Layer>(0);
    bool m_bFillPending = true;
    bool m_bEnableABE = true;
    bool m_bUpdateQueued = false;
    kvui::KvDialog* m_pControls = nullptr; // child of the bar
};

class CZVABEBar : public CKvABEBar
{
    Q_OBJECT
public:
    explicit CZVABEBar(QWidget* parent = nullptr);
    ~CZVABEBar() override;

    // The area code, block and extension the bar holds.  An area given by
    // name with no block (or "ALL") stands for the first area code the name
    // matches; `areaCode` is left as it was when it matches none.
    void ReadAreaBlock(std::string& areaCode, std::string& block, std::string& ext) const;
    // "area#block" split at the "#"; without one the whole text is the block.
    static void S_SplitAreaBlock(const std::string& text, std::string& area, std::string& block);
    // Shows the area and the block (with the suffix the area gives it).
    void SetAreaBlock(const std::string& area, const std::string& block);
};
