// CKvDbZizuzUrevItem: the abstract base of the area items of the field
// layers (field, field block, sand, reservoir).  To the outline it adds the
// centre point, the average and water depths, the production and reserve
// figures, the hydrocarbon type and the nick name.  Its drawing, shared by
// all four: the outline, the colour fill, the name (or nick name) label at
// the centre of the drawn outline, fitted to its width on request, and two
// production lines under it (cumulative gas in BCF, cumulative oil in
// MMBO, MBO or BO).  A subclass gives its record head, its label and the
// cultures of its outline, fill and texts.
//
// Geographic points (the outline, the centre) hold the latitude in X and
// the longitude in Y, as everywhere in the items; every drawn outline point
// gets Z = -AvgDepth.
//
// Record part (after the subclass's head): the centre point, DiscoveredGas,
// DiscoveredOil, GasDailyProd, OilDailyProd, RemGas, RemOil, TotalGasProd,
// TotalOilProd, TotalWaterProd, WaterDailyProd, WaterDepth (doubles),
// HydrocarbonType, FieldNickName, then the vertex record.
//
// Sources: KvDbZizuzUrevItem.cpp; the four subclasses in KvDbFieldItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>
#include <vector>

class CKvDispText;

class CKvDbZizuzUrevItem : public CKvDbLineDataItem
{
public:
    CKvDbZizuzUrevItem() = default;
    CKvDbZizuzUrevItem(const CKvDbZizuzUrevItem&) = default;
    CKvDbZizuzUrevItem& operator=(const CKvDbZizuzUrevItem&) = default;
    ~CKvDbZizuzUrevItem() override;

    // The base part of the record and the vertex record.
    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetCenterPt(CKvDispPoint point) { m_ptCenter = point; }
    CKvDispPoint GetCenterPt() const { return m_ptCenter; }
    void SetAvgDepth(double v) { m_dAvgDepth = v; }
    double GetAvgDepth() { return m_dAvgDepth; }
    void SetFieldNickName(std::string v) { m_strFieldNickName = std::move(v); }
    std::string GetFieldNickName() const { return m_strFieldNickName; }
    void SetWaterDailyProd(double v) { m_dWaterDailyProd = v; }
    double GetWaterDailyProd() const { return m_dWaterDailyProd; }
    void SetGasDailyProd(double v) { m_dGasDailyProd = v; }
    double GetGasDailyProd() const { return m_dGasDailyProd; }
    void SetOilDailyProd(double v) { m_dOilDailyProd = v; }
    double GetOilDailyProd() const { return m_dOilDailyProd; }
    void SetTotalWaterProd(double v) { m_dTotalWaterProd = v; }
    double GetTotalWaterProd() const { return m_dTotalWaterProd; }
    void SetRemGas(double v) { m_dRemGas = v; }
    double GetRemGas() const { return m_dRemGas; }
    void SetRemOil(double v) { m_dRemOil = v; }
    double GetRemOil() const { return m_dRemOil; }
    void SetDiscoveredGas(double v) { m_dDiscoveredGas = v; }
    double GetDiscoveredGas() const { return m_dDiscoveredGas; }
    void SetDiscoveredOil(double v) { m_dDiscoveredOil = v; }
    double GetDiscoveredOil() const { return m_dDiscoveredOil; }
    // Thousands of cubic feet.
    void SetTotalGasProd(double v) { m_dTotalGasProd = v; }
    double GetTotalGasProd() const { return m_dTotalGasProd; }
    // Barrels.
    void SetTotalOilProd(double v) { m_dTotalOilProd = v; }
    double GetTotalOilProd() const { return m_dTotalOilProd; }
    void SetWaterDepth(double v) { m_dWaterDepth = v; }
    double GetWaterDepth() const { return m_dWaterDepth; }
    void SetHydrocarbonType(const std::string& v) { m_strHydrocarbonType = v; }
    std::string GetHydrocarbonType() const { return m_strHydrocarbonType; }

    // "2.3 BCF" above 1,000,000 thousand cubic feet, else empty.
    std::string GetTotalGasString();
    // "2.5 MMBO" above 1,000,000 barrels, "45.0 MBO" above 1,000, else "999 BO".
    std::string GetTotalOilString();

protected:
    virtual std::string V_GetLabel();
    virtual KVCulture V_GetLineBoundaryCulture() = 0;
    virtual KVCulture V_GetColorFillCulture() = 0;
    virtual KVCulture V_GetTextCulture() = 0;

    // The gas and oil lines under the label.
    void PostProdData(CKvDispPoint centre, std::vector<CKvDispPoint> converted, std::vector<CKvDispPoint> kept);

private:
    // The height in map units of a text of `inches`, fitted to the width of
    // the kept outline (else the converted one) when `fit` is on.
    double FittedHeight(double inches, bool fit, const std::vector<CKvDispPoint>& converted,
                        const std::vector<CKvDispPoint>& kept);

    CKvDispPoint m_ptCenter{0.0, 0.0, 0.0, true};
    double m_dAvgDepth = 0.0;
    std::string m_strFieldNickName;
    double m_dWaterDailyProd = 0.0;
    double m_dGasDailyProd = 0.0;
    double m_dOilDailyProd = 0.0;
    double m_dTotalWaterProd = 0.0;
    double m_dRemGas = 0.0;
    double m_dRemOil = 0.0;
    double m_dDiscoveredGas = 0.0;
    double m_dDiscoveredOil = 0.0;
    double m_dTotalGasProd = 0.0;
    double m_dTotalOilProd = 0.0;
    double m_dWaterDepth = 0.0;
    std::string m_strHydrocarbonType;
};
