// Setting items: one typed value of a settings store together with a changed
// flag.  The store (KvSettings.h) creates, replaces and deletes its items;
// other code reads and writes values through the store's typed operations.
// The type code of an item is also the number that starts its line in the
// settings text file.  The vector items of int, double and bool are used only
// inside the settings library (KvSet/KvSetItemVec_p.h).
#pragma once

#include <string>
#include <vector>

class CKvSetItem
{
public:
    // Type codes.
    enum {
        C_SET_INT = 0,
        C_SET_DBL = 1,
        C_SET_STR = 2,
        C_SET_BOOL = 3,
        C_SET_VEC_INT = 4,
        C_SET_VEC_DBL = 5,
        C_SET_VEC_STR = 6,
        C_SET_VEC_BOOL = 7
    };

    CKvSetItem() = default;
    CKvSetItem(const CKvSetItem&) = default;
    CKvSetItem& operator=(const CKvSetItem&) = default;
    virtual ~CKvSetItem();

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    bool GetChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }

private:
    bool m_bChanged = false; // set by SetValue when the value changes
    int m_nType = 0;         // one of the type codes above
};

class CKvSetInt : public CKvSetItem
{
public:
    CKvSetInt();
    CKvSetInt(const CKvSetInt&) = default;
    CKvSetInt& operator=(const CKvSetInt&) = default;
    ~CKvSetInt() override;

    bool SetValue(int value);
    int& GetValue() { return m_nValue; }
    const int& GetValue() const { return m_nValue; }

private:
    int m_nValue = 0;
};

// Two doubles within 1e-7 of each other count as equal; a NaN never changes
// the stored value.
class CKvSetDbl : public CKvSetItem
{
public:
    CKvSetDbl();
    CKvSetDbl(const CKvSetDbl&) = default;
    CKvSetDbl& operator=(const CKvSetDbl&) = default;
    ~CKvSetDbl() override;

    bool SetValue(double value);
    double& GetValue() { return m_dValue; }
    const double& GetValue() const { return m_dValue; }

private:
    double m_dValue = 0.0;
};

class CKvSetStr : public CKvSetItem
{
public:
    CKvSetStr();
    CKvSetStr(const CKvSetStr&) = default;
    CKvSetStr& operator=(const CKvSetStr&) = default;
    ~CKvSetStr() override;

    bool SetValue(const std::string& value);
    std::string& GetValue() { return m_strValue; }
    const std::string& GetValue() const { return m_strValue; }

private:
    std::string m_strValue = "N/A";
};

class CKvSetBool : public CKvSetItem
{
public:
    CKvSetBool();
    CKvSetBool(const CKvSetBool&) = default;
    CKvSetBool& operator=(const CKvSetBool&) = default;
    ~CKvSetBool() override;

    bool SetValue(bool value);
    bool GetValue() const { return m_bValue; }

private:
    bool m_bValue = false;
};

class CKvSetVecString : public CKvSetItem
{
public:
    CKvSetVecString();
    CKvSetVecString(const CKvSetVecString&) = default;
    CKvSetVecString& operator=(const CKvSetVecString&) = default;
    ~CKvSetVecString() override;

    bool SetValue(const std::vector<std::string>& value);
    std::vector<std::string>& GetValue() { return m_vecValue; }
    const std::vector<std::string>& GetValue() const { return m_vecValue; }
    // True when both vectors have the same length and equal elements.
    bool VecsEqual(const std::vector<std::string>& other) const;

private:
    std::vector<std::string> m_vecValue;
};
