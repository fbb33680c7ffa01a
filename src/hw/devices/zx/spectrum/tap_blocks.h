// Tapes built block by block: EMPTYTAP, the typed SAVETAP and TAPOUT ... TAPEND.
#pragma once

// True when the text after SAVETAP's file name is ", word," : a typed block,
// whatever the word. The cursor does not move.
bool IsTypedSaveTap(const char* p);
// True when the text after SAVETAP's file name is ", word" with a type word
// and nothing after it: a typed block without its operands, unless a label
// of that name gives the loader tape its start. The cursor does not move.
bool IsLoneTapeType(const char* p);
// The typed SAVETAP after its file name; appends the block when write is set.
void SaveTapBlock(const char* file, bool write);
// Every output byte of pass 3 passes here on its way to the files; an open
// TAPOUT block keeps a copy.
void TapOutCollect(const unsigned char* bytes, int count);
// At the end of the sources of each pass: a TAPOUT still open is reported
// at its line and its block is dropped.
void TapOutPassEnd();
