// Result<T>: a value or an error message, for failures the caller is expected to handle.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace pelorine::core {

// Why an operation failed, in words a developer can act on (file, offset, cause).
struct Error {
  std::string message;
};

template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  // Reading the value of a failed result is a programming error.
  [[nodiscard]] T& value() & {
    if (!ok()) throw std::logic_error("Result::value on error: " + error().message);
    return std::get<T>(state_);
  }
  [[nodiscard]] const T& value() const& {
    if (!ok()) throw std::logic_error("Result::value on error: " + error().message);
    return std::get<T>(state_);
  }
  [[nodiscard]] T&& value() && {
    if (!ok()) throw std::logic_error("Result::value on error: " + error().message);
    return std::get<T>(std::move(state_));
  }
  [[nodiscard]] const Error& error() const {
    if (ok()) throw std::logic_error("Result::error on a value");
    return std::get<Error>(state_);
  }

  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace pelorine::core
