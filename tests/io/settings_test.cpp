#include "engine/runtime/settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/runtime/files.h"
#include "io_util.h"

namespace {

using iot::FilesTest;
using vx::Settings;

class SettingsTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        Settings::instance().reload();  // the store of this test's empty folder
    }
    void TearDown() override {
        FilesTest::TearDown();
        Settings::instance().reload();
    }
};

void writeSample(Settings& s) {
    s.setBool("isMusicOpen", false);
    s.setInt("coins", -123456);
    s.setFloat("volume", 0.1f);
    s.setDouble("ratio", 1.0 / 3.0);
    s.setString("name", "Vexa \"bird\" 分 \n line");
    s.setInt("zero", 0);
}

// True when every sample value reads back exactly; records failures.
void expectSample(const Settings& s) {
    EXPECT_FALSE(s.getBool("isMusicOpen", true));
    EXPECT_EQ(s.getInt("coins"), -123456);
    EXPECT_EQ(s.getFloat("volume"), 0.1f);
    EXPECT_EQ(s.getDouble("ratio"), 1.0 / 3.0);
    EXPECT_EQ(s.getString("name"), "Vexa \"bird\" 分 \n line");
    EXPECT_TRUE(s.has("zero"));
    EXPECT_EQ(s.getInt("zero", 7), 0);
}

TEST_F(SettingsTest, DefaultsForMissingKeysAndOtherKinds) {
    auto& s = Settings::instance();
    EXPECT_TRUE(s.getBool("isSoundOpen", true));
    EXPECT_EQ(s.getInt("nothing", 42), 42);
    EXPECT_EQ(s.getString("nothing", "d"), "d");
    s.setInt("n", 5);
    s.setString("text", "5");
    s.setBool("flag", true);
    EXPECT_EQ(s.getString("n", "def"), "def");  // a number is not a string
    EXPECT_EQ(s.getInt("text", -1), -1);        // nor a string a number
    EXPECT_EQ(s.getInt("flag", -1), -1);
    EXPECT_FALSE(s.getBool("n", false));
    EXPECT_EQ(s.getDouble("n"), 5.0);  // numbers read as any numeric kind
    s.setDouble("d", 2.75);
    EXPECT_EQ(s.getInt("d"), 2);
    s.remove("n");
    EXPECT_FALSE(s.has("n"));
}

TEST_F(SettingsTest, FlushWritesAtomicallyAndReloadReadsBack) {
    auto& s = Settings::instance();
    writeSample(s);
    EXPECT_FALSE(std::filesystem::exists(s.filePath()));  // nothing on disk before flush
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(s.filePath(), writable_ + "settings.json");
    EXPECT_FALSE(std::filesystem::exists(s.filePath() + ".tmp"));
    s.setInt("coins", 1);  // not flushed: lost by reload
    s.reload();
    expectSample(s);
}

// Runs only inside the child process started by the test below.
TEST(SettingsChild, DISABLED_ReadAndWrite) {
    const char* dir = std::getenv("VEXA_IO_SETTINGS_DIR");
    ASSERT_NE(dir, nullptr);
    vx::Files::instance().setWritableDir(dir);
    auto& s = Settings::instance();
    s.reload();
    expectSample(s);
    s.setInt("writtenByChild", 99);
    ASSERT_TRUE(s.flush());
}

TEST_F(SettingsTest, ANewProcessReadsWhatWasFlushed) {
    writeSample(Settings::instance());
    ASSERT_TRUE(Settings::instance().flush());

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("VEXA_IO_SETTINGS_DIR", writable_.c_str(), 1);
        // The child's own test report would clutter ours; its exit status says enough.
        if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDOUT_FILENO);
        execl("/proc/self/exe", "test_io", "--gtest_filter=SettingsChild.*",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child did not read the flushed values back";

    // And what the child flushed reaches us.
    Settings::instance().reload();
    EXPECT_EQ(Settings::instance().getInt("writtenByChild"), 99);
    expectSample(Settings::instance());
}

TEST_F(SettingsTest, CorruptFileReadsAsEmpty) {
    const std::string cases[] = {
        "",
        "{",
        "[1, 2, 3]",
        "\"just a string\"",
        "not json at all",
        std::string("\xff\xfe\x00{", 4),
        std::string(100000, '['),  // nesting deep enough to trouble a recursive reader
        "{\"coins\": }",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        ASSERT_TRUE(vx::Files::writeAtomic(writable_ + "settings.json", text));
        iot::LogCapture log;
        auto& s = Settings::instance();
        s.reload();
        EXPECT_FALSE(s.has("coins"));
        EXPECT_EQ(s.getInt("coins", 7), 7);
        EXPECT_TRUE(log.contains("settings")) << "no log line";
        // The store still works and replaces the broken file.
        s.setInt("coins", 3);
        ASSERT_TRUE(s.flush());
        s.reload();
        EXPECT_EQ(s.getInt("coins"), 3);
    }
}

TEST_F(SettingsTest, ValuesOfUnknownKindAreSkipped) {
    ASSERT_TRUE(vx::Files::writeAtomic(
        writable_ + "settings.json", std::string(R"({"list": [1], "obj": {}, "big": 9999999999, "ok": 1})")));
    auto& s = Settings::instance();
    s.reload();
    EXPECT_FALSE(s.has("list"));
    EXPECT_FALSE(s.has("obj"));
    EXPECT_EQ(s.getDouble("big"), 9999999999.0);
    EXPECT_EQ(s.getInt("big"), 2147483647);  // clamped, not wrapped
    EXPECT_EQ(s.getInt("ok"), 1);
}

}  // namespace
