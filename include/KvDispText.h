// CKvDispText: a label placed at an anchor point (display kind 1), with
// height in map units, justification letters, a font name that travels with
// it, rotation (the base's degree) and a user offset: the offset id under
// which the map's offset file keeps a moved label, and the offset point.
#pragma once

#include "KvDisplayItem.h"

class CKvDispText : public CKvDisplayItem
{
public:
    // Label "UNDEFINED", font "DEFAULT", height 10000, justification 'a'
    // (above) and 'c' (centred), anchor (0, 0, 0) with the pen up.
    CKvDispText();
    CKvDispText(const CKvDispText&) = delete;
    CKvDispText& operator=(const CKvDispText& other);
    ~CKvDispText() override;

    // The degree becomes the angle (it is not added); the anchor turns.
    void V_Rotate(const CKvDispPoint& centre, double degrees) override;
    bool Clip(CKvDispMapClipper* const clipper) override;
    void Draw(CKvDisplayContext* const context) override;
    void Erase(CKvDisplayContext* const context) override;
    // Also sets the offset id.
    void SetID(std::string id) override;
    KVDispType GetDispType() const override { return KV_DISP_TEXT; }

    std::string GetLabel() const { return m_strLabel; }
    void SetLabel(std::string label) { m_strLabel = std::move(label); }
    std::string GetFont() const { return m_strFont; }
    void SetFont(std::string font) { m_strFont = std::move(font); }
    CKvDispPoint GetPoint() const { return m_ptAnchor; }
    void SetPoint(CKvDispPoint point) { m_ptAnchor = point; }
    float GetVertHeight() const { return m_fHeight; }
    void SetVertHeight(float height) { m_fHeight = height; }
    char GetHorzJustify() const { return m_cHorzJust; }
    void SetHorzJustify(char just) { m_cHorzJust = just; }
    char GetVertJustify() const { return m_cVertJust; }
    void SetVertJustify(char just) { m_cVertJust = just; }
    CKvDispPoint GetOffsetPoint() const { return m_ptOffset; }
    void SetOffsetPoint(CKvDispPoint point) { m_ptOffset = point; }
    std::string GetOffsetID() const { return m_strOffsetID; }
    // Blanks become '-'.
    void SetOffsetID(std::string id);

    // Height x (characters up to the first NUL + extra): every character
    // counts one height.
    double GetTextLength(int extra) const;
    // Centre of the label's box, turned with the label about the anchor.
    CKvDispPoint GetJustCenter() const;
    // The drawing-file record of a symbol's variable text ("VTX:").
    void WriteVarTextToFile(CKvDispFileParam& param);

protected:
    void V_ReadFromFile(CKvDispFileParam& param) override;
    void V_WriteToFile(CKvDispFileParam& param) override;
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

private:
    void WriteRecord(CKvDispFileParam& param, bool variable);

    std::string m_strOffsetID;              // key of the map's offset file
    std::string m_strFont = "DEFAULT";
    std::string m_strLabel = "UNDEFINED";
    char m_cVertJust = 'a';                 // 'a' above, 'b' below the anchor
    char m_cHorzJust = 'c';                 // 'l' starts, 'r' ends at the anchor
    CKvDispPoint m_ptAnchor{0.0, 0.0, 0.0, false};
    float m_fHeight = 10000.0f;             // character height, map units
    CKvDispPoint m_ptOffset{0.0, 0.0, 0.0, true}; // where the user moved the label
};
