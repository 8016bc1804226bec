// Loading XRC that names custom control classes: each object of a class
// the custom control definitions name becomes a placeholder drawing its
// own copy of the definition, with the property values the XRC carries.
#pragma once

#include <wx/xrc/xmlres.h>

class wbCustomCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    wbCustomCtrlXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_CLASS(wbCustomCtrlXmlHandler);
};

// Adds the handler to a resource, after its standard handlers.
void AddCustomCtrlXmlHandler(wxXmlResource& resource);
