// CKvLegend: construction and comparison of legend entries.
#include "KvLegend.h"

CKvLegend::CKvLegend(int symbolNum, std::string description, int colour, int boundColour)
    : m_nBoundColor(boundColour), m_nColor(colour), m_strDesc(std::move(description)), m_nSymbolNum(symbolNum)
{
}

CKvLegend::~CKvLegend() = default;

bool CKvLegend::operator==(const CKvLegend& other) const
{
    return m_nSymbolNum == other.m_nSymbolNum && m_strDesc == other.m_strDesc && m_nColor == other.m_nColor &&
           m_nBoundColor == other.m_nBoundColor;
}
