// The vector items of int, double and bool, used only inside the settings
// library by the store's vector operations.  The string vector item is
// public (KvSetItem.h).
#pragma once

#include "KvSetItem.h"

class CKvSetVecInt : public CKvSetItem
{
public:
    CKvSetVecInt();
    CKvSetVecInt(const CKvSetVecInt&) = default;
    CKvSetVecInt& operator=(const CKvSetVecInt&) = default;
    ~CKvSetVecInt() override;

    bool SetValue(const std::vector<int>& value);
    std::vector<int>& GetValue() { return m_vecValue; }
    const std::vector<int>& GetValue() const { return m_vecValue; }

private:
    std::vector<int> m_vecValue;
};

// Elements within 1e-7 of each other count as equal.
class CKvSetVecDbl : public CKvSetItem
{
public:
    CKvSetVecDbl();
    CKvSetVecDbl(const CKvSetVecDbl&) = default;
    CKvSetVecDbl& operator=(const CKvSetVecDbl&) = default;
    ~CKvSetVecDbl() override;

    bool SetValue(const std::vector<double>& value);
    std::vector<double>& GetValue() { return m_vecValue; }
    const std::vector<double>& GetValue() const { return m_vecValue; }

private:
    std::vector<double> m_vecValue;
};

class CKvSetVecBool : public CKvSetItem
{
public:
    CKvSetVecBool();
    CKvSetVecBool(const CKvSetVecBool&) = default;
    CKvSetVecBool& operator=(const CKvSetVecBool&) = default;
    ~CKvSetVecBool() override;

    bool SetValue(const std::vector<bool>& value);
    std::vector<bool>& GetValue() { return m_vecValue; }
    const std::vector<bool>& GetValue() const { return m_vecValue; }

private:
    std::vector<bool> m_vecValue;
};
