/*
 * Checks file lookup, reading, safe replacement and folder creation on real files in temporary
 * folders. Lookup takes a name through the search paths in order and then through the asset root,
 * and the first match wins. The lookup tests change the search paths of the shared Files instance
 * between reads, so the order of the steps matters. The writing tests use static functions that
 * take full paths and do not depend on the search paths.
 */
#include "engine/runtime/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "io_util.h"
#include "support/paths.h"

namespace {

using iot::FilesTest;
using vx::Files;

TEST_F(FilesTest, FirstSearchPathThatHasTheFileWins) {
    put("a/both.txt", "from a");
    put("b/both.txt", "from b");
    put("b/only_b.txt", "b only");
    auto& f = Files::instance();

    f.setSearchPaths({"a", "b/"});
    EXPECT_EQ(f.searchPaths(), (std::vector<std::string>{"a/", "b/"}));  // kept with a trailing slash
    EXPECT_EQ(f.readText("both.txt"), "from a");
    EXPECT_EQ(f.readText("only_b.txt"), "b only");
    EXPECT_EQ(f.fullPath("both.txt"), root_ + "a/both.txt");

    // Given without the slash, yet it matches the stored "b/": paths are normalised before they
    // are compared, otherwise b would be listed twice.
    f.addSearchPathFront("b");
    EXPECT_EQ(f.searchPaths(), (std::vector<std::string>{"b/", "a/"}));  // moved, not doubled
    EXPECT_EQ(f.readText("both.txt"), "from b");

    f.removeSearchPath("b/");
    EXPECT_EQ(f.readText("both.txt"), "from a");
    // With b removed, the bare name is found neither in a nor directly in the root.
    EXPECT_FALSE(f.exists("only_b.txt"));

    f.addSearchPathBack("b");
    // Adding a to the front when it is already first changes nothing.
    f.addSearchPathFront("a/");
    EXPECT_EQ(f.searchPaths(), (std::vector<std::string>{"a/", "b/"}));
    EXPECT_TRUE(f.exists("only_b.txt"));

    // After the search paths, the asset root itself: names that carry their folder.
    put("top.txt", "root");
    // The search paths are still a and b, so this name is found in the root itself, and the next
    // one by its path from there.
    EXPECT_EQ(f.readText("top.txt"), "root");
    EXPECT_EQ(f.readText("b/only_b.txt"), "b only");
}

TEST_F(FilesTest, AbsoluteSearchPathsAndNamesStandAsTheyAre) {
    std::string outside = vt::makeTempDir("io-outside");
    std::filesystem::create_directories(outside + "/x");
    // Written with writeAtomic because this folder lies outside the test's root, where put places
    // its files.
    Files::writeAtomic(outside + "/x/level.json", std::string("downloaded"));
    put("pack/level.json", "packaged");
    auto& f = Files::instance();
    // An absolute search path is used as it is, not joined to the asset root, and its place in the
    // list decides: the outside copy hides the packaged one.
    f.setSearchPaths({outside + "/x", "pack"});
    EXPECT_EQ(f.readText("level.json"), "downloaded");
    EXPECT_EQ(f.fullPath(root_ + "pack/level.json"), root_ + "pack/level.json");
    EXPECT_EQ(f.fullPath(root_ + "pack/missing.json"), "");
}

TEST_F(FilesTest, MissingFilesAndFoldersAreNotFound) {
    put("a/dir/file.txt", "x");
    auto& f = Files::instance();
    f.setSearchPaths({"a"});
    iot::LogCapture log;
    EXPECT_EQ(f.fullPath("dir"), "");  // a folder is not a file
    EXPECT_EQ(f.fullPath(""), "");
    // The buffer starts filled to show that a failed read empties it, so a caller cannot take old
    // bytes for the file's content.
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(f.readBytes("nothing.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(f.readText("nothing.txt"), "");
    EXPECT_TRUE(log.contains("nothing.bin"));
}

TEST_F(FilesTest, ReadBytesKeepsBinaryContent) {
    // The length is given because the text starts with a NUL byte; built from the pointer alone,
    // the string would be empty.
    std::string binary("\0\x01\xff\n\r\0end", 8);
    put("bin/blob", binary);
    Files::instance().setSearchPaths({"bin"});
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Files::instance().readBytes("blob", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
}

TEST_F(FilesTest, WritableFolderIsCreatedAndEndsWithSlash) {
    // Two levels that do not exist yet, and no slash at the end: setWritableDir has to create both
    // and add the slash.
    std::string dir = vt::makeTempDir("io-w") + "/deep/er";
    Files::instance().setWritableDir(dir);
    EXPECT_EQ(Files::instance().writableDir(), dir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    std::string path = writable_ + "sub/save.dat";  // the folder does not exist yet
    ASSERT_TRUE(Files::writeAtomic(path, std::string("first version, longer")));
    EXPECT_EQ(iot::readAll(path), "first version, longer");
    // Shorter than the first version on purpose, so leftover bytes of the old content would show.
    ASSERT_TRUE(Files::writeAtomic(path, std::string("second")));
    EXPECT_EQ(iot::readAll(path), "second");  // replaced whole, not overwritten in place
    // A null pointer with length 0 is a valid way to write an empty file.
    ASSERT_TRUE(Files::writeAtomic(path, nullptr, 0));
    EXPECT_EQ(iot::readAll(path), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    for (const auto& e : std::filesystem::directory_iterator(writable_ + "sub"))
        EXPECT_EQ(e.path().filename(), "save.dat");
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
    std::string path = writable_ + "keep.dat";
    ASSERT_TRUE(Files::writeAtomic(path, std::string("old")));
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(path + ".tmp");
    iot::LogCapture log;
    // The failure comes before the target is touched, so the old content survives whole.
    EXPECT_FALSE(Files::writeAtomic(path, std::string("new")));
    EXPECT_EQ(iot::readAll(path), "old");
    EXPECT_FALSE(log.lines().empty());
    // Writing into a path whose parent is a file fails too, without a crash.
    EXPECT_FALSE(Files::writeAtomic(path + "/child", std::string("x")));
    EXPECT_FALSE(Files::writeAtomic("", std::string("x")));
}

TEST_F(FilesTest, MakeDirAndMakeDirs) {
    std::string base = writable_ + "m";
    // Fails because the parent does not exist yet; makeDirs is the call that creates the levels in
    // between.
    EXPECT_FALSE(Files::makeDir(base + "/a/b"));  // one level only
    EXPECT_TRUE(Files::makeDir(base));
    EXPECT_TRUE(Files::makeDir(base));  // already there counts as success
    EXPECT_TRUE(Files::makeDirs(base + "/a/b/c/"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "/a/b/c"));
    // Doubled slashes and "." parts are accepted, and levels that already exist count as success.
    EXPECT_TRUE(Files::makeDirs(base + "//a/./b"));
    Files::writeAtomic(base + "/file", std::string("x"));
    EXPECT_FALSE(Files::makeDir(base + "/file"));  // a file is not a folder
    // A file in the middle of the path stops the whole call, since nothing can be created beneath
    // it.
    EXPECT_FALSE(Files::makeDirs(base + "/file/under"));
    EXPECT_FALSE(Files::makeDirs(""));
}

}  // namespace
