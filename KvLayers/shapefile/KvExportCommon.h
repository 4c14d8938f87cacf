// What the exporters of layer items share (the shapefile converter and the
// interpretation-system converters): the operator name in the form a post
// shows it, label points of outlines, the placement words the settings
// choose, and the texts of a well's depths and number.
//
// Settings keys are read under "Post#p" and "Post#p\USET#u" of the layer's
// settings; nothing is written back into them.
#pragma once

#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvDbWellItem;
class CKvMapBounds;
class CKvSettings;

namespace kvexport
{

// "Post#p" and "Post#p\USET#u".
std::string PostKey(int post);
std::string UsetKey(int post, int uset);

// --- operator names ----------------------------------------------------------
// The name (a database name, or a code when byCode) in the form the post
// of the layer shows operators: unchanged when the post's abbreviation
// switch is off, else the map name (standard abbreviation switch on or
// missing) or the short name, from the user operator table when the post
// selects one, else from the operator table of the user set's dataset.  A
// name the tables lack stays as it is.  Layers without operator settings
// give the map name.
void OperatorName(const CKvSettings* settings, E_Layer layer, int post, int uset, std::string& name, bool byCode);

// --- label points --------------------------------------------------------------
// Label points of an outline (latitude in X, longitude in Y), computed in
// the grid of the map's primary projection and returned as longitude and
// latitude.
enum class Placement { Center, TopRight, TopLeft, TopCenter, BottomRight, BottomLeft, BottomCenter };
// The point of the placement over the outline; the outline needs at least
// one point except for the centre, which answers the grid origin for none.
void LabelPoint(const std::vector<CKvDispPoint>& outline, Placement placement, const CKvMapBounds& bounds,
                double& lon, double& lat);
// A placement word ("CENTER", "TOP_RIGHT" ...); false for any other text.
bool ParsePlacement(const std::string& word, Placement& placement);
// Placement words the posts choose: plans (PLAN_VER_LOC), lease blocks
// (TEXT_PLACEMENT, passed on as stored), leases (the first chosen item's
// LEASE_PROP_BLOCK_VER_LOC and _HOR_LOC).
std::string PlanPlacement(const CKvSettings* settings, int post);
std::string LeaseBlockPlacement(const CKvSettings* settings, int post);
std::string LeasePlacement(const CKvSettings* settings, int post);

// --- well texts -------------------------------------------------------------------
// The post's switches for well depths and numbers, missing keys taking the
// defaults the map's own well labels use; as there, a missing depth suffix
// or area-block prefix switch is stored with its default.
struct WellTextRules
{
    bool suffix = true;        // WELL_MD_TVD_SUFFIX: " MD" and " TVD"
    bool drillingForMD = false;  // MEASURED_DEPTH\WELLS_POST_DRL_FOR_MD
    bool drillingForTVD = false; // TRUE_VERT_DEPTH\WELLS_POST_DRL_FOR_TVD
    bool trueVertical = true;  // ADV_TVD_DEPTH_TYPE: TVD as stored, else less the drilling elevation
    bool plotNegative = false; // ADV_PLOT_NEG: that difference negated
    bool abePrefix = false;    // WELL_NUMBER\ABE_PREFIX
};
WellTextRules ReadWellTextRules(CKvSettings* settings, int post);

// A depth as a whole number ("%.0lf"), "-0" written as "0".
std::string WholeDepth(double value);
// "8750 MD"; a zero depth "0", or the last drilling depth and " DRL" when
// the post asks for it and the well has one.
std::string MeasuredDepthText(const CKvDbWellItem& well, const WellTextRules& rules);
std::string TrueVerticalDepthText(const CKvDbWellItem& well, const WellTextRules& rules);
// The well number, prefixed by the bottom area's abbreviation, block,
// extension and "#" when the post asks for it (EI330#A001).
std::string WellNumberText(CKvDbWellItem& well, const WellTextRules& rules);

} // namespace kvexport
