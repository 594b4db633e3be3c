#include "flowdeck/areas.h"

namespace flowdeck {

decltype(IU_ACOFF) IU_ACOFF;
decltype(IU_ADABDS) IU_ADABDS;
decltype(IU_AFFNOD) IU_AFFNOD;
decltype(IU_BADLAB) IU_BADLAB;
decltype(IU_CMBMX) IU_CMBMX;
decltype(IU_CVGSKW) IU_CVGSKW;
decltype(IU_DPROP3) IU_DPROP3;
decltype(IU_DSTSP5) IU_DSTSP5;
decltype(IU_ECHO) IU_ECHO;
decltype(IU_FORBUF) IU_FORBUF;
decltype(IU_GSNCOM) IU_GSNCOM;
decltype(IU_HADIR) IU_HADIR;
decltype(IU_ICRY) IU_ICRY;
decltype(IU_INSTAL) IU_INSTAL;
decltype(IU_IPFORT) IU_IPFORT;
decltype(IU_ISTORN) IU_ISTORN;
decltype(IU_ITWORK) IU_ITWORK;
decltype(IU_LCINTG) IU_LCINTG;
decltype(IU_LGLSPC) IU_LGLSPC;
decltype(IU_LNGLOB) IU_LNGLOB;
decltype(IU_MMDRPA) IU_MMDRPA;
decltype(IU_MMDRPB) IU_MMDRPB;
decltype(IU_NODCNS) IU_NODCNS;
decltype(IU_NODES) IU_NODES;
decltype(IU_PCCBDS) IU_PCCBDS;
decltype(IU_PPINTR) IU_PPINTR;
decltype(IU_SBTIM1) IU_SBTIM1;
decltype(IU_SEGMNT) IU_SEGMNT;
decltype(IU_SEQOFF) IU_SEQOFF;
decltype(IU_SKWSAV) IU_SKWSAV;
decltype(IU_SMFLAG) IU_SMFLAG;
decltype(IU_SMNTIC) IU_SMNTIC;
decltype(IU_SUBOBJ) IU_SUBOBJ;
decltype(IU_TINTLN) IU_TINTLN;
decltype(IU_TRDBUF) IU_TRDBUF;
decltype(IU_VAXBIF) IU_VAXBIF;
decltype(IU_VOSKAT) IU_VOSKAT;
decltype(IU_WSEM) IU_WSEM;

}  // namespace flowdeck
