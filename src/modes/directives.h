// Directive handlers of every dialect and the registration functions.
#pragma once

// Data definition.
void dirBYTE();
void dirDC();
void dirDZ();
void dirABYTE();
void dirABYTEC();
void dirABYTEZ();
void dirWORD();
void dirD24();
void dirDWORD();
void dirBLOCK();
void dirALIGN();
// Conditional assembly.
void dirIF();
void dirIFN();
void dirIFDEF();
void dirIFNDEF();
void dirIFUSED();
void dirIFNUSED();
void dirELSE();
void dirENDIF();
void dirCOND();
void dirENDC();
// Address and layout.
void dirORG();
void dirFORG();
void dirOUTPUT();
void dirSIZE();
void dirTEXTAREA();
void dirENDTEXTAREA();
void dirMAP();
void dirENDMAP();
void dirEND();
// Repetition.
void dirDUP();
void dirEDUP();
// Inclusion, export and the rest.
void dirINCLUDE();
void dirINCBIN();
void dirEXPORT();
void dirASSERT();
void dirDEFINE();
void dirDISPLAY();
void dirSHELLEXEC();
void dirENCODING();
void dirLABELSLIST();
void dirDEFARRAY();
void dirUNDEFINE();
void dirOPT();
void dirSLDOPT();
// Symbol tables.
void dirMACRO();
void dirENDM();
void dirSTRUCT();
void dirENDS();
void dirMODULE();
void dirENDMODULE();
// Device memory and ZX Spectrum files.
void dirDEVICE();
void dirSLOT();
void dirPAGE();
void dirSAVEBIN();
void dirSAVESNA();
void dirSAVETAP();
void dirEMPTYTAP();
void dirTAPOUT();
void dirTAPEND();
void dirSAVEHOB();
void dirSAVETRD();
void dirEMPTYTRD();
void dirINCHOB();
void dirINCTRD();

// Lines recorded into an open repetition block look for the block words here.
void ParseDirective_REPT();

namespace modes {
namespace base { void InsertDirectives(); }
namespace dravik { void InsertDirectives(); }
namespace tarvex { void InsertDirectives(); }
namespace kelvo { void InsertDirectives(); }
}  // namespace modes
