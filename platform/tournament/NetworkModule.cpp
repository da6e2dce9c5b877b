// The desktop's network client as a module of its own (stack-serve-network.so),
// which stack-serve loads only when it is given a server: cpp-httplib and
// OpenSSL, which it brings, cost a run without a server nothing.
#include "platform/tournament/NetworkModule.h"

#include "platform/tournament/NetworkTournaments.h"

extern "C" __attribute__((visibility("default"))) ss::TournamentBackend* ss_open_network_tournaments(
    const std::string& dbPath, const ss::tournament::ServerAddress& server, std::string& error) {
  return ss::tournament::NetworkTournaments::open(dbPath, server, error).release();
}

// Checked here: the module's entry and the pointer the game calls it through agree.
static_assert(std::is_same_v<decltype(&ss_open_network_tournaments), ss::tournament::OpenNetworkTournaments>);
