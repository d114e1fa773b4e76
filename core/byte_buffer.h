// One heap block of bytes that is not zero-filled when made (the inflater and
// the dictionary scanner write every byte they use) and that shrinks in
// place, which a block from operator new cannot: the dictionary compacts its
// words inside the inflated JSON and keeps that same block.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace pelorine::core {

class ByteBuffer {
 public:
  ByteBuffer() = default;

  // A block of `size` bytes with unspecified contents; throws std::bad_alloc.
  static ByteBuffer Allocate(std::size_t size);

  // Keeps the first min(old, new) bytes; shrinking does not move them.
  void Resize(std::size_t size);

  [[nodiscard]] char* data() { return data_.get(); }
  [[nodiscard]] const char* data() const { return data_.get(); }
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] std::string_view view() const { return {data_.get(), size_}; }

 private:
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> data_;
  std::size_t size_ = 0;
};

}  // namespace pelorine::core
