/*
 * Releases the equation-oriented records of one block. IU_DLEOSENT takes their ids and works from
 * the inside out: arrays, nodes and parts go before the record through which they are reached.
 * Ports and connections also need routines from a library loaded at run time, which must run while
 * the records they refer to still exist.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "shared/loaded_routine.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

constexpr Packed<4> kPortLibrary = "CRALVET";

// Every owned array has count() entries, and both are read through the record, which is therefore
// released last. An id of 0 means there is nothing to release.
template <class Inputs>
void release_inputs(Word id) {
  if (id == 0) return;
  const Inputs inputs{id};
  for (const Word array : Inputs::kOwnedArrays) release_all(inputs.array(array, inputs.count()));
  release(id);
}

/// The equation-oriented form of the current level, if it has one.
class LevelForm {
 public:
  // The library must be loaded before find() can look in it. If the routine sets no form, `form_`
  // stays 0 and remove_connection does nothing.
  LevelForm() {
    DMS_FPLDLB(library_, kPortLibrary, std::ssize(kPortLibrary.words), 0, diagnostics().library_loading());
    Word level = current_level();
    find("SMEO_GET_CNTRFRM_F").call_with_10_slots({&level, &form_});
  }

  void remove_connection(const Name& name) {
    if (form_ == 0) return;
    // The name is padded to 32 characters; the length is passed by address here and the text's
    // size again by value at the end.
    Word length = 32;
    std::string text = padded(unpack(name), length);
    Word* spare = &dummy_argument();
    find("SMEO_REMOVE_CONN_F")
        .call_with_10_slots(
            {&form_, text.data(), &length, spare, spare, spare, spare, spare, spare, by_value(text.size())});
  }

 private:
  LoadedRoutine find(const Packed<5>& routine) const {
    Word handle = 0;
    Word status = 0;
    DMS_FPFIND(handle, routine, library_, diagnostics().library_loading(), status);
    return LoadedRoutine{handle};
  }

  Word library_ = 0;
  Word form_ = 0;
};

void release_connections(Word id) {
  if (id == 0) return;
  LevelForm form;
  for (const ConnectionNode node : ConnectionNodes{id}.nodes()) {
    // The connection is removed by the name that the node holds, so this comes before the node is
    // released.
    if (node.is_connection()) form.remove_connection(node.name());
    release_owned_records(node);
    for (const ConnectionPart part : node.parts()) {
      release_owned_records(part);
      release(part.id());
    }
    release(node.id());
  }
  release(id);
}

void destroy_ports(Word block, Word flag, Word ports, Word port_data) {
  LoadedRoutine::by_packed_names(kPortLibrary, "SMEO_DESTROYPORT")
      .call_with_10_slots({&block, &flag, &ports, &port_data});
}

}  // namespace

void IU_DLEOSENT(const Word& block, const Word& flag, const Word& first, const Word& variables,
                 const Word& second, const Word& ports, const Word& port_data, const Word& third,
                 const Word& connections, const Word& lists) noexcept {
  release(first);
  release_inputs<VariableInputs>(variables);
  release(second);
  // Needs the ids of both the ports and their data, so it runs before either is released.
  if (ports != 0) destroy_ports(block, flag, ports, port_data);
  release_inputs<PortInputs>(ports);
  release(port_data);
  release(third);
  release_connections(connections);
  release_inputs<ListInputs>(lists);
}

}  // namespace flowdeck
