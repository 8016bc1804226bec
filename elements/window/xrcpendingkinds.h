// The XRC of element kinds that have no class in the program yet, told
// apart by their run-time class names. Window elements fall back on these
// answers; once a kind has its class, the class answers for itself and its
// rows here go.
#pragma once

#include <wx/string.h>

class wbProxy;
class wbXRCExporter;

class wbPendingXRCKinds
{
public:
    static bool HasObject(wbProxy* element);
    // False when the element is of no kind listed here.
    static bool FindClassName(wbProxy* element, bool preview, wxString& className, bool& placeholder);
    // False when the element is of no kind listed here; open: the objects
    // that the tags left open.
    static bool WriteTags(wbProxy* element, wbXRCExporter& exporter, int& level, int& open);
    static void WriteTitleTags(wbProxy* element, wbXRCExporter& exporter, int level);
    static void WriteTopLevelTags(wbProxy* element, wbXRCExporter& exporter, int level);
    static wxString GetPageClassName(wbProxy* element, bool& depth);
};
