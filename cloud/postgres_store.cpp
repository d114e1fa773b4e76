/*
 * Keeps accounts and player values in PostgreSQL through a fixed pool of libpq connections. Open
 * connects the whole pool and creates the tables over one of its connections. After that a call
 * borrows a connection through a Lease, runs its SQL, copies what it needs out of the result and
 * gives the connection back when the Lease goes out of scope. The pool's mutex is not held while
 * queries run, so as many calls can work at once as there are connections.
 */
#include "cloud/postgres_store.h"

#include <libpq-fe.h>

#include <array>

namespace pelorine::cloud {

namespace {

// A query's result that clears itself.
struct PgResult {
  PGresult* r;
  explicit PgResult(PGresult* result) : r(result) {}
  ~PgResult() { PQclear(r); }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  // A null r means libpq could not even make a result, for example when out of memory; it counts
  // as failure for whatever status is asked.
  [[nodiscard]] bool Is(ExecStatusType status) const { return r != nullptr && PQresultStatus(r) == status; }
};

// PQerrorMessage describes the latest operation on conn, so call this before the connection is
// used again.
Error PgError(PGconn* conn, std::string_view what) {
  return Fail("postgres: " + std::string(what) + ": " + PQerrorMessage(conn));
}

// Every value is a bound text parameter, never part of the SQL.
template <std::size_t N>
PGresult* Exec(PGconn* conn, const char* sql, const std::array<std::string_view, N>& params) {
  std::array<const char*, N> values{};
  std::array<int, N> lengths{};
  // libpq reads a text parameter up to its NUL, which a string_view need not have. The copies must
  // live until PQexecParams returns, because values points into them.
  std::array<std::string, N> owned;
  for (std::size_t i = 0; i < N; ++i) {
    owned[i] = std::string(params[i]);
    values[i] = owned[i].c_str();
    lengths[i] = static_cast<int>(owned[i].size());
  }
  return PQexecParams(conn, sql, static_cast<int>(N), nullptr, values.data(), lengths.data(), nullptr, 0);
}

}  // namespace

// One connection borrowed from the pool; a broken one is reset on return.
class PostgresStore::Lease {
 public:
  // Waits without a timeout for an idle connection. A call that holds a Lease must not take a
  // second one: with a pool of 1 it would wait for itself forever.
  explicit Lease(PostgresStore& store) : store_(store) {
    std::unique_lock lock(store_.mutex_);
    store_.returned_.wait(lock, [this] { return !store_.idle_.empty(); });
    conn_ = store_.idle_.back();
    store_.idle_.pop_back();
    // The check happens at borrowing: the call that loses its connection fails, and the next
    // borrower of it reconnects. If that fails too, the connection is lent anyway and the query
    // reports the error.
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
  }
  ~Lease() {
    {
      const std::lock_guard lock(store_.mutex_);
      store_.idle_.push_back(conn_);
    }
    // Sent after the inner block has released the mutex, so the woken thread does not run into a
    // lock still held here.
    store_.returned_.notify_one();
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  [[nodiscard]] PGconn* Get() const { return conn_; }

 private:
  PostgresStore& store_;
  PGconn* conn_ = nullptr;
};

Result<std::unique_ptr<PostgresStore>> PostgresStore::Open(const std::string& url, int connections) {
  // Owns the connections from the start, so an early return closes those opened so far.
  std::unique_ptr<PostgresStore> store(new PostgresStore(url));
  for (int i = 0; i < connections; ++i) {
    PGconn* conn = PQconnectdb(url.c_str());
    if (conn == nullptr) return Fail("postgres: out of memory");
    // Recorded before the status check, because a failed PQconnectdb also returns an object that
    // needs PQfinish.
    store->all_.push_back(conn);
    store->idle_.push_back(conn);
    // "relation already exists" notices are not worth a log line.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    if (PQstatus(conn) != CONNECTION_OK) return PgError(conn, "connect");
  }
  // Declared after store, so on failure the connection is handed back before the pool is
  // destroyed.
  const Lease lease(*store);
  // PQexec stops at the first failing statement and returns its result, so one check covers both
  // tables.
  const PgResult made(
      PQexec(lease.Get(), (std::string(kCreateAccounts) + ";" + kCreatePlayerValues).c_str()));
  if (!made.Is(PGRES_COMMAND_OK)) return PgError(lease.Get(), "create tables");
  return store;
}

PostgresStore::~PostgresStore() {
  // idle_ holds the same pointers, so closing them through all_ is enough. No Lease may be alive
  // by now.
  for (PGconn* conn : all_) PQfinish(conn);
}

Result<std::optional<Account>> PostgresStore::FindLogin(std::string_view loginKey) {
  const Lease lease(*this);
  const PgResult found(Exec<1>(lease.Get(),
                               "SELECT player_id, secret_hash, claim_hash FROM accounts WHERE login_key = $1",
                               {loginKey}));
  if (!found.Is(PGRES_TUPLES_OK)) return PgError(lease.Get(), "find login");
  // login_key is the primary key, so there is one row or none; none is an empty optional, not an
  // error.
  if (PQntuples(found.r) == 0) return std::optional<Account>();
  return std::optional<Account>(
      Account{PQgetvalue(found.r, 0, 0), PQgetvalue(found.r, 0, 1), PQgetvalue(found.r, 0, 2)});
}

Result<bool> PostgresStore::CreateAccount(std::string_view loginKey, const Account& account) {
  const Lease lease(*this);
  const PgResult made(Exec<4>(lease.Get(),
                              "INSERT INTO accounts(login_key, player_id, secret_hash, claim_hash) "
                              "VALUES($1, $2, $3, $4) ON CONFLICT(login_key) DO NOTHING",
                              {loginKey, account.playerId, account.secretHash, account.claimHash}));
  if (!made.Is(PGRES_COMMAND_OK)) return PgError(lease.Get(), "create account");
  // libpq gives the row count as text: "1" for a new account, "0" when the conflict clause skipped
  // the insert.
  return std::string_view(PQcmdTuples(made.r)) == "1";
}

Status PostgresStore::UpdateSecret(std::string_view loginKey, std::string_view secretHash,
                                   std::string_view claimHash) {
  const Lease lease(*this);
  // A login key without a row changes nothing and still ends in Ok.
  const PgResult done(Exec<3>(lease.Get(),
                              "UPDATE accounts SET secret_hash = $2, claim_hash = $3 WHERE login_key = $1",
                              {loginKey, secretHash, claimHash}));
  if (!done.Is(PGRES_COMMAND_OK)) return PgError(lease.Get(), "update secret");
  return Ok();
}

Result<Values> PostgresStore::Read(std::string_view playerId) {
  const Lease lease(*this);
  const PgResult rows(
      Exec<1>(lease.Get(), "SELECT key, value FROM player_values WHERE player_id = $1", {playerId}));
  if (!rows.Is(PGRES_TUPLES_OK)) return PgError(lease.Get(), "read");
  // Stays empty, without an error, for a player who has no rows.
  Values values;
  for (int i = 0; i < PQntuples(rows.r); ++i)
    values.emplace(PQgetvalue(rows.r, i, 0), PQgetvalue(rows.r, i, 1));
  return values;
}

Status PostgresStore::Write(std::string_view playerId, const Values& values, std::size_t maxKeys) {
  const Lease lease(*this);
  PGconn* conn = lease.Get();
  // The Error is built before ROLLBACK runs, so it keeps the message of the real failure. Without
  // the ROLLBACK the connection would go back to the pool inside an open transaction.
  auto rollback = [conn](Error error) -> Status {
    PQclear(PQexec(conn, "ROLLBACK"));
    return error;
  };
  if (const PgResult begun(PQexec(conn, "BEGIN")); !begun.Is(PGRES_COMMAND_OK)) return PgError(conn, "begin");
  for (const auto& [key, value] : values) {
    const PgResult put(Exec<3>(conn,
                               "INSERT INTO player_values(player_id, key, value) VALUES($1, $2, $3) "
                               "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value",
                               {playerId, key, value}));
    if (!put.Is(PGRES_COMMAND_OK)) return rollback(PgError(conn, "write"));
  }
  // Counted after the upserts and inside the transaction, so overwritten keys add nothing. With
  // maxKeys 100 and 99 keys stored, one old and one new key make 100 and commit; two new keys make
  // 101 and roll back.
  const PgResult count(Exec<1>(conn, "SELECT COUNT(*) FROM player_values WHERE player_id = $1", {playerId}));
  if (!count.Is(PGRES_TUPLES_OK)) return rollback(PgError(conn, "count keys"));
  if (std::stoull(PQgetvalue(count.r, 0, 0)) > maxKeys) {
    return rollback(Fail("more than " + std::to_string(maxKeys) + " keys", kTooManyKeys));
  }
  if (const PgResult done(PQexec(conn, "COMMIT")); !done.Is(PGRES_COMMAND_OK))
    return rollback(PgError(conn, "commit"));
  return Ok();
}

Status PostgresStore::Ping() {
  const Lease lease(*this);
  const PgResult ping(PQexec(lease.Get(), "SELECT 1"));
  if (!ping.Is(PGRES_TUPLES_OK)) return PgError(lease.Get(), "ping");
  return Ok();
}

}  // namespace pelorine::cloud
