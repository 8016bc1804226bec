// The code module: from a compiler message to the source line it names,
// help on the selected class, source files added to the project, the
// element view's code pages and the class code tools, bound by the module
// itself.
#pragma once

#include "framework/module.h"

class pmDocument;
class pmProject;
class wbCodeEditorCtrl;
class wxCommandEvent;
class wxString;
class wxUpdateUIEvent;

class wbCodeModule : public pmModule
{
public:
    wbCodeModule() = default;

    bool OnInit() override
    {
        BindNavigationCommands();
        BindCodeCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }

    static wbCodeModule* Find();

    // --- from compiler messages to source lines ---
    void OnGoToSourceLine(wxCommandEvent& event);
    void OnUpdateGoToSourceLine(wxUpdateUIEvent& event);
    // True when the output line named a place that was shown.
    bool GoToErrorLocation(const wxString& line, pmProject* project, const wxString& configurationName);
    bool GoToFileLine(pmProject* project, const wxString& filename, int line, int column);
    bool GoToElementFileLine(pmDocument* document, const wxString& filename, int line, int column);
    // The code editor of the selected design's current code page; null
    // on the design surface.
    wbCodeEditorCtrl* GetCurrentCodeEditor();
    // The word selected in the current code page: under 40 characters,
    // without a blank or a line end; else empty.
    wxString GetSelectedWordForHelp();
    // Help On Class: the selected word of the current code tab, or the
    // selected element's class page, in the Bookshelf pane.
    void ShowClassHelp();
    // Help On Class (wbID_HELP_ON_CLASS): the class reference of the selected
    // element.
    void OnHelpOnClass(wxCommandEvent& event);
    void OnAddSourceFiles(wxCommandEvent& event);
    void OnUpdateAddSourceFiles(wxUpdateUIEvent& event);         // inside the Sources folder

    // --- the element view's code pages ---------------------------------------
    // Dialog Editor, Header Source, Implementation Source, XRC Source
    // (wbID_SHOW_DIALOG_EDITOR to wbID_SHOW_XRC_SOURCE): the element view's
    // page; the code pages are filled first with the design as it is.
    void OnShowEditorPage(wxCommandEvent& event);
    void OnUpdateEditorPages(wxUpdateUIEvent& event);
    // After an editor wrote a file: every other open element document checks
    // whether its code pages show a file that changed. True.
    bool NotifyFileSaved(pmDocument* origin, const wxString& filename, bool flag);

    // --- the class code tools ------------------------------------------------
    void OnUpdateNeedsOwnClassElement(wxUpdateUIEvent& event);   // data transfer, functions
    // Add Function: a member function chosen in the add-function dialog goes
    // into the class files of the selected element, when it has a class of
    // its own.
    void OnAddFunction(wxCommandEvent& event);
    // Data transfer: the selected window's data class is set up in the
    // data-transfer wizard (the event's string, when given, names the
    // class); Finish stores the answers and makes the class's files.
    void OnSetUpDataTransfer(wxCommandEvent& event);

private:
    void BindNavigationCommands();
    // The code pages and the class code tools.
    void BindCodeCommands();

    wxDECLARE_DYNAMIC_CLASS(wbCodeModule);
};
