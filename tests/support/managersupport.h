// A frame that works for a test's project manager, and ending the manager:
// its projects closed without questions or saves, its modules cleaned up,
// the manager deleted.
#pragma once

#include "framework/frame.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/testsupport.h"

#include <vector>

namespace fwtest
{
// A frame that works for the manager, as the application's frames do: the
// windows made inside it reach the manager through it.
inline pmFrame* NewManagedFrame(pmProjectManager* manager, const wxSize& size = wxSize(400, 300))
{
    auto* frame = new pmFrame(nullptr, wxID_ANY, wxT("Test"), wxPoint(20, 20), size);
    frame->SetProjectManager(manager);
    return frame;
}

inline void DeleteProjectManager(pmProjectManager* manager)
{
    ScriptedAnswerer discard({}, wxNO);
    for (pmProject* project : pmProjectList(manager->GetOpenProjects().GetProjects()))
    {
        project->SetModified(false);
        delete project;
    }
    pmModule::CleanUpModules();
    delete manager;
}
// A manager that notes the documents the designer asks it to open or go to
// (the sub-document when one is given), and opens nothing.
class VisitRecordingManager : public pmProjectManager
{
public:
    bool OpenDocument(pmDocument* document, bool, pmDocument* subDocument) override
    {
        visited.push_back(subDocument ? subDocument : document);
        return true;
    }
    bool GoToDocument(pmDocument* document, bool, pmDocument* subDocument) override
    {
        visited.push_back(subDocument ? subDocument : document);
        return true;
    }
    std::vector<pmDocument*> visited;
};
}  // namespace fwtest
