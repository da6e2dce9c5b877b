// Files named on the command line that the game cannot use (a cut-short font,
// a folder, a pipe, a file without end, another program's database) end the
// run at once with a clear message, never with a crash, a hang or a file of
// someone else's changed.
#include "ProcessSupport.h"

#include <sqlite3.h>

#include <cctype>
#include <functional>

#include <sys/stat.h>

namespace ss::process {
namespace {

using namespace std::chrono_literals;

// One refused input. The arguments come from a function because the list of cases is built before
// a test body runs, while the files they name must lie in the Scratch folder that each test makes
// for itself. `says` need only occur somewhere in the output.
struct BadInput {
    const char* name;
    std::function<std::vector<std::string>(const Scratch&)> args;
    int exitCode;
    const char* says;
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

// The length is part of the file name. It must stay below the font's own size: substr stops at the
// end, so a larger number would write a whole, usable font.
std::string cutFont(const Scratch& dir, std::size_t bytes) {
    const std::string whole = readText("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    const std::string path = dir.file("cut-" + std::to_string(bytes) + ".ttf");
    writeText(path, whole.substr(0, bytes));
    return path;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, EndTheRunAtOnceWithAClearMessage) {
    const BadInput& b = GetParam();
    Scratch dir;
    std::vector<std::string> args = b.args(dir);
    // The shared options go around the case's own, so an option and its value stay side by side.
    // The frame limit ends a run that wrongly accepts the input.
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--frames", "2"});
    Child run(args, dir.file("log.txt"));
    // An empty status means the time ran out, so a hang fails here, before the status is read
    // below.
    const std::optional<int> status = run.wait(20s);
    ASSERT_TRUE(status) << "still running: " << run.output();
    // The exit code has a meaning only after a normal exit; a crash shows as a signal instead.
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ": " << run.output();
    EXPECT_EQ(WEXITSTATUS(*status), b.exitCode) << run.output();
    EXPECT_NE(run.output().find(b.says), std::string::npos) << run.output();
}

std::vector<BadInput> badInputs() {
    std::vector<BadInput> out;
    // The length is captured by value, as the function runs long after the loop has ended.
    for (std::size_t bytes : {1000, 5000, 30000, 300000})
        out.push_back({"font cut short", [bytes](const Scratch& d) {
                           return std::vector<std::string>{"--font", cutFont(d, bytes)};
                       },
                       2, "--font"});
    out.push_back({"font folder", [](const Scratch& d) { return std::vector<std::string>{"--font", d.path().string()}; },
                   2, "not a regular file"});
    out.push_back({"font without end", [](const Scratch&) { return std::vector<std::string>{"--font", "/dev/zero"}; }, 2,
                   "not a regular file"});
    // Here the expected message is about size, not file type: reading has to stop at a limit,
    // since this device never reports an end.
    out.push_back({"script without end", [](const Scratch&) { return std::vector<std::string>{"--script", "/dev/zero"}; },
                   2, "larger than"});
    out.push_back({"run file without end", [](const Scratch&) { return std::vector<std::string>{"--verify", "/dev/zero"}; },
                   1, "larger than"});
    out.push_back({"store pipe",
                   [](const Scratch& d) {
                       // Nothing ever writes to this pipe, so simply opening it to read would
                       // block until the time limit.
                       mkfifo(d.file("s.sqlite").c_str(), 0644);
                       return std::vector<std::string>{"--store", d.file("s.sqlite")};
                   },
                   2, "it is a pipe"});
    out.push_back({"store folder", [](const Scratch& d) { return std::vector<std::string>{"--store", d.path().string()}; },
                   2, "it is a folder"});
    out.push_back({"store of another program",
                   [](const Scratch& d) {
                       // Creating a table makes SQLite really write the file; a database only
                       // opened and closed could be left empty.
                       sqlite3* db = nullptr;
                       sqlite3_open(d.file("photos.db").c_str(), &db);
                       sqlite3_exec(db, "CREATE TABLE albums(name TEXT)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                       return std::vector<std::string>{"--store", d.file("photos.db")};
                   },
                   2, "another program's database"});
    // The expected text has dots after the last X, so the name must be shortened before the list
    // of scenes. The length stays under Linux's usual 128 KiB limit for one argument.
    out.push_back({"unknown scene, named at length",
                   [](const Scratch&) { return std::vector<std::string>{"--scene", std::string(100000, 'X')}; }, 2,
                   "XX...'; the scenes are: BuyCoinPack Game"});
    out.push_back({"a re-run told a scene",
                   [](const Scratch& d) {
                       writeText(d.file("r.run"), "x");
                       return std::vector<std::string>{"--verify", d.file("r.run"), "--scene", "Menu"};
                   },
                   2, "--scene excludes --verify"});
    return out;
}

// Test names must be unique and hold only letters, digits and underscores. The four font cuts
// share a name, so the index is added: the first becomes font_cut_short_0.
INSTANTIATE_TEST_SUITE_P(Files, BadInputs, ::testing::ValuesIn(badInputs()), [](const auto& info) {
    std::string n = std::string(info.param.name) + "_" + std::to_string(info.index);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
}  // namespace ss::process

namespace ss::process {
namespace {

// Window mode where there is no display: a clear failure, not a game running
// where no one can see it; and not a word from the sound library.
TEST(NoDisplay, AWindowWithoutADisplayFailsAtOnce) {
    // SDL_VIDEODRIVER goes too, as it could pick a driver that needs no display. The variables
    // stay unset for later tests in this process.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
    Scratch dir;
    // Without --headless the game has to open a window.
    Child run({"--frames", "30", "--store", dir.file("prefs.sqlite")}, dir.file("log.txt"));
    const std::optional<int> status = run.wait(std::chrono::seconds(30));
    ASSERT_TRUE(status && WIFEXITED(*status)) << run.output();
    EXPECT_EQ(WEXITSTATUS(*status), 1) << run.output();
    EXPECT_NE(run.output().find("no display"), std::string::npos) << run.output();
    EXPECT_EQ(run.output().find("ALSA lib"), std::string::npos) << run.output();
}

}  // namespace
}  // namespace ss::process
