// CKvDispSymbols: a symbol item (display kind 4) that places a symbol
// definition of the process-wide symbol table with a centre, a scale and a
// rotation, and may recolour it.  The static operations manage the table:
// loading symbol files (blocks of " SYMBOL # n" header, drawing-file
// records, optional description and end record) and single-definition
// drawing files, writing definitions back, external symbols 1000-1999 of
// the map file, and the symbol-name map "symmap.tab" that turns well types
// into numbers.  The line-number markers of seismic lines are built here
// too (S_BuildLineNumberSymbol).
//
// Every constructor first loads the five standard symbol files once per
// process: "welsym.tab", "shotsym.tab", "master.sym" from the home folder's
// Template folder, "user.tab" and "UserTitle.tab" from the work folder's.
#pragma once

#include "KvDisplayItem.h"

#include <list>
#include <string>
#include <vector>

class CKvDispSymbols : public CKvDisplayItem
{
public:
    static constexpr int DEFAULT_SYMBOL = 51;  // number of a default item
    static constexpr int UNKNOWN_WELL_TYPE = 68; // number of a name the map lacks
    static constexpr int FIRST_EXTERNAL = 1000;  // external symbols of the map file
    static constexpr int LAST_EXTERNAL = 1999;

    CKvDispSymbols();
    CKvDispSymbols(const CKvDispPoint& centre, int number);
    // The number from the symbol-name map: 68 for a name it lacks, 0 (and a
    // log line) for a name mapped to 0 or less.
    CKvDispSymbols(const CKvDispPoint& centre, const std::string& name);
    // Every attribute, the symbol's own fields included.
    CKvDispSymbols(const CKvDispSymbols& other);
    CKvDispSymbols& operator=(const CKvDispSymbols& other);
    ~CKvDispSymbols() override;

    // Turns the centre about the pivot; the degree becomes `degrees`.
    void V_Rotate(const CKvDispPoint& pivot, double degrees) override;
    bool Clip(CKvDispMapClipper* const clipper) override;
    void Draw(CKvDisplayContext* const context) override;
    void Erase(CKvDisplayContext* const context) override;
    KVDispType GetDispType() const override { return KV_DISP_SYMBOL; }
    virtual void SetTextColor(KVColor color, int key);
    virtual void SetFillColor(KVColor color, int key);

protected:
    // The definition block of this item's number (a symbol-file block).
    void V_WriteToFile(CKvDispFileParam& param) override;
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

public:
    int GetSymbolNum() const { return m_nSymbolNum; }
    void SetSymbolNum(int number) { m_nSymbolNum = number; }
    // Sets the number from the symbol-name map when it is 1 or more.
    void SetSymbolNum(const std::string& name);
    const CKvDispPoint& GetCenter() const { return m_ptCenter; }
    void SetCenter(CKvDispPoint centre) { m_ptCenter = centre; }
    double GetScale() const { return m_dScale; }
    void SetScale(double scale) { m_dScale = scale; }
    KVColor GetTextColor() const { return m_eTextColor; }
    KVColor GetFillColor() const { return m_eFillColor; }
    bool GetUseOrigColor() const { return m_bUseOrigColor; }
    void SetUseOrigColor(bool use) { m_bUseOrigColor = use; }
    bool GetUseGroupColorFlg() const { return m_bUseGroupColor; }
    void SetUseGroupColorFlg(bool use) { m_bUseGroupColor = use; }

    // The symbol table.
    // Loads a symbol file (number "-1", the file is remembered and never
    // loaded twice) or one single-definition drawing file as `number`.
    // Without fullPath the file is taken from the home folder's Template
    // folder.  False for a repeated file, a file that cannot be opened
    // (message box, except for the user files) and a bad record.
    static bool S_LoadSymbols(std::string file, const std::string& number, bool fullPath,
                              const std::string& description, bool showMessages);
    // Writes every defined number above 0 (all) or the numbers listed;
    // false (and logged) when the file could not be written.
    static bool S_WriteSymbolsToFile(const std::string& path, std::vector<std::string>& numbers, bool all);
    // The table's member list (lent), null when the number is not defined.
    static KvDispItemList* S_GetItemList(int number);
    // The definition's variable texts (lent), null when there are none.
    static KvDispItemList* S_GetVtxpItemList(int number);
    // Every defined number, sorted ascending.
    static const std::list<int>& S_GetSymbolNumList();
    static bool S_GetSymDesc(int number, std::string& description);
    // Lowest undefined number from first to last; -1 when none.
    static int S_GetNextAvailableSymbolNum(int first, int last);
    // Makes the list (and its items, which the table takes over) the
    // definition of `number`, replacing an old one; returns the number.
    static int S_AddExternalSymbols(KvDispItemList* items, int number);
    static void S_DeleteSymbol(int number);
    static void S_DeleteExternalSymbols();
    // Frees the table and the name map; loaded files stay remembered.
    static void S_ClearSymbolsMap();
    // WORK + "\Template\user.tab".
    static std::string S_GetGlobalSymFilePath();
    // The symbol-name map's number of a name (exact, upper case); 68 when
    // the name is not in the map.
    static int S_LookUpSymbolName(const std::string& name);

    // Line-number markers.  Types 1 to 8 pick the end symbols (200-207) and
    // whether two rules join them; null (and `point` unchanged) for any
    // other type.  The caller owns the list and its items; `point` becomes
    // the place of the number text.
    static KvDispItemList* S_BuildLineNumberSymbol(int type, int mapScale, int divisor, double height, double unit,
                                                   int count, double angle, CKvDispPoint& point, int rotationType,
                                                   int unitsFlag);
    // Units flag 0: value x scale; 1: inches to metres at the scale;
    // anything else: the value.
    static double S_ConvertToXY(int mapScale, int unitsFlag, double value);

private:
    static KvDispItemList* S_BuildSymbol(double height, int mapScale, int divisor, int unitsFlag, double unit,
                                         int count, double angle, CKvDispPoint start, CKvDispPoint& point,
                                         bool rules, int rotationType, int firstSymbol, int secondSymbol);
    static void S_BuildMidLine(double height, double unit, int count, double angle, CKvDispPoint& start,
                               KvDispItemList* items, bool rules);
    static void S_GetRotationAngle(double& angle, int rotationType);
    // Loads the five standard symbol files once per process.
    static void S_LoadStandardFiles();
    void WriteDefinitionBlock(CKvDispFileParam& param);

    KVColor m_eTextColor = -1;   // colour of the definition's texts; -1: the item colour
    KVColor m_eFillColor = -1;   // colour of filled members; -1: the item colour
    bool m_bUseGroupColor = false; // redraw highlighted (editor), not saved
    bool m_bUseOrigColor = false;  // members keep the definition's colours
    double m_dScale = 1.0;         // symbol units to map units
    CKvDispPoint m_ptCenter{0.0, 0.0, 0.0, true};
    int m_nSymbolNum = DEFAULT_SYMBOL;
};
