// "A project with a dialog holding these elements", the fixture of the
// element tests, in two sizes:
// - DialogDesignTest: a dialog element on the stand-in document of the
//   design services, for what one element tree does (live windows, code,
//   property changes);
// - DesignProjectTest: a project of element documents as the designer keeps
//   them, saved and opened again, for what the documents and the file do.
// Both make elements from their registered class names, as a loaded project
// makes them.
#pragma once

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/string.h>

// What the fixture's users work with: projects, documents and elements.
#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/identifiers.h"
#include "model/proxy.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace fwtest
{
// An element made from its registered class name, initialised for its
// parent and added to it (when there is one), given a code variable when one
// is named. Null, and a test failure, for a name nobody registered.
wbProxy* MakeElement(const wxString& className, wbProxy* parent, const wxString& variable = wxEmptyString);

template <class T>
T* MakeElement(const wxString& className, wbProxy* parent, const wxString& variable = wxEmptyString)
{
    return dynamic_cast<T*>(MakeElement(className, parent, variable));
}

// A dialog element on the stand-in document of the design services, removed
// with its children after each test.
class DialogDesignTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An element of the class T stands for, made by its registered name.
    template <class T>
    T* Add(wbProxy* parent, const wxString& variable = wxEmptyString)
    {
        return MakeElement<T>(wxCLASSINFO(T)->GetClassName(), parent, variable);
    }
    template <class T>
    T* Make(const wxString& className, wbProxy* parent, const wxString& variable = wxEmptyString)
    {
        return MakeElement<T>(className, parent, variable);
    }
    // A box sizer in the dialog, kept as m_sizer; the two get the code
    // variables generated code names them by (itemDialog1, itemBoxSizer2).
    wbBoxSizerProxy* AddSizer();

    DesignServices m_services;
    wbDialogProxy* m_dialog = nullptr;
    wbBoxSizerProxy* m_sizer = nullptr;
};

// The documents' own answers, and a design surface to build live windows on.
class DesignProjectServices : public wbDocumentModelServices
{
public:
    DesignProjectServices();
    ~DesignProjectServices() override;

    wxWindow* GetDesignPanel(pmDocument* document) override { return document ? m_canvas : nullptr; }
    wxWindow* GetDesignContentWindow(pmDocument* document) override { return document ? m_content : nullptr; }
    void SetDesignContentWindow(pmDocument*, wxWindow* window) override { m_content = window; }
    // The project tree, clipboard and views of the test's project manager.
    pmProjectManager* GetProjectManager() override { return pmGetProjectManager(); }

    wxFrame* m_frame = nullptr;
    wxPanel* m_canvas = nullptr;
    wxWindow* m_content = nullptr;
};

// The documents' answers with the designer's settings of a project
// (templates, encodings...) as the project data says.
class ProjectSettingsServices : public DesignProjectServices
{
public:
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        wbFillProjectDesignSettings(m_data, settings);
        return true;
    }

    wbDialogModuleClientData m_data;
};

// A project manager with the element document templates; a top-level
// document holding a dialog element (or another root element), child
// elements each with a document of their own, live windows on the design
// surface, the undo history of property changes, and saving and opening the
// project file again.
class DesignProjectTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    pmProject* MakeProject(const wxString& name = wxT("design.fwp"));
    // A project whose designs are generated as C++ (the working mode of
    // imports that compile their code), its design data answered in data.
    pmProject* MakeCppProject(const wxString& name, wbDialogModuleClientData** data = nullptr);
    // A top-level document holding an element of the named class (a dialog
    // element by default) with the given class name; m_top is this document.
    wbDialogDocument* AddTopLevel(pmProject* project, const wxString& className,
                                  const wxString& elementClass = wxT("wbDialogProxy"));
    // An element put under the parent element and given its own document.
    wbProxy* AddElement(wbProxy* parent, const wxString& className);
    // The same, under the element of a document.
    wbProxy* AddElement(wbDialogDocument* parentDocument, const wxString& className);
    wbProxy* Root() const;
    wbProxy* Find(const wxString& idName) const;

    bool Save(pmProject* project);
    // Saves the project and answers the file's bytes.
    std::string SaveBytes(pmProject* project);
    // Closes the project without questions and opens its file again.
    pmProject* Reopen(pmProject* project);
    // Saves the project, closes it and opens its file again; m_top becomes
    // the design of the opened project.
    pmProject* SaveAndReopen(pmProject* project);
    static wbDialogDocument* FirstTopLevel(pmProject* project);
    // Closes a project without questions.
    static void CloseProject(pmProject* project);
    // Changes a property through the undoable command; the command's answer
    // (0 unchanged, 1 changed, 2 refused), -1 when it gave none.
    static int Change(wbProxy* element, const wxString& name, const wxVariant& value);

    TempDir m_dir;
    DesignProjectServices m_services;
    pmProjectManager* m_manager = nullptr;
    wbDialogDocument* m_top = nullptr;
};
}  // namespace fwtest
