// A program around a dialog design's generated code: the dialog class's
// declaration and constructors, and CreateControls holding the creation code
// of the element tree, beside the main file a test writes.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

#include "support/testsupport.h"

class wbProxy;

namespace fwtest
{
// "dialog.h" and "dialog.cpp" of the dialog element's class (its "Class"
// property names it), and "main.cpp" with the given text, which includes
// "dialog.h" to make the dialog. A prefix, when given, gives the statements
// put before the creation code of each of the dialog's children. The
// class's bitmap and icon retrieval answer null pictures unless images is
// set: then they are the generated ones, which load the design's pictures
// (the program registers the image handlers they need, as the generated
// application class does), and "dialog.cpp" includes the XPM pictures as the
// generated source does, by paths relative to the design's source folder
// (give the compiler that folder with -I).
std::vector<SourceFile> GeneratedDialogProgram(wbProxy* dialog, const std::string& main,
                                               const std::function<wxString(wbProxy*)>& prefix = nullptr,
                                               bool images = false);
}  // namespace fwtest
