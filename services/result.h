// Result of an operation that can fail in an expected way: a value or a
// message saying what went wrong. Asking a failure for its value is a
// programming error and throws.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace pelorine::services {

// An expected failure, with a message fit for the developer log.
struct Error {
  std::string message;
};

inline Error Fail(std::string message) { return Error{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value)
      : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(Error error)
      : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  [[nodiscard]] T& value() & {
    if (!ok()) throw std::logic_error("Result::value() on a failure: " + error());
    return std::get<0>(state_);
  }
  [[nodiscard]] const T& value() const& {
    if (!ok()) throw std::logic_error("Result::value() on a failure: " + error());
    return std::get<0>(state_);
  }
  [[nodiscard]] T&& value() && {
    if (!ok()) throw std::logic_error("Result::value() on a failure: " + error());
    return std::get<0>(std::move(state_));
  }
  [[nodiscard]] const std::string& error() const {
    if (ok()) throw std::logic_error("Result::error() on a success");
    return std::get<1>(state_).message;
  }

 private:
  std::variant<T, Error> state_;
};

// Success without a value.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return !error_.has_value(); }
  explicit operator bool() const noexcept { return ok(); }
  [[nodiscard]] const std::string& error() const {
    if (ok()) throw std::logic_error("Result::error() on a success");
    return error_->message;
  }

 private:
  std::optional<Error> error_;
};

inline Result<void> Ok() { return {}; }

}  // namespace pelorine::services
