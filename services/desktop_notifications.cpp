/*
 * Keeps a list of reminders in memory and mirrors it to a JSON file after each change, so a later
 * run can pick up where this one stopped. Construction loads the file through FromJson. Schedule,
 * CancelAll and a DeliverDue that found something due then write the whole list back through
 * ToJson. Nothing here runs on a timer: a reminder is shown only when the owner calls DeliverDue,
 * which compares due times with the clock. Due times are never stored but worked out from the
 * schedule time, the delay, the repeat and the shown count. FromJson is strict, so one bad field
 * rejects the whole file.
 */
#include "services/desktop_notifications.h"

#include <simdjson.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <tuple>
#include <utility>

#include "services/file_io.h"
#include "services/json_text.h"

namespace pelorine::services {

namespace {

// Far beyond any reminder the game sets (two, a few days out), small enough
// that the due-time arithmetic cannot overflow.
constexpr std::int64_t kMaxMinutes = std::int64_t{10} * 366 * 24 * 60;
constexpr std::int64_t kMaxShown = std::int64_t{1} << 40;
constexpr std::int64_t kMaxMilliseconds = std::int64_t{60} * 60 * 1000;
constexpr std::size_t kMaxReminders = 256;
// One MiB, the most Load will read; a larger file is handled like any other unreadable one.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// The order red, green, blue, alpha is part of the file format: ReminderReader::Colour reads the
// four numbers back by position.
void AppendColour(std::string& out, const NotificationColour& c) {
  out += '[';
  AppendJsonDouble(out, c.red);
  out += ',';
  AppendJsonDouble(out, c.green);
  out += ',';
  AppendJsonDouble(out, c.blue);
  out += ',';
  AppendJsonDouble(out, c.alpha);
  out += ']';
}

// Puts the comma in front, so it may only follow a field already written in the same object.
// ToJson writes "id" by hand first for that reason.
void AppendField(std::string& out, std::string_view key) {
  out += ',';
  AppendJsonString(out, key);
  out += ':';
}

void AppendBool(std::string& out, std::string_view key, bool value) {
  AppendField(out, key);
  out += value ? "true" : "false";
}

void AppendInt(std::string& out, std::string_view key, std::int64_t value) {
  AppendField(out, key);
  out += std::to_string(value);
}

void AppendText(std::string& out, std::string_view key, std::string_view value) {
  AppendField(out, key);
  AppendJsonString(out, value);
}

// Reads one reminder; every field must be there with its type and range.
class ReminderReader {
 public:
  // The first problem is kept and later reads then do nothing, so a caller can read every field in
  // a row and check Problem() once at the end. Values read after or at a problem are meaningless
  // and must be thrown away.
  explicit ReminderReader(simdjson::dom::object object) : object_(object) {}

  [[nodiscard]] const std::string& Problem() const { return problem_; }

  std::int64_t Int(std::string_view key, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    if (!problem_.empty()) return 0;
    if (object_[key].get_int64().get(value) != simdjson::SUCCESS || value < min || value > max) {
      // Covers a missing key, a wrong type and a value out of range alike. The out-of-range value
      // is still returned, which is why Problem() must be looked at before the result is used.
      problem_ = "\"" + std::string(key) + "\" is not a whole number in " + std::to_string(min) + ".." +
                 std::to_string(max);
    }
    return value;
  }

  std::optional<std::int64_t> OptionalInt(std::string_view key, std::int64_t min, std::int64_t max) {
    simdjson::dom::element element;
    // Only an explicit null means "no value". A missing key falls through to Int and is reported
    // as a problem there.
    if (problem_.empty() && object_[key].get(element) == simdjson::SUCCESS && element.is_null()) {
      return std::nullopt;
    }
    return Int(key, min, max);
  }

  bool Bool(std::string_view key) {
    bool value = false;
    if (problem_.empty() && object_[key].get_bool().get(value) != simdjson::SUCCESS) {
      problem_ = "\"" + std::string(key) + "\" is not true or false";
    }
    return value;
  }

  std::string Text(std::string_view key) {
    std::string_view value;
    if (problem_.empty() && object_[key].get_string().get(value) != simdjson::SUCCESS) {
      problem_ = "\"" + std::string(key) + "\" is not a text";
    }
    // Copies the text, because the view points into memory owned by the simdjson parser.
    return std::string(value);
  }

  NotificationColour Colour(std::string_view key) {
    simdjson::dom::array array;
    float parts[4] = {1, 1, 1, 1};
    // The size check comes before the loop because the loop writes parts by index: with exactly
    // four elements i stays within 0..3.
    bool good =
        problem_.empty() && object_[key].get_array().get(array) == simdjson::SUCCESS && array.size() == 4;
    std::size_t i = 0;
    if (good) {
      for (const auto part : array) {
        double value = 0;
        good = good && part.get_double().get(value) == simdjson::SUCCESS && value >= 0 && value <= 1;
        parts[i++] = static_cast<float>(value);
      }
    }
    if (!good && problem_.empty()) problem_ = "\"" + std::string(key) + "\" is not four numbers in 0..1";
    return {parts[0], parts[1], parts[2], parts[3]};
  }

 private:
  simdjson::dom::object object_;
  std::string problem_;
};

}  // namespace

// Compares field by field through tuples. A field added to the request or to Pending has to be
// added here too, or two reminders that differ only in it count as equal.
bool DesktopNotifications::Pending::operator==(const Pending& other) const {
  const auto colour = [](const NotificationColour& c) { return std::tuple(c.red, c.green, c.blue, c.alpha); };
  const auto key = [&](const Pending& p) {
    const NotificationRequest& r = p.request;
    return std::tuple(r.id, r.title, r.ticker, r.text, r.delay, r.repeatEvery, r.sound, r.vibrate, r.light,
                      colour(r.lightColour), r.lightOn, r.lightOff, r.smallIcon, colour(r.smallIconColour),
                      r.largeIcon, r.exactTiming, p.scheduledAt, p.shown);
  };
  return key(*this) == key(other);
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const base::LocalClock& clock,
                                           Log& log, std::unique_ptr<NotificationPoster> poster)
    : file_(std::move(file)), clock_(clock), log_(log), poster_(std::move(poster)) {
  // Runs last because Load may log and write the file, so file_ and log_ must be set. Nothing is
  // shown here; reminders that came due earlier wait for the first DeliverDue.
  Load();
}

void DesktopNotifications::CancelAll() {
  pending_.clear();
  Write();
}

// Ids run from 1 to INT_MAX and then start at 1 again; 0 is never handed out, and FromJson refuses
// it. The counter reaches the file only with the next Write.
int DesktopNotifications::NewId() {
  lastId_ = lastId_ == INT_MAX ? 1 : lastId_ + 1;
  return lastId_;
}

void DesktopNotifications::Schedule(const NotificationRequest& request) {
  Pending p{request, clock_.Now().ToSeconds(), 0};
  // A negative delay becomes 0, which makes the reminder due at the next DeliverDue.
  p.request.delay = std::clamp(request.delay, std::chrono::minutes(0), std::chrono::minutes(kMaxMinutes));
  // A repeat of no time would come due forever; it is taken as no repeat.
  if (p.request.repeatEvery && *p.request.repeatEvery <= std::chrono::minutes(0))
    p.request.repeatEvery.reset();
  if (p.request.repeatEvery)
    p.request.repeatEvery = std::min(*p.request.repeatEvery, std::chrono::minutes(kMaxMinutes));
  pending_.push_back(std::move(p));
  Write();
}

// For example, a delay of 2130 minutes is 127800 seconds, so a reminder set at 10:00 is first due
// at 21:30 the next day.
std::int64_t DesktopNotifications::FirstDue(const Pending& p) {
  return p.scheduledAt + p.request.delay.count() * 60;
}

// The shown count selects the slot: 0 gives the first due time, 1 the first repeat. With a delay
// of 20 and a repeat of 1440 minutes, a count of 4 gives minute 20 + 4 * 1440 = 5780 after
// scheduling.
std::int64_t DesktopNotifications::NextDue(const Pending& p) {
  const std::int64_t first = FirstDue(p);
  if (!p.request.repeatEvery) return first;
  return first + p.shown * p.request.repeatEvery->count() * 60;
}

void DesktopNotifications::DeliverDue() {
  if (pending_.empty()) return;
  const std::int64_t now = clock_.Now().ToSeconds();
  bool changed = false;
  for (Pending& p : pending_) {
    if (NextDue(p) > now) continue;
    // A failed post still counts as shown: the reminder moves on or is dropped below, and is not
    // retried. Only the first failure in this object's life is logged.
    if (auto posted = poster_->Post(p.request); !posted && !toldNoService_) {
      toldNoService_ = true;
      log_.Info("Reminders are not shown: " + posted.error().message);
    }
    if (p.request.repeatEvery) {
      // Once, however many days were missed; then the next one to come.
      const std::int64_t every = p.request.repeatEvery->count() * 60;
      // Counts the slots passed, not the posts made. With a first due time at minute 20, a daily
      // repeat and now at minute 4345, it is 4325 / 1440 + 1 = 4, so the next slot is minute 5780.
      // The repeat is at least one minute, by Schedule and by FromJson, so the division is never
      // by zero.
      p.shown = std::min(kMaxShown, (now - FirstDue(p)) / every + 1);
    } else {
      // The mark is removed by the erase below, before Write. It must not reach the file, since
      // FromJson accepts no "shown" below 0. Erasing here instead would upset the loop over
      // pending_.
      p.shown = -1;  // shown once: done
    }
    changed = true;
  }
  if (!changed) return;
  std::erase_if(pending_, [](const Pending& p) { return p.shown < 0; });
  // Written after the posts, so a run that ends in between shows the same reminders again next
  // time instead of losing them.
  Write();
}

void DesktopNotifications::Load() {
  auto text = base::ReadRegularFile(file_, kMaxFileBytes);
  // No file yet is the normal first start: no warning, and nothing is written until the schedule
  // changes.
  if (!text && text.error().code == ENOENT) return;
  Result<Parsed> parsed = text ? FromJson(*text) : Result<Parsed>(text.error());
  if (!parsed) {
    log_.Warning(file_.string() + ": unreadable, replaced by an empty schedule (" + parsed.error().message +
                 ")");
    // Writes the still empty list, so the next start finds a readable file and does not warn
    // again.
    Write();
    return;
  }
  // Taken over only once the whole file has parsed, so a bad file never leaves half a schedule.
  pending_ = std::move(parsed->pending);
  lastId_ = parsed->lastId;
}

void DesktopNotifications::Write() {
  // A failure is only logged. Memory keeps the full list, and the next change tries to write all
  // of it again.
  if (auto written = WriteFileAtomically(file_, ToJson(pending_, lastId_)); !written) {
    log_.Warning(written.error().message + "; the reminders stay pending for this run only");
  }
}

std::string DesktopNotifications::ToJson(const std::vector<Pending>& pending, int lastId) {
  std::string out = "{\"lastId\":" + std::to_string(lastId) + ",\"reminders\":[";
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Pending& p = pending[i];
    const NotificationRequest& r = p.request;
    out += i == 0 ? "\n" : ",\n";
    out += "{\"id\":" + std::to_string(r.id);
    // Stored as date and time text, such as 2026-01-01T10:00:00, and turned back into seconds by
    // FromJson.
    AppendText(out, "scheduledAt", base::LocalDateTime::FromSeconds(p.scheduledAt).ToString());
    AppendInt(out, "delayMinutes", r.delay.count());
    AppendField(out, "repeatMinutes");
    out += r.repeatEvery ? std::to_string(r.repeatEvery->count()) : "null";
    AppendInt(out, "shown", p.shown);
    AppendText(out, "title", r.title);
    AppendText(out, "ticker", r.ticker);
    AppendText(out, "text", r.text);
    AppendBool(out, "sound", r.sound);
    AppendBool(out, "vibrate", r.vibrate);
    AppendBool(out, "light", r.light);
    AppendField(out, "lightColour");
    AppendColour(out, r.lightColour);
    AppendInt(out, "lightOnMs", r.lightOn.count());
    AppendInt(out, "lightOffMs", r.lightOff.count());
    AppendText(out, "smallIcon", r.smallIcon);
    AppendField(out, "smallIconColour");
    AppendColour(out, r.smallIconColour);
    AppendText(out, "largeIcon", r.largeIcon);
    AppendBool(out, "exactTiming", r.exactTiming);
    out += '}';
  }
  out += "\n]}\n";
  return out;
}

Result<DesktopNotifications::Parsed> DesktopNotifications::FromJson(std::string_view json) {
  // Owns the parsed document that root, reminders and the reader refer to, so it has to live until
  // the function returns.
  simdjson::dom::parser parser;
  // simdjson may read a little past the end of its input, so the text is copied into a buffer with
  // the padding it needs.
  const simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (const auto error = parser.parse(padded).get(root); error != simdjson::SUCCESS) {
    return Fail(std::string("not valid JSON (") + simdjson::error_message(error) + ")");
  }
  Parsed parsed;
  std::int64_t lastId = 0;
  simdjson::dom::array reminders;
  // simdjson passes errors along the chain, so a root that is not an object is refused here as
  // well.
  if (root["lastId"].get_int64().get(lastId) != simdjson::SUCCESS || lastId < 0 || lastId > INT_MAX) {
    return Fail("\"lastId\" is not a whole number in 0.." + std::to_string(INT_MAX));
  }
  parsed.lastId = static_cast<int>(lastId);
  if (root["reminders"].get_array().get(reminders) != simdjson::SUCCESS)
    return Fail("\"reminders\" is not a list");
  if (reminders.size() > kMaxReminders)
    return Fail("more than " + std::to_string(kMaxReminders) + " reminders");
  for (const auto element : reminders) {
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS) return Fail("a reminder is not an object");
    ReminderReader read(object);
    Pending p;
    NotificationRequest& r = p.request;
    r.id = static_cast<int>(read.Int("id", 1, INT_MAX));
    const std::string scheduledAt = read.Text("scheduledAt");
    r.delay = std::chrono::minutes(read.Int("delayMinutes", 0, kMaxMinutes));
    if (auto repeat = read.OptionalInt("repeatMinutes", 1, kMaxMinutes))
      r.repeatEvery = std::chrono::minutes(*repeat);
    p.shown = read.Int("shown", 0, kMaxShown);
    r.title = read.Text("title");
    r.ticker = read.Text("ticker");
    r.text = read.Text("text");
    r.sound = read.Bool("sound");
    r.vibrate = read.Bool("vibrate");
    r.light = read.Bool("light");
    r.lightColour = read.Colour("lightColour");
    r.lightOn = std::chrono::milliseconds(read.Int("lightOnMs", 0, kMaxMilliseconds));
    r.lightOff = std::chrono::milliseconds(read.Int("lightOffMs", 0, kMaxMilliseconds));
    r.smallIcon = read.Text("smallIcon");
    r.smallIconColour = read.Colour("smallIconColour");
    r.largeIcon = read.Text("largeIcon");
    r.exactTiming = read.Bool("exactTiming");
    // Checked before scheduledAt is parsed, so a missing or mistyped field is named as such and
    // not as a bad date.
    if (!read.Problem().empty())
      return Fail("reminder " + std::to_string(parsed.pending.size() + 1) + ": " + read.Problem());
    const auto at = base::LocalDateTime::Parse(scheduledAt);
    if (!at)
      return Fail("reminder " + std::to_string(parsed.pending.size() + 1) +
                  ": \"scheduledAt\" is not a date and time");
    p.scheduledAt = at->ToSeconds();
    // With "lastId" 1 and a pending id 7, the counter becomes 7 and NewId goes on with 8.
    parsed.lastId = std::max(parsed.lastId, r.id);  // no new id repeats a pending one
    parsed.pending.push_back(std::move(p));
  }
  return parsed;
}

}  // namespace pelorine::services
