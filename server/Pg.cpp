/*
 * Wraps libpq: opens connections with the application's statements prepared, runs them, and turns
 * failures into DbError. PgPool opens connections as borrow() needs them, and a Lease hands its
 * connection back through giveBack(). Both methods keep free_ under m_ as the pool size minus the
 * connections lent out.
 */
#include "server/Pg.h"

namespace ss::server {

PgConnection::PgConnection(const std::string& conninfo, const std::vector<Statement>& statements) {
  conn_ = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string why = PQerrorMessage(conn_);
    // The message belongs to the connection, so it is copied before PQfinish; the destructor does
    // not run when a constructor throws.
    PQfinish(conn_);
    conn_ = nullptr;
    throw DbError("cannot connect to PostgreSQL: " + why);
  }
  // Notices ("relation already exists, skipping") are not worth a log line.
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
  for (const Statement& s : statements) {
    PgResult r(PQprepare(conn_, s.name, s.sql, 0, nullptr));
    (void)r;
    PGresult* check = PQdescribePrepared(conn_, s.name);
    const bool ok = PQresultStatus(check) == PGRES_COMMAND_OK;
    PQclear(check);
    if (!ok) throw DbError(std::string("cannot prepare ") + s.name + ": " + PQerrorMessage(conn_));
  }
}

PgConnection::~PgConnection() {
  if (conn_) PQfinish(conn_);
}

PgResult PgConnection::run(const char* statement, const std::vector<std::optional<std::string>>& params) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
  PGresult* raw = PQexecPrepared(conn_, statement, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
  const ExecStatusType st = PQresultStatus(raw);
  if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    // state points into raw, so the text is built before PQclear.
    std::string why = std::string(statement) + " failed (" + (state ? state : "?") + "): " + PQerrorMessage(conn_);
    PQclear(raw);
    throw DbError(why);
  }
  return PgResult(raw);
}

void PgConnection::command(const std::string& sql) {
  PGresult* r = PQexec(conn_, sql.c_str());
  const ExecStatusType st = PQresultStatus(r);
  PQclear(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw DbError(std::string("SQL failed: ") + PQerrorMessage(conn_));
}

PgPool::PgPool(std::string conninfo, std::vector<Statement> statements, int size)
    : conninfo_(std::move(conninfo)), statements_(std::move(statements)), free_(size) {}

PgPool::Lease PgPool::borrow() {
  std::unique_lock lock(m_);
  cv_.wait(lock, [&] { return free_ > 0; });
  // The slot is taken before connecting, so threads that open connections at once stay within the
  // pool's size; a failed connect gives it back below.
  --free_;
  if (!idle_.empty()) {
    auto c = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(c));
  }
  // Connecting can be slow, so it runs unlocked and other threads can borrow and return meanwhile.
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<PgConnection>(conninfo_, statements_));
  } catch (...) {
    std::lock_guard again(m_);
    ++free_;
    cv_.notify_one();
    throw;
  }
}

void PgPool::giveBack(std::unique_ptr<PgConnection> c) {
  std::lock_guard lock(m_);
  // A broken connection is dropped but its slot is freed, so a later borrow() can open a new one.
  if (c->healthy()) idle_.push_back(std::move(c));
  ++free_;
  cv_.notify_one();
}

}  // namespace ss::server
