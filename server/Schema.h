// The tournament database: its tables (created when missing, under an
// advisory lock so that several processes may start at once) and every
// statement the server runs, all prepared on each connection.
#pragma once

#include <vector>

#include "server/Pg.h"

namespace ss::server {

void ensureSchema(PgConnection& c);
const std::vector<Statement>& statements();

}  // namespace ss::server
