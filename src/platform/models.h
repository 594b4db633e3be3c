/// What the library asks of the engine's model, property, report and input-check libraries.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

void DMS_GET_PRODUCTCODE(Word& code);

// User models.
void UMOD_ITSIZU(Name* names, Name* access_words, Name* file_kinds, const Word& count);
void UMOD_IMBMXU(const Word&, const Word&, const Word&);
void UMOD_FISYMU(Word& data_type, Word& qualifier, Word& search_tables_only, Word& id);
void UMOD_GETADU(const Keyword& sentence, Word& handled);

// Custom-environment and CAPE-OPEN models. The queries return 0 for a name they know.
Word DMS_ISQMDMODEL_F(const Word& block);
Word DMS_ISCAPEOPEN_F(const Word& block);
Word DMS_ISQMDRXN(const Word& reaction);
Word DMS_QMDGETVARPQTY_F(const Word& object, const char* name, char* quantity, std::size_t name_length,
                         std::size_t quantity_length);
Word DMS_COGETPARAMTYPE_F(const Word& block, const char* name, Word& area_type, std::size_t name_length);
Word DMS_COGETPARAMUOM_F(const Word& block, const char* name, char* unit, std::size_t name_length,
                         std::size_t unit_length);
void DMS_QMDRXNMAKEEOVAR_F(const Word& reaction, const char* second_part, const char* first_part,
                           const Word& mode, char* name, std::size_t second_length, std::size_t first_length,
                           std::size_t name_length);

// Input checks.
void ICHK_IUSERQMD();
void ICHK_IMSMT();
/// Lays out a cost block's data area in 44 result words, each passed by its address.
void ICHK_CBADRA(const Word& model, Word* data, ...);

// Reports.
void ZREP_AF2IDS(const Word& kind, const Word& id, const Word& word_count, Word* text);
/// Converts a value from SI to the output units of its type.
void ZREP_RCONV1(const Word& type, const Real& value, Real& converted, UnitLabel& unit, const Word&,
                 const Word&, Word&);

// Properties. The finders give 0 for a name they do not hold.
void PPUTL_GTDBLS(Word&, Word* databanks, Word* existing, Word&);
void PPUTL_FIOPST(const Name& name, Word& id);
void PPUTL_FISCCL(const Name& name, Word& id);
void PPUTL_FICHEM(const Name& name, Word& id);
void PPSTUB_MLCIPP();
void PPSTUB_STORE2(const Word& role, const Word& first, const Word& second, const Word& third, Word& place,
                   const Word& neutrals, const Word& cations, const Word& anions, const Word& molecule_pairs,
                   const Word& pair_molecules, const Word& cation_pairs, const Word& anion_pairs);
/// Blends assay streams into the record that `result_holder` names.
void PPPETP_BLDSTR(const Word& count, const Word* streams, const Word&, const Word* result_holder,
                   const Word* component_counts, Word* integer_work, Real* real_work);

// Flash and chemistry.
void FLSH_STNPKP(Word& phase_count, Word& phase, const Word&, const Word&, const Word&);
void FLSH_CHMINF(const Word& chemistry, Word&, Word& first_location, Word& first_count, Word&,
                 Word& second_location, Word& second_count, Word&, Word&, Word&, Word&, Word&);
void FLSH_CHMINF_PARAM(const Word& chemistry, Word&, Word&, Word& basis);
void FLSH_CHMINF_KSTOIC(const Word& chemistry, Word&, Word&, Word& constants);
void FLSH_CHMINF_KSALT(const Word& chemistry, Word&, Word&, Word& constants);
void FLSH_CHMION(const Word& components, const Word&, const Word& first_count, const Word* first,
                 const Word& second_count, const Word* second, const Real* charges, const Real* zwitterions,
                 Word&, Word& flag);
void DMS_GETGAMMABASIS(Word& basis);
/// The real record, of at least five words more than there are components, that holds a feed's flash input.
void ZSTR_PEQST1(const Word&, const Word& phase_count, const Word& phase, const Word& free_water,
                 Word& record, const Word&, const Word& stream);

}  // extern "C"
}  // namespace flowdeck
