/// The built-in tables of stream classes, substreams and attributes, and their loaders.
#pragma once

#include "shared/records/keyword_tables.h"
#include "shared/records/streams.h"

namespace flowdeck {

/// Which chain an attribute belongs to, and which built-in tables describe it.
enum class AttributeKind : Word { substream = 1, stream = 2 };

/// A built-in stream class lists either substreams or stream attributes; a list is a record of names.
struct StreamClassRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Word& attribute_list() const { return cell(2); }
  Word& substream_list() const { return cell(3); }
};

/// Row 1 is the default substream.
struct SubstreamRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Name& class_name() const { return cell<Name>(2); }
};

struct SubstreamClassRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Name& type() const { return cell<Name>(2); }
  Word& attribute_list() const { return cell(3); }
};

/// Row 1 is MIXED.
struct SubstreamTypeRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  ComponentKind& component_kind() const { return cell<ComponentKind>(2); }
};

/// A built-in attribute. Row 1 is the default attribute of its kind.
struct BuiltInAttributeRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Name& type() const { return cell<Name>(2); }
  Word& label_list() const { return cell(3); }  ///< An integer record; 0 for none.
  Word& value_list() const { return cell(4); }  ///< A real record; 0 for none.
};

/// A row of an attribute type's dimension table: one dimension of the attribute.
struct DimensionRow : TableRow {
  using TableRow::TableRow;
  Word& label() const { return cell(1); }
  Word& label_argument() const { return cell(2); }
  /// The three values that each element of the dimension starts with.
  Real& value(Word vector) const { return cell<Real>(2 + vector); }
};

inline Table<StreamClassRow> stream_class_table() { return Table<StreamClassRow>{tables().stream_classes()}; }
inline Table<SubstreamRow> substream_table() { return Table<SubstreamRow>{tables().substreams()}; }
inline Table<SubstreamClassRow> substream_class_table() {
  return Table<SubstreamClassRow>{tables().substream_classes()};
}
inline Table<SubstreamTypeRow> substream_type_table() {
  return Table<SubstreamTypeRow>{tables().substream_types()};
}
inline Table<BuiltInAttributeRow> built_in_attributes(AttributeKind kind) {
  return Table<BuiltInAttributeRow>{kind == AttributeKind::stream ? tables().stream_attributes()
                                                                  : tables().substream_attributes()};
}
inline Table<AttributeTypeRow> attribute_types(AttributeKind kind) {
  return Table<AttributeTypeRow>{kind == AttributeKind::stream ? tables().stream_attribute_types()
                                                               : tables().substream_attribute_types()};
}

/// The chain of attributes of a kind.
inline ChainHead attribute_chain(AttributeKind kind) {
  return kind == AttributeKind::stream ? problem().stream_attributes() : problem().substream_attributes();
}

/// The record of the attribute of that kind and name; 0 when there is none.
Word find_attribute(AttributeKind kind, const Name& name);

/// Loads the built-in attribute of a row of its table and gives its record: the one that exists already,
/// the new one, or 0 when the table names a type that does not exist.
Word LDAT(AttributeKind kind, Word row);

/// Makes the record of the built-in substream of a row of the substream table, loading its class as needed,
/// and gives its ID; 0 when the class is not built in either.
Word LDSSCL(Word row);

}  // namespace flowdeck
