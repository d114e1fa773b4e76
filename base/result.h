// Result<T>: a value or an Error, for failures the caller is expected to
// handle (missing file, hostile save, malformed scene, a service saying no).
// Every layer shares this one type, so a failure can travel up unchanged.
//
// Reading the value of a failure, or the error of a success, is a programming
// error: it throws std::logic_error, in release builds as well, rather than
// reading a variant that holds something else.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace pelorine {

// Why an operation failed, in words a developer can act on.
struct Error {
  std::string message;
  int code = 0;  // errno for I/O failures, a service's own error code, else 0
};

inline Error Fail(std::string message, int code = 0) { return Error{std::move(message), code}; }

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
    CheckValue();
    return std::get<0>(state_);
  }
  [[nodiscard]] const T& value() const& {
    CheckValue();
    return std::get<0>(state_);
  }
  [[nodiscard]] T&& value() && {
    CheckValue();
    return std::get<0>(std::move(state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  [[nodiscard]] const Error& error() const {
    if (ok()) throw std::logic_error("Result::error() on a success");
    return std::get<1>(state_);
  }

 private:
  void CheckValue() const {
    if (!ok()) throw std::logic_error("Result::value() on a failure: " + std::get<1>(state_).message);
  }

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

  [[nodiscard]] const Error& error() const {
    if (ok()) throw std::logic_error("Result::error() on a success");
    return *error_;
  }

 private:
  std::optional<Error> error_;
};

using Status = Result<void>;

inline Status Ok() { return {}; }

}  // namespace pelorine
