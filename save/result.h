// Result<T>: a value or a one-line error message, for failures that are expected
// (hostile save files, full disks) rather than programming errors.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace pelorine::save {

struct Error {
  std::string message;
  int code = 0;  // errno for I/O failures, 0 otherwise
};

// Holds the value at variant index 0 or the Error at index 1. The implicit constructors let a
// function return either one directly. Check ok() first: value() and error() assert it, and
// without asserts std::get throws on the wrong one.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  // Lets a temporary or moved Result give up its value without a copy.
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  [[nodiscard]] const Error& error() const {
    assert(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Error> state_;
};

// There is no value to store, so a default-constructed one means success and "return {};" reports
// it.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  [[nodiscard]] const Error& error() const {
    assert(failed_);
    return error_;
  }

 private:
  // Meaningful only when failed_ is true.
  Error error_;
  bool failed_ = false;
};

using Status = Result<void>;

// Returns a plain Error, which converts to a Result of whatever type the caller returns.
inline Error Fail(std::string message, int code = 0) { return Error{std::move(message), code}; }

}  // namespace pelorine::save
