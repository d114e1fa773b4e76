// Decodes a save file's object graph with an explicit stack (no recursion),
// accepting at each position only the records the schema allows there.
#include "save/nrbf_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "base/printable.h"
#include "save/utf8.h"

namespace pelorine::save::nrbf {
namespace {

// How one class record ordered its members. ClassWithId records reuse the entry of an earlier
// object, so many objects may share one.
struct Meta {
  ClassId cls;
  std::array<uint8_t, kMaxMembers> schemaIndex;  // declared position -> schema position
};

// An object still being filled. `next` counts finished members or array positions, and the object
// is complete exactly when next equals total. A null run advances it by several positions at once.
struct Frame {
  uint32_t obj;
  uint32_t next;
  uint32_t total;
  bool array;
};

enum class Expect : uint8_t { kString, kClass, kArray };

// A reference whose target cannot be checked yet, since it may come later in the file. `offset` is
// kept only for the error message; `cls` is ignored when a string is expected.
struct Pending {
  int32_t id;
  Expect expect;
  ClassId cls;
  std::size_t offset;
};

const char* KindName(Expect e) {
  switch (e) {
    case Expect::kString:
      return "a string";
    case Expect::kClass:
      return "an object";
    case Expect::kArray:
      return "an array";
  }
  return "?";
}

class Parser {
 public:
  Parser(std::string_view in, const ReadLimits& limits) : in_(in), limits_(limits) {
    g_.input = in;
    // dense holds index + 1, with 0 meaning no object. A 600-byte input gets 102 entries, so ids 1
    // to 101 are looked up here and the rest go to the sparse map.
    g_.dense.assign(in.size() / 6 + 2, 0);
    // Sized from the input (records have minimum sizes), so growth is rare.
    const auto upTo = [&](std::size_t minRecordBytes) {
      // The cap limits only this first reservation, not the number of objects: 6000 bytes with
      // 6-byte records reserve 1008 entries, while very large inputs start at 65536 and grow.
      return std::min<std::size_t>(in.size() / minRecordBytes + 8, std::size_t{1} << 16);
    };
    g_.objs.reserve(upTo(6));
    g_.values.reserve(upTo(4));
    g_.slots.reserve(upTo(5));
    pending_.reserve(upTo(5));
  }

  // Consumes the parser, because the graph is moved out. References are resolved only after the
  // whole graph is parsed, when every id is registered. Links inside the graph are ids and
  // indices, not pointers, so the move leaves them valid.
  Result<ObjectGraph> Run() && {
    if (!ParseGraph() || !ResolveReferences()) return pelorine::Fail(error_);
    return std::move(g_);
  }

 private:
  // ---- input -------------------------------------------------------------
  bool Fail(std::string message) {
    // The first message wins, so callers can pass false up without hiding the cause. pos_ is where
    // reading stood at that moment.
    if (error_.empty()) error_ = fmt::format("at byte {}: {}", pos_, message);
    return false;
  }
  bool Truncated() { return Fail("the file ends inside a record"); }
  [[nodiscard]] std::size_t Left() const { return in_.size() - pos_; }

  bool U8(uint8_t& out) {
    if (Left() < 1) return Truncated();
    out = static_cast<uint8_t>(in_[pos_++]);
    return true;
  }
  // The format is little-endian, like every machine we ship on.
  static_assert(std::endian::native == std::endian::little);
  bool I32(int32_t& out) {
    if (Left() < 4) return Truncated();
    std::memcpy(&out, in_.data() + pos_, 4);
    pos_ += 4;
    return true;
  }
  bool I64(int64_t& out) {
    if (Left() < 8) return Truncated();
    std::memcpy(&out, in_.data() + pos_, 8);
    pos_ += 8;
    return true;
  }
  // Length-prefixed UTF-8: at most five prefix bytes, the fifth below 8.
  bool Text(std::string_view& out) {
    uint32_t length = 0;
    if (Left() > 0 && static_cast<uint8_t>(in_[pos_]) < 0x80) {  // short strings: one prefix byte
      length = static_cast<uint8_t>(in_[pos_++]);
    } else {
      for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        // Four bytes give 28 bits and the fifth at most 3 more, so the length stays below 2^31.
        // The test also rejects a fifth byte with its continuation bit set, which bounds the loop.
        if (i == 4 && b > 0x07) return Fail("invalid string length prefix");
        // Seven bits per byte, lowest group first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
      }
    }
    if (length > Left()) return Fail(fmt::format("string of {} bytes runs past the end of the file", length));
    if (length > limits_.maxStringBytes) return Fail(fmt::format("string of {} bytes is too long", length));
    // A view into the input, not a copy; StringRecord derives its offset from this pointer. pos_
    // moves only after the UTF-8 check, so that error names the string's first byte.
    out = in_.substr(pos_, length);
    if (!IsValidUtf8(out)) return Fail("string is not valid UTF-8");
    pos_ += length;
    return true;
  }

  // ---- ids -----------------------------------------------------------------
  [[nodiscard]] const Obj* Lookup(int32_t id) const { return g_.Lookup(id); }
  // Libraries, strings, classes and arrays share one id space, so a duplicate is refused across
  // kinds. The new object is the last in objs, which ClassRecord and ArrayRecord rely on for their
  // frames. Growing objs can move its elements, so no Obj pointer or reference may be used after
  // this call.
  bool Register(int32_t id, const Obj& obj) {
    if (id == 0) return Fail("object id 0");
    if (Lookup(id) != nullptr) return Fail(fmt::format("duplicate object id {}", id));
    g_.objs.push_back(obj);
    const auto index = static_cast<uint32_t>(g_.objs.size() - 1);
    // Negative ids and ids past the table are accepted and go to the sparse map, which stores the
    // plain index, without the + 1.
    if (id > 0 && static_cast<std::size_t>(id) < g_.dense.size()) {
      g_.dense[static_cast<std::size_t>(id)] = index + 1;
    } else {
      g_.sparse.emplace(id, index);
    }
    return true;
  }
  bool LibraryDefined(int32_t id) {
    const Obj* lib = Lookup(id);
    if (lib == nullptr || lib->kind != ObjKind::kLibrary) {
      return Fail(fmt::format("library {} is used before it is defined", id));
    }
    return true;
  }

  // ---- records ---------------------------------------------------------------
  bool Header() {
    uint8_t tag = 0;
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!U8(tag)) return false;
    if (tag != static_cast<uint8_t>(RecordType::kSerializedStreamHeader))
      return Fail("no serialization header");
    // The root id is only stored here. Its object does not exist yet, and Binder checks it after
    // decoding.
    if (!I32(g_.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail(fmt::format("unsupported format version {}.{}", major, minor));
    return true;
  }

  bool Library() {
    int32_t id = 0;
    std::string_view name;
    if (!I32(id) || !Text(name)) return false;
    if (name != kLibraryName) return Fail(fmt::format("unknown library \"{}\"", base::Printable(name)));
    return Register(id, Obj{ObjKind::kLibrary});
  }

  bool StringRecord(int32_t& id) {
    std::string_view value;
    if (!I32(id) || !Text(value)) return false;
    // Only the offset and length of the text are kept; the class field has no meaning for strings.
    return Register(
        id, Obj{ObjKind::kString, ClassId::kDatabase, 0, static_cast<uint32_t>(value.data() - in_.data()),
                static_cast<uint32_t>(value.size())});
  }

  // Reads one member's type information and checks it against the schema member.
  bool MemberType(uint8_t binaryType, const Member& member) {
    uint8_t primitive = 0;
    std::string_view name;
    int32_t library = 0;
    switch (binaryType) {
      case 0:
        if (!U8(primitive)) return false;
        break;
      // Types 2, 5, 6 and 7 are recognised but fit no member kind below, so they end in the error
      // that names the member.
      case 1:
      case 2:
      case 5:
      case 6:
        break;
      case 3:
        if (!Text(name)) return false;
        break;
      case 4:
        if (!Text(name) || !I32(library) || !LibraryDefined(library)) return false;
        break;
      case 7:
        if (!U8(primitive)) return false;
        break;
      default:
        return Fail(fmt::format("unknown member type {}", binaryType));
    }
    bool fits = false;
    switch (member.kind) {
      case MemberKind::kInt32:
        fits = binaryType == 0 && primitive == kPrimitiveInt32;
        break;
      case MemberKind::kInt64:
        fits = binaryType == 0 && primitive == kPrimitiveInt64;
        break;
      case MemberKind::kString:
        fits = binaryType == 1;
        break;
      case MemberKind::kList:
        fits = binaryType == 3 && name == Schema(member.target).name;
        break;
      case MemberKind::kItems: {
        const std::string_view element = Schema(member.target).name;
        // The size test must come first: with a name shorter than the element's,
        // substr(element.size()) would throw.
        fits = binaryType == 4 && name.size() == element.size() + 2 &&
               name.substr(0, element.size()) == element && name.substr(element.size()) == "[]";
        break;
      }
    }
    if (!fits) return Fail(fmt::format("member \"{}\" has the wrong type", member.name));
    return true;
  }

  // ClassWithId, ClassWithMembersAndTypes or SystemClassWithMembersAndTypes;
  // `expected` is the class the position requires, if any.
  bool ClassRecord(uint8_t tag, const ClassId* expected, int32_t& id) {
    uint32_t metaIndex = 0;
    if (tag == static_cast<uint8_t>(RecordType::kClassWithId)) {
      int32_t metadataId = 0;
      if (!I32(id) || !I32(metadataId)) return false;
      // An object made by ClassWithId carries a meta index too, so a chain of such records leads
      // to the same entry. The lookup runs before this object is registered, so it cannot name
      // itself.
      const Obj* model = Lookup(metadataId);
      if (model == nullptr || model->kind != ObjKind::kClass) {
        return Fail(fmt::format("class record {} names no earlier class record", metadataId));
      }
      metaIndex = model->meta;
    } else {
      std::string_view name;
      int32_t memberCount = 0;
      if (!I32(id) || !Text(name) || !I32(memberCount)) return false;
      const bool system = tag == static_cast<uint8_t>(RecordType::kSystemClassWithMembersAndTypes);
      int found = -1;
      for (int c = 0; c < kClassCount; ++c) {
        // The record type must agree with the class too: a system class in a library-class record,
        // or the reverse, counts as unknown.
        if (kClasses[static_cast<std::size_t>(c)].name == name &&
            kClasses[static_cast<std::size_t>(c)].systemClass == system) {
          found = c;
        }
      }
      if (found < 0) return Fail(fmt::format("unknown class \"{}\"", base::Printable(name)));
      const auto cls = static_cast<ClassId>(found);
      const auto& members = Schema(cls).members;
      // The count must equal the schema's. As unknown and repeated names are refused below, each
      // schema member then appears exactly once, in whatever order the file declares.
      if (memberCount < 0 || static_cast<std::size_t>(memberCount) != members.size()) {
        return Fail(
            fmt::format("class \"{}\" has {} members, expected {}", name, memberCount, members.size()));
      }
      Meta meta{cls, {}};
      uint32_t seen = 0;
      for (std::size_t m = 0; m < members.size(); ++m) {
        std::string_view memberName;
        if (!Text(memberName)) return false;
        std::size_t s = 0;
        while (s < members.size() && members[s].name != memberName) ++s;
        if (s == members.size())
          return Fail(fmt::format("class \"{}\" has no member \"{}\"", name, base::Printable(memberName)));
        // One bit per schema position, so a schema may have at most 32 members.
        if ((seen & (1u << s)) != 0) return Fail(fmt::format("member \"{}\" appears twice", memberName));
        seen |= 1u << s;
        // If the file declares schema member 2 first, schemaIndex[0] is 2 and Member stores the
        // first value it reads at first + 2.
        meta.schemaIndex[m] = static_cast<uint8_t>(s);
      }
      if (Left() < members.size()) return Truncated();
      std::array<uint8_t, kMaxMembers> types{};
      // All type bytes come first, followed by the extra data of those members that have any, so
      // the bytes are copied before MemberType moves pos_ through that data.
      for (std::size_t m = 0; m < members.size(); ++m) types[m] = static_cast<uint8_t>(in_[pos_ + m]);
      pos_ += members.size();
      for (std::size_t m = 0; m < members.size(); ++m) {
        if (!MemberType(types[m], members[meta.schemaIndex[m]])) return false;
      }
      if (!system) {
        int32_t library = 0;
        if (!I32(library) || !LibraryDefined(library)) return false;
      }
      metas_.push_back(meta);
      metaIndex = static_cast<uint32_t>(metas_.size() - 1);
    }
    const ClassId cls = metas_[metaIndex].cls;
    if (expected != nullptr && *expected != cls) {
      return Fail(fmt::format("\"{}\" where \"{}\" belongs", Schema(cls).name, Schema(*expected).name));
    }
    const auto count = static_cast<uint32_t>(Schema(cls).members.size());
    // The object takes a block of count values at the current end, which resize then creates.
    // Nested objects add their blocks behind it, so first stays valid.
    if (!Register(id, Obj{ObjKind::kClass, cls, metaIndex, static_cast<uint32_t>(g_.values.size()), count}))
      return false;
    g_.values.resize(g_.values.size() + count);
    stack_.push_back(Frame{static_cast<uint32_t>(g_.objs.size() - 1), 0, count, false});
    return true;
  }

  bool ArrayRecord(const ClassId* expected, int32_t& id) {
    uint8_t arrayType = 0;
    int32_t rank = 0;
    int32_t length = 0;
    uint8_t elementType = 0;
    std::string_view name;
    int32_t library = 0;
    if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
    if (arrayType != 0 || rank != 1) return Fail("only single-dimension arrays are allowed");
    if (!I32(length)) return false;
    if (length < 0 || length > limits_.maxArrayLength)
      return Fail(fmt::format("array length {} is out of range", length));
    if (!U8(elementType)) return false;
    if (elementType != static_cast<uint8_t>(BinaryType::kClass))
      return Fail("array of an unexpected element type");
    if (!Text(name) || !I32(library) || !LibraryDefined(library)) return false;
    int found = -1;
    for (int c = 1; c <= 4; ++c) {
      if (kClasses[static_cast<std::size_t>(c)].name == name) found = c;
    }
    if (found < 0) return Fail(fmt::format("array of unknown class \"{}\"", base::Printable(name)));
    const auto cls = static_cast<ClassId>(found);
    if (expected != nullptr && *expected != cls) return Fail("array of the wrong element class");
    // count starts at 0 and is set when the frame is popped. An empty array gets no frame and
    // keeps 0. Nothing is allocated from length, which comes from the file.
    Obj obj{ObjKind::kArray, cls, 0, static_cast<uint32_t>(g_.slots.size()), 0, length};
    if (!Register(id, obj)) return false;
    if (length > 0)
      stack_.push_back(
          Frame{static_cast<uint32_t>(g_.objs.size() - 1), 0, static_cast<uint32_t>(length), true});
    return true;
  }

  void Expecting(int32_t id, Expect expect, ClassId cls) {
    pending_.push_back(Pending{id, expect, cls, pos_});
  }

  // Reads the next member of the class object on top of the stack. Numbers are stored directly,
  // while a nested object is stored as its id and its frame left for ParseGraph to fill.
  bool Member(std::size_t frameIndex) {
    // A copy, since a nested record pushes onto stack_ and may move it. Likewise valueIndex is
    // computed before any nested record, because growth of objs would leave `obj` dangling.
    const Frame frame = stack_[frameIndex];
    const Obj& obj = g_.objs[frame.obj];
    const std::size_t schemaPos = metas_[obj.meta].schemaIndex[frame.next];
    const nrbf::Member& member = Schema(obj.cls).members[schemaPos];
    const std::size_t valueIndex = obj.first + schemaPos;
    // Advance before any nested frame is pushed, so this frame resumes at the following member
    // when the nested one is popped.
    ++stack_[frameIndex].next;
    if (member.kind == MemberKind::kInt32) {
      int32_t v = 0;
      if (!I32(v)) return false;
      g_.values[valueIndex] = Value{Value::kNumber, v};
      return true;
    }
    if (member.kind == MemberKind::kInt64) {
      int64_t v = 0;
      if (!I64(v)) return false;
      g_.values[valueIndex] = Value{Value::kNumber, v};
      return true;
    }
    for (;;) {
      uint8_t tag = 0;
      if (!U8(tag)) return false;
      int32_t id = 0;
      const auto type = static_cast<RecordType>(tag);
      // Null is accepted for strings, lists and items alike; Binder later refuses it for lists and
      // their items.
      if (type == RecordType::kObjectNull) {
        g_.values[valueIndex] = Value{Value::kNull, 0};
        return true;
      }
      if (type == RecordType::kMemberReference) {
        if (!I32(id)) return false;
        const Expect e = member.kind == MemberKind::kString ? Expect::kString
                         : member.kind == MemberKind::kList ? Expect::kClass
                                                            : Expect::kArray;
        Expecting(id, e, member.target);
        g_.values[valueIndex] = Value{Value::kRef, id};
        return true;
      }
      bool ok = false;
      if (member.kind == MemberKind::kString && type == RecordType::kBinaryObjectString) {
        ok = StringRecord(id);
      } else if (member.kind != MemberKind::kString && type == RecordType::kBinaryLibrary) {
        if (!Library()) return false;
        continue;  // a library may precede the object that needs it
      } else if (member.kind == MemberKind::kList &&
                 (type == RecordType::kSystemClassWithMembersAndTypes || type == RecordType::kClassWithId)) {
        ok = ClassRecord(tag, &member.target, id);
      } else if (member.kind == MemberKind::kItems && type == RecordType::kBinaryArray) {
        ok = ArrayRecord(&member.target, id);
      } else {
        return Fail(fmt::format("record type {} is not allowed in member \"{}\"", tag, member.name));
      }
      if (!ok) return false;
      g_.values[valueIndex] = Value{Value::kRef, id};
      return true;
    }
  }

  // Fills one entry of an array: an object, a reference or a run of nulls. An array of length 4
  // holding one object and a run of three nulls has two slots, yet next moves 1 + 3 = 4.
  bool ArraySlot(std::size_t frameIndex) {
    const Frame frame = stack_[frameIndex];
    const ClassId element = g_.objs[frame.obj].cls;
    const uint32_t left = frame.total - frame.next;
    for (;;) {
      uint8_t tag = 0;
      if (!U8(tag)) return false;
      const auto type = static_cast<RecordType>(tag);
      int32_t id = 0;
      int64_t nulls = 0;
      switch (type) {
        case RecordType::kMemberReference:
          if (!I32(id)) return false;
          Expecting(id, Expect::kClass, element);
          break;
        case RecordType::kObjectNull:
          nulls = 1;
          break;
        case RecordType::kObjectNullMultiple256: {
          uint8_t n = 0;
          if (!U8(n)) return false;
          nulls = n;
          break;
        }
        case RecordType::kObjectNullMultiple: {
          int32_t n = 0;
          if (!I32(n)) return false;
          nulls = n;
          break;
        }
        case RecordType::kBinaryLibrary:
          if (!Library()) return false;
          continue;
        case RecordType::kClassWithMembersAndTypes:
        case RecordType::kClassWithId:
          // Push after recording the slot: the element's own frame goes on top.
          g_.slots.push_back(Slot{0, false});
          ++stack_[frameIndex].next;
          if (!ClassRecord(tag, &element, id)) return false;
          // ClassRecord adds no slots and only opens the element's frame, so back() is still the
          // slot pushed above.
          g_.slots.back().idOrCount = id;
          return true;
        default:
          return Fail(fmt::format("record type {} is not allowed in an array", tag));
      }
      if (type == RecordType::kMemberReference) {
        g_.slots.push_back(Slot{id, false});
        ++stack_[frameIndex].next;
        return true;
      }
      if (nulls <= 0) return Fail("empty run of nulls");
      // Going past total would make ParseGraph miss its next == total test, and the array would
      // not close. left is at least 1 here, because full frames are popped first.
      if (nulls > left) return Fail("run of nulls overshoots the array");
      g_.slots.push_back(Slot{static_cast<int32_t>(nulls), true});
      stack_[frameIndex].next += static_cast<uint32_t>(nulls);
      return true;
    }
  }

  // An open object takes the next bytes; top-level records are read only when the stack is empty.
  // The closing record is therefore accepted only after every object has all its members. Each
  // pass either pops a frame or reads at least one byte, so the loop ends.
  bool ParseGraph() {
    if (!Header()) return false;
    for (;;) {
      if (!stack_.empty()) {
        const std::size_t top = stack_.size() - 1;
        Frame& frame = stack_[top];
        if (frame.next == frame.total) {
          Obj& obj = g_.objs[frame.obj];
          // The slots of one array lie in one unbroken stretch, because its elements hold no
          // arrays of their own; the count is what was added since first.
          if (frame.array) obj.count = static_cast<uint32_t>(g_.slots.size() - obj.first);
          stack_.pop_back();
          continue;
        }
        if (!(frame.array ? ArraySlot(top) : Member(top))) return false;
        continue;
      }
      uint8_t tag = 0;
      if (!U8(tag)) return false;
      int32_t id = 0;
      switch (static_cast<RecordType>(tag)) {
        case RecordType::kMessageEnd:
          return true;
        case RecordType::kBinaryLibrary:
          if (!Library()) return false;
          break;
        case RecordType::kClassWithId:
        case RecordType::kClassWithMembersAndTypes:
        case RecordType::kSystemClassWithMembersAndTypes:
          if (!ClassRecord(tag, nullptr, id)) return false;
          break;
        case RecordType::kBinaryObjectString:
          if (!StringRecord(id)) return false;
          break;
        case RecordType::kBinaryArray:
          if (!ArrayRecord(nullptr, id)) return false;
          break;
        default:
          return Fail(fmt::format("record type {} is not allowed here", tag));
      }
    }
  }

  // Every reference must land on an object of the kind its position needs; with
  // the schema's strict typing (records hold only strings) no cycle can pass.
  bool ResolveReferences() {
    for (const Pending& p : pending_) {
      const Obj* target = Lookup(p.id);
      bool fits = false;
      if (target != nullptr) {
        switch (p.expect) {
          case Expect::kString:
            fits = target->kind == ObjKind::kString;
            break;
          case Expect::kClass:
            fits = target->kind == ObjKind::kClass && target->cls == p.cls;
            break;
          case Expect::kArray:
            fits = target->kind == ObjKind::kArray && target->cls == p.cls;
            break;
        }
      }
      if (!fits) {
        // Move back to just behind the reference, so the message gives its place and not the end
        // of the file.
        pos_ = p.offset;
        return Fail(target == nullptr
                        ? fmt::format("reference to missing object {}", p.id)
                        : fmt::format("reference to object {} that is not {}", p.id, KindName(p.expect)));
      }
    }
    return true;
  }

  std::string_view in_;
  const ReadLimits& limits_;
  std::size_t pos_ = 0;
  std::string error_;
  ObjectGraph g_;
  std::vector<Meta> metas_;
  std::vector<Frame> stack_;
  std::vector<Pending> pending_;
};

}  // namespace

Result<ObjectGraph> DecodeGraph(std::string_view bytes, const ReadLimits& limits) {
  return Parser(bytes, limits).Run();
}

}  // namespace pelorine::save::nrbf
