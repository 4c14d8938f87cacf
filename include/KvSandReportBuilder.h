// CKvSandReportBuilder: the list reports of the sand layer (71, "Sands").
#pragma once

#include "KvFieldSubLayerReportBuilder.h"

class CKvSandReportBuilder : public CKvFieldSubLayerReportBuilder
{
public:
    explicit CKvSandReportBuilder(E_Layer layer);
};
