// CKvLegend: one line of a map legend: a symbol, its description, its
// colour and the colour of its boundary.  The layers keep lists of entries
// without repeats, using operator== to find an entry already listed.
#pragma once

#include <string>

class CKvLegend
{
public:
    CKvLegend() = default;
    CKvLegend(int symbolNum, std::string description, int colour, int boundColour);
    CKvLegend(const CKvLegend&) = default;
    CKvLegend& operator=(const CKvLegend&) = default;
    virtual ~CKvLegend();

    int GetSymbolNum() const { return m_nSymbolNum; }
    void SetSymbolNum(int number) { m_nSymbolNum = number; }
    std::string GetDesc() const { return m_strDesc; }
    void SetDesc(std::string description) { m_strDesc = std::move(description); }
    int GetColor() const { return m_nColor; }
    void SetColor(int colour) { m_nColor = colour; }
    int GetBoundColor() const { return m_nBoundColor; }
    void SetBoundColor(int colour) { m_nBoundColor = colour; }

    // Symbol number, description, colour and bound colour all equal.
    bool operator==(const CKvLegend& other) const;

private:
    int m_nBoundColor = 0;   // colour of the symbol's boundary
    int m_nColor = 8;        // colour of the symbol
    std::string m_strDesc;   // legend text
    int m_nSymbolNum = 0;    // symbol drawn in the legend
};
