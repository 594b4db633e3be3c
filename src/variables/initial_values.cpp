// The initial values that objects give user parameters. A parameter holds the value of the last object in
// its list that is still active.
#include <algorithm>
#include <optional>
#include <vector>

#include "flowdeck/variables.h"
#include "shared/messages.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"GETADD"};

/// One object that initialised a parameter.
struct Initialiser : Entry {
  using Entry::Entry;
  Word& object() const { return word(1); }
  Word& active() const { return word(2); }
  Word& stamp() const { return word(3); }
};

/// The objects that initialised one parameter. Real word j is the value that object j gave.
struct Initialisations : Record {
  static constexpr Word kFirstIntegers = 31;
  static constexpr Word kFirstReals = 11;
  static constexpr Word kFirstObject = 1;
  static constexpr Word kObjectWords = 3;

  using Record::Record;
  Word& count() const { return word(0); }
  Entries<Initialiser> objects() const { return {address(kFirstObject), kObjectWords, count()}; }
  Real& value(Word object) const { return real(object); }
  bool is_full() const { return size() < 3 * count() + 4 || std::ssize(reals()) < count() + 2; }

  /// The value of the last active object; missing when none is active.
  Real last_active_value() const {
    for (Word object = count(); object >= 1; --object) {
      if (objects()[object].active() == 1) return value(object);
    }
    return rmiss();
  }
};

struct ParameterEntry : Entry {
  using Entry::Entry;
  Word& number() const { return word(1); }
  Word& initialisations() const { return word(2); }
};

/// The parameters that have been given initial values.
struct InitialValueList : Record {
  static constexpr Word kFirstParameter = 1;
  static constexpr Word kParameterWords = 2;

  using Record::Record;
  Word& count() const { return word(0); }
  Entries<ParameterEntry> parameters() const { return {address(kFirstParameter), kParameterWords, count()}; }
};

/// A list of objects that a caller hands over: the count in word 1, the objects from word 4.
struct ObjectList : Record {
  static constexpr Word kFirstObject = 4;

  using Record::Record;
  Word& count() const { return word(1); }
  /// A count beyond the record is cut to what it holds.
  std::span<Word> objects() const {
    return words(kFirstObject, std::clamp<Word>(count(), 0, std::max<Word>(size() - kFirstObject, 0)));
  }
};

std::optional<InitialValueList> initial_value_list() {
  const Word id = glob3().parameter_initial_values();
  if (id <= 0) return std::nullopt;
  return InitialValueList{id};
}

/// The word by which the parser knows the object whose paragraph it reads.
Word current_object() { return parser().object().words[0]; }

void add_object(const Initialisations& record, Real value) {
  const Initialiser added =
      Entries<Initialiser>{record.address(Initialisations::kFirstObject), Initialisations::kObjectWords,
                           ++record.count()}[record.count()];
  added.object() = current_object();
  added.active() = 1;
  added.stamp() = imiss();
  record.value(record.count()) = value;
}

Word new_initialisations(Real value) {
  const auto record =
      allocate<Initialisations>(Initialisations::kFirstIntegers, Initialisations::kFirstReals);
  std::ranges::fill(record.words(), imiss());
  std::ranges::fill(record.reals(), rmiss());
  record.count() = 0;
  add_object(record, value);
  return record.id();
}

/// Room for one more object; new words hold the missing values. The real part grows with the integer part.
void make_room(Initialisations& record) {
  const Word integers = record.size();
  const Word reals = std::ssize(record.reals());
  record.resize(integers + Initialisations::kObjectWords, std::max(integers + 1, reals + 1));
  std::ranges::fill(record.words().subspan(integers), imiss());
  std::ranges::fill(record.reals().subspan(reals), rmiss());
}

void set_current_value(Word parameter, Real value) {
  if (!names_record(glob2().user_parameters())) return;
  const RealRecord values = user_parameter_values();
  if (parameter >= 1 && parameter <= values.size()) values.real(parameter - 1) = value;
}

std::string object_name(const Word& object, Word word_count) {
  return padded(unpack(span_of(&object, word_count)), 2 * kCharactersPerWord);
}

void report_disabled(Word parameter, const std::string& object, Real value) {
  kReporter.report(36, Severity::warning,
                   line("PARAMETER ", integer(parameter, 6), " WAS INITIALIZED BY DISABLED OBJECT ", object),
                   line("INITIAL VALUE SET TO THE LAST ACTIVE INITIALIZATION IN SEQUENCE: "),
                   line(fixed(value, 14, 6)));
}

/// Sets the active flag of the first initialiser that is `object`; returns whether there was one.
bool set_active(const Initialisations& record, Word object, Word active) {
  const auto found = first_of(record.objects(),
                              [&](const Initialiser& initialiser) { return initialiser.object() == object; });
  if (found) found->active() = active;
  return found.has_value();
}

}  // namespace

void record_initial_value(Word number, Real value) {
  auto list = initial_value_list();
  if (!list) return;
  const auto entry = first_of(list->parameters(),
                              [&](const ParameterEntry& parameter) { return parameter.number() == number; });
  if (!entry) {
    // The list has room for five parameters and grows by one pair beyond them.
    constexpr Word kFirstRoom = 5;
    const Word count = list->count() + 1;
    const Word size = list->size();
    const Word grown = count > kFirstRoom ? size + 2 : size;
    if (grown != size || size < 2 * count + 1) list->resize(std::max(grown, 2 * count + 1));
    list->count() = count;
    const ParameterEntry added = list->parameters()[count];
    added.number() = number;
    added.initialisations() = new_initialisations(value);
    return;
  }
  if (entry->initialisations() == 0) {
    entry->initialisations() = new_initialisations(value);
    return;
  }
  Initialisations record{entry->initialisations()};
  const Word object = current_object();
  if (const auto known =
          first_of(record.objects(), [&](const Initialiser& i) { return i.object() == object; })) {
    record.value(known->row()) = value;
    return;
  }
  if (record.is_full()) make_room(record);
  add_object(record, value);
}

void DISABLE_NBPARAMI(const Word& object, const Word& word_count, const Word& stamp) noexcept {
  const auto list = initial_value_list();
  if (!list) return;
  const Word wanted = object;
  const Word stamp_value = stamp;
  const std::string name = object_name(object, std::clamp<Word>(word_count, 1, 2));
  for (const ParameterEntry parameter : list->parameters()) {
    if (parameter.initialisations() == 0) continue;
    const Initialisations record{parameter.initialisations()};
    const auto found = first_of(record.objects(), [&](const Initialiser& i) { return i.object() == wanted; });
    if (!found) continue;
    found->stamp() = stamp_value;
    found->active() = 0;
    const Real value = record.last_active_value();
    set_current_value(parameter.number(), value);
    report_disabled(parameter.number(), name, value);
  }
}

void ENABLE_NBPARAMI(const Word& enabled, const Word& kept) noexcept {
  const auto list = initial_value_list();
  if (!list || list->count() == 0) return;
  const auto objects_of = [](Word id) {
    if (!names_record(id)) return std::span<Word>{};
    const ObjectList objects{id};
    return objects.objects();
  };
  const std::span<Word> kept_span = objects_of(kept);
  const std::vector<Word> kept_objects(kept_span.begin(), kept_span.end());
  for (const Word object : objects_of(enabled)) {
    if (contains(kept_objects, object)) continue;
    for (const ParameterEntry parameter : list->parameters()) {
      if (parameter.initialisations() == 0) continue;
      const Initialisations record{parameter.initialisations()};
      if (set_active(record, object, 1)) set_current_value(parameter.number(), record.last_active_value());
    }
  }
}

}  // namespace flowdeck
