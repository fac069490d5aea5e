// A fresh data folder and preferences store over the shipped content for every
// data-model test.
#pragma once
#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"

namespace fb::test {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetGlobal();
        Files::setGlobalRoot(dir.path());
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
    }
    void TearDown() override { Preferences::resetGlobal(); }

    TempDir dir;
};

}  // namespace fb::test
