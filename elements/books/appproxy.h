// The application object of the user's program: a class derived from wxApp
// (or wxAppConsole) whose OnInit loads the resources, adds the image
// handlers and the help controller and makes the main window. The element
// is the root of its own document, has no children and no live window, and
// writes its class into a header and a source file of its own.
#pragma once

#include <functional>

#include "model/proxy.h"

#include <vector>

class wbElementKind;

class pmDocument;
class pmProject;
class wbSourceFile;

class wbAppProxy : public wbProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbAppProxy();
    wbAppProxy(const wbAppProxy& other) : wbProxy(other) {}

    wbProxy* Clone() const override { return new wbAppProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbProxy::GetKindTraits() | wbTRAIT_APP; }
    void OnDocumentAttached() override;
    // An element read from a project file is in its document already.
    void InitialiseProperties(wbProxy* parent) override;
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override { return true; }
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // Test-runs the main window; false only while that window runs already.
    bool RunPreview(bool modal, bool fromHandler) override;
    void GetLiveRect(wxRect& rect) override { rect = wxRect(0, 0, 0, 0); }
    wxString GenerateCreationCode(int) override { return wxString(); }
    wxString GenerateConstructorDeclarations(bool, int) override { return wxString(); }
    void GenerateCreateBody(wxString&, int) override {}
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GenerateEventTableEntry(wbProxy* classElement, bool allClasses) override;
    wxString GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                            wbProxy* classElement, bool allClasses) override;
    wxString GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses) override;
    wxString GenerateTextureHandler(int flags, wbProxy* classElement, wbEventHandlerInfo* info,
                                    bool windowFromEvent) override;
    // The renames of the class reach its constructor's declaration also
    // when the project indents with tabs.
    bool RenameClassInCode(wbSourceFile& file, bool header) override;
    bool GenerateSourceFile(wxString& text, int flags) override;
    wxString GenerateClassImplementation(int flags) override;
    bool GenerateHeaderFile(wxString& text, int flags) override;
    wxString GenerateClassDeclaration(int flags) override;
    // The application has no resource of its own: there is nothing to write.
    wxString GenerateXRC(bool preview, bool* written = nullptr) override;
    bool HasXRCObject() override { return false; }
    wxString GetWxClassName() override;
    wxString GetBaseClassName() override { return GetWxClassName(); }
    // The class keeps its files whatever its other settings say.
    bool HasSeparateFiles() override { return true; }
    // An empty "Header filename" means no header, not one named after
    // the implementation file.
    wxString GetHeaderFilename(bool relative) override;
    void GetImagePropertyNames(wxArrayString&, int) override {}
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString&) override {}
    wxString GenerateSymbolDefinitions(int) override { return wxString(); }
    wxString GetDescription() override { return wxString(); }
    wxString GetIconName() override { return wxT("app"); }

    // The two operations the application element adds: the element itself,
    // and a code fragment for a text, which the base answers empty.
    virtual wbAppProxy* GetAppProxy() { return this; }
    virtual wxString GetAppCodeFragment(const wxString&) { return wxString(); }

    // Whether the help file is shown with the HTML help controller on every
    // platform: its extension is "htb" or "zip", in any case.
    bool UsesHtmlHelp();
    // Whether the class is a console program's (base class wxAppConsole).
    bool IsConsoleApp();
    // The element the "Main window" names, or null.
    wbProxy* FindMainWindow();
    // The project of the element's document (the element is no window, so
    // wbProxy::GetProject does not find it); null without one.
    pmProject* GetAppProject();

    // Whether the class has the help controller: a help file is named, or
    // the user's source still defines the help functions that an earlier
    // help file gave it, which the class then keeps declaring so that it
    // still compiles.
    bool HasHelpController();

    // --- start-up code and help controller ---
    wxString GenerateOnInitBody();
    wxString GenerateOnExitBody();
    wxString GenerateHelpControllerMember();
    wxString GenerateHelpControllerInit();
    wxString GenerateHelpControllerDeletion();
    wxString GenerateHelpControllerCreation();
    wxString GenerateHelpFunctionDeclarations();
    wxString GenerateCreateHelpControllerFunction(bool bodyOnly);
    wxString GenerateShowHelpFunction(bool bodyOnly);
    wxString GenerateGetHelpFilenameFunction(bool bodyOnly);
    wxString GenerateHelpFunctionDefinitions();
    // Brings the three help functions of a loaded source file up to date:
    // a function whose markers the user removed keeps its body, a missing
    // one is appended. False, touching nothing, without a help file.
    bool UpdateHelpFunctions(wbSourceFile& file);

private:
    wxDECLARE_DYNAMIC_CLASS(wbAppProxy);
};

// Depth first through the project's element documents from its root: the
// first element of a document for which the test holds, or null.
wbProxy* FindElementInProject(pmProject* project, const std::function<bool(wbProxy*)>& test);

// Appends the XRC file names that the project's element documents write,
// depth first from the document (the project's root when none is given),
// with forward slashes; true.
bool CollectDocumentXRCFilenames(pmProject* project, wxArrayString& names, pmDocument* start = nullptr);

// A file name as the text of a C string literal: backslashes become forward
// slashes, and quotes and control characters are escaped, so that no name
// can end the literal early or put code into the generated source.
wxString wbFileNameLiteralText(const wxString& name);
