// The entry point of the network client's module (NetworkModule.cpp, built as
// stack-serve-network.so): the back end for a server, or null with the reason
// in `error`. The caller owns what it returns.
#pragma once

#include <string>

#include "platform/tournament/ServerAddress.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament {

using OpenNetworkTournaments = ss::TournamentBackend* (*)(const std::string& dbPath, const ServerAddress& server,
                                                      std::string& error);
// Its name in the module.
inline constexpr const char* kOpenNetworkTournaments = "ss_open_network_tournaments";

}  // namespace ss::tournament
