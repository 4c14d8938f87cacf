// Setting items and their change rules: a SetValue that finds no difference
// leaves value and flag alone (false); one that finds a difference stores the
// value and sets the changed flag, which SetValue never clears (true).
#include "KvSetItem.h"
#include "KvSetItemVec_p.h"

#include <cmath>

namespace {

// Elements of double vectors: equal, or within 1e-7.
bool CloseDouble(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-7;
}

// The double item's test: as CloseDouble, and a comparison with a NaN counts
// as no change, so a NaN never replaces a stored value.
bool SameDouble(double a, double b)
{
    return CloseDouble(a, b) || std::isnan(a) || std::isnan(b);
}

template <typename T, typename Equal>
bool SameVector(const std::vector<T>& a, const std::vector<T>& b, Equal equal)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!equal(a[i], b[i]))
            return false;
    return true;
}

} // namespace

CKvSetItem::~CKvSetItem() = default;

CKvSetInt::CKvSetInt() { SetType(C_SET_INT); }
CKvSetInt::~CKvSetInt() = default;

bool CKvSetInt::SetValue(int value)
{
    if (value != m_nValue) {
        m_nValue = value;
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetDbl::CKvSetDbl() { SetType(C_SET_DBL); }
CKvSetDbl::~CKvSetDbl() = default;

bool CKvSetDbl::SetValue(double value)
{
    if (!SameDouble(value, m_dValue)) {
        m_dValue = value;
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetStr::CKvSetStr() { SetType(C_SET_STR); }
CKvSetStr::~CKvSetStr() = default;

bool CKvSetStr::SetValue(const std::string& value)
{
    if (value != m_strValue) {
        m_strValue = value;
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetBool::CKvSetBool() { SetType(C_SET_BOOL); }
CKvSetBool::~CKvSetBool() = default;

bool CKvSetBool::SetValue(bool value)
{
    if (value != m_bValue) {
        m_bValue = value;
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetVecString::CKvSetVecString() { SetType(C_SET_VEC_STR); }
CKvSetVecString::~CKvSetVecString() = default;

bool CKvSetVecString::VecsEqual(const std::vector<std::string>& other) const
{
    return SameVector(m_vecValue, other, [](const std::string& a, const std::string& b) { return a == b; });
}

bool CKvSetVecString::SetValue(const std::vector<std::string>& value)
{
    if (!VecsEqual(value)) {
        m_vecValue.assign(value.begin(), value.end());
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetVecInt::CKvSetVecInt() { SetType(C_SET_VEC_INT); }
CKvSetVecInt::~CKvSetVecInt() = default;

bool CKvSetVecInt::SetValue(const std::vector<int>& value)
{
    if (!SameVector(m_vecValue, value, [](int a, int b) { return a == b; })) {
        m_vecValue.assign(value.begin(), value.end());
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetVecDbl::CKvSetVecDbl() { SetType(C_SET_VEC_DBL); }
CKvSetVecDbl::~CKvSetVecDbl() = default;

bool CKvSetVecDbl::SetValue(const std::vector<double>& value)
{
    if (!SameVector(m_vecValue, value, CloseDouble)) {
        m_vecValue.assign(value.begin(), value.end());
        SetChanged(true);
        return true;
    }
    return false;
}

CKvSetVecBool::CKvSetVecBool() { SetType(C_SET_VEC_BOOL); }
CKvSetVecBool::~CKvSetVecBool() = default;

bool CKvSetVecBool::SetValue(const std::vector<bool>& value)
{
    if (m_vecValue != value) {
        m_vecValue.assign(value.begin(), value.end());
        SetChanged(true);
        return true;
    }
    return false;
}
