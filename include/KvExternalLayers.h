// The layers of drawings the user brings to the map: external drawing files
// (layer 91, "KV Drawing"), shapefiles (92, "Shape"), DXF drawings (93,
// "DXF") and Landmark project files (94, "Landmark").  None opens a file:
// the data set puts one placeholder item per user set into the store, and
// the items read the files named in the settings when they are built.  The
// shapefile and Landmark layers restyle what is drawn; the shapefile layer
// also tests its chosen label items' settings.
#pragma once

#include "KvLayer.h"

class CKvExternalDataLayer : public CKvLayer
{
public:
    CKvExternalDataLayer() = default;
    ~CKvExternalDataLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Always false: nothing is restyled.
    bool Refresh(std::string post, std::string uset) override;
};

class CKvExternalShapeLayer : public CKvLayer
{
public:
    CKvExternalShapeLayer() = default;
    ~CKvExternalShapeLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool IsPostModifyChanged(std::string post) override;
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};

class CKvExternalDxfLayer : public CKvLayer
{
public:
    CKvExternalDxfLayer() = default;
    ~CKvExternalDxfLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base's tests.
    bool IsPostModifyChanged(std::string post) override;
    bool IsPostRebuildChanged(std::string post) override;
    // Always false: nothing is restyled.
    bool Refresh(std::string post, std::string uset) override;
};

class CKvExternalLmLayer : public CKvLayer
{
public:
    CKvExternalLmLayer() = default;
    ~CKvExternalLmLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
