// Path codes: one bit per pipe, the first pipe the top bit of the first byte.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/check/check_fixture.h"

namespace qx::test {
namespace {

using PathCodesTest = CheckDocTest;

// Copies one end's code out of m_endPaths; an end without an entry gives an empty vector, so a
// comparison fails instead of reading past the map.
std::vector<uint8_t> Code(const CQxDoc& doc, int32_t end) {
    const auto it = doc.m_endPaths.find(end);
    if (it == doc.m_endPaths.end())
        return {};
    // The pipe count is rounded up to whole bytes: 3 pipes take (3 + 7) / 8 = 1 byte, 9 pipes take
    // 2.
    return {it->second.get(), it->second.get() + (doc.m_tubes.size() + 7) / 8};
}

TEST_F(PathCodesTest, TwoBranchesFromOneNode) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}, {2, 4, 10, 0}});
    FindEnds();
    ASSERT_EQ(doc.m_ends, (std::vector<int32_t>{3, 4}));
    ASSERT_EQ(doc.CodePaths(), 1);
    // Pipes 0, 1 and 2 have the bits 0x80, 0x40 and 0x20. Node 3 hangs from pipes 0 and 1, giving
    // 0xC0; node 4 from pipes 0 and 2, giving 0xA0.
    EXPECT_EQ(Code(doc, 3), std::vector<uint8_t>{0xC0});
    EXPECT_EQ(Code(doc, 4), std::vector<uint8_t>{0xA0});
    EXPECT_EQ(doc.IsOnPath(3, 1), 1);
    EXPECT_EQ(doc.IsOnPath(3, 2), 0);
    EXPECT_EQ(doc.IsOnPath(4, 2), 1);
    EXPECT_EQ(run.lines, std::vector<std::string>{T(2025)});
}

TEST_F(PathCodesTest, PipesEnteredTowardsTheTankGiveTheSameBits) {
    SetPipes({{2, 1, 10, 0}, {3, 2, 10, 0}, {4, 2, 10, 0}});
    FindEnds();
    ASSERT_EQ(doc.CodePaths(), 1);
    EXPECT_EQ(Code(doc, 3), std::vector<uint8_t>{0xC0});
    EXPECT_EQ(Code(doc, 4), std::vector<uint8_t>{0xA0});
}

// Pipe index 8 falls in byte 8 / 8 = 1 at bit position 8 % 8 = 0, hence 0x80 there.
TEST_F(PathCodesTest, TheNinthPipeIsTheTopBitOfTheSecondByte) {
    // A chain of eight pipes 1-2-...-9 and a ninth pipe 1-10.
    std::vector<tagTube> pipes;
    for (int32_t n = 1; n <= 8; ++n)
        pipes.push_back({n, n + 1, 10, 0});
    pipes.push_back({1, 10, 10, 0});
    SetPipes(pipes);
    FindEnds();
    ASSERT_EQ(doc.m_ends, (std::vector<int32_t>{9, 10}));
    ASSERT_EQ(doc.CodePaths(), 1);
    EXPECT_EQ(Code(doc, 9), (std::vector<uint8_t>{0xFF, 0x00}));
    EXPECT_EQ(Code(doc, 10), (std::vector<uint8_t>{0x00, 0x80}));
    EXPECT_EQ(doc.IsOnPath(10, 8), 1);
    EXPECT_EQ(doc.IsOnPath(9, 8), 0);
}

TEST_F(PathCodesTest, AConstrainedMiddleNodeHasThePathUpToItself) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}, {3, 4, 10, 0}});
    SetNode(2, 0, 1);
    FindEnds();
    // Node 2 has a pipe below it, yet its constraint makes it an end too, listed after the true
    // end 4.
    ASSERT_EQ(doc.m_ends, (std::vector<int32_t>{4, 2}));
    ASSERT_EQ(doc.CodePaths(), 1);
    EXPECT_EQ(Code(doc, 4), std::vector<uint8_t>{0xE0});
    EXPECT_EQ(Code(doc, 2), std::vector<uint8_t>{0x80});
}

TEST_F(PathCodesTest, SetAndFreeBits) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}, {2, 4, 10, 0}});
    FindEnds();
    // Allocation alone leaves the codes zeroed, so the bit set next is seen by itself.
    ASSERT_EQ(doc.AllocatePathCodes(), 1);
    EXPECT_EQ(Code(doc, 3), std::vector<uint8_t>{0x00});
    doc.SetPathBit(4, 2);
    EXPECT_EQ(Code(doc, 4), std::vector<uint8_t>{0x20});
    EXPECT_EQ(doc.IsOnPath(4, 2), 1);
    doc.FreePathCodes();
    EXPECT_TRUE(doc.m_endPaths.empty());
    EXPECT_EQ(doc.IsOnPath(4, 2), 0);
}

TEST_F(PathCodesTest, AbortFreesThePathCodes) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}, {2, 4, 10, 0}});
    FindEnds();
    // With 0 the very first poll asks to abort, since polls is then 1.
    run.abortAfter = 0;
    EXPECT_EQ(doc.CodePaths(), 0);
    EXPECT_TRUE(doc.m_endPaths.empty());
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2016), T(2011)}));
    EXPECT_TRUE(errors.lines.empty());
}

} // namespace
} // namespace qx::test
