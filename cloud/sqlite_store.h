// One SQLite file in WAL mode; every commit is synced before it is answered.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "cloud/store.h"

struct sqlite3;

namespace pelorine::cloud {

class SqliteStore final : public Store {
 public:
  static Result<std::unique_ptr<SqliteStore>> Open(const std::filesystem::path& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  Result<std::optional<Account>> FindLogin(std::string_view loginKey) override;
  Result<bool> CreateAccount(std::string_view loginKey, const Account& account) override;
  Status UpdateSecret(std::string_view loginKey, std::string_view secretHash,
                      std::string_view claimHash) override;
  Result<Values> Read(std::string_view playerId) override;
  Status Write(std::string_view playerId, const Values& values, std::size_t maxKeys) override;
  Status Ping() override;

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}
  Status Exec(const char* sql);

  // SQLite serialises writers anyway; one connection behind one lock keeps
  // its prepared state simple.
  std::mutex mutex_;
  sqlite3* db_;
};

}  // namespace pelorine::cloud
