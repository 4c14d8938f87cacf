// The shape sample set: the culture samples and the lease samples written
// into one folder.
#include "shapesamples_p.h"

#include <system_error>

namespace shapesamples {

bool WriteShapeSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                         std::string& error)
{
    std::error_code ec;
    if (!kvfs::MakeFolders(folder, ec)) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    detail::Output out(folder, written, error);
    return detail::WriteCultureSamples(ctx, out) && detail::WriteLeaseSamples(ctx, out);
}

} // namespace shapesamples
