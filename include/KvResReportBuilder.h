// CKvResReportBuilder: the list reports of the reservoir layer (72, "Reservoirs").
#pragma once

#include "KvFieldSubLayerReportBuilder.h"

class CKvResReportBuilder : public CKvFieldSubLayerReportBuilder
{
public:
    explicit CKvResReportBuilder(E_Layer layer);
};
