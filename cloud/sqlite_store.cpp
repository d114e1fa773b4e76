/*
 * Keeps accounts and player values in one SQLite file through a single connection. Open configures
 * the connection and creates the tables; after that a call locks mutex_, prepares a Statement,
 * binds and steps it, and the Statement finalises itself on the way out. The lock also ties the
 * connection-wide error message and change count to the call that caused them. It is not
 * recursive, so the public methods must not call each other; Exec takes no lock and serves callers
 * that hold it or, like Open, are still alone with the store.
 */
#include "cloud/sqlite_store.h"

#include <sqlite3.h>

#include <string>

namespace pelorine::cloud {

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  // When preparing fails stmt_ stays null, which sqlite3_finalize accepts, so the destructor needs
  // no check.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] bool Prepared() const { return rc_ == SQLITE_OK; }
  // Parameters count from 1, while Column counts from 0. SQLITE_TRANSIENT makes SQLite copy the
  // text, so the view may end before Step.
  void Bind(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() {
    // A stepped statement must be reset before it takes new bindings, and the reset alone would
    // keep the old values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::string Column(int index) {
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. It is copied because the pointer dies with the next step or reset; NULL becomes
    // "".
    const auto* text = sqlite3_column_text(stmt_, index);
    const int size = sqlite3_column_bytes(stmt_, index);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                           : std::string();
  }
  std::int64_t Int(int index) { return sqlite3_column_int64(stmt_, index); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

// Reads the connection's latest error, so call it before any other use of db. Extended result
// codes are not turned on, so the code stays below 256 and cannot be mistaken for kTooManyKeys,
// 507.
Error SqlError(sqlite3* db, std::string_view what) {
  return Fail("sqlite: " + std::string(what) + ": " + sqlite3_errmsg(db), sqlite3_errcode(db));
}

}  // namespace

Result<std::unique_ptr<SqliteStore>> SqliteStore::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle that holds the message; db is null only when
    // there was no memory for one.
    Error error =
        Fail("cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), rc);
    // The failed handle must be closed as well, and only after its message has been copied;
    // closing null does nothing.
    sqlite3_close(db);
    return error;
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(db));
  // In milliseconds: a lock held by another connection is waited for up to 5 seconds before a
  // statement fails as busy. Set first so that it covers the statements below.
  sqlite3_busy_timeout(db, 5000);
  for (const char* sql :
       {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateAccounts, kCreatePlayerValues}) {
    if (auto done = store->Exec(sql); !done) return Fail(file.string() + ": " + done.error().message);
  }
  return store;
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

Status SqliteStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return SqlError(db_, sql);
  return Ok();
}

Result<std::optional<Account>> SqliteStore::FindLogin(std::string_view loginKey) {
  const std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT player_id, secret_hash, claim_hash FROM accounts WHERE login_key = ?1");
  if (!find.Prepared()) return SqlError(db_, "find login");
  find.Bind(1, loginKey);
  const int rc = find.Step();
  // SQLITE_DONE on the first step means no such login, which is an empty optional and not an
  // error.
  if (rc == SQLITE_DONE) return std::optional<Account>();
  if (rc != SQLITE_ROW) return SqlError(db_, "find login");
  return std::optional<Account>(Account{find.Column(0), find.Column(1), find.Column(2)});
}

Result<bool> SqliteStore::CreateAccount(std::string_view loginKey, const Account& account) {
  const std::lock_guard lock(mutex_);
  Statement insert(
      db_,
      "INSERT INTO accounts(login_key, player_id, secret_hash, claim_hash) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(login_key) DO NOTHING");
  if (!insert.Prepared()) return SqlError(db_, "create account");
  insert.Bind(1, loginKey);
  insert.Bind(2, account.playerId);
  insert.Bind(3, account.secretHash);
  insert.Bind(4, account.claimHash);
  if (insert.Step() != SQLITE_DONE) return SqlError(db_, "create account");
  // 1 when the row went in, 0 when the conflict clause skipped it. The count belongs to the
  // connection, so it has to be read under the same lock as the insert.
  return sqlite3_changes(db_) == 1;
}

Status SqliteStore::UpdateSecret(std::string_view loginKey, std::string_view secretHash,
                                 std::string_view claimHash) {
  const std::lock_guard lock(mutex_);
  Statement update(db_, "UPDATE accounts SET secret_hash = ?2, claim_hash = ?3 WHERE login_key = ?1");
  if (!update.Prepared()) return SqlError(db_, "update secret");
  update.Bind(1, loginKey);
  update.Bind(2, secretHash);
  update.Bind(3, claimHash);
  if (update.Step() != SQLITE_DONE) return SqlError(db_, "update secret");
  return Ok();
}

Result<Values> SqliteStore::Read(std::string_view playerId) {
  const std::lock_guard lock(mutex_);
  Statement read(db_, "SELECT key, value FROM player_values WHERE player_id = ?1");
  if (!read.Prepared()) return SqlError(db_, "read");
  read.Bind(1, playerId);
  Values values;
  int rc = SQLITE_ROW;
  while ((rc = read.Step()) == SQLITE_ROW) values.emplace(read.Column(0), read.Column(1));
  // The loop also ends on an error; without this check a partly read map would pass for the whole.
  if (rc != SQLITE_DONE) return SqlError(db_, "read");
  return values;
}

Status SqliteStore::Write(std::string_view playerId, const Values& values, std::size_t maxKeys) {
  const std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not halfway
  // through the upserts. If it fails there is no transaction to roll back.
  if (auto begun = Exec("BEGIN IMMEDIATE"); !begun) return begun;
  // Takes an Error already built, because ROLLBACK would replace the connection's message.
  auto rollback = [this](Error error) -> Status {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
  };
  Statement upsert(db_,
                   "INSERT INTO player_values(player_id, key, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
  if (!upsert.Prepared()) return rollback(SqlError(db_, "write"));
  for (const auto& [key, value] : values) {
    upsert.Bind(1, playerId);
    upsert.Bind(2, key);
    upsert.Bind(3, value);
    if (upsert.Step() != SQLITE_DONE) return rollback(SqlError(db_, "write"));
    // Readies the one prepared statement for the next key.
    upsert.Reset();
  }
  Statement count(db_, "SELECT COUNT(*) FROM player_values WHERE player_id = ?1");
  if (!count.Prepared()) return rollback(SqlError(db_, "count keys"));
  count.Bind(1, playerId);
  if (count.Step() != SQLITE_ROW) return rollback(SqlError(db_, "count keys"));
  // The count includes the rows just written. With maxKeys 3 and keys a, b and c stored, writing c
  // again leaves 3 and passes; writing d makes 4 and is undone.
  if (static_cast<std::size_t>(count.Int(0)) > maxKeys) {
    return rollback(Fail("more than " + std::to_string(maxKeys) + " keys", kTooManyKeys));
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return rollback(SqlError(db_, "commit"));
  return Ok();
}

Status SqliteStore::Ping() {
  const std::lock_guard lock(mutex_);
  // Counts a real table, so the answer depends on reading the database and not just on evaluating
  // a constant.
  Statement ping(db_, "SELECT COUNT(*) FROM accounts");
  if (!ping.Prepared() || ping.Step() != SQLITE_ROW) return SqlError(db_, "ping");
  return Ok();
}

}  // namespace pelorine::cloud
