// Where the service keeps accounts and their key/value texts. Every write is
// one transaction: all of its keys land, or none.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::cloud {

using Values = std::map<std::string, std::string, std::less<>>;

// The tables, as both stores create them (plain SQL both databases take).
inline constexpr const char* kCreateAccounts =
    "CREATE TABLE IF NOT EXISTS accounts(login_key TEXT PRIMARY KEY, "
    "player_id TEXT NOT NULL UNIQUE, secret_hash TEXT NOT NULL, claim_hash TEXT NOT NULL DEFAULT '')";
inline constexpr const char* kCreatePlayerValues =
    "CREATE TABLE IF NOT EXISTS player_values(player_id TEXT NOT NULL, key TEXT NOT NULL, "
    "value TEXT NOT NULL, PRIMARY KEY(player_id, key))";

struct Account {
  std::string playerId;
  // Hex SHA-256 of the account's secret; "" for accounts whose login key is
  // itself the credential (a hashed sign-in token).
  std::string secretHash;
  // Hex SHA-256 of the claim a device sent with its first login, until the
  // device has used its secret; "" after that and for token accounts.
  std::string claimHash;
};

class Store {
 public:
  virtual ~Store() = default;

  // The account behind a login key ("device:<id>" or "token:<sha256>").
  virtual Result<std::optional<Account>> FindLogin(std::string_view loginKey) = 0;
  // False when the login key already has an account (another request won).
  virtual Result<bool> CreateAccount(std::string_view loginKey, const Account& account) = 0;
  // Replaces the account's secret and claim hashes.
  virtual Status UpdateSecret(std::string_view loginKey, std::string_view secretHash,
                              std::string_view claimHash) = 0;
  virtual Result<Values> Read(std::string_view playerId) = 0;
  // Upserts these keys; fails, writing nothing, when the player would end
  // up with more than maxKeys keys.
  virtual Status Write(std::string_view playerId, const Values& values, std::size_t maxKeys) = 0;
  // Succeeds when the store answers.
  virtual Status Ping() = 0;
};

// Code of a write refused because of the key limit.
inline constexpr int kTooManyKeys = 507;

}  // namespace pelorine::cloud
