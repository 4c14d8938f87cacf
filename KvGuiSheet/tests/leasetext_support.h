// What the tests of the lease text pages read back: the labels of the
// texts the preview's sample lease posts, and the number of sample leases
// (their outlines) on the preview map.
#pragma once

#include <string>
#include <vector>

class CKvDispMap;

namespace leasetext {

struct PostedText
{
    std::string label;
    double height = 0.0; // map units
};

// The texts of the leases layer on the map, in culture and list order.
std::vector<PostedText> PostedTexts(CKvDispMap* map);
// The polygons (outlines) of the leases layer on the map.
int Outlines(CKvDispMap* map);

} // namespace leasetext
