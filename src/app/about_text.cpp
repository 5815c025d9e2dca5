// The About box's lines and the list of libraries.
#include "app/about_text.h"

namespace varn3d {
namespace {

constexpr std::string_view kLicence = "GPL-3.0-or-later";
const TextTriple kWhat{"动态立体几何画板", "動態立體幾何畫板",
                       "A dynamic solid-geometry sketchpad"};
const TextTriple kLicenceLabel{"许可证", "許可證", "Licence"};
const TextTriple kLibrariesLabel{"所用程序库", "所用程式庫", "Built on"};

// What the window links besides the toolkit, named first with its version. A library
// joins this list when the build links it.
constexpr std::string_view kLibraries[] = {"OpenGL and GLU (Mesa)"};

}  // namespace

std::string AboutText(Language language, std::string_view qtVersion) {
    std::string libraries = "Qt " + std::string(qtVersion);
    for (const std::string_view library : kLibraries) libraries += ", " + std::string(library);
    return std::string("Varn3D ") + VARN3D_VERSION + "\n" + PickText(language, kWhat) + "\n\n" +
           PickText(language, kLicenceLabel) + ": " + std::string(kLicence) + "\n" +
           PickText(language, kLibrariesLabel) + ": " + libraries;
}

}  // namespace varn3d
