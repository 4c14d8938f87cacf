#include "ZV3DGeometry.h"

#include <cmath>
#include <cstdio>

void ZV3DWidenBox(CMinMax2Dd_t& box, int nx, int ny)
{
    const double w = box.m_dMaxX - box.m_dMinX;
    const double h = box.m_dMaxY - box.m_dMinY;
    const int kx = (nx - 1) / 2;
    const int ky = (ny - 1) / 2;
    box.m_dMinX -= kx * w;
    box.m_dMaxX += kx * w;
    box.m_dMinY -= ky * h;
    box.m_dMaxY += ky * h;
}

ZV3DCube ZV3DComputeCube(double xmin, double ymin, double xmax, double ymax, double maxZ, int interval,
                         double lastDiagonal)
{
    if (interval <= 0)
        interval = 4000;
    ZV3DCube cube;
    const int n = static_cast<int>(maxZ / interval + 1);
    cube.depth = n * interval;
    cube.centerZ = -(cube.depth / 2);
    cube.centerX = (xmin + xmax) / 2;
    cube.centerY = (ymin + ymax) / 2;
    const double w = xmax - xmin;
    const double h = ymax - ymin;
    cube.planeDiagonal = std::sqrt(w * w + h * h);
    cube.spaceDiagonal =
        std::sqrt(cube.planeDiagonal * cube.planeDiagonal + static_cast<double>(cube.depth) * cube.depth);
    cube.changed = static_cast<long long>(std::fabs(lastDiagonal - cube.spaceDiagonal)) != 0 && w != 0 && h != 0;
    cube.minX = cube.centerX - cube.planeDiagonal / 2;
    cube.maxX = cube.centerX + cube.planeDiagonal / 2;
    cube.minY = cube.centerY - cube.spaceDiagonal / 2;
    cube.maxY = cube.centerY + cube.spaceDiagonal / 2;
    return cube;
}

namespace {

std::string ZV3DTriple(const char* label, double x, double y, double z)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s x %.1f y %.1f z %.1f", label, x, y, z);
    return text;
}

} // namespace

std::string ZV3DAngleText(double x, double y, double z)
{
    return ZV3DTriple("Angle (Degree)", x, y, z);
}

std::string ZV3DOffsetText(double x, double y, double z)
{
    return ZV3DTriple("Offset (Feet)", x, y, z);
}

ZV3DPlacement ZV3DPlacePicture(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight)
{
    ZV3DPlacement place;
    if (pictureWidth <= 0 || pictureHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return place;
    const float pictureRatio = static_cast<float>(pictureHeight) / static_cast<float>(pictureWidth);
    const float pageRatio = static_cast<float>(pageHeight) / static_cast<float>(pageWidth);
    if (pictureRatio >= pageRatio) {
        place.height = pageHeight;
        place.width = static_cast<int>(static_cast<float>(pageHeight) / pictureRatio);
    } else {
        place.width = pageWidth;
        place.height = static_cast<int>(static_cast<float>(pageWidth) * pictureRatio);
    }
    place.left = (pageWidth - place.width) / 2;
    place.top = (pageHeight - place.height) / 2;
    return place;
}
