// A thin PostgreSQL layer over libpq: connections whose statements are all
// prepared once (parameters always travel apart from the SQL text), results,
// transactions, and a small pool that request threads borrow from.
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ss::server {

struct DbError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r, &PQclear) {}
  int rows() const { return PQntuples(r_.get()); }
  bool null(int row, int col) const { return PQgetisnull(r_.get(), row, col) == 1; }
  std::string text(int row, int col) const { return PQgetvalue(r_.get(), row, col); }
  long long integer(int row, int col) const { return std::stoll(text(row, col)); }
  bool boolean(int row, int col) const { return text(row, col) == "t"; }

 private:
  std::unique_ptr<PGresult, void (*)(PGresult*)> r_;
};

// One statement of the application: a name and its SQL with $1.. placeholders.
struct Statement {
  const char* name;
  const char* sql;
};

class PgConnection {
 public:
  // Throws DbError when the server cannot be reached.
  PgConnection(const std::string& conninfo, const std::vector<Statement>& statements);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Runs a prepared statement with text parameters (nullopt is SQL NULL).
  PgResult run(const char* statement, const std::vector<std::optional<std::string>>& params = {});
  // Plain commands with no parameters (BEGIN, COMMIT, schema set-up).
  void command(const std::string& sql);
  bool healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

 private:
  PGconn* conn_ = nullptr;
};

// A fixed number of connections shared by request threads. A broken
// connection is replaced when it is handed back.
class PgPool {
 public:
  PgPool(std::string conninfo, std::vector<Statement> statements, int size);

  class Lease {
   public:
    Lease(PgPool& pool, std::unique_ptr<PgConnection> c) : pool_(&pool), c_(std::move(c)) {}
    Lease(Lease&& o) noexcept : pool_(o.pool_), c_(std::move(o.c_)) {}
    ~Lease() {
      if (c_) pool_->giveBack(std::move(c_));
    }
    PgConnection* operator->() { return c_.get(); }
    PgConnection& operator*() { return *c_; }

   private:
    PgPool* pool_;
    std::unique_ptr<PgConnection> c_;
  };
  Lease borrow();

 private:
  void giveBack(std::unique_ptr<PgConnection> c);

  std::string conninfo_;
  std::vector<Statement> statements_;
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
  int free_ = 0;  // connections that may still be opened or are idle
};

// BEGIN now, ROLLBACK unless commit() was called.
class Transaction {
 public:
  explicit Transaction(PgConnection& c) : c_(c) { c_.command("BEGIN"); }
  ~Transaction() {
    if (!done_) {
      try {
        c_.command("ROLLBACK");
      } catch (...) {
      }
    }
  }
  void commit() {
    c_.command("COMMIT");
    done_ = true;
  }

 private:
  PgConnection& c_;
  bool done_ = false;
};

}  // namespace ss::server
