// The run's outputs (screenshot, dump, run file) on a full disk: the run
// fails and says why, and nothing is left under the name asked for, neither
// a short file nor a temporary one beside it.
#include "ProcessSupport.h"

namespace ss::process {
namespace {

struct Output {
    const char* name;
    std::vector<std::string> args;  // the output option and its file come last
};

void PrintTo(const Output& o, std::ostream* os) { *os << o.name; }

class FullDisk : public ::testing::TestWithParam<Output> {};

// A disk that takes only the first few kilobytes of any file (the file-size
// limit, with its signal ignored, fails writes the way a full disk does).
int runOnAFullDisk(const std::vector<std::string>& args, const std::string& log) {
    std::string cmd = "trap '' XFSZ; ulimit -f 8; exec '" + std::string(SS_STACK_SERVE) + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >'" + log + "' 2>&1";
    const int status = std::system(("bash -c \"" + cmd + "\"").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(FullDisk, FailsAndLeavesNothingBehind) {
    Scratch dir;
    const std::string out = dir.file("out");
    std::vector<std::string> args = GetParam().args;
    args.push_back(out);
    EXPECT_EQ(runOnAFullDisk(args, dir.file("log.txt")), 1) << readText(dir.file("log.txt"));
    EXPECT_NE(readText(dir.file("log.txt")).find("File too large"), std::string::npos) << readText(dir.file("log.txt"));
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().rfind("out", 0), std::string::npos) << "left behind: " << e.path();
}

TEST_P(FullDisk, ADeviceThatCannotTakeTheOutputFailsTheRun) {
    Scratch dir;
    std::vector<std::string> args = GetParam().args;
    args.push_back("/dev/full");
    EXPECT_EQ(runToEnd(args, dir.file("log.txt")), 1) << readText(dir.file("log.txt"));
    EXPECT_NE(readText(dir.file("log.txt")).find("No space left on device"), std::string::npos)
        << readText(dir.file("log.txt"));
}

// The menu's Quit ends the run before its last planned frame: the dump is
// still written, and the screenshot shows the game as it quit.
TEST(Outputs, AGameQuitFromItsMenuStillWritesEveryOutput) {
    Scratch dir;
    writeText(dir.file("quit.txt"), "at 1 escape\nat 2 press QuitButton\n");
    const int code = runToEnd({"--headless", "--scene", "Menu", "--script", dir.file("quit.txt"), "--seconds", "6",
                               "--screenshot", dir.file("last.png"), "--dump", dir.file("last.json")},
                              dir.file("log.txt"));
    EXPECT_EQ(code, 0) << readText(dir.file("log.txt"));
    EXPECT_GT(readText(dir.file("last.png")).size(), 1000u);
    const nlohmann::json dump = readDump(dir.file("last.json"));
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_LT(dump["frame"].get<int>(), 6 * 60) << "the run went on after the quit";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FullDisk,
    ::testing::Values(Output{"Screenshot", {"--headless", "--frames", "3", "--screenshot"}},
                      // The kitchen's dump is far larger than the disk's room.
                      Output{"Dump", {"--headless", "--scene", "Game", "--frames", "3", "--dump"}},
                      Output{"RunFile", {"--headless", "--scene", "Game", "--autoplay", "--seconds", "20", "--record"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ss::process
