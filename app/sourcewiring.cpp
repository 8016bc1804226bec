#include "app/sourcewiring.h"

#include "app/dialogmodule.h"
#include "codeeditor/sourceeditor.h"
#include "model/designdata.h"

namespace
{
class DesignerSourceServices : public wbSourceEditorServices
{
public:
    wxString GetSourceEncoding(pmProject* project) override
    {
        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        return data ? data->m_sourceEncoding : wxString();
    }
    void NotifyFileSaved(pmDocument* origin) override
    {
        if (wbDialogModule* module = wbDialogModule::Find())
            module->NotifyFileSaved(origin, wxEmptyString, false);
    }
};
}  // namespace

void wbRegisterSourceEditorWiring()
{
    static DesignerSourceServices services;
    wbSetSourceEditorServices(&services);
}
