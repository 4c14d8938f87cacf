// The colour-fill lease map: the one-page variant of the search workspace
// on the Leases layer, whose Run posts the leases to the lease-map window.
#pragma once

#include "ZVSearchDoc.h"
#include "ZVSearchFrame.h"

class CZVLeaseMapDoc : public CZVSearchDoc
{
public:
    static CZVLeaseMapDoc* CreateObject() { return new CZVLeaseMapDoc(); }
    CZVLeaseMapDoc();
    ~CZVLeaseMapDoc() override;
};

class CZVLeaseMapFrame : public CZVSearchFrame
{
    Q_OBJECT
public:
    explicit CZVLeaseMapFrame(IZVHost* host, QWidget* parent = nullptr);
    ~CZVLeaseMapFrame() override;
};
