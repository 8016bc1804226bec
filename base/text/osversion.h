// Naming the running operating system, and a check of the C heap.
#pragma once

#include <wx/string.h>

// The running system's description. On Windows it is the toolkit's text
// ("Windows NT 6.1 (build 7601, Service Pack 1)"); elsewhere the
// distribution's name with the kernel in brackets
// ("Debian GNU/Linux 12 (bookworm) (kernel Linux 6.1.0-18-amd64 x86_64)").
wxString GetOSDescriptionText();

// Shortens a description to the familiar product name: Windows NT version
// numbers become their names and the build (or kernel) details are cut,
// so "Windows NT 6.1 (build 7601, Service Pack 1)" gives "Windows 7".
wxString FriendlyWindowsName(const wxString& description);

// False when the C run-time finds the heap damaged.
bool HeapIsValid();
