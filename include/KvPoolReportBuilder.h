// CKvPoolReportBuilder: the list reports of the pool layer (74, "Pools").
#pragma once

#include "KvFieldSubLayerReportBuilder.h"

class CKvPoolReportBuilder : public CKvFieldSubLayerReportBuilder
{
public:
    explicit CKvPoolReportBuilder(E_Layer layer);
};
