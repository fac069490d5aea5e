/*
 * Pins down how a renderer mode is read from its name, and how mode, SDL renderer name and driver
 * string together decide whether the GPU path is kept.
 */
#include <gtest/gtest.h>

#include "platform/draw/RendererChoice.h"

namespace fb {
namespace {

// Names match exactly and in lower case. Anything else, the empty string included, gives nullopt
// and not a default mode.
TEST(RendererChoice, ModesByName) {
    EXPECT_EQ(rendererModeFromName("auto"), RendererMode::automatic);
    EXPECT_EQ(rendererModeFromName("gpu"), RendererMode::gpu);
    EXPECT_EQ(rendererModeFromName("cpu"), RendererMode::cpu);
    EXPECT_EQ(rendererModeFromName("GPU"), std::nullopt);
    EXPECT_EQ(rendererModeFromName(""), std::nullopt);
}

// Which renderer names keep the GPU path, for each mode.
TEST(RendererChoice, AutoKeepsOnlyHardwareDrivers) {
    struct Case {
        const char* sdl;
        const char* driver;  // OpenGL's renderer string
        bool software;
    };
    // Mentioning LLVM does not settle the matter: the llvmpipe row is software, while the radeonsi
    // row names LLVM too and counts as hardware.
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengl", "softpipe", true},
        {"opengl", "Software Rasterizer", true},
        {"opengles2", "Mesa swrast", true},
        {"opengl", "SwiftShader Device (LLVM 10.0.0)", true},
        {"opengl", "GDI Generic", true},
        {"software", "", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"opengles2", "AMD Radeon Graphics (radeonsi, renoir, LLVM 15.0.7, DRM 3.49)", false},
        {"direct3d11", "", false},
        {"metal", "", false},
        {"opengl", "", false},  // no driver name: trust the SDL renderer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdl) + " / " + c.driver);
        EXPECT_EQ(isSoftwareRasterizer(c.sdl, c.driver), c.software);
        // Only automatic mode looks at the names. The other two modes are checked on every row, so
        // gpu must keep even a software rasterizer and cpu must refuse even real hardware.
        EXPECT_EQ(keepGpuRenderer(RendererMode::automatic, c.sdl, c.driver), !c.software);
        EXPECT_TRUE(keepGpuRenderer(RendererMode::gpu, c.sdl, c.driver));
        EXPECT_FALSE(keepGpuRenderer(RendererMode::cpu, c.sdl, c.driver));
    }
}

}  // namespace
}  // namespace fb
