// Which drawing path a window takes. A GPU renderer only pays when the driver behind it
// is hardware: a software OpenGL (Mesa's llvmpipe, softpipe, swrast, common on virtual
// machines and remote desktops) or SDL's own "software" renderer is several times slower
// than our CPU rasterizer, and heavier.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fb {

enum class RendererMode {
    automatic,  // the GPU path when its driver is a hardware one, else the CPU rasterizer
    gpu,        // any GPU renderer SDL offers (the CPU rasterizer only when there is none)
    cpu,        // always the CPU rasterizer
};

// "auto", "gpu" or "cpu"; nothing for any other text.
std::optional<RendererMode> rendererModeFromName(std::string_view name);

// True when the SDL renderer's name (`sdlName`, e.g. "opengl", "software") or its driver's
// own name (`driverName`, OpenGL's renderer string, may be empty) tells a software rasterizer.
bool isSoftwareRasterizer(std::string_view sdlName, std::string_view driverName);

// False when this machine plainly has no GPU to draw with (on Linux: no DRM render node
// nor NVIDIA or WSL GPU device), so that `automatic` need not load an OpenGL driver only to find
// it is a software one. True wherever that cannot be told.
bool machineHasGpuDevice();

// Whether a window keeps the GPU renderer it could open, named as above.
bool keepGpuRenderer(RendererMode mode, std::string_view sdlName, std::string_view driverName);

}  // namespace fb
