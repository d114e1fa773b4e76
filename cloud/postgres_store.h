// PostgreSQL through libpq: a small pool of connections to the primary.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/store.h"

// PGconn is libpq's typedef of this struct; declaring it here spares includers libpq-fe.h.
struct pg_conn;

namespace pelorine::cloud {

// Calls may come from several threads; each waits until a connection is idle.
class PostgresStore final : public Store {
 public:
  // Connects `connections` times and creates the tables when missing.
  static Result<std::unique_ptr<PostgresStore>> Open(const std::string& url, int connections);
  ~PostgresStore() override;
  PostgresStore(const PostgresStore&) = delete;
  PostgresStore& operator=(const PostgresStore&) = delete;

  Result<std::optional<Account>> FindLogin(std::string_view loginKey) override;
  Result<bool> CreateAccount(std::string_view loginKey, const Account& account) override;
  Status UpdateSecret(std::string_view loginKey, std::string_view secretHash,
                      std::string_view claimHash) override;
  Result<Values> Read(std::string_view playerId) override;
  Status Write(std::string_view playerId, const Values& values, std::size_t maxKeys) override;
  Status Ping() override;

 private:
  // Nested so that it can reach the pool's private members.
  class Lease;
  // Private because a store is usable only once Open has filled the pool.
  explicit PostgresStore(std::string url) : url_(std::move(url)) {}

  std::string url_;
  // Guards idle_; all_ is left alone between Open and the destructor.
  std::mutex mutex_;
  std::condition_variable returned_;
  // Connections not on loan, taken from and returned to the back.
  std::vector<pg_conn*> idle_;
  // Owns every connection, lent or idle.
  std::vector<pg_conn*> all_;
};

}  // namespace pelorine::cloud
