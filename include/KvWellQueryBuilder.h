// CKvWellQueryBuilder: the query builder of the well layer.  Adds what only
// wells have: the multi-table well join, wells by surface or bottom
// location, proposed-depth and mud-weight ranges, prospect names, the
// search in drilling remarks, the well-class and report-status switches of
// scout datasets, production criteria and check boxes that ask whether a
// well has detail data in the datasets of the well sub-layers.  Every
// criterion of this class yields an id set of well ids.
//
// The table expression names the well header h, offshore data o, locations
// l and, except for the scout datasets, the completions wc.  The constructor
// qualifies the known well columns of the user set's fields in the caller's
// settings store ("WELL_ID" becomes "H.WELL_ID", "WATER_DEPTH" "O.WATER_DEPTH").
//
// Production criteria: KvWellProduction.cpp.
#pragma once

#include "KvQueryBuilder.h"

class CKvWellQueryBuilder : public CKvQueryBuilder
{
public:
    CKvWellQueryBuilder(CKvSettings* settings, std::string keyPrefix, std::string machineId, std::string reportId,
                        std::string tableExpr, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvWellQueryBuilder() override;

protected:
    void V_BuildCheckboxQuery(const std::string& field) override;
    void V_BuildSpecialQuery() override;
    void V_BuildListQuery(const std::string& field) override;
    void V_DoAreaQuery(const std::string& field) override;
    void V_BuildDateQuery(const std::string& field) override;
    void V_BuildBoundsQuery(const std::string& field) override;
    virtual void V_DoDetailQuery(const std::string& field, const std::string& subLayer,
                                 const std::string& selectPrefix, const std::string& tableSuffix);
    virtual void V_EndWellSubQuery(std::string sql);

    // The production range of the field, handed to V_EndWellSubQuery.
    void SelectFromProduction(const std::string& field);
    // The well ids of the detail tables of the sub-layer's user sets, as
    // listed in `store` (the post's sub-layer settings).
    IdSetPtr DetailIds(const std::string& field, const std::string& subLayer, const std::string& selectPrefix,
                       const std::string& tableSuffix, const CKvSettings* store);
    // The user-set list and each user set's dataset of a well sub-layer in
    // `store`.
    static std::vector<std::string> SubLayerUsets(const CKvSettings* store, const std::string& post,
                                                  const std::string& subLayer);
    static std::string SubLayerDataset(const CKvSettings* store, const std::string& post,
                                       const std::string& subLayer, const std::string& uset);
    static bool IsProductionField(const std::string& name);

private:
    void DoDetailQuery(const std::string& field, const std::string& subLayer, const std::string& selectPrefix,
                       const std::string& tableSuffix);
    void SelectFromProspects(const std::string& field);
    void SelectFromPTVD(const std::string& field);
    void SelectFromMudWeight(const std::string& field);
    void SelectFromSearchStr();
    void SelectFromWellClass();
    void SelectFromReportStatus();
    void QualifyWellColumns();
    // The conversion factor of the user set as a plain number ("6" with a
    // message when it is unusable).
    std::string ConversionFactor();
    // The dataset of the post's first production user set; "" (after a
    // message) when there is none.
    std::string ProductionDataset(const std::string& field);
    // The month-window condition of the production criteria ("" for none).
    std::string ProductionWindow(const std::string& month);
    // A total without window: the completions' cumulative production.
    void SelectFromCompletionTotals(const std::string& field, const std::string& dataset, std::string expression,
                                    std::string factor, const std::string& negation, const std::string& range);
    // YYYYMM of a date text in a date layout; "" when it is no date.
    static std::string ExtractYearMonth(const std::string& date, const std::string& format);
};
