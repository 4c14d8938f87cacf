// CKvDisplayItem: the abstract base of every drawable primitive of the map
// model (text, polyline, polygon, symbol, circle, group, arc).  It carries
// the attributes all primitives share, the 16 virtual operations through
// which contexts draw an item, clippers trim it, the editor updates it and
// culture lists swap it out to a file and read it back, the typed binary
// output and input of the swap-file records, and the drawing-file entry
// points.  The primitives live in KvDispPolyLine.h, KvDispPolygon.h,
// KvDispGroup.h, KvDispText.h, KvDispArc.h, KvDispCircle.h and
// KvDispSymbols.h.
//
// Swap-file records are little-endian, written field by field: bool and
// unsigned char 1 byte, int 4 bytes, double 8 bytes (IEEE), a string as its
// length (int) and its characters without terminator.  Every record starts
// with the item's kind (int); the base record follows (35 + id length bytes).
#pragma once

#include "KvDispFileParam.h"
#include "KvDispPoint.h"
#include "KvDispTypes.h"
#include "KvLayerInfo.h"

#include <cstdio>
#include <list>
#include <string>
#include <vector>

class CKvDisplayContext;
class CKvDispMapClipper;

namespace kvswap {
class Stream;
}

// Parameter object the binary map-file reader hangs on an item before it
// adds it; a culture list deletes an item whose parameter has the symbol
// flag as soon as the item's record is in the swap file.
class CKvDisplayItemPara
{
public:
    CKvDisplayItemPara() = default;
    virtual ~CKvDisplayItemPara() = default;

    void SetSymbol(bool symbol) { m_bSymbol = symbol; }
    bool IsSymbol() const { return m_bSymbol; }

private:
    bool m_bSymbol = false;
};

class CKvDisplayItem;
typedef std::list<CKvDisplayItem*> KvDispItemList;

class CKvDisplayItem
{
public:
    CKvDisplayItem();
    // Copies visibility, id, width, colour, degree, fill style, fill and
    // smooth flags, pick id, brightness and every custom bit; the line type,
    // the in-active flag, the placement ids and the parameter object of the
    // target stay.
    CKvDisplayItem& operator=(const CKvDisplayItem& other);

    // Virtual operations, in slot order.
    virtual void V_Rotate(const CKvDispPoint& centre, double degrees);
    virtual ~CKvDisplayItem();
    // True when the item (or what the clipper leaves of it) stays in the map.
    virtual bool Clip(CKvDispMapClipper* const clipper);
    virtual void Draw(CKvDisplayContext* const context);
    // Exclusive-or redraw: drawing an item twice this way restores the picture.
    virtual void Erase(CKvDisplayContext* const context);
    virtual CKvDispPoint GetCenterPt() const;
    // The key addresses the members of a group; other items ignore it.
    virtual void SetColor(KVColor color, int key);
    virtual void SetLineWidth(unsigned char width, int key);
    // Keeps the low 8 bits of the type.
    virtual void SetLineType(int type, int key);
    virtual void SetID(std::string id);
    virtual KVDispType GetDispType() const;

protected:
    virtual void V_ReadFromFile(CKvDispFileParam& param);
    virtual void V_WriteToFile(CKvDispFileParam& param);
    virtual void V_Update(const void* update);
    virtual bool V_DispHib(CKvDispFileParam& param);
    virtual bool V_DispWake(CKvDispFileParam& param);

public:
    // Attributes.
    bool GetVisibility() const { return m_bVisible; }
    void SetVisibility(bool visible) { m_bVisible = visible; }
    unsigned char GetLineWidth() const { return m_ucLineWidth; }
    unsigned char GetLineType() const { return m_ucLineType; }
    KVColor GetColor() const { return m_eColor; }
    double GetDegree() const { return m_dDegree; }
    void SetDegree(double degrees) { m_dDegree = degrees; }
    E_FILL_STYLE GetFillStyle() const { return m_eFillStyle; }
    void SetFillStyle(E_FILL_STYLE style) { m_eFillStyle = style; }
    bool GetFill() const { return m_bFill; }
    void SetFill(bool fill) { m_bFill = fill; }
    bool GetSmooth() const { return m_bSmooth; }
    void SetSmooth(bool smooth) { m_bSmooth = smooth; }
    unsigned int GetPickID() const { return m_uPickID; }
    void SetPickID(unsigned int id) { m_uPickID = id; }
    bool GetInActive() const { return m_bInActive; }
    void SetInActive(bool inActive) { m_bInActive = inActive; }
    double GetBrightness() const { return m_dBrightness; }
    void SetBrightness(double brightness) { m_dBrightness = brightness; }
    E_Layer GetLayerID() const { return m_eLayer; }
    void SetLayerID(E_Layer layer) { m_eLayer = layer; }
    int GetPost() const { return m_nPost; }
    void SetPost(int post) { m_nPost = post; }
    int GetUSet() const { return m_nUSet; }
    void SetUSet(int userSet) { m_nUSet = userSet; }
    KVCulture GetCultureID() const { return m_eCulture; }
    void SetCultureID(KVCulture culture) { m_eCulture = culture; }
    CKvDisplayItemPara* GetPara() const { return m_pPara; }
    void SetPara(CKvDisplayItemPara* para) { m_pPara = para; }
    std::string GetID() const { return m_strID; }
    bool GetUseOffsetFlag() const { return (m_ucFlags2 & kOffsetBit) != 0; }
    void SetUseOffsetFlag(bool use);
    bool IsOpen() const { return true; }

    // Custom codes.  SetCustomCode rewrites all six custom bits: 0 and 'f'
    // clear them; 'd', 'm', 'r', 'o' and 'g' set the custom bit and their
    // own; any other letter sets the custom bit alone.  IsCustomCode answers
    // for 'c' (custom), 'g', 'm' and 'o' only.
    void SetCustomCode(unsigned char letter);
    bool IsCustomCode(unsigned char letter) const;
    // Takes the marks of `other` that SetCustomCode rewrites (the custom
    // bits, the use-offset and group bits), a group's for each member of
    // the same key too: they say how the editor last touched an item, not
    // what it draws.
    void TakeEditorMarks(const CKvDisplayItem& other);

    // The editor's entry: makes the record's context current, lets the item
    // apply the record (V_Update) and redraws it.  `update` points to a
    // T_KV_STRUC_UPDATE (KvDispUpdate.h).
    void Update(const void* update);
    // How Update makes an OpenGL context current; installed by the OpenGL
    // context's library.  Without one, Update draws into the context as it is.
    typedef void (*ContextStarter)(CKvDisplayContext* context);
    static void S_SetContextStarter(ContextStarter starter);

    // Swap files.  Hib/Wake are false for a null stream, else the record
    // routine's answer; waking answers false for a record cut short.
    bool HibDispItem(FILE* stream);
    bool WakeDispItem(FILE* stream);
    // Reads the kind of the next record and makes a default item of it;
    // null at end of file, for a null stream and for a kind outside 1 to 7.
    static CKvDisplayItem* S_MakeNewItem(FILE* stream);
    // The same on a swap stream of the library (a record in memory).
    bool HibDispItem(kvswap::Stream& stream);
    bool WakeDispItem(kvswap::Stream& stream);
    static CKvDisplayItem* S_MakeNewItem(kvswap::Stream& stream);

    void DispOut(const std::vector<double>& values);

    // Drawing files (80-column card records).  S_ReadDrawingFile reads one
    // drawing or symbol body up to its end record; items of code 19
    // (variable texts) go to `variableTexts` (to `items` when it is null).
    // False, after a warning message, for a record it cannot read; the
    // items read so far stay in the lists.
    static bool S_ReadDrawingFile(KvDispItemList* items, KvDispItemList* variableTexts, CKvDispFileParam& param,
                                  std::string& description);
    // The item's record with its attributes as held.
    void WriteDrawingFile(CKvDispFileParam& param);
    // The rest of the item's record, with no conversion.
    void ReadDrawingFile(CKvDispFileParam& param);
    // The item's record in the file numbering of colour, width and type;
    // the item keeps its own numbers.
    bool DrwWrite(CKvDispFileParam& param);
    bool DrwConvertToUnix();
    bool DrwConvertToPC();
    bool DrwRead(CKvDispFileParam& param);
    // File numbering (from 1) to memory numbering (from 0).
    void ConvertAttrValues();

protected:
    // A copy with default attributes and an empty id, for derived copies.
    CKvDisplayItem(const CKvDisplayItem& other);

    // Raw custom bits: 'c' custom, 'd' erase, 'm' move, 'r' rotate,
    // 'o' offset, 'g' group member.
    bool HasCustomBit(unsigned char letter) const;

    // Lets a derived item run the protected slots of another item.
    static void CallUpdate(CKvDisplayItem* item, const void* update) { item->V_Update(update); }

    // Typed output and input on the swap stream.  A failed read leaves
    // numbers at 0 and strings empty, and marks the record as cut short.
    void DispOut(unsigned char value);
    void DispOut(bool value);
    void DispOut(int value);
    void DispOut(unsigned int value);
    void DispOut(double value);
    void DispOut(const std::string& value);
    void DispOut(const std::vector<int>& values);
    void DispOut(const std::vector<bool>& values);
    void DispOut(const std::vector<std::string>& values);
    void DispOut(const CKvDispPoint& point);
    void DispIn(unsigned char& value);
    void DispIn(bool& value);
    void DispIn(int& value);
    void DispIn(unsigned int& value);
    void DispIn(double& value);
    void DispIn(std::string& value);
    void DispIn(std::vector<int>& values);   // appended
    void DispIn(std::vector<double>& values); // appended
    void DispIn(std::vector<bool>& values);  // replaced
    void DispIn(std::vector<std::string>& values); // replaced
    void DispIn(CKvDispPoint& point);
    // Whole arrays in one transfer (the vertex block); `count` values.
    void DispOutArray(const double* values, int count);
    bool DispInArray(std::vector<double>& values, int count);
    kvswap::Stream* GetSwapStream() const { return m_pSwap; }
    // Sets the swap stream for a nested record (group members).
    void SetSwapStream(kvswap::Stream* stream) { m_pSwap = stream; }
    bool IsSwapShort() const { return m_bSwapShort; }
    void MarkSwapShort() { m_bSwapShort = true; }

    // Blank filling for the fixed-column writers.
    static std::string PadBlankToFront(const std::string& text, int width);
    static std::string PadBlankToBack(const std::string& text, int width);

    // Colour stored without passing through the virtual setter.
    void SetColorField(KVColor color) { m_eColor = color; }

    // Runs `draw` with the item in its marked colour while it is a custom
    // item ('c'): the moved colour when it is moved or turned, else the
    // highlight colour; the colour is restored after.
    template <class Draw> void DrawMarked(Draw draw)
    {
        const KVColor color = GetColor();
        const bool custom = HasCustomBit('c');
        if (custom)
            SetColor(HasCustomBit('m') || HasCustomBit('r') ? KV_COLOR_MOVED : KV_COLOR_HIGHLIGHT, 0);
        draw();
        if (custom)
            SetColor(color, 0);
    }
    // Runs `draw` with the colour field (not the virtual setter) at `color`,
    // restored after.
    template <class Draw> void DrawInColourField(KVColor color, Draw draw)
    {
        const KVColor kept = GetColor();
        SetColorField(color);
        draw();
        SetColorField(kept);
    }

private:
    static constexpr unsigned char kCustomBit = 0x01;
    static constexpr unsigned char kEraseBit = 0x02;
    static constexpr unsigned char kMoveBit = 0x04;
    static constexpr unsigned char kRotateBit = 0x08;
    static constexpr unsigned char kOffsetBit = 0x08; // second flag byte
    static constexpr unsigned char kGroupBit = 0x10;  // second flag byte

    kvswap::Stream* m_pSwap = nullptr; // stream of the running Hib/Wake, not owned
    bool m_bSwapShort = false;        // the running Wake met a short read
    bool m_bFill = false;
    bool m_bSmooth = false;
    bool m_bVisible = true;
    std::string m_strID = "UNDEFINED";
    unsigned char m_ucLineWidth = 0;
    unsigned char m_ucLineType = 0;
    KVColor m_eColor = 8;
    double m_dDegree = 0.0;           // rotation, degrees
    E_FILL_STYLE m_eFillStyle = FILL_STYLE_BLENDED;
    unsigned int m_uPickID = 0xFFFFFFFFu;
    double m_dBrightness = 1.0;
    unsigned char m_ucCustom = 0;     // bits 0-3: custom, d, m, r
    unsigned char m_ucFlags2 = 0;     // bit 3: o (use offset), bit 4: g
    E_Layer m_eLayer = static_cast<E_Layer>(-1);
    int m_nPost = -1;
    int m_nUSet = -1;
    KVCulture m_eCulture = static_cast<KVCulture>(-1);
    CKvDisplayItemPara* m_pPara = nullptr; // not owned
    bool m_bInActive = false;
};
