// How source documents reach the designer: its per-project encoding of
// source files and its notice that an editor wrote a file.
#pragma once

// Registers the designer's answers for source documents, once per run.
void wbRegisterSourceEditorWiring();
