// What an element adds to its XRC object when its kind adds nothing: the
// kinds that add tags override these.
#include "model/propertynames.h"
#include "model/proxy.h"

bool wbProxy::HasXRCObject()
{
    return true;
}

wxString wbProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    placeholder = false;
    return GetWindowKind();
}

bool wbProxy::WriteXRCObject(wbXRCExporter&, const wxString&, int&, int&)
{
    return false;
}

int wbProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    return 0;
}

void wbProxy::WriteXRCTitleTags(wbXRCExporter&, int) {}

void wbProxy::WriteXRCTopLevelTags(wbXRCExporter&, int) {}

bool wbProxy::HasXRCSize()
{
    return IsWindowElement();
}

wxString wbProxy::GetXRCItemClassName()
{
    return wxString();
}

void wbProxy::WriteXRCItemTags(wbProxy*, wbXRCExporter&, int) {}
void wbProxy::WriteXRCPageTags(wbProxy*, wbXRCExporter&, int) {}

wxString wbProxy::GetXRCPageClassName(bool& depth)
{
    depth = false;
    return wxString();
}

wxString wbProxy::GetXRCSizerName()
{
    return GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
}
