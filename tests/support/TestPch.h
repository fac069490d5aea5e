// The precompiled header every test executable shares (tests/CMakeLists.txt): GoogleTest,
// the standard headers and the heavy game headers most tests include. Only headers that
// seldom change belong here: a change to one rebuilds every test.
#pragma once
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/save/MyUtils.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
