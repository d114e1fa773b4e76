// Turns a decoded object graph into the save record, copying its strings out
// under a budget so shared strings cannot multiply into unbounded memory.
#include "save/nrbf_reader.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "save/nrbf_graph.h"

namespace pelorine::save::nrbf {
namespace {

using Database_v1::Database;
using Database_v1::NullableString;

// Walks from the root object down to lists, arrays and elements, following ids through the graph.
// Lookups below the root are used without a null test because DecodeGraph fails on a reference
// that is missing or of the wrong kind. A false return must leave error_ set, since Run reports
// it.
class Binder {
 public:
  Binder(const ObjectGraph& graph, const ReadLimits& limits) : g_(graph), limits_(limits) {}

  Result<Database> Run() {
    Database db;
    if (!Bind(db)) return Fail(error_);
    return db;
  }

 private:
  // Called before the copy or reserve it pays for, so the limit stops the allocation itself.
  bool Charge(std::size_t bytes) {
    materialized_ += bytes;
    if (materialized_ > limits_.maxMaterializedBytes) {
      error_ = "the record is too large";
      return false;
    }
    return true;
  }

  bool TakeString(const Value& v, NullableString& out) {
    if (v.tag == Value::kNull) {
      out.reset();
      return true;
    }
    const Obj* s = g_.Lookup(static_cast<int32_t>(v.number));
    // The flat 16 makes empty strings cost something too; a 10-byte string costs 26, again for
    // each field that refers to it.
    if (!Charge(s->count + 16)) return false;
    out.emplace(g_.input.substr(s->first, s->count));
    return true;
  }
  // Meant for values read from int32 members, which fit back without loss.
  static int32_t Int(const Value& v) { return static_cast<int32_t>(v.number); }

  // Reads a list through its two leading values, lv[0] for the items array and lv[1] for the size.
  // `out` must be empty on entry, because its size is the loop's progress.
  template <typename T, typename Fill>
  bool TakeList(const Value& v, std::string_view field, std::vector<T>& out, Fill fill) {
    if (v.tag == Value::kNull) {
      error_ = fmt::format("{} is null", field);
      return false;
    }
    const Obj* list = g_.Lookup(static_cast<int32_t>(v.number));
    const Value* lv = &g_.values[list->first];
    if (lv[0].tag == Value::kNull) {
      error_ = fmt::format("{} has no items array", field);
      return false;
    }
    const Obj* array = g_.Lookup(static_cast<int32_t>(lv[0].number));
    const int64_t size = lv[1].number;
    // The array may be longer than the list: size 3 in an array of length 4 is accepted, and the
    // loop stops after three elements without looking at a null in the fourth place. A null before
    // that is an error.
    if (size < 0 || size > array->length) {
      error_ = fmt::format("{} has size {} beyond its array of {}", field, size, array->length);
      return false;
    }
    if (!Charge(static_cast<std::size_t>(size) * sizeof(T))) return false;
    out.reserve(static_cast<std::size_t>(size));
    for (uint32_t i = 0; i < array->count && static_cast<int64_t>(out.size()) < size; ++i) {
      const Slot& slot = g_.slots[array->first + i];
      if (slot.nullRun) {
        error_ = fmt::format("{} holds a null element", field);
        return false;
      }
      const Obj* element = g_.Lookup(slot.idOrCount);
      out.emplace_back();
      if (!fill(&g_.values[element->first], out.back())) return false;
    }
    return true;
  }

  bool Bind(Database& db) {
    const Obj* root = g_.Lookup(g_.rootId);
    if (root == nullptr || root->kind != ObjKind::kClass || root->cls != ClassId::kDatabase) {
      error_ = "the root object is not a Database";
      return false;
    }
    // Indices follow the schema order, whatever order the file declared, so a change to the
    // schema's order must be repeated here. In hints, for example, index 1 is the language and 2
    // the word order.
    const Value* v = &g_.values[root->first];
    auto user = [this](const Value* m, Database_v1::User& u) {
      u.id = Int(m[0]);
      u.coin = Int(m[1]);
      u.level = Int(m[2]);
      u.free_search = Int(m[3]);
      u.free_shuffle = Int(m[4]);
      u.free_hint = Int(m[5]);
      u.bucket = Int(m[6]);
      u.piggybank = Int(m[7]);
      return TakeString(m[8], u.language);
    };
    auto saveLevel = [this](const Value* m, Database_v1::SaveLevel& s) {
      s.level = Int(m[2]);
      return TakeString(m[0], s.matrix) && TakeString(m[1], s.remain_words) && TakeString(m[3], s.language);
    };
    auto daily = [this](const Value* m, Database_v1::DailyPuzzle& d) {
      d.day = Int(m[0]);
      d.month = Int(m[1]);
      return TakeString(m[2], d.language);
    };
    auto hint = [this](const Value* m, Database_v1::Hint& h) {
      h.level = Int(m[0]);
      h.word_order = Int(m[2]);
      h.letter_order = Int(m[3]);
      return TakeString(m[1], h.language);
    };
    if (!TakeList(v[0], "userTable", db.userTable, user) ||
        !TakeList(v[1], "saveLevelTable", db.saveLevelTable, saveLevel) ||
        !TakeList(v[2], "dailyPuzzleTable", db.dailyPuzzleTable, daily) ||
        !TakeList(v[3], "hintTable", db.hintTable, hint)) {
      return false;
    }
    db.sound = Int(v[6]);
    db.music = Int(v[7]);
    db.notification = Int(v[8]);
    db.rateus = Int(v[9]);
    db.premium = Int(v[10]);
    db.hammer = Int(v[11]);
    db.watchedRewardedCount = Int(v[13]);
    db.savedLevelSetting = Int(v[14]);
    // Taken whole, as the ten-digit stamp NewDatabase writes can exceed an int32.
    db.gameStartDate = v[15].number;
    db.analyticsConsent = Int(v[16]);
    db.feature1 = Int(v[17]);
    db.feature2 = Int(v[18]);
    db.feature3 = Int(v[19]);
    db.feature4 = Int(v[20]);
    db.feature5 = Int(v[21]);
    return TakeString(v[4], db.lastPlayedDate) && TakeString(v[5], db.userLanguage) &&
           TakeString(v[12], db.lastRewardedWatchedDate) && TakeString(v[22], db.strFeature1) &&
           TakeString(v[23], db.strFeature2) && TakeString(v[24], db.strFeature3) &&
           TakeString(v[25], db.strFeature4) && TakeString(v[26], db.strFeature5);
  }

  const ObjectGraph& g_;
  const ReadLimits& limits_;
  std::string error_;
  std::size_t materialized_ = 0;
};

}  // namespace

Result<Database> ReadDatabase(std::string_view bytes, const ReadLimits& limits) {
  // The graph's strings point into bytes, and Binder refers to the graph, so both must outlive
  // Run. The same limits apply to decoding and copying.
  const auto graph = DecodeGraph(bytes, limits);
  if (!graph.ok()) return graph.error();
  return Binder(*graph, limits).Run();
}

}  // namespace pelorine::save::nrbf
