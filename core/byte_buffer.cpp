#include "core/byte_buffer.h"

#include <new>

namespace pelorine::core {

ByteBuffer ByteBuffer::Allocate(std::size_t size) {
  ByteBuffer buffer;
  buffer.Resize(size);
  return buffer;
}

void ByteBuffer::Resize(std::size_t size) {
  if (size == 0) {
    data_.reset();
  } else {
    // realloc leaves the block as it was when it fails.
    void* grown = std::realloc(data_.get(), size);
    if (grown == nullptr) throw std::bad_alloc();
    (void)data_.release();
    data_.reset(static_cast<char*>(grown));
  }
  size_ = size;
}

}  // namespace pelorine::core
