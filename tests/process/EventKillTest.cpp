// A game killed at any one of its store writes while an event changes what the
// player owns (a purchase, a career win) keeps the whole event or none of it:
// every kill point from the first write of the run to the last is tried, each
// run stopped by strace at exactly that write.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

#include <sqlite3.h>

#ifdef SS_HAVE_NETWORK_TOURNAMENTS
#include <httplib.h>
#endif

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace ss::process {
namespace {

using namespace std::chrono_literals;

bool haveStrace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

// Runs stack-serve under strace, sent the signal at its nth pwrite64 (SQLite's
// writes). True when the signal came; false when the run ended before its nth write.
bool runStoppedAtWrite(int n, const char* signal, const std::vector<std::string>& gameArgs, const std::string& log) {
    std::vector<std::string> args = {"strace", "-f", "-o", "/dev/null", "-e",
                                     "inject=pwrite64:signal=" + std::string(signal) + ":when=" + std::to_string(n),
                                     SS_STACK_SERVE};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // LeakSanitizer cannot run under a tracer.
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "strace", &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(rc, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    // strace passes on the traced process's end: a kill shows as the signal or 128 + 9; a
    // SIGTERM ends the game's run with its own exit status 128 + 15.
    return WIFSIGNALED(status) || (WIFEXITED(status) && (WEXITSTATUS(status) == 137 || WEXITSTATUS(status) == 143));
}

sqlite3_int64 queryInt(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_int64 v = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            v = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return v;
}

struct EventCase {
    const char* name;
    std::function<void(PrefsStore&)> seed;          // the store before the run
    std::function<std::vector<std::string>(const std::string& dir)> args;  // --store is added
    // Empty when the store holds the event whole or not at all, else what is wrong.
    std::function<std::string(const PrefsStore&)> whole;
    const char* signal = "KILL";
    // A tournament's result: the coins in the store and the entry in the tournament
    // file beside it, checked after the next start (which enters a result left half done).
    bool tournament = false;
    // Played on a tournament server: the entry is the outbox item in the client's
    // file beside the store, to be sent with its run.
    bool server = false;
};

std::string expectEither(bool before, bool after, const std::string& what) {
    return before || after ? std::string() : what;
}

std::vector<std::string> tournamentArgs(const std::string& dir) {
    writeText(dir + "/fast.txt", "at 0.1 timescale 4\n");
    return {"--headless", "--scene", "Game", "--autoplay", "--seed", "5", "--script", dir + "/fast.txt", "--seconds", "40"};
}

std::string tournamentsOf(const std::string& store) {
    return store.substr(0, store.size() - std::string(".sqlite").size()) + ".tournaments.sqlite";
}

std::string serverUrl();

std::vector<std::string> serverTournamentArgs(const std::string& dir) {
    std::vector<std::string> args = tournamentArgs(dir);
    args.insert(args.end(), {"--server", serverUrl()});
    return args;
}

struct TournamentFacts {
    int coins = 0;
    sqlite3_int64 done = 0, score = -1;
    std::string body;  // a server's outbox item: the score and the run that proves it
};

std::string queryText(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string v;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(q, 0)) v = reinterpret_cast<const char*>(t);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return v;
}

#ifdef SS_HAVE_NETWORK_TOURNAMENTS
// A tournament server on a loopback port that issues the same match to every
// run (so that every run's outbox item can be compared with the whole run's)
// and takes every submission as pending.
class StandInServer {
public:
    StandInServer() {
        http_.Get("/v1/tournaments", [](const httplib::Request&, httplib::Response& res) {
            const auto now = static_cast<std::int64_t>(std::time(nullptr));
            res.set_content(nlohmann::json{{"tournaments",
                                            {{{"id", 1}, {"name", "Tea Time"}, {"starts_at", now - 60},
                                              {"ends_at", now + 3600}, {"entries", 0}, {"now", now}}}}}
                                .dump(),
                            "application/json");
        });
        http_.Post("/v1/players", [](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content(nlohmann::json{{"player_id", 5}, {"token", "stand-in-token"}}.dump(), "application/json");
        });
        http_.Post("/v1/tournaments/1/matches", [](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content(nlohmann::json{{"match_id", 41}, {"seed", "987654321"}, {"expires_at", 0}}.dump(),
                            "application/json");
        });
        http_.Put(R"(/v1/matches/(\d+)/submission)", [](const httplib::Request&, httplib::Response& res) {
            res.status = 202;
            res.set_content(R"({"status":"pending"})", "application/json");
        });
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
    }
    ~StandInServer() {
        http_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
};

StandInServer& standIn() {
    static StandInServer server;
    return server;
}

std::string serverUrl() { return standIn().url(); }
#else
std::string serverUrl() { return {}; }
#endif

// The player has chosen a name for the server before (the client's own file beside the store).
void nameThePlayer(const std::string& store) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(tournamentsOf(store).c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE IF NOT EXISTS net_players (server TEXT PRIMARY KEY, name TEXT NOT NULL, "
                            "player_id INTEGER, token TEXT); INSERT INTO net_players (server, name) VALUES ('" +
                            serverUrl() + "', 'Cleo');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TournamentFacts tournamentFacts(const std::string& store, bool server) {
    // The next start: a result the run left half done is entered now.
    std::vector<std::string> next = {"--headless", "--frames", "1", "--store", store};
    if (server) next.insert(next.end(), {"--server", serverUrl()});
    runToEnd(next, store + ".next.txt");
    TournamentFacts f;
    f.coins = SqlitePrefsStore::open(store, {})->getInt("PlayerMoney");
    if (server) {
        f.done = queryInt(tournamentsOf(store), "SELECT count(*) FROM net_submissions");
        f.score = queryInt(tournamentsOf(store), "SELECT coalesce(max(score), -1) FROM net_submissions");
        f.body = queryText(tournamentsOf(store), "SELECT body FROM net_submissions");
        return f;
    }
    f.done = queryInt(tournamentsOf(store), "SELECT count(*) FROM entries WHERE state = 'done'");
    f.score = queryInt(tournamentsOf(store), "SELECT coalesce(max(score), -1) FROM entries WHERE state = 'done'");
    return f;
}

std::vector<EventCase> cases() {
    auto shop = [](const char* item) {
        return [item](const std::string& dir) {
            writeText(dir + "/shop.txt", std::string("at 1.0 press ") + item + "\n");
            return std::vector<std::string>{"--headless", "--scene", "Shop", "--script", dir + "/shop.txt", "--seconds", "2"};
        };
    };
    return {
        {"OneTimeItem", [](PrefsStore& s) { s.setInt("PlayerMoney", 20000); }, shop("ShopItem-1"),
         [](const PrefsStore& s) {
             const int money = s.getInt("PlayerMoney"), owned = s.getInt("shopItem-1");
             return expectEither(money == 20000 && owned == 0, money == 18800 && owned == 1,
                                 "coins " + std::to_string(money) + ", item " + std::to_string(owned));
         }},
        {"CandyPack",
         [](PrefsStore& s) {
             s.setInt("PlayerMoney", 1000);
             s.setInt("AvailableCandy", 2);
         },
         shop("ShopItem-4"),
         [](const PrefsStore& s) {
             const int money = s.getInt("PlayerMoney"), candy = s.getInt("AvailableCandy");
             return expectEither(money == 1000 && candy == 2, money == 600 && candy == 7,
                                 "coins " + std::to_string(money) + ", candy " + std::to_string(candy));
         }},
        {"CareerWin",
         [](PrefsStore& s) {
             s.setInt("PlayerMoney", 500);
             s.setString("gameMode", "CAREER");
             s.setInt("careerLevelID", 1);
             s.setInt("careerPrize", 300);
             s.setInt("careerGoalBallance", 20);
             s.setInt("careerAvailableTime", 90);
             s.setInt("availableProducts", 1);
         },
         [](const std::string& dir) {
             writeText(dir + "/fast.txt", "at 0.1 timescale 4\n");
             return std::vector<std::string>{"--headless", "--scene", "Game", "--autoplay", "--seed", "3",
                                             "--script",   dir + "/fast.txt", "--seconds", "25"};
         },
         [](const PrefsStore& s) {
             const int advance = s.getInt("userLevelAdvance"), money = s.getInt("PlayerMoney");
             const bool timed = s.getFloat("Level-1", -1) > 0;
             return expectEither(advance == 0 && money == 500 && !timed, advance == 1 && money == 800 && timed,
                                 "level advance " + std::to_string(advance) + ", coins " + std::to_string(money) +
                                     (timed ? ", a time" : ", no time"));
         }},
        {"TournamentEndKilled", [](PrefsStore& s) { s.setInt("PlayerMoney", 1000); }, tournamentArgs, nullptr, "KILL",
         true},
        // A player closing the game in the pause after time-up.
        {"TournamentEndQuit", [](PrefsStore& s) { s.setInt("PlayerMoney", 1000); }, tournamentArgs, nullptr, "TERM",
         true},
#ifdef SS_HAVE_NETWORK_TOURNAMENTS
        // On a server the entry is an outbox item that must carry the run: a
        // result the next start hands on is sent with the same run as a whole match's.
        {"TournamentServerEndKilled", [](PrefsStore& s) { s.setInt("PlayerMoney", 1000); }, serverTournamentArgs,
         nullptr, "KILL", true, true},
        {"TournamentServerEndQuit", [](PrefsStore& s) { s.setInt("PlayerMoney", 1000); }, serverTournamentArgs,
         nullptr, "TERM", true, true},
#endif
    };
}

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class EventKill : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventKill, EveryWriteOfTheRunKeepsTheEventWholeOrNotAtAll) {
    if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
    const EventCase& c = GetParam();
    Scratch dir;
    const std::string base = dir.file("base.sqlite");
    {
        auto s = SqlitePrefsStore::open(base, {});
        for (const char* key : {"Inited", "SoundState", "MusicState", "VibrationState"}) s->setInt(key, 1);
        c.seed(*s);
    }
    const std::vector<std::string> args = c.args(dir.path().string());

    // The whole run once: the event must happen, or the kills prove nothing.
    const int before = SqlitePrefsStore::open(base, {})->getInt("PlayerMoney");
    TournamentFacts after;
    {
        const std::string store = dir.file("whole.sqlite");
        std::filesystem::copy_file(base, store);
        if (c.server) nameThePlayer(store);
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--store", store});
        ASSERT_EQ(runToEnd(a, dir.file("whole.txt")), 0) << readText(dir.file("whole.txt"));
        if (c.tournament) {
            after = tournamentFacts(store, c.server);
            ASSERT_EQ(after.done, 1) << readText(dir.file("whole.txt"));
            if (c.server) {
                ASSERT_NE(after.body.find("check "), std::string::npos) << "the entry went without its run";
            }
        } else {
            ASSERT_EQ(c.whole(*SqlitePrefsStore::open(store, {})), "");
        }
        ASSERT_NE(SqlitePrefsStore::open(store, {})->getInt("PlayerMoney"), before) << "the run did not change the coins";
    }
    auto wholeTournament = [&](const std::string& store) -> std::string {
        const TournamentFacts f = tournamentFacts(store, c.server);
        if (f.coins == before && f.done == 0) return "";
        if (f.coins == after.coins && f.done == 1 && f.score == after.score && f.body == after.body) return "";
        return "coins " + std::to_string(f.coins) + " (" + std::to_string(before) + " before, " +
               std::to_string(after.coins) + " after), " + std::to_string(f.done) + " entries, score " +
               std::to_string(f.score) + " (" + std::to_string(after.score) + " expected)" +
               (f.body == after.body ? "" : ", not the whole match's run");
    };

    // Every kill point, a few runs at a time; the runs past the last write end by themselves.
    constexpr int kLastTried = 120, kAtOnce = 6;
    std::vector<int> killedAt;
    std::mutex m;
    for (int first = 1; first <= kLastTried; first += kAtOnce) {
        std::vector<std::thread> runs;
        std::atomic<bool> pastTheEnd{false};
        for (int n = first; n < first + kAtOnce; ++n)
            runs.emplace_back([&, n] {
                const std::string store = dir.file("run-" + std::to_string(n) + ".sqlite");
                std::filesystem::copy_file(base, store);
                if (c.server) nameThePlayer(store);
                std::vector<std::string> a = args;
                a.insert(a.end(), {"--store", store});
                if (!runStoppedAtWrite(n, c.signal, a, dir.file("log-" + std::to_string(n) + ".txt"))) {
                    pastTheEnd = true;
                    return;
                }
                std::vector<std::string> lines;
                std::string wrong;
                {
                    auto s = SqlitePrefsStore::open(store, [&](std::string_view l) { lines.emplace_back(l); });
                    if (!c.tournament) wrong = c.whole(*s);
                }
                if (c.tournament) wrong = wholeTournament(store);
                std::lock_guard lock(m);
                killedAt.push_back(n);
                EXPECT_TRUE(lines.empty()) << "stopped at write " << n << ": " << lines.front();
                EXPECT_EQ(wrong, "") << "stopped at write " << n;
            });
        for (std::thread& t : runs) t.join();
        if (pastTheEnd) break;
    }
    EXPECT_GT(killedAt.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Events, EventKill, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ss::process
