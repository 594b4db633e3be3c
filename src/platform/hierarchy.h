/// The hierarchy library: the tree of levels and the headers of the objects in them.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

Word KVHIER_GETTOPCNTR_F();
Word KVHIERSTK_PEEK_F();
void KVHIERSTK_PUSH_F(const Word& level);
void KVHIERSTK_POP_F();
/// The location of a level's data words.
void KVHIER_GETHIEROFFSET_F(const Word& level, Word& location, Word&);
Word KVHIER_CNTRGETMODE_F(const Word& level);
Word KVHIER_CNTRGETPROCMODE_F(const Word& level);
Word KVHIER_CNTRGETUSERPROCMODE_F(const Word& level);

/// The dotted path of a level (0: the current one); blank for the top.
void KVHIER_GETCNTRNAME_F(const Word& level, char* name, std::size_t length);
/// The dotted path of an object as seen from a level (0: the top).
void KVHIER_GETNAME_F(const Word& level, const Word& id, char* name, std::size_t length);

void KVHIER_ADDBLK_F(const Word& level, const char* name, const Word& kind, const Word& id,
                     std::size_t length);
/// Searches a level and all below it, or that level alone.
Word KVHIER_FINDITEM_F(const Word& level, const char* name, const Word& kind, Word& work, std::size_t length);
Word KVHIER_FINDIMMITEM_F(const Word& level, const char* name, const Word& kind, Word& work,
                          std::size_t length);

// Walks over the objects of one kind. The middle step returns 0 when none is left.
void KVHIER_BEGNEXT_F(const Word& level, const Word& kind, Word& walk);
Word KVHIER_NEXTITEM_F(const Word& level, Word& id, Name& name, Word&, Word& walk);
void KVHIER_ENDNEXT_F(const Word& level, Word& walk);
/// With `with_start`, a walk over levels delivers `level` itself too.
void KVHIER_BEGRECNEXT_F(const Word& level, const Word& kind, const Word& option, const Word& with_start,
                         Word& walk);
Word KVHIER_RECNEXTITEM_F(const Word& level, Word& container, Word& id, Name& name, Word&, Word& walk);
void KVHIER_ENDRECNEXT_F(const Word& level, Word& walk);

/// The level that holds an object or level; 0 above the top.
Word KVBLKHDR_GETCNTR_F(const Word& id);
Word KVBLKHDR_GETTYPE_F(const Word& id);
void KVBLKHDR_GETNAME_F(const Word& id, char* name, std::size_t length);
void KVBLKHDR_MARKACTION_F(const Word& id, const Word& action, const Word&);
/// Says that a global object has changed or goes away.
void KVGLB_DELETE_F(const Word& id, const char* how);

}  // extern "C"
}  // namespace flowdeck
