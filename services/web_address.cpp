#include "services/web_address.h"

#include <string>

namespace pelorine::services {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986 unreserved and reserved characters, and '%'.
bool IsAddressCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

}  // namespace

Result<void> CheckWebAddress(std::string_view address) {
  constexpr std::size_t kMaxLength = 2048;
  if (address.size() > kMaxLength) return Fail("web address is too long");
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return Fail("not an http or https address: " + std::string(address.substr(0, 64)));
  }
  for (std::size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    if (!IsAddressCharacter(c)) return Fail("web address holds a character that must be encoded");
    if (c == '%' && (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2]))) {
      return Fail("web address holds a broken percent escape");
    }
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return Fail("web address names a user before the host");
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return Fail("web address has an unclosed IPv6 host");
    const std::string_view afterHost = host.substr(close + 1);
    if (!afterHost.empty() && afterHost.front() != ':') return Fail("web address has a malformed host");
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty() || host == "[]") return Fail("web address has no host");
  if (authority.size() > host.size()) {
    const std::string_view port = authority.substr(host.size() + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) {
      return Fail("web address has a malformed port");
    }
  }
  return Ok();
}

}  // namespace pelorine::services
