// The network clients' own file: a player's identity and waiting scores
// belong to the server they were made with (an address given by a link must
// not collect the token or the runs meant for another server), files of
// earlier builds are taken over by the first server they meet, and the
// addresses the browser's client accepts.
#include "platform/tournament/ClientFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/tournament/ServerAnswers.h"

namespace ss::tournament {
namespace {

namespace fs = std::filesystem;

// Every opening in a test uses the same path, so whatever a later ClientFile reads has come
// through the file and not from memory.
class ClientFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // file. Removing it first clears what a crashed run with the same id may have left.
    path = (fs::temp_directory_path() / ("ss-client-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
               .string();
    fs::remove(path);
  }
  void TearDown() override { fs::remove(path); }

  // A failed opening is reported with the reason the client file gave. The result is moved out, so
  // the caller owns it and the end of the caller's scope ends its use of the file.
  ClientFile open(const std::string& server) {
    std::string error;
    auto f = ClientFile::open(path, server, error);
    EXPECT_TRUE(f) << error;
    return std::move(*f);
  }
  std::string path;
};

// Opens one file three times: for the home server, for another one, then for home again. The last
// opening shows that the second server's writes replaced nothing.
TEST_F(ClientFileTest, IdentityAndWaitingScoresBelongToTheirServer) {
  const std::string home = "https://tournaments.example", other = "http://127.0.0.1:9999";
  {
    ClientFile f = open(home);
    ASSERT_TRUE(f.setName("Mighty Bun"));
    // The order matters: the name can be set until a registration is kept, and is fixed from then
    // on.
    ASSERT_TRUE(f.keepRegistration(7, "secret-token"));
    EXPECT_FALSE(f.setName("Someone Else")) << "registered: the name is kept";
    ASSERT_TRUE(f.enqueue(12, 1, 2022, "{\"score\":2022}", 100));
  }
  {
    ClientFile f = open(other);
    EXPECT_EQ(f.identity().token, "") << "another server must never see this server's token";
    EXPECT_EQ(f.identity().name, "");
    EXPECT_EQ(f.queued(), 0);
    // 1000 is later than the 100 given when the run was queued, so an empty list comes from the
    // server being different and not from the run having to wait.
    EXPECT_TRUE(f.due(1000).empty()) << "nor the runs waiting for it";
    ASSERT_TRUE(f.setName("Jolly Toast"));
    // Uses match id 12 again on purpose. Were runs keyed by match id alone, this one would clash
    // with the home server's run.
    ASSERT_TRUE(f.enqueue(12, 3, 900, "{\"score\":900}", 200)) << "match ids of two servers may meet";
  }
  ClientFile f = open(home);
  EXPECT_EQ(f.identity().token, "secret-token");
  EXPECT_EQ(f.identity().name, "Mighty Bun");
  const auto due = f.due(1000);
  // Both runs are in the file by now, yet only the home server's own may be listed.
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].body, "{\"score\":2022}");
}

TEST_F(ClientFileTest, AFileOfAnEarlierBuildIsTakenOverByTheFirstServerItMeets) {
  {
    std::string error;
    auto db = LocalDb::open(path, error);
    ASSERT_TRUE(db);
    // The older tables have no column for a server. The waiting run has failed 4 times and is not
    // to be tried again before 99999, so the checks below can tell that its state was carried over
    // with it.
    ASSERT_TRUE(db->exec(
        "CREATE TABLE net_identity (id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, player_id INTEGER, token TEXT);"
        "CREATE TABLE net_outbox (match_id INTEGER PRIMARY KEY, tournament_id INTEGER NOT NULL, score INTEGER NOT NULL,"
        " body TEXT NOT NULL, state TEXT NOT NULL DEFAULT 'queued', attempts INTEGER NOT NULL DEFAULT 0,"
        " next_try INTEGER NOT NULL DEFAULT 0, reason TEXT, created_at INTEGER NOT NULL);"
        "INSERT INTO net_identity VALUES (1, 'Crispy Chef', 3, 'old-token');"
        "INSERT INTO net_outbox (match_id, tournament_id, score, body, attempts, next_try, created_at)"
        " VALUES (5, 1, 1500, 'b', 4, 99999, 10);"));
  }
  {
    ClientFile f = open("http://127.0.0.1:15402");
    EXPECT_EQ(f.identity().token, "old-token");
    int attempts = 0;
    EXPECT_EQ(f.queued(&attempts), 1);
    EXPECT_EQ(attempts, 4);
    // Without this the run would stay out of the list: its next try at 99999 is long after the 100
    // asked about.
    f.retryNow();
    EXPECT_EQ(f.due(100).size(), 1u);
  }
  // The old rows were claimed by the first opening, so a second server starts with no token and an
  // empty queue.
  ClientFile later = open("https://elsewhere.example");
  EXPECT_EQ(later.identity().token, "");
  EXPECT_EQ(later.queued(), 0);
}

TEST(ServerOrigin, OnlyAServersRootOverHttpOrHttps) {
  struct Case {
    const char* url;
    const char* origin;  // nullptr: refused
  };
  // An accepted address comes back as scheme, host and any port, with a lone closing slash
  // dropped. A path, query, fragment or user name refuses the whole address instead of being cut
  // off, and so does a port that is empty, 0 or above 65535.
  const Case cases[] = {
      {"http://127.0.0.1:15402", "http://127.0.0.1:15402"},
      {"https://tournaments.example/", "https://tournaments.example"},
      {"https://tournaments.example:8443", "https://tournaments.example:8443"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"ftp://tournaments.example", nullptr},
      {"http://", nullptr},
      {"https://user:pw@evil.example", nullptr},
      {"https://tournaments.example/v1/matches", nullptr},
      {"https://tournaments.example?x=1", nullptr},
      {"https://tournaments.example#x", nullptr},
      {"https://tournaments.example:0", nullptr},
      {"https://tournaments.example:99999", nullptr},
      {"https://tournaments.example:", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = serverOrigin(c.url);
    // A refusal where an origin was expected is compared as "(refused)", so the failure message
    // shows it and an empty optional is never read.
    if (c.origin) EXPECT_EQ(got.value_or("(refused)"), c.origin) << c.url;
    else EXPECT_FALSE(got) << c.url << " -> " << got.value_or("");
  }
}

// A server (or a proxy in front of it) may answer with anything: an error
// object, a page of HTML, a field of the wrong kind. Each reads as no answer.
TEST(ServerAnswers, AnythingButTheExpectedAnswerReadsAsNoAnswer) {
  // The last two bodies have the expected field names with unusable values: text for a number, a
  // number for text, an object for a list, a negative id, a seed that is no number, a list whose
  // element is no object.
  for (const char* body : {"", "<html>busy</html>", "[]", "{\"error\":\"the service is busy; try again\"}",
                           "{\"match_id\":\"7\",\"seed\":5,\"token\":1,\"top\":{},\"tournaments\":3,\"status\":2}",
                           "{\"match_id\":-4,\"seed\":\"x\",\"tournaments\":[7]}"}) {
    EXPECT_FALSE(answers::issuedMatch(body)) << body;
    EXPECT_FALSE(answers::registered(body)) << body;
    EXPECT_FALSE(answers::board(body)) << body;
    EXPECT_FALSE(answers::currentTournament(body)) << body;
    // The status has no optional to leave empty; an empty string is its way of saying no answer.
    EXPECT_EQ(answers::status(body), "") << body;
  }
  // The seed travels as a string of digits and is turned into a number here, while the match id is
  // a plain JSON number.
  const auto m = answers::issuedMatch(R"({"match_id":41,"seed":"987654321","expires_at":0})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->matchId, 41u);
  EXPECT_EQ(m->seed, 987654321u);
  EXPECT_EQ(answers::reason(R"({"error":"match expired"})"), "match expired");
}

}  // namespace
}  // namespace ss::tournament
