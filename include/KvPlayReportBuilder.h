// CKvPlayReportBuilder: the list reports of the play layer (73, "Plays").
#pragma once

#include "KvFieldSubLayerReportBuilder.h"

class CKvPlayReportBuilder : public CKvFieldSubLayerReportBuilder
{
public:
    explicit CKvPlayReportBuilder(E_Layer layer);
};
