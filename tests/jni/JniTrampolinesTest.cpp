// The trampoline pools: one distinct C function per export, the same one when an export is bound again.
// In a process of its own, so that no other test has used up a pool.
#include <gtest/gtest.h>

#include "engine/bridge/jni/JniTrampolines.h"

namespace {

using engine::JniTrampolines;

TEST(JniTrampolinesTest, OneFunctionPerExportReusedWhenBoundAgain) {
    void* first = JniTrampolines::functionFor("t/Pool", "a", "(Ljava/lang/String;)V");
    void* second = JniTrampolines::functionFor("t/Pool", "b", "(Ljava/lang/String;)V");
    void* otherClass = JniTrampolines::functionFor("t/Other", "a", "(Ljava/lang/String;)V");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, otherClass);
    EXPECT_EQ(JniTrampolines::functionFor("t/Pool", "a", "(Ljava/lang/String;)V"), first);
    EXPECT_EQ(JniTrampolines::functionFor("t/Pool", "a", "(J)V"), nullptr);
    for (const char* needed : {"()V", "()Z", "(Ljava/lang/String;)V", "(I)V", "()I"}) {
        EXPECT_NE(JniTrampolines::functionFor("t/Shapes", "x", needed), nullptr) << needed;
    }
}

TEST(JniTrampolinesTest, APoolHandsOutEachFunctionOnceThenNothing) {
    std::vector<void*> handed;  // the pool may already have lent some: take the rest
    for (int i = 0; i <= JniTrampolines::kPoolSize; ++i) {
        void* function = JniTrampolines::functionFor("t/Full", "m" + std::to_string(i), "(I)V");
        if (!function) break;
        for (void* earlier : handed) EXPECT_NE(function, earlier) << i;
        handed.push_back(function);
    }
    ASSERT_FALSE(handed.empty());
    EXPECT_LT(handed.size(), static_cast<size_t>(JniTrampolines::kPoolSize) + 1);
    EXPECT_EQ(JniTrampolines::functionFor("t/Full", "oneTooMany", "(I)V"), nullptr);
    EXPECT_EQ(JniTrampolines::functionFor("t/Full", "m0", "(I)V"), handed[0]) << "a bound export keeps its function";
    EXPECT_NE(JniTrampolines::functionFor("t/Full", "oneTooMany", "()I"), nullptr) << "other pools are not touched";
}

}  // namespace
