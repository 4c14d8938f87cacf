// Shared set-up of the overlay-item fuzz targets: the display-map work
// folder and silent message boxes of the display fuzz targets, and one map
// (zone 3, feet, 1:24000) with its settings and build parameters, on which
// an item is built from the file under test.
#pragma once

#include "../disp/fuzz_disp_env.h"

#include "KvDataItem.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvMapBounds.h"
#include "KvSettings.h"

#include <string>
#include <vector>

namespace fuzzoverlay {

struct OverlayMap
{
    OverlayMap()
    {
        fuzzdisp::WorkFolder();
        map.SetUseWaitCursor(false);
        bounds.SetFeet(true);
        bounds.SetScale(24000);
        bounds.SetPrimeProj(3);
        para.SetDispMap(&map);
        para.SetMapBounds(&bounds);
        para.SetSettings(&settings);
        para.SetPost(1);
        para.SetUSet(0);
        para.SetStrPost("Post#1");
        para.SetStrUSet("USET#0");
        auto* clipper = new CKvDispMapClipper;
        std::vector<CKvDispPoint> box = {{-1e9, -1e9, 0, true}, {-1e9, 1e9, 0, true}, {1e9, 1e9, 0, true},
                                         {1e9, -1e9, 0, true}, {-1e9, -1e9, 0, true}};
        clipper->CreateClipperByPassinBound(box);
        map.SetScissors(clipper);
    }

    // Builds the item with the file as its user set's imported file.
    void Build(CKvDataItem& item, const std::string& path)
    {
        settings.SetString("Post#1\\USET#0\\IMPORTED_FILES", path);
        item.BuildItem(&para);
    }

    CKvDispMap map{nullptr};
    CKvMapBounds bounds;
    CKvSettings settings;
    CKvDataPara para;
};

} // namespace fuzzoverlay
