// The object graph of a save file: every object decoded and checked against
// the save schema, every reference resolved, nothing yet turned into records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "save/nrbf_schema.h"

namespace pelorine::save::nrbf {

// Bounds that keep a hostile file from costing unbounded memory or time.
struct ReadLimits {
  std::size_t maxStringBytes = std::size_t{1} << 20;
  int32_t maxArrayLength = int32_t{1} << 24;
  // Strings and records copied out of the graph; shared strings count each time.
  std::size_t maxMaterializedBytes = std::size_t{64} << 20;
};

enum class ObjKind : uint8_t { kLibrary, kString, kClass, kArray };

struct Obj {
  ObjKind kind;
  ClassId cls = ClassId::kDatabase;  // class, or element class of an array
  uint32_t meta = 0;
  uint32_t first = 0;  // string: byte offset; class: first value; array: first slot
  uint32_t count = 0;  // string: bytes; class: members; array: slot entries
  int32_t length = 0;  // array length
};

struct Value {
  enum Tag : uint8_t { kUnset, kNumber, kRef, kNull } tag = kUnset;
  int64_t number = 0;  // number, or referenced id
};

struct Slot {
  int32_t idOrCount;
  bool nullRun;
};

struct ObjectGraph {
  // Writers number objects densely from 1, so most ids index a flat table (an
  // object record takes at least six bytes, which bounds the table).
  [[nodiscard]] const Obj* Lookup(int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < dense.size()) {
      const uint32_t i = dense[static_cast<std::size_t>(id)];
      return i == 0 ? nullptr : &objs[i - 1];
    }
    const auto it = sparse.find(id);
    return it == sparse.end() ? nullptr : &objs[it->second];
  }

  std::string_view input;  // strings point into it
  int32_t rootId = 0;
  std::vector<Obj> objs;
  std::vector<uint32_t> dense;
  std::unordered_map<int32_t, uint32_t> sparse;
  std::vector<Value> values;  // a class object's members, in schema order
  std::vector<Slot> slots;    // an array's elements and null runs
};

// Explicit stack, no recursion; at each position only the records the schema
// allows there; references checked after the closing record.
Result<ObjectGraph> DecodeGraph(std::string_view bytes, const ReadLimits& limits);

}  // namespace pelorine::save::nrbf
