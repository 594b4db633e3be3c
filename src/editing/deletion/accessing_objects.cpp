#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "input/readback_objects.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"CHKACC"};

bool removes_quietly(Word object) {
  constexpr Word kAlwaysReported = 870;
  if (settings().quiet_deletion() == 1) return true;
  const MessageContext context = message_context();
  if (context.interactive() != 1 || context.object_kind() == kAlwaysReported ||
      KVBLKHDR_GETTYPE_F(object) != code_of(HDKIND::block))
    return false;
  Word below_top = 0;
  DMS_CHSBID(name_of(object), below_top);
  return below_top == 1;
}

void echo(DeleteRow row, const Name& name) {
  if (readback_settings().echoes_removals() != 0) MMDOBJ(row, name);
}

/// Removes the objects that access one deleted object: message, readback line, deleter.
class Removal {
 public:
  explicit Removal(Word object) : object_(object), quiet_(removes_quietly(object)) {}

  /// False when the entry leads to no object that can be deleted.
  bool remove_accessor_of(const ACCTAB& entry) const {
    if (entry.accessor_kind() == ACCKND::tear) return remove_tear(entry);
    if (entry.accessor_kind() == ACCKND::spec) return remove_spec(entry);
    const Word id = entry.accessor();
    if (!names_record(id)) return false;
    switch (entry.accessor_kind()) {
      case ACCKND::calculator_block:
        announce(3, "FORTRAN BLOCK ", DeleteRow::calculator_block, name_of(id));
        IU_DELFOR(id, kDelete);
        return true;
      case ACCKND::case_study:
        report(4, line("THE CASE STUDY BLOCK WAS REMOVED FROM THE SIMULATION BECAUSE"));
        echo(DeleteRow::case_study, Name{});
        IU_DELCAS(id);
        return true;
      case ACCKND::sensitivity_block:
        announce(5, "SENSITIVITY BLOCK ", DeleteRow::sensitivity_block, name_of(id));
        IU_DELSEN(id);
        return true;
      case ACCKND::transfer_block:
        announce(6, "TRANSFER BLOCK ", DeleteRow::transfer_block, name_of(id));
        IU_DELTRF(id);
        return true;
      case ACCKND::measurement_or_controller: remove_measurement_or_controller(id); return true;
      default: return false;
    }
  }

 private:
  void report(Word number, const std::string& first_line) const {
    if (quiet_) return;
    kReporter.report(number, Severity::note, first_line,
                     line("OF ITS ACCESSED VARIABLES HAS BEEN REMOVED. IF ITS VARIABLE REFERENCES"),
                     line("HAVE BEEN UPDATED, IT WILL BE RESTORED BEFORE THE SIMULATION RUNS."));
  }

  void report(Word number, std::string_view what, const Name& name) const {
    report(number, line(what, name, " WAS REMOVED FROM THE SIMULATION BECAUSE ONE"));
  }

  void announce(Word number, std::string_view what, DeleteRow row, const Name& name) const {
    report(number, what, name);
    echo(row, name);
  }

  bool remove_tear(const ACCTAB& entry) const {
    if (entry.is_tear_stream()) {
      announce_tear(stream_name(object_), true);
      IU_DELTRS(kForgetUserTear, object_);
      return true;
    }
    // A torn variable of the object. Only a stream has a name that a TEAR sentence can give back.
    const bool of_stream = KVBLKHDR_GETTYPE_F(object_) == code_of(HDKIND::stream);
    announce_tear(of_stream ? stream_name(object_) : name_of(object_), of_stream);
    Word listed = object_;
    IU_USRTRS(kRemoveUserTear, listed);
    // The tear goes by its own key before its slot does, or it would name a free slot.
    IU_DELTRS(kDropTear, entry.row());
    return false;
  }

  void announce_tear(const Name& name, bool echoed) const {
    if (!quiet_) kReporter.report(1, Severity::note, line("TEAR STREAM ", name, " IS DELETED"));
    if (echoed) echo(DeleteRow::stream_by_name, name);
  }

  void remove_measurement_or_controller(Word id) const {
    report(7, "MEASUREMENT BLOCK ", name_of(id));
    if (std::abs(code_of(FlowsheetObject{id}.kind())) == code_of(node_kinds().controller())) {
      IU_DELCNT(id);
    } else {
      echo(DeleteRow::measurement, name_of(id));
      IU_DLMSMT(id);
    }
  }

  bool remove_spec(const ACCTAB& entry) const {
    const Word slot = entry.sub_number();
    const FSOPT options = flowsheet_options();
    if (!options.spec_details().has(slot)) return false;
    const SpecDetail spec = options.spec_details()[slot];
    const Name name = spec.name();
    if (spec.left_side() == 0) {
      announce(2, "OPTIMIZATION ", DeleteRow::optimization, name);
      remove_optimization(name, options.variable_details()[entry.row()].level());
      return true;
    }

    report(2, spec.lower_limit() == 0 ? "CONSTRAINT " : "DESIGN SPECIFICATION ", name);
    if (slot == kReportScaleSlot) {
      echo(DeleteRow::report_scale, name);
      IU_DELSCL();
    } else {
      const bool is_constraint = spec.constraint_kind() != 0;
      echo(is_constraint ? DeleteRow::constraint : DeleteRow::design_spec, name);
      IU_DELDSP(slot, kMarkBlock, is_constraint ? kConstraint : kDesignSpec);
    }
    return true;
  }

  static void remove_optimization(const Name& name, Word level) {
    Word optimization = 0;
    {
      const InLevel there{level};
      IU_FIOPT(name, optimization);
    }
    if (optimization > 0) IU_DELOPT(optimization, kMarkBlock);
  }

  Word object_;
  bool quiet_;
};

}  // namespace

void CHKACC(Word object) {
  const Removal removal{object};
  // The deleters clear slots in place, so the table stays where it is.
  for (const ACCTAB entry : flowsheet_options().variables()) {
    if (entry.object() != object) continue;
    if (removal.remove_accessor_of(entry)) {
      entry.object() = 0;
    } else {
      CLRACC(entry.row());
    }
  }
}

}  // namespace flowdeck
