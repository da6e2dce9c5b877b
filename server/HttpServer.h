// The HTTP face of the tournament API (cpp-httplib): routes, the player token
// from "Authorization: Bearer ...", JSON answers. One thread per open
// connection, as cpp-httplib works; nothing secret is logged.
#pragma once

#include <httplib.h>

#include "server/TournamentApi.h"

namespace ss::server {

void addRoutes(httplib::Server& http, TournamentApi& api);
// Lets pages of this origin ("https://game.example", or "*") call the API
// from a browser: the answers say so, and the browser's preflight questions
// are answered. Nothing changes when origin is empty. The API reads no
// cookies (a player is known by the bearer token alone), so a page of another
// origin can do nothing a player's own token does not allow.
void allowBrowsersFrom(httplib::Server& http, const std::string& origin);

}  // namespace ss::server
