// A save flushes the new file, renames it over the study and then flushes the folder, so that a
// power cut right after the save keeps one whole study. Every fsync of this process passes
// through the stand-in below, which notes what was flushed and what the folder held then.
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/study/study_fixture.h"

namespace {

struct Flush {
    bool folder;
    ino_t inode;
    std::vector<std::string> entries; // the watched folder's names at that moment
};

std::filesystem::path g_watched;
std::vector<Flush> g_flushes;
int g_folderError = 0; // an error to answer for a folder's flush

} // namespace

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    if (!g_watched.empty() && ::fstat(fd, &st) == 0) {
        Flush f{S_ISDIR(st.st_mode), st.st_ino, {}};
        for (const auto& entry : std::filesystem::directory_iterator(g_watched))
            f.entries.push_back(entry.path().filename().string());
        g_flushes.push_back(f);
        if (f.folder && g_folderError) {
            errno = g_folderError;
            return -1;
        }
    }
    return real(fd);
}

namespace qx::test {
namespace {

ino_t Inode(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(SaveSync, TheFolderIsFlushedAfterTheNewFileIsInPlace) {
    TempFolder folder;
    const std::string path = folder / "net.qx";
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "over an existing study" : "a new study");
        TestStudy s;
        s.New();
        s.doc.m_strDescription = replacing ? "second" : "first";
        g_watched = folder.path;
        g_flushes.clear();
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        g_watched.clear();

        ASSERT_GE(g_flushes.size(), 2u);
        const Flush& file = g_flushes[g_flushes.size() - 2];
        const Flush& last = g_flushes.back();
        EXPECT_FALSE(file.folder) << "the new file is flushed first";
        EXPECT_EQ(file.inode, Inode(path)) << "it is the file that now holds the study";
        EXPECT_TRUE(last.folder);
        EXPECT_EQ(last.inode, Inode(folder.path));
        EXPECT_EQ(last.entries, std::vector<std::string>{"net.qx"})
            << "the rename is done when the folder is flushed";
    }
}

TEST(SaveSync, AFolderThatCannotBeFlushedFailsTheSave) {
    TempFolder folder;
    const std::string path = folder / "net.qx";
    TestStudy s;
    s.New();
    s.doc.SetModifiedFlag();
    g_watched = folder.path;
    g_folderError = EIO;
    const bool saved = s.doc.OnSaveDocument(path);
    g_folderError = 0;
    g_watched.clear();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(s.doc.IsModified());
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_NE(s.ui.messages[0].find("net.qx"), std::string::npos) << s.ui.messages[0];
}

} // namespace
} // namespace qx::test
