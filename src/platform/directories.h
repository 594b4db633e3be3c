/// The directories of the data-management libraries. A search gives 0 for a name that is absent.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// By hierarchy, from the current level. A name of several words may be a dotted path.
void DMS_FHRDIR(const Word* name, const Word& word_count, const Word& kind, Word& id, Word& status);
void DMS_FHBLK(const Word* name, const Word& word_count, Word& id, Word& status);
void DMS_FHSTRM(const Word* name, const Word& word_count, Word& id, Word& status);
void DMS_FIBLK(const Name& name, Word& id);
void DMS_FISTRM(const Name& name, Word& id);
/// Enters an object in a level (0: the current one). Returns 0, -1 for a name in use, or another failure.
Word DMS_AHIER(const Word& level, const Name& name, const Word& kind, const Word& id);
void DMS_RHIER(const Word& id, const Word& kind);

/// The location of an object's name.
void DMS_BLKID(const Word& id, Word& location);
void DMS_STRMID(const Word& id, Word& location);
/// A negative code for a reserved name (-1 for "ALL", -2 for "NONE"), else 0.
void DMS_RSVID(const Name& name, Word& code);
/// Sets `flag` to 1 for the name of a block in a level below the top.
void DMS_CHSBID(const Name& name, Word& flag);

/// Searches a chain linked through word 0. A positive `key` is the word of the name; a negative one is
/// minus the word that holds the name's position.
void DMS_FIANY(const Word& first, const Word& key, const Name& name, Word& id);

void DMS_GETIGN(Word& ignored_objects);
void DMS_CHKIGN(const Word& ignored_objects, const Word& id, Word& ignored);

// Macro blocks and the model directory.
Word DMS_GETMDR();
void DMS_FIMXBK(const Name& name, Word& found, Word& block, Word&, Word&, Word& entry);
void DMS_FIMTBK(const Name& name, Word&, Word& record, Word&, Word&, Word&);
Word DMS_ISCNNB(const Word& block);
/// Odd while dangling streams must be left alone.
Word DMS_ITBKUP();

// Components. List 1 holds the conventional components and list 2 the groups.
void DMS_NSQCC(const Name& name, Word& position, const Word& list);
void DMS_NSQNCC(const Name& name, Word& position);
void DMS_FICOMP(const Word& kind, const Word& position, Name& name);
/// Loads a property parameter's values, given words 4 and 6 of its directory entry.
void DMS_RLOAD(Real* values, const Word& source, const Word& count, const Word& position);

// Deleted objects that are kept whole, by the name of their level and their own.
void HADIR_ADDOBJ(const Word& directory, const char* level, const Name& name, const Word& id, Word& entry,
                  std::size_t level_length);
void HADIR_FINDOBJ(const Word& directory, const char* level, const Name& name, Word& id, Word& entry,
                   std::size_t level_length);
void HADIR_REMOVENB(const Word& directory, const Word& id, Word& work);
void HADIR_BEGNEXT(const Word& directory, Word& walk);
Word HADIR_NEXTOBJ(const Word& directory, char* level, Word& id, Name& name, Word& walk,
                   std::size_t level_length);
void HADIR_ENDNEXT(const Word& directory, Word& walk);

}  // extern "C"
}  // namespace flowdeck
