// Regenerating a whole project without asking: the batch run of the command
// line and the project-wide regeneration. The project's files come from one
// call into the generators with the project's generation settings; the
// makefiles of its build configurations follow.
#include "app/app.h"

#include <wx/intl.h>

#include "app/cmdline.h"
#include "app/dialogmodule.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codegen/projectgeneration.h"
#include "framework/project.h"
#include "model/designdata.h"

bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error)
{
    wbProjectGenerationRun run;
    run.m_code = (flags & wbREGENERATE_CODE) != 0;
    run.m_elementXRC = (flags & wbREGENERATE_ELEMENT_XRC) != 0;
    run.m_projectXRC = (flags & wbREGENERATE_PROJECT_XRC) != 0;
    run.m_overwrite = (flags & wbREGENERATE_OVERWRITE) != 0;
    run.m_nothingIsFailure = (flags & wbREGENERATE_NOTHING_IS_FAILURE) != 0;
    wbGenerateProjectFiles(project, FindDialogModuleClientData(project), run, error);
    // Without a project there is nothing more to do; the error says so.
    if (!project || !project->GetRootDocument())
        return false;
    if (flags & wbREGENERATE_MAKEFILES)
    {
        wxArrayString problems;
        // Asking for makefiles of a project that has none to write is not a
        // success: say so instead of exiting quietly with nothing done.
        wbConfigDataDocuments configurations;
        GetConfigDataDocuments(project, configurations);
        if (!wbConfigDataTemplate::AnyMakefileGenerationEnabled(configurations))
            problems.Add(_("No configuration of this project generates a makefile."));
        GenerateAllMakefiles(project, problems);
        for (const wxString& problem : problems)
        {
            if (!error.empty())
                error += wxT("\n");
            error += problem;
        }
    }
    return error.empty();
}
