// What the toolkit's resource loader builds from an XRC file, as text: each
// top-level resource made under a hidden parent, then every window (class,
// name, label, size, font face, its own colours) and every sizer item (kind,
// orientation, rows and columns, flags, border, proportion, grid-bag cell
// and span) in tree order, and the items of menus and menu bars. Two files
// that describe the same windows give the same text.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

#include "support/designerrun.h"

namespace fwtest
{
// The windows of the named resources of the file; "load failed" lines for
// what the loader refused. Resources whose class is a dialog, panel, frame,
// menu or menu bar are built.
std::string DescribeXRCWindows(const wxString& path, const wxArrayString& resources);
// The names of the file's top-level objects of those classes, in file order.
wxArrayString ListXRCResources(const wxString& path);

// A batch run of the designer on the file with the switches ("--resource"),
// which writes it back from the imported designs, between two descriptions
// of the windows of its resources (those listed before the run).
struct XRCRoundTrip
{
    ProgramRun run;
    wxArrayString names;
    std::string before;
    std::string after;
};
XRCRoundTrip RunOnXRC(const TempDir& home, const wxString& path, const std::string& switches);
}  // namespace fwtest
