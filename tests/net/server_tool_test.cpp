// The built `vexa server` as a child process: it listens on 127.0.0.1, the
// game's requests get their answers from it, and its state lands in its folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/runtime/files.h"
#include "net_env.h"
#include "progress/game_data.h"
#include "support/run.h"

namespace nt {
namespace {

// The child's first line ("listening on 127.0.0.1:PORT/vexa/"), read from a pipe.
class ServerProcess {
  public:
    // Port 0 lets the system choose a free port, and the child's first line tells which one.
    // Reading that line also makes the constructor wait until the server has announced itself.
    explicit ServerProcess(const std::string& dataDir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::string exe = vt::vexaPath();
            execl(exe.c_str(), exe.c_str(), "server", "--port", "0", "--data-dir", dataDir.c_str(), nullptr);
            // Reached only if execl fails. _exit ends the child at once, so it neither carries on
            // with the parent's tests nor flushes their buffered output.
            _exit(127);
        }
        // While the parent held a write end, fgets would never see the end of the pipe if the
        // child died without printing.
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && std::fgets(line, sizeof line, out_)) firstLine_ = line;
    }
    ~ServerProcess() {
        // Does the work when a failed assertion leaves the test before stop() was called.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_) std::fclose(out_);
    }
    // Stops it and gives its exit status (-1 if it did not exit by itself).
    int stop() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // The process has been reaped and its number may be reused, so the destructor must not
        // signal it again.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& firstLine() const { return firstLine_; }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    std::string firstLine_;
};

TEST_F(NetTest, TheServerToolAnswersTheGameAndKeepsItsState) {
    if (!vx::Files::fileExists(vt::vexaPath())) GTEST_SKIP() << "vexa is not built";
    std::string dir = dataDir_ + "/stand-in";
    std::string port;
    {
        ServerProcess server(dir);
        const std::string prefix = "listening on 127.0.0.1:";
        ASSERT_EQ(server.firstLine().rfind(prefix, 0), 0u) << server.firstLine();
        std::string rest = server.firstLine().substr(prefix.size());
        port = rest.substr(0, rest.find('/'));
        // From "41234/vexa/" and a line break, port becomes "41234" and the path "/vexa/", without
        // the break.
        pointAt("http://127.0.0.1:" + port + rest.substr(rest.find('/'), rest.find('\n') - rest.find('/')));

        Json::Value report;
        report["level"] = 30;
        report["star"] = 0;
        report["result"] = 0;
        HttpResult r = ask("timelevel_report.php", report);
        ASSERT_TRUE(r.ok()) << r.errorName();
        EXPECT_EQ(r.body["report_status"].asInt(), 1);
        EXPECT_FALSE(GameData::getInstance()->getUserId().empty());
        EXPECT_EQ(ask("shop_diamond.php", Json::Value()).body["offers"].size(), 4u);
        // The server has exited before its state file is read below.
        EXPECT_EQ(server.stop(), 0) << "Ctrl-C or SIGTERM ends it cleanly";
    }
    std::ifstream in(dir + "/server_state.json");
    std::stringstream state;
    state << in.rdbuf();
    Json::Value saved;
    ASSERT_TRUE(Json::Reader().parse(state.str(), saved));
    // One report was sent, so the count stored under the id from the login must be 1.
    EXPECT_EQ(saved["users"][GameData::getInstance()->getUserId()]["reports"].asInt(), 1);
    EXPECT_EQ(saved["devices"]["test-device-1"].asString(), GameData::getInstance()->getUserId());
}

}  // namespace
}  // namespace nt
