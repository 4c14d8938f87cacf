// The four area items of the field layers, on the base of
// KvDbZizuzUrevItem.h: the field (28, labelled with its field name), the
// field block (70), the sand (71) and the reservoir (72, labelled with its
// reservoir name).  Each writes its own record head before the base part:
//   field:       id, DiscoveryDate, LastProdDate, FirstProdDate,
//                PrimTrapType, Status, AvgDepth
//   field block: id
//   reservoir:   id, ResName, AvgDepth, DeposMode, DiscoveryYear,
//                DriveMech, GeolAge
//   sand:        id, AvgDepth, GeolAge, ResDriveMech
// Source: KvDbFieldItem.cpp.
#pragma once

#include "KvDbZizuzUrevItem.h"

#include <string>

class CKvDbFieldItem : public CKvDbZizuzUrevItem
{
public:
    CKvDbFieldItem();
    ~CKvDbFieldItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;

    // The field name is the item id; the data set stores it with a "_%d"
    // suffix.
    void SetFieldName(const std::string& name) { SetItemID(name); }
    std::string GetFieldName() const { return GetDbID(); }
    void SetDiscoveryDate(const std::string& v) { m_strDiscoveryDate = v; }
    std::string GetDiscoveryDate() const { return m_strDiscoveryDate; }
    void SetLastProdDate(const std::string& v) { m_strLastProdDate = v; }
    std::string GetLastProdDate() const { return m_strLastProdDate; }
    void SetFirstProdDate(const std::string& v) { m_strFirstProdDate = v; }
    std::string GetFirstProdDate() { return m_strFirstProdDate; }
    void SetPrimTrapType(const std::string& v) { m_strPrimTrapType = v; }
    std::string GetPrimTrapType() const { return m_strPrimTrapType; }
    void SetStatus(const std::string& v) { m_strStatus = v; }
    std::string GetStatus() const { return m_strStatus; }

    // The field name without the data set's "_%d" suffix.
    std::string V_GetLabel() override;

protected:
    KVCulture V_GetLineBoundaryCulture() override { return C_CULT_FIELD_LINE_BOUNDARY; }
    KVCulture V_GetColorFillCulture() override { return C_CULT_FIELD_LINE_FILL; }
    KVCulture V_GetTextCulture() override { return C_CULT_FIELD_TEXT; }

private:
    std::string m_strDiscoveryDate;
    std::string m_strLastProdDate;
    std::string m_strFirstProdDate;
    std::string m_strPrimTrapType;
    std::string m_strStatus;
};

class CKvDbFieldBlkItem : public CKvDbZizuzUrevItem
{
public:
    CKvDbFieldBlkItem();
    ~CKvDbFieldBlkItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;

    void SetFieldName(const std::string& name) { SetItemID(name); }
    std::string GetFieldName() const { return GetDbID(); }

protected:
    KVCulture V_GetLineBoundaryCulture() override { return C_CULT_FIELD_BLK_LINE_BOUND; }
    KVCulture V_GetColorFillCulture() override { return C_CULT_FIELD_BLK_LINE_FILL; }
    KVCulture V_GetTextCulture() override { return C_CULT_FIELD_BLK_TEXT; }
};

class CKvDbSandItem : public CKvDbZizuzUrevItem
{
public:
    CKvDbSandItem();
    ~CKvDbSandItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;

    void SetSandName(const std::string& name) { SetItemID(name); }
    std::string GetSandName() const { return GetDbID(); }
    void SetResDriveMech(const std::string& v) { m_strResDriveMech = v; }
    std::string GetResDriveMech() const { return m_strResDriveMech; }
    void SetGeolAge(const std::string& v) { m_strGeolAge = v; }
    std::string GetGeolAge() const { return m_strGeolAge; }

protected:
    KVCulture V_GetLineBoundaryCulture() override { return C_CULT_SAND_LINE_BOUND; }
    KVCulture V_GetColorFillCulture() override { return C_CULT_SAND_LINE_FILL; }
    KVCulture V_GetTextCulture() override { return C_CULT_SAND_TEXT; }

private:
    std::string m_strResDriveMech;
    std::string m_strGeolAge;
};

class CKvDbReservoirItem : public CKvDbZizuzUrevItem
{
public:
    CKvDbReservoirItem();
    ~CKvDbReservoirItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;

    void SetResName(const std::string& v) { m_strResName = v; }
    std::string GetResName() const { return m_strResName; }
    void SetDiscoveryYear(const std::string& v) { m_strDiscoveryYear = v; }
    std::string GetDiscoveryYear() const { return m_strDiscoveryYear; }
    void SetDeposMode(const std::string& v) { m_strDeposMode = v; }
    std::string GetDeposMode() const { return m_strDeposMode; }
    void SetDriveMech(const std::string& v) { m_strDriveMech = v; }
    std::string GetDriveMech() const { return m_strDriveMech; }
    void SetGeolAge(const std::string& v) { m_strGeolAge = v; }
    std::string GetGeolAge() const { return m_strGeolAge; }

    // The reservoir name.
    std::string V_GetLabel() override;

protected:
    KVCulture V_GetLineBoundaryCulture() override { return C_CULT_RES_LINE_BOUND; }
    KVCulture V_GetColorFillCulture() override { return C_CULT_RES_LINE_FILL; }
    KVCulture V_GetTextCulture() override { return C_CULT_RES_TEXT; }

private:
    std::string m_strResName;
    std::string m_strDiscoveryYear;
    std::string m_strDeposMode;
    std::string m_strDriveMech;
    std::string m_strGeolAge;
};
