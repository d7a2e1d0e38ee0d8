#include "platform/cgeditor/Studio.h"

#include "platform/image/PictureOps.h"
#include "platform/toolkit/Profile.h"

#include <cmath>

namespace cg {
namespace {

constexpr Pixel PLAIN_BACKDROP = 0xFF3C4654;

std::unique_ptr<Studio>& Instance()
{
    static std::unique_ptr<Studio> studio;
    return studio;
}

} // namespace

int ReadRenderingFlags()
{
    return Profile{SETTINGS_FILE_NAME, "Preferences"}.ReadInt("RenderingFlags", 0);
}

Picture Studio::Backdrop(const View& view) const
{
    if (!hostPicture.Empty())
        return ScalePicture(hostPicture, view.width, view.height);
    Picture backdrop{view.width, view.height, PLAIN_BACKDROP};
    for (int y = 0; y < view.height && !pattern.Empty(); ++y) {
        for (int x = 0; x < view.width; x += pattern.width)
            std::copy_n(pattern.Row(y % pattern.height), std::min(pattern.width, view.width - x), backdrop.Row(y) + x);
    }
    return backdrop;
}

Studio& TheStudio()
{
    if (!Instance())
        Instance() = std::make_unique<Studio>();
    return *Instance();
}

void ResetStudio()
{
    Instance().reset();
}

Shape ShapeForPicture(const NamedPicture& named, double largest)
{
    // A picture of the raster's size was made for it; any other has square pixels.
    const View view = RasterView();
    const Picture& picture = named.picture;
    const bool isScreen = picture.width == view.width && picture.height == view.height;
    const double height = static_cast<double>(picture.height) / view.height;
    const double width = isScreen ? 1.0 : static_cast<double>(picture.width) / view.height / view.aspect;
    const double scale = std::min({1.0, largest / width, largest / height});

    Shape shape{.width = SHAPE_WIDTHS.Clamp(std::lround(width * scale * PAGE_WIDTH)),
                .height = SHAPE_HEIGHTS.Clamp(std::lround(height * scale * PAGE_HEIGHT)),
                .picture = named.name};
    shape.x = (PAGE_WIDTH - shape.width) / 2;
    shape.y = (PAGE_HEIGHT - shape.height) / 2;
    return shape;
}

} // namespace cg
