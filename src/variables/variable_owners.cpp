// The object that owns an accessed variable for reports, and the kind under which it is reported.
#include <array>
#include <cstdlib>
#include <optional>

#include "flowdeck/variables.h"
#include "platform/directories.h"
#include "shared/areas.h"
#include "shared/records/globals.h"

namespace flowdeck {
namespace {

/// What the variable's object is, as the variable-access library tells it.
enum class ObjectKind : Word {
  stream = 1,
  block = 2,
  information = 3,
  stream_like = 4,
  global = 5,
  global_too = 6,
  named_stream = 7
};

/// The role of a variable in its code's last digit: 1 is a VARY entry or a variable added by program.
enum class Role : Word { first = 1, second, third, fourth };

constexpr Word kUserParameter = 45;
constexpr Word kLocalParameter = 63;
constexpr Word kModelNumbered = 17;
constexpr Word kCostBlock = 18;
constexpr std::array<Word, 3> kFractionTypes{29, 30, 32};
/// The units types whose block variables are reported under the utility usage.
constexpr std::array<Word, 9> kUsageUnits{8, 10, 12, 13, 47, 59, 62, 63, 119};
constexpr Word kCostUnits = 8;

// An ID of 0 means that no owner was found.
struct Owner {
  Word id = 0;
  Word kind = 0;
};

// Digits above 2 drop by 2, so 3 and 4 act as roles 1 and 2, and 5 and 6 become 3 and 4. Code 25
// has digit 5 and gives Role::third.
Role role_of(Word code) {
  const Word digit = code - 10 * (code / 10);
  return Role{digit > 2 ? digit - 2 : digit};
}

// Entries of another kind are passed over even if their stream number matches; the first match
// wins.
std::optional<Connection> connection_of(const Entries<Connection>& connections, Word stream) {
  const Word stream_kind = node_kinds().stream_connection();
  return first_of(connections, [&](const Connection& entry) {
    return entry.stream() == stream && entry.kind() == stream_kind;
  });
}

Owner owner_of(const ConnectionEnd& end) { return {end.id, code_of(end.kind)}; }

// Picks one end of the stream's connection by role, or the stream itself where that end does not
// serve. With ends 7 and 9, neither of them a stream, roles first and third give 7, second and
// fourth give 9. With no first end, third gives 9 and the others give the stream. A stream without
// a connection has no owner.
Owner stream_owner(const Entries<Connection>& connections, Role role, Word stream) {
  const auto entry = connection_of(connections, stream);
  if (!entry) return {};
  const Owner itself{stream, node_kinds().stream()};
  const Owner first = owner_of(entry->first_end());
  const Owner second = owner_of(entry->second_end());
  const bool has_first = first.id != 0;
  const bool first_is_stream = has_first && first.kind == itself.kind;

  // A provisional choice; the lines below replace it where the first end is absent or is itself a
  // stream.
  Owner owner = role == Role::first || role == Role::third ? first : second;
  if (role == Role::first && owner.id == 0) owner = itself;
  if (role == Role::second && (!has_first || first_is_stream)) owner = itself;
  if (role == Role::third && owner.id == 0) owner = second;
  if (role == Role::fourth && (!has_first || first_is_stream)) owner = itself;
  return owner;
}

/// The owner of a variable of a stream that is known by name; `flag` bit 0 prefers the stream itself.
Owner ADVARH(const Entries<Connection>& connections, Role role, Word stream, Word flag) {
  const auto entry = connection_of(connections, stream);
  if (!entry) return {};
  // Unlike in stream_owner, an existing first end wins whatever the role.
  if (entry->first_end().id != 0) return owner_of(entry->first_end());
  // judge passes 0 or -1, and -1 has bit 0 set. Role::third goes on to the second end even then.
  if ((flag & 1) != 0 && role != Role::third) return {stream, node_kinds().stream()};
  return owner_of(entry->second_end());
}

bool is_object(Word id) { return names_record(id); }

struct OwningObject : Record {
  using Record::Record;
  Word& kind() const { return word(3); }
};

// The sign of the stored kind is dropped, so a negative kind compares equal to its positive code.
Word kind_of(Word object) { return std::abs(OwningObject{object}.kind()); }

struct Judged {
  Owner owner;
  // The object to test against the ignored ones; 0 lets IU_ADVARB use the owner's ID instead.
  Word chosen = 0;
  // 0 in the ordinary case; 1 to 4 each mark one special case in judge or block_owner.
  Word status = 0;
};

/// The entries of other VARY-like and controller uses of the same user parameter, and of the rest.
struct ParameterUses {
  Word varied = 0;
  Word other = 0;
};

// Scans the whole table for the parameter number of `row`, leaving out the row itself, so a sole
// user gets 0 for both counts.
ParameterUses uses_of(const Entries<ACCTAB>& variables, const Entries<ACCTB2>& details, Word row) {
  ParameterUses uses;
  const Word parameter = details[row].parameter_number();
  for (const Word other : one_to(variables.count())) {
    if (other == row || details[other].parameter_number() != parameter) continue;
    // The VARY entries of design specs, case studies and sensitivity blocks have type -1; those of
    // controllers are known by direction 2.
    const bool varied = details[other].direction() == 2 || variables[other].type() == -1;
    ++(varied ? uses.varied : uses.other);
  }
  return uses;
}

Judged block_owner(const Entries<ACCTAB>& variables, const Entries<ACCTB2>& details, Word row, Word code) {
  const ACCTAB entry = variables[row];
  const Word object = entry.object();
  const Role role = role_of(code);
  // Kind 0 stands unless a case below finds a better one, as when the object names no record.
  Judged judged{.owner = {object, 0}};
  switch (details[row].variable_type()) {
    case kUserParameter: {
      // A parameter has no object of its own, so its ID is made from a base plus its number.
      judged.owner = {node_kinds().user_parameter_base() + details[row].parameter_number(),
                      node_kinds().user_parameter()};
      const ParameterUses uses = uses_of(variables, details, row);
      // Status 2 marks a row with no rival of its own sort. If row 2 varies parameter 3 and row 5
      // reads it, row 2 finds no other varied use and row 5 no other reading use, so both get 2. A
      // second varying row would clear it for row 2.
      if (code < 10 &&
          ((role == Role::first && uses.varied == 0) || (role == Role::second && uses.other == 0)))
        judged.status = 2;
      judged.chosen = judged.owner.id;
      break;
    }
    case kLocalParameter: judged.owner.id = 0; break;
    case kModelNumbered: {
      const Word wanted = code_of(node_kinds().utility());
      if (is_object(object)) judged.owner.kind = kind_of(object);
      // Without a record the object's kind is unknown, and the case goes on only if the utility
      // code is itself 0.
      const bool goes_on = is_object(object) ? judged.owner.kind == wanted : wanted == 0;
      if (goes_on && contains(kUsageUnits, entry.units_type())) {
        // Half the ID base is added to the block's ID, which gives the usage an ID different from
        // the block's.
        judged.owner = {object + id_base() / 2, node_kinds().utility_usage()};
      }
      break;
    }
    case kCostBlock:
      if (is_object(object)) judged.owner.kind = kind_of(object);
      // Only a cost in the first role moves to the flowsheet's economic block; otherwise the block
      // stays the owner.
      if (entry.units_type() == kCostUnits && role == Role::first && problem().flowsheet_record() != 0) {
        judged.owner = {problem().flowsheet_record(), code_of(node_kinds().economic_block())};
      }
      break;
    default:
      if (is_object(object)) judged.owner.kind = kind_of(object);
  }
  return judged;
}

Judged judge(const Entries<ACCTAB>& variables, const Entries<ACCTB2>& details,
             const Entries<Connection>& connections, Word row, Word code) {
  const ACCTAB entry = variables[row];
  const ACCTB2 detail = details[row];
  const Word object = entry.object();
  const Role role = role_of(code);
  Judged judged{.owner = {object, 0}};
  // Values outside the enumeration are possible here and end in the default case.
  switch (ObjectKind{detail.object_kind()}) {
    case ObjectKind::stream:
      // The ignore test is made on the stream, even when the owner turns out to be a block at one
      // of its ends.
      judged.chosen = object;
      if (role == Role::second && code < 10 && contains(kFractionTypes, detail.variable_type())) {
        judged.status = 3;
      } else {
        judged.owner = stream_owner(connections, role, object);
      }
      break;
    case ObjectKind::block: return block_owner(variables, details, row, code);
    case ObjectKind::information:
      judged.owner = {problem().flowsheet_record(), code_of(node_kinds().economic_block())};
      judged.chosen = judged.owner.id;
      break;
    case ObjectKind::stream_like:
      judged.chosen = object;
      if (role == Role::second) {
        // The owner stays the stream's ID with kind 0; its connection is not looked up.
        judged.status = 1;
      } else {
        judged.owner = stream_owner(connections, role, object);
      }
      break;
    case ObjectKind::global:
    case ObjectKind::global_too:
      judged.owner =
          role == Role::first ? Owner{0, 0} : Owner{node_kinds().global_object(), node_kinds().global()};
      judged.chosen = judged.owner.id;
      break;
    case ObjectKind::named_stream: {
      const Word stream = detail.first_name().words[0];
      // A second word of 1 gives flag 0, which yields status 4 in the second role; any other value
      // gives -1, which lets ADVARH prefer the stream itself.
      const Word flag = detail.first_name().words[1] == 1 ? 0 : -1;
      judged.owner.id = stream;
      if (role == Role::second && flag == 0) {
        judged.status = 4;
      } else {
        judged.owner = ADVARH(connections, role, stream, flag);
      }
      break;
    }
    default: judged.chosen = object;
  }
  return judged;
}

}  // namespace

void IU_ADVARB(Word& variables, const Word& variable_width, const Word& count, Word& details,
               const Word& detail_width, const Word&, Word& connections, const Word& connection_width,
               const Word& connection_count, const Word& row, const Word& code, Word& owner, Word& kind,
               Word& ignored, Word& status) noexcept {
  const Entries<ACCTAB> variable_entries{&variables, variable_width, count};
  const Entries<ACCTB2> detail_entries{&details, detail_width, count};
  const Entries<Connection> connection_entries{&connections, connection_width, connection_count};
  // Row and code are copied before any output is written, so the result holds even if an output
  // shares their storage.
  const Word entry = row;
  const Word variable_code = code;
  // A row outside the table gives zeros in all outputs, and the ignored objects are not consulted.
  if (!variable_entries.has(entry)) {
    owner = kind = status = ignored = 0;
    return;
  }
  const Judged judged = judge(variable_entries, detail_entries, connection_entries, entry, variable_code);
  owner = judged.owner.id;
  kind = judged.owner.kind;
  status = judged.status;
  const Word chosen = judged.chosen != 0 ? judged.chosen : judged.owner.id;
  Word ignored_objects = 0;
  DMS_GETIGN(ignored_objects);
  DMS_CHKIGN(ignored_objects, chosen, ignored);
}

// Takes the role directly as 1 to 4, not as a variable code, so role_of's folding of digits does
// not apply.
void IU_ADSVAR(Word& connections, const Word& width, const Word& count, const Word& role, const Word& stream,
               Word& owner, Word& kind) noexcept {
  const Owner found = stream_owner({&connections, width, count}, Role{role}, stream);
  owner = found.id;
  kind = found.kind;
}

}  // namespace flowdeck
