// CKvDbZizuzUrevSet: the common base of the data sets whose items are
// boundary areas of the fields table family: fields (layer "Fields",
// boundary type O), field blocks (type B), reservoirs and sands.  One
// template query: a window filter on the layer's boundary-header table, a
// query builder of the layer's kind, the id list on a connection of its
// own, then per id its boundary rows on the shared connection, turned into
// items; the deepest depth met becomes the user set's USET_DEPTH.
//
// Sources: KvDbZizuzUrevSet.cpp (the template), KvDbFieldSets.cpp (the four
// data sets).
#pragma once

#include "KvDb.h"

#include <memory>
#include <string>

class CKvDbZizuzUrevItem;
class CKvQueryBuilder;

class CKvDbZizuzUrevSet : public CKvDb
{
public:
    CKvDbZizuzUrevSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                      CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbZizuzUrevSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;

protected:
    // "ORDER BY bnd.refnum, ptnum".
    virtual std::string V_GetOrderBy();
    // The columns every boundary sub-query delivers in the same places:
    // name, centre, hydrocarbon type and the eleven figures.
    virtual void V_SetFields(CKvDbZizuzUrevItem* item, int row);
    virtual CKvDbZizuzUrevItem* V_CreateItem() = 0;
    // The id list (column 0 the id).
    virtual std::string V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain) = 0;
    // The boundary rows of one id, ending with "= " for the quoted id.
    virtual std::string V_GetSubSQL(const std::string& owner, const std::string& dataset) = 0;
    virtual std::string V_GetLayerName() = 0;
    virtual std::unique_ptr<CKvQueryBuilder> V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                               const std::string& dataset,
                                                               const std::string& owner) = 0;
    // The opening of the window filter: a sub-query over the boundary
    // headers, left open.
    virtual std::string V_GetFilter(const std::string& owner, const std::string& dataset) = 0;
    // The report id of the layer's temporary id rows.
    virtual std::string V_GetReportId() = 0;
    // One item of all rows of the shared connection's result.
    virtual void V_AddZizuzUrevItems(int post, int uset);

    // The id list of the builder's id rows: "select refnum from <owner>
    // .tam2000_rpt_refnums i WHERE report_id = ... AND machine_id = ...".
    std::string TempIdList(const std::string& owner);

    double m_dMaxDepth = 0.0; // deepest average depth of the running user set
};

class CKvDbFieldSet : public CKvDbZizuzUrevSet
{
public:
    using CKvDbZizuzUrevSet::CKvDbZizuzUrevSet;

protected:
    void V_SetFields(CKvDbZizuzUrevItem* item, int row) override;
    CKvDbZizuzUrevItem* V_CreateItem() override;
    std::string V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain) override;
    std::string V_GetSubSQL(const std::string& owner, const std::string& dataset) override;
    std::string V_GetLayerName() override { return "Fields"; }
    std::unique_ptr<CKvQueryBuilder> V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                       const std::string& dataset, const std::string& owner) override;
    std::string V_GetFilter(const std::string& owner, const std::string& dataset) override;
    std::string V_GetReportId() override { return "FF"; }
    // One item per boundary record.
    void V_AddZizuzUrevItems(int post, int uset) override;

    int m_nCurRefNum = 0; // boundary number of the item being built
};

class CKvDbFieldBlkSet : public CKvDbZizuzUrevSet
{
public:
    using CKvDbZizuzUrevSet::CKvDbZizuzUrevSet;

protected:
    void V_SetFields(CKvDbZizuzUrevItem* item, int row) override;
    CKvDbZizuzUrevItem* V_CreateItem() override;
    std::string V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain) override;
    std::string V_GetSubSQL(const std::string& owner, const std::string& dataset) override;
    std::string V_GetLayerName() override { return "Field Blocks"; }
    std::unique_ptr<CKvQueryBuilder> V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                       const std::string& dataset, const std::string& owner) override;
    std::string V_GetFilter(const std::string& owner, const std::string& dataset) override;
    std::string V_GetReportId() override { return "FB"; }
};

class CKvDbReservoirSet : public CKvDbZizuzUrevSet
{
public:
    using CKvDbZizuzUrevSet::CKvDbZizuzUrevSet;

protected:
    void V_SetFields(CKvDbZizuzUrevItem* item, int row) override;
    CKvDbZizuzUrevItem* V_CreateItem() override;
    std::string V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain) override;
    std::string V_GetSubSQL(const std::string& owner, const std::string& dataset) override;
    std::string V_GetLayerName() override { return "Reservoir"; }
    std::unique_ptr<CKvQueryBuilder> V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                       const std::string& dataset, const std::string& owner) override;
    std::string V_GetFilter(const std::string& owner, const std::string& dataset) override;
    std::string V_GetReportId() override { return "FR"; }
};

class CKvDbSandSet : public CKvDbZizuzUrevSet
{
public:
    using CKvDbZizuzUrevSet::CKvDbZizuzUrevSet;

protected:
    void V_SetFields(CKvDbZizuzUrevItem* item, int row) override;
    CKvDbZizuzUrevItem* V_CreateItem() override;
    std::string V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain) override;
    std::string V_GetSubSQL(const std::string& owner, const std::string& dataset) override;
    std::string V_GetLayerName() override { return "Sands"; }
    std::unique_ptr<CKvQueryBuilder> V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                       const std::string& dataset, const std::string& owner) override;
    std::string V_GetFilter(const std::string& owner, const std::string& dataset) override;
    std::string V_GetReportId() override { return "FS"; }
};
