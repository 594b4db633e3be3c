// Stream and substream attributes that the built-in tables describe, loaded when first named.
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "shared/messages.h"
#include "streams/class_tables.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"LDAT", Level::system};

void report_unknown_type(const Name& type, const Name& attribute) {
  kReporter.report(1, Severity::severe,
                   joined(blanks(3), "ATTRIBUTE TYPE ", type, " NOT DEFINED IN ATTRIBUTE TYPE TABLE"),
                   joined(blanks(3), "BUILT IN ATTRIBUTE ID ", attribute, "WILL NOT BE INITIALIZED"), "");
}

/// A copy of a built-in list that lives for the scope; none for a list ID of 0.
class ListCopy {
 public:
  explicit ListCopy(Word list) : id_(names_record(list) ? read_table(list).id() : 0) {}
  // The destructor frees the table, so a second owner of the same ID would free it twice.
  ListCopy(const ListCopy&) = delete;
  ListCopy& operator=(const ListCopy&) = delete;
  ~ListCopy() {
    if (id_ != 0) DMS_TFREE(id_);
  }
  const Word& id() const { return id_; }

 private:
  Word id_;
};

}  // namespace

Word find_attribute(AttributeKind kind, const Name& name) {
  Word attribute = 0;
  (kind == AttributeKind::stream ? IU_FISATR : IU_FIPATR)(name, attribute);
  return attribute;
}

// Returns the attribute's ID, or 0 if its type is unknown. An attribute already present under the
// name is returned as it is, so repeated calls do not load it again.
Word LDAT(AttributeKind kind, Word row) {
  const BuiltInAttributeRow entry = built_in_attributes(kind)[row];
  const Name name = entry.name();
  if (const Word existing = find_attribute(kind, name)) return existing;
  // Both copies are released on every way out, including the early return for an unknown type, and
  // stay alive while IU_BATTR uses their IDs.
  const ListCopy labels{entry.label_list()};
  const ListCopy values{entry.value_list()};

  const Name type = entry.type();
  Word type_row = 0;
  IU_BULIN(kind == AttributeKind::stream ? tables().stream_attribute_types()
                                         : tables().substream_attribute_types(),
           type, type_row);
  if (type_row == 0) {
    report_unknown_type(type, name);
    return 0;
  }
  IU_BATTR(code_of(kind), name, type_row, labels.id(), values.id());
  // The call above hands back no ID, so the new attribute is looked up by name; the result is 0 if
  // it is not found.
  return find_attribute(kind, name);
}

}  // namespace flowdeck
