// The text angle of state leases: the labels of state leases (area codes
// 42000 to 42599) are turned by the direction of the top edge of one
// reference block of their area, read from the lease-block outline tables
// of the main dataset (GULF_MEXICO_LBI, GULF_MEXICO_LBV), whatever the map's
// dataset, with a connection of its own.
//
// The angle of each reference block is kept for the whole process once its
// outline was read; a query that fails is logged and tried again at the next
// build (ForgetFailedReferenceBlocks), not kept.  The lease and lease-block
// items call it with the drawing parameters stored in them.
#pragma once

#include "KvDataPara.h"
#include "KvDispPoint.h"

#include <string>
#include <vector>

// The rotation in degrees for a lease or block of the area; 0 when the area
// has no reference block.
double GetStateLeaseTextAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension);
// The top-edge angle of the named block, from the cache or read once.
double GetReferenceBlockAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension);
// The top-edge angle of the named block; 0 when its outline has fewer than
// 3 points or cannot be read (then *failed, when given, is set).
double ComputeBlockTopEdgeAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension,
                                bool* failed = nullptr);
// Appends the block's outline in map X/Y; false when the query failed.
bool QueryBlockOutline(CKvDataPara* para, std::vector<CKvDispPoint>* outline, std::string areacode, std::string block,
                       std::string extension);
// The failed reference blocks are queried again from now on.
void ForgetFailedReferenceBlocks();
