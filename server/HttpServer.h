// The HTTP face of the tournament API (cpp-httplib): routes, the player token
// from "Authorization: Bearer ...", JSON answers. One thread per open
// connection, as cpp-httplib works; nothing secret is logged.
#pragma once

#include <httplib.h>

#include "server/TournamentApi.h"

namespace ss::server {

void addRoutes(httplib::Server& http, TournamentApi& api);

}  // namespace ss::server
