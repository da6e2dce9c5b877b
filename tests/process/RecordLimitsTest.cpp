// What the game records, its own verifier takes: more fingers than a run file
// holds are never recorded (the extra one is ignored, as a touch screen does),
// and a frame rate at which a match would not fit is refused before it starts.
#include "ProcessSupport.h"

namespace ss::process {
namespace {

TEST(RecordLimits, ElevenFingersDownAtOnceRecordARunTheVerifierTakes) {
    Scratch dir;
    std::string script = "at 0.1 timescale 4\n";
    for (int i = 0; i <= 10; ++i)
        script += "at 3." + std::to_string(i) + " touchdown " + std::to_string(100 + 80 * i) + " 1500\n";
    writeText(dir.file("fingers.txt"), script);
    ASSERT_EQ(runToEnd({"--headless", "--scene", "Game", "--seed", "5", "--script", dir.file("fingers.txt"), "--seconds",
                        "40", "--record", dir.file("fingers.run")},
                       dir.file("record.txt")),
              0)
        << readText(dir.file("record.txt"));
    EXPECT_EQ(runToEnd({"--verify", dir.file("fingers.run")}, dir.file("verify.txt")), 0) << readText(dir.file("verify.txt"));
}

TEST(RecordLimits, AFrameRateAMatchWouldNotFitInIsRefusedBeforeItStarts) {
    Scratch dir;
    for (const char* fps : {"900", "1000"}) {
        SCOPED_TRACE(fps);
        EXPECT_EQ(runToEnd({"--headless", "--scene", "Game", "--fps", fps, "--frames", "2", "--record", dir.file("r.run")},
                           dir.file("log.txt")),
                  2);
        EXPECT_NE(readText(dir.file("log.txt")).find("--record"), std::string::npos) << readText(dir.file("log.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir.file("r.run")));
    }
}

}  // namespace
}  // namespace ss::process
