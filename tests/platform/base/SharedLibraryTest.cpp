// Libraries opened at run time: a function comes typed from its library, and a missing
// library or symbol is an error with a reason, never a crash.
#include <gtest/gtest.h>

#include "platform/base/SharedLibrary.h"

namespace fb {
namespace {

TEST(SharedLibrary, LoadsAFunctionByName) {
    std::string error;
    void* libm = openSharedLibrary("libm.so.6", &error);
    ASSERT_NE(libm, nullptr) << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(loadSharedFunction(libm, "cos", cosine, &error)) << error;
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(openSharedLibrary("libm.so.6"), libm);  // the same library, still loaded
}

TEST(SharedLibrary, MissingLibraryOrSymbolIsAnError) {
    std::string error;
    void* none = openSharedLibrary("libfiveblades-no-such-library.so.0", &error);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(error.find("libfiveblades-no-such-library"), std::string::npos) << error;
    int (*fn)() = nullptr;
    error.clear();
    EXPECT_FALSE(loadSharedFunction(none, "anything", fn, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(loadSharedFunction(openSharedLibrary("libm.so.6"), "fiveblades_no_such_symbol", fn, &error));
    EXPECT_NE(error.find("fiveblades_no_such_symbol"), std::string::npos) << error;
    EXPECT_EQ(fn, nullptr);
}

}  // namespace
}  // namespace fb
