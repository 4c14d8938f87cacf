// The values of the 2-D and 3-D builders.
#include "KvShotReportRules_p.h"

namespace kvshotrpt {

const ShotValues k2D = {L_2D_SHOTPOINTS,    "shot2d", "2D",    "shot2d0", "zvshot2drep0",
                        "2D Shot Points@@", "refnum", "LINE_NUMBER||VERSION"};
const ShotValues k3D = {L_3D_SHOTPOINTS,    "shot3d",    "3D",       "shot3d0", "zvshot3drep0",
                        "3D Shot Points@@", "surv_name", "surv_name"};

} // namespace kvshotrpt
