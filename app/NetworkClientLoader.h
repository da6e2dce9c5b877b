// The tournament server's client for --server, from the network module next to
// the program (stack-serve-network.so): loaded only by a run given a server.
#pragma once

#include <memory>
#include <string>

#include "platform/tournament/ServerAddress.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::app {

// The back end, or null with the reason in `error` (the module missing, or the
// client's own refusal).
std::unique_ptr<TournamentBackend> openNetworkTournaments(const std::string& dbPath,
                                                                      const tournament::ServerAddress& server,
                                                                      std::string& error);

}  // namespace ss::app
