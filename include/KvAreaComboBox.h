// The area combo and the block/extension combo, filled from the area table
// (_connam2) and the block index table (_lbi) of the current dataset, and
// their variants limited to the latitude/longitude window of a built map
// (areas and blocks with a block vertex (_lbv) inside the window).
//
// The area combo names areas in one of three modes, switched by the two
// entries with a leading blank that start its sorted list:
//   0 MMS code (area_abbr)   " -AREA NAME-", " -AREA CODE-"
//   1 area name (areaname)   " -AREA CODE-", " -MMS CODE-"
//   2 area code (stcode)     " -AREA NAME-", " -MMS CODE-"
// An area code, name or MMS code typed in another mode switches the combo
// to the mode that lists it.
// The owner attaches the block combo (SetBlkCombo) before either fills;
// from then on every area choice refills the block combo, whose entries are
// block number and extension with a suffix by area kind ("-S" for area
// codes 426..., "-L" for 427..., "-BAY" for 420...-425... and 428..., 429...),
// after an "ALL" entry unless SetIncludeAll(false).
#pragma once

#include "KvComboBoxExx.h"

#include <string>

class CKvBlkComboBox;

class CKvAreaComboBox : public CKvDbComboBox
{
    Q_OBJECT
public:
    enum { MODE_MMS_CODE = 0, MODE_AREA_NAME = 1, MODE_AREA_CODE = 2 };

    explicit CKvAreaComboBox(QWidget* parent = nullptr);
    ~CKvAreaComboBox() override;

    // Attaches the block combo (not owned) and gives it this mode.
    void SetBlkCombo(CKvBlkComboBox* blocks);
    int GetMode() const { return m_nMode; }
    // Does not refill.
    void SetMode(int mode) { m_nMode = mode; }

    void V_InitializeCombo() override;
    void V_SelChanged(bool force) override;
    // The text typed so far taken as V_SelChanged (true) takes it, with the
    // focus left in the area box.
    void TakeTyped();

    std::string GetArea() const { return GetWindowText(); }
    // The area code(s) of the text: in mode 0 with block "ALL" (or none)
    // every code of the MMS code, joined by ","; `quoted` gives SQL
    // literals, a list of several in parentheses.
    std::string GetAreacode(bool quoted) const;
    // Selects the entry of the area with that code in the current mode.
    void SetArea(const std::string& areaCode);
    // Whether the text names an area (no completion pending); empties the
    // block text when it does not.
    bool EnableBlkCombo();
    // The mode whose list in the area table (owner-qualified) holds `text`
    // (ignoring case): an area code, an area name or an MMS code in that
    // order; -1 for none.
    static int S_ModeNaming(const std::string& areaTable, const std::string& text);

protected:
    // The constant rows of the mode's two switch entries, as the start of
    // a union ("select ' -AREA NAME-' from dual union select ...").
    std::string SwitchEntriesSql() const;
    // The column the mode lists.
    const char* ModeColumn() const;
    // The owner-qualified area table, named at the first fill.
    const std::string& AreaTable();
    // S_ModeNaming in this combo's area table.
    int ModeNaming(const std::string& text);

    std::string m_strAreaTable;
    CKvBlkComboBox* m_pBlkCombo = nullptr;
    int m_nMode = MODE_MMS_CODE;
    bool m_bTyping = false;
    bool m_bSettingArea = false; // SetArea: the block of another area goes
};

class CKvBlkComboBox : public CKvDbComboBox
{
    Q_OBJECT
public:
    explicit CKvBlkComboBox(QWidget* parent = nullptr);
    ~CKvBlkComboBox() override;

    void SetMode(int mode) { m_nMode = mode; }
    // The area whose blocks are listed, in the form of the mode; no refill.
    void SetArea(const std::string& area) { m_strArea = area; }
    // Whether the list holds the blocks of that area in that mode.
    bool Lists(const std::string& area, int mode) const { return count() > 0 && area == m_strArea && mode == m_nMode; }
    // Takes effect at the next fill.
    void SetIncludeAll(bool include) { m_bIncludeAll = include; }
    // The text; with `strip`, the part before its first "-" (unless the
    // text starts with it), so a label gives block number and extension.
    std::string GetBlk(bool strip) const;

    void V_InitializeCombo() override;

protected:
    void V_SelChanged(bool force) override;

    // Names both tables at the first fill; false when they are no plain
    // identifiers.
    bool NameTables();
    // The label column, "lbnum||lbext||suffix", of block index rows aliased
    // `alias` ("" for none, else "I.").
    static std::string LabelSql(const std::string& alias);
    // The condition on `alias`areacode for the area text in the mode.
    std::string AreaCondition(const std::string& alias) const;
    // `select` with the "ALL" row in front when it is included, ordered by
    // block number.
    std::string WithAllRow(const std::string& select) const;

    bool m_bIncludeAll = true;
    std::string m_strBlkTable;
    std::string m_strAreaTable;
    std::string m_strArea;
    int m_nMode = CKvAreaComboBox::MODE_MMS_CODE;
};

// The latitude/longitude window of a built map, edges inclusive, in the
// units of the vertex table's lat and lon.
class CKvMapWindow
{
public:
    void SetMinLat(double v) { m_dMinLat = v; }
    void SetMaxLat(double v) { m_dMaxLat = v; }
    void SetMinLon(double v) { m_dMinLon = v; }
    void SetMaxLon(double v) { m_dMaxLon = v; }

protected:
    // " where (I.refnum = V.refnum) and (V.lat between ...) and (V.lon
    // between ...)": block index rows I with a vertex V in the window.
    std::string WindowCondition() const;

    double m_dMinLat = 0.0;
    double m_dMaxLat = 0.0;
    double m_dMinLon = 0.0;
    double m_dMaxLon = 0.0;
};

class CKvBuiltMapAreaComboBox : public CKvAreaComboBox, public CKvMapWindow
{
    Q_OBJECT
public:
    explicit CKvBuiltMapAreaComboBox(QWidget* parent = nullptr);
    ~CKvBuiltMapAreaComboBox() override;

    void V_InitializeCombo() override;
};

// The owner sets the four edges before the first fill.
class CKvBuiltMapBlkComboBox : public CKvBlkComboBox, public CKvMapWindow
{
    Q_OBJECT
public:
    explicit CKvBuiltMapBlkComboBox(QWidget* parent = nullptr);
    ~CKvBuiltMapBlkComboBox() override;

    void V_InitializeCombo() override;
};
