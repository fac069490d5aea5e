/*
 * Chooses between GPU and CPU drawing from a mode, renderer names and device files. In
 * keepGpuRenderer an explicit mode wins outright, and only automatic goes on to the word search in
 * isSoftwareRasterizer. machineHasGpuDevice uses neither mode nor names, so it can be asked before
 * a renderer exists.
 */
#include "platform/draw/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace fb {

namespace {

// Words in a renderer or driver name that mark a rasterizer running on the CPU.
constexpr std::array<std::string_view, 8> kSoftwareWords = {
    "llvmpipe", "softpipe", "swrast", "software", "lavapipe", "swiftshader", "gdi generic", "softrast",
};

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::optional<RendererMode> rendererModeFromName(std::string_view name) {
    if (name == "auto") return RendererMode::automatic;
    if (name == "gpu") return RendererMode::gpu;
    if (name == "cpu") return RendererMode::cpu;
    return std::nullopt;
}

bool isSoftwareRasterizer(std::string_view sdlName, std::string_view driverName) {
    // "opengl" and "LLVMpipe" become "opengl | llvmpipe", which matches; the separator stops a
    // word from matching across the two names.
    const std::string names = lower(sdlName) + " | " + lower(driverName);
    return std::any_of(kSoftwareWords.begin(), kSoftwareWords.end(),
                       [&](std::string_view w) { return names.find(w) != std::string::npos; });
}

bool machineHasGpuDevice() {
#if defined(__linux__)
    // With an error code, a missing /dev/dri gives an empty iteration instead of an exception, and
    // the answer is false.
    std::error_code ec;
    // NVIDIA's own driver, and WSL's GPU bridge (Mesa's d3d12 driver) have nodes of their own.
    if (std::filesystem::exists("/dev/nvidia0", ec) || std::filesystem::exists("/dev/dxg", ec)) return true;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        // Searching back from position 0 tests the prefix alone: renderD128 counts, card0 does
        // not.
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

bool keepGpuRenderer(RendererMode mode, std::string_view sdlName, std::string_view driverName) {
    switch (mode) {
        case RendererMode::cpu: return false;
        case RendererMode::gpu: return true;
        case RendererMode::automatic: return !isSoftwareRasterizer(sdlName, driverName);
    }
    return false;
}

}  // namespace fb
