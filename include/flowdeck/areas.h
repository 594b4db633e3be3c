/// The shared data areas that the library defines. All are zero at load; words count from 0.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// The scanner and in-line Fortran
/// The scanner's grammar, set up by IU_ITSIZE: word 25(s - 1) + c - 1 holds the action for character
/// class c in state s (25 classes, 55 states), and the word 1375 places on the next state less 1.
extern Word IU_ICRY[2750];
extern Word IU_VOSKAT[4];  ///< Word 0: 1 after a statement with a label it may not have.
extern Word IU_BADLAB[4];  ///< Word 0: the last stored line with a bad label field.
extern Word IU_VAXBIF[9];  ///< A count, then eight rows of the built-in function table.

// Keyword tables and sentences
extern Word IU_ISTORN[76];   ///< The number of data types, then the storage class of each.
extern Word IU_SKWSAV[8];    ///< The last request to IU_GSKWTN and its answer.
extern Word IU_GSNCOM[24];   ///< The six work records of IU_GENSEN.
extern Word IU_SUBOBJ[4];    ///< A paragraph (set by the caller) and its SUBOBJECTS sentence.
extern Word IU_SMNTIC[100];  ///< Words 0 and 1: the keyword list of IU_ICKPKW and its length.
extern Word IU_ADABDS[100];  ///< Word 1: the assay list of IU_FIASSY.

// Readback
extern Word IU_MMDRPA[10];  ///< The line being filled, 80 characters.
extern Word IU_MMDRPB[4];   ///< Its next free column, and 1 once it is set up.

// Filled by the engine for the library
/// Sentence numbers of the CONVERGENCE paragraph: word 5k + c - 1 for method class c (1 tears, 2 one spec,
/// 3 tears and specs, 4 optimization, 5 optimization and tears) and k 0 tear (the tear-variable sentence
/// follows it), 1 spec, 2 optimization, 3 plot, 4 first parameter, 5 section.
extern Word IU_CVGSKW[30];
extern Word IU_HADIR[100];   ///< Directories of kept streams (word 1) and convergence blocks (word 12).
extern Word IU_INSTAL[100];  ///< Word 15: the entry width of the block-connection table.
extern Word IU_SEQOFF[100];  ///< Word 4: the header length of a sequence.
/// Words shared with the engine's paragraph translators, each family of routines using them its own way:
/// word 0 the row just added, words 1 and 2 the DELETE sentences set aside, word 16 the count of torn
/// variables, and the VARY checks' table locations. IU_GETIWSEM copies them out.
extern Word IU_WSEM[100];

// Given their starting values by IU_ITSIZE, for the engine
/// Index table of the heat-exchanger model: 187 words; left zero for a product without heat exchangers.
extern Word IU_CMBMX[256];
extern Word IU_DPROP3[67];  ///< Word p - 1: the units type of regression property p; 0 for none.
/// Word 0: 2. Words 2t - 1 and 2t: the units types of the temperature and the pressure of regression data-set
/// type t; -1 for a type without pressure.
extern Word IU_DSTSP5[29];
extern Word IU_ECHO[100];
extern Word IU_ITWORK[100];
extern Word IU_LCINTG[100];
extern Word IU_LGLSPC[126];
extern Word IU_NODCNS[128];
extern Word IU_PCCBDS[100];
extern Word IU_PPINTR[100];
extern Word IU_SBTIM1[100];
extern Word IU_SMFLAG[100];
extern Word IU_TINTLN[100];
extern Word IU_TRDBUF[100];

// Used only by the engine's other libraries
extern Word IU_ACOFF[256];
extern Word IU_AFFNOD[4];
extern Word IU_FORBUF[256];
extern Word IU_IPFORT[256];
extern Word IU_LNGLOB[256];
extern Word IU_NODES[256];
extern Word IU_SEGMNT[256];
}
}  // namespace flowdeck
