/*
 * Answers the source editors' questions about a project's encoding and passes their change and
 * save notices on to the designer, through one registered object.
 */
#include "app/sourcewiring.h"

#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "build/configdocument.h"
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
    // A source added, removed or moved changes what the makefiles build.
    void SetConfigurationsDirty(pmProject* project) override
    {
        // The leading :: is needed: the member of the same name hides the four-argument global
        // function.
        if (project)
            ::SetConfigurationsDirty(project, nullptr, true, false);
    }
    void NotifyFileSaved(pmDocument* origin) override
    {
        wbNotifyDesignFileSaved(origin);
    }
};
}  // namespace

void wbRegisterSourceEditorWiring()
{
    // Static, so that the registered pointer stays valid after this function returns.
    static DesignerSourceServices services;
    wbSetSourceEditorServices(&services);
}
