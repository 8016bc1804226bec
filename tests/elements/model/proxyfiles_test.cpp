// The files of an element's class: their names, changes made by other
// programs, the renames carried into the user's code, and the lookups code
// generation asks for.
#include "documenttestsupport.h"

#include "codegen/proxycodesupport.h"

#include <wx/filename.h>

#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/sourcefile.h"

using namespace fwtest;

// Sets the four filename properties row by row and reads each name back twice: with true as the
// short name, with false as the full path under the project's data folder.
TEST_F(DocumentTest, FileNamesFollowTheirPropertiesAndTheProjectFolder)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* e = dialog->GetElement();
    // The test dialog defines only the implementation and header names itself, so the other two
    // properties have to be added before the loop can set them.
    e->GetProperties().AddProperty(new wbProperty(wxT("xrc"), wxVariant(wxString(), wxT("XRC filename"))));
    e->GetProperties().AddProperty(new wbProperty(wxT("symbols"), wxVariant(wxString(), wxT("Symbols filename"))));
    const wxString folder = project->GetDataFolder() + wxT("/");
    struct Case
    {
        const wxChar* implementation;
        const wxChar* header;
        const wxChar* xrc;
        const wxChar* symbols;
        const wxChar* wantImplementation;
        const wxChar* wantHeader;
        const wxChar* wantXrc;
        const wxChar* wantSymbols;
    };
    // Each row holds four property values, then the four names wanted. In the first,
    // dialogs/mydialog gains .cpp, the empty header and symbols names are derived from it as
    // mydialog.h and mydialog_symbols.h in the same folder, and the .xml of the XRC name becomes
    // .xrc. An empty XRC name is not derived from the source and stays empty. In the last row the
    // bare trailing dot counts as no extension.
    const Case cases[] = {
        {wxT("dialogs/mydialog"), wxT(""), wxT("res/mydialog.xml"), wxT(""), wxT("dialogs/mydialog.cpp"),
         wxT("dialogs/mydialog.h"), wxT("res/mydialog.xrc"), wxT("dialogs/mydialog_symbols.h")},
        {wxT("mydialog.cc"), wxT("mydialog.hh"), wxT(""), wxT("ids.h"), wxT("mydialog.cc"), wxT("mydialog.hh"),
         wxT(""), wxT("ids.h")},
        // A header taken from the source name gets the header's extension,
        // never the source file itself.
        {wxT("app.cpp"), wxT(""), wxT("app"), wxT(""), wxT("app.cpp"), wxT("app.h"), wxT("app.xrc"),
         wxT("app_symbols.h")},
        {wxT(""), wxT(""), wxT(""), wxT(""), wxT(""), wxT(""), wxT(""), wxT("")},
        {wxT("/abs/x."), wxT(""), wxT(""), wxT(""), wxT("/abs/x.cpp"), wxT("/abs/x.h"), wxT(""),
         wxT("/abs/x_symbols.h")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.implementation);
        e->SetPropertyString(wxT("Implementation filename"), c.implementation);
        e->SetPropertyString(wxT("Header filename"), c.header);
        e->SetPropertyString(wxT("XRC filename"), c.xrc);
        e->SetPropertyString(wxT("Symbols filename"), c.symbols);
        EXPECT_EQ(e->GetImplementationFilename(true), c.wantImplementation);
        EXPECT_EQ(e->GetHeaderFilename(true), c.wantHeader);
        EXPECT_EQ(e->GetXRCFilename(true), c.wantXrc);
        EXPECT_EQ(e->GetSymbolsFilename(true), c.wantSymbols);
        // Mirrors the rule for full paths: an empty name stays empty instead of turning into the
        // folder, a name starting with a slash is kept, and the rest is joined to the folder, so
        // app.h becomes the data folder plus /app.h.
        auto absolute = [&](const wxChar* name) {
            wxString text = name;
            return text.empty() || text.StartsWith(wxT("/")) ? text : folder + text;
        };
        EXPECT_EQ(e->GetImplementationFilename(false), absolute(c.wantImplementation));
        EXPECT_EQ(e->GetHeaderFilename(false), absolute(c.wantHeader));
        EXPECT_EQ(e->GetXRCFilename(false), absolute(c.wantXrc));
        EXPECT_EQ(e->GetSymbolsFilename(false), absolute(c.wantSymbols));
    }
    // The .. inside the path has to be resolved before the comparison: src/../res/a.png is really
    // res/a.png, which seen from src is ../res/a.png.
    EXPECT_EQ(e->MakeRelativePath(folder + wxT("src/../res/a.png"), folder + wxT("src")), wxT("../res/a.png"));
    EXPECT_EQ(MakePathRelativeTo(folder + wxT("res/a.png"), folder), wxT("res/a.png"));
    // A path that is already relative comes back unchanged.
    EXPECT_EQ(MakePathRelativeTo(wxT("res/a.png"), folder), wxT("res/a.png"));
}

namespace
{
// Model services that control just the reload prompt setting. Other boolean keys get the caller's
// default, so the check under test otherwise runs with its ordinary settings.
class ReloadSettings : public wbModelServices
{
public:
    bool GetConfigBool(const wxString& key, bool defaultValue) override
    {
        return key == wxT("General/PromptForReload") ? m_prompt : defaultValue;
    }
    bool m_prompt = true;
};
}  // namespace

// Follows one remembered time through the states of the check. The time is passed by reference and
// updated by the check, so the order of the calls matters: each expectation depends on what the
// previous call left in it.
TEST(ModifiedFiles, TheFirstCheckRecordsAndEachChangeIsReportedOnce)
{
    TempDir dir;
    wxString file = dir.File(wxT("mydialog.cpp"));
    WriteBytes(file, "one\n");
    // Dated two hours back so that the later change gives a clearly different time, however coarse
    // the file system's timestamps are.
    wxDateTime earlier = wxDateTime::Now() - wxTimeSpan::Hours(2);
    wxFileName(file).SetTimes(nullptr, &earlier, nullptr);
    ReloadSettings settings;
    wbSetModelServices(&settings);
    wxDateTime remembered;
    // The remembered time is still invalid, so there is nothing to compare with: the check stores
    // the file's time and reports no change.
    EXPECT_FALSE(CheckFileModifiedExternally(remembered, file, false));
    EXPECT_TRUE(remembered.IsValid());
    EXPECT_FALSE(CheckFileModifiedExternally(remembered, file, false));

    wxDateTime later = wxDateTime::Now();
    wxFileName(file).SetTimes(nullptr, &later, nullptr);
    // Silent checks see the change every time until one that asks.
    EXPECT_TRUE(CheckFileModifiedExternally(remembered, file, true));
    EXPECT_TRUE(CheckFileModifiedExternally(remembered, file, true));
    {
        // Answering No makes the result false but still records the new time. That is why the next
        // check, made with no scripted answer, reports nothing. The question shows only the file's
        // name, although the full path was passed in.
        ScriptedAnswerer answers({wxNO});
        EXPECT_FALSE(CheckFileModifiedExternally(remembered, file, false));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Updated file"));
        EXPECT_EQ(answers.Asked()[0].message, wxT("mydialog.cpp has been modified externally. Reload?"));
    }
    EXPECT_FALSE(CheckFileModifiedExternally(remembered, file, false));

    // With prompting off, a change is reported as true straight away and no question may be asked.
    settings.m_prompt = false;
    // Moved five minutes past the time recorded above; the same time again would not count as a
    // change.
    wxDateTime latest = later + wxTimeSpan::Minutes(5);
    wxFileName(file).SetTimes(nullptr, &latest, nullptr);
    {
        ScriptedAnswerer answers;
        EXPECT_TRUE(CheckFileModifiedExternally(remembered, file, false));
        EXPECT_TRUE(answers.Asked().empty());
    }
    // A file that does not exist counts as unchanged, even though a valid time is remembered.
    EXPECT_FALSE(CheckFileModifiedExternally(remembered, dir.File(wxT("missing.cpp")), false));
    // The settings object is local to this test, so the global pointer must be cleared before it
    // goes out of scope.
    wbSetModelServices(nullptr);
}

namespace
{
// Header text for the rename test. MyDialogEx and SYMBOL_MYDIALOGEX_STYLE begin with the very
// names being replaced, and myDialogPtr differs from the class name only in case at its start, so
// a plain substring or case-blind replacement would damage them.
const char* const kProxyFilesHeader = R"(#ifndef _MYDIALOG_H_
#define _MYDIALOG_H_

#include <wx/dialog.h>

////@begin control identifiers
#define SYMBOL_MYDIALOG_STYLE wxCAPTION|wxSYSTEM_MENU
#define SYMBOL_MYDIALOG_TITLE "My dialog"
#define SYMBOL_MYDIALOG_IDNAME 10000
#define SYMBOL_MYDIALOGEX_STYLE wxCAPTION
////@end control identifiers

class MyDialog;
class MyDialogEx;
extern wxDialog* myDialogPtr;

/*!
 * MyDialog class declaration
 */

class MyDialog: public wxDialog
{
    DECLARE_DYNAMIC_CLASS( MyDialog )
    DECLARE_EVENT_TABLE()

public:
    /// Constructors
    MyDialog();
    MyDialog( wxWindow* parent, wxWindowID id = SYMBOL_MYDIALOG_IDNAME, const wxString& caption = SYMBOL_MYDIALOG_TITLE );

    /// Destructor
    ~MyDialog();

////@begin MyDialog event handler declarations
    void OnOkClick( wxCommandEvent& event );
////@end MyDialog event handler declarations
};

// Another class of the user's, whose names start alike.
class MyDialogEx: public wxDialog
{
public:
    MyDialogEx() { SetWindowStyle(SYMBOL_MYDIALOGEX_STYLE); }
};

#endif
)";

// The source that goes with the header above. It includes mydialog.h, the name under which the
// rename test hands the header to the compiler, so the two must stay in step. The base class call
// stands only in the second constructor, which matters to the test that changes the base class.
const char* const kSource = R"(#include "mydialog.h"

wxDialog* myDialogPtr = nullptr;

/*!
 * MyDialog type definition
 */

IMPLEMENT_DYNAMIC_CLASS( MyDialog, wxDialog )

/*!
 * MyDialog event table definition
 */

BEGIN_EVENT_TABLE( MyDialog, wxDialog )
////@begin MyDialog event table entries
    EVT_BUTTON( wxID_OK, MyDialog::OnOkClick )
////@end MyDialog event table entries
END_EVENT_TABLE()

/*!
 * MyDialog constructors
 */

MyDialog::MyDialog()
{
}

MyDialog::MyDialog( wxWindow* parent, wxWindowID id, const wxString& caption )
{
    wxDialog::Create( parent, id, caption );
    MyDialogEx* other = nullptr;
    (void)other;
}

/*!
 * MyDialog destructor
 */

MyDialog::~MyDialog()
{
////@begin MyDialog destruction
////@end MyDialog destruction
}

void MyDialog::OnOkClick( wxCommandEvent& event )
{
    event.Skip();
}
)";
}  // namespace

// Queues a class rename on the document, applies it to header and source, then checks the result
// both by searching the text and by compiling it.
TEST_F(DocumentTest, RenamingAClassRewritesTheUsersCodeWholeNamesOnly)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* element = dialog->GetElement();
    element->SetPropertyString(wxT("Class"), wxT("AboutDialog"));
    // The queued change carries the property with its new value, AboutDialog, next to the old
    // value, MyDialog, so the property has to be set before this copy is taken.
    wbProperty changed(*element->GetProperties().FindProperty(wxT("Class")));
    dialog->AddCodeChange(new wbCodeChange(element, changed, wxVariant(wxT("MyDialog")), wxT("MyDialog")));
    // A change of another class of the project is not this class's.
    auto* stranger = new wbDocTestDialogProxy;
    // This element is made outside the document's tree, so the test deletes it itself at the end.
    stranger->InitialiseElement(nullptr);
    // If this change were wrongly applied, MyDialogEx would turn into Other and the searches for
    // MyDialogEx below would fail.
    wbProperty strangerChange(wxT("Class"), wxT("Other"));
    dialog->AddCodeChange(new wbCodeChange(stranger, strangerChange, wxVariant(wxT("MyDialogEx")), wxT("")));

    std::vector<SourceFile> files;
    for (auto& [name, text] : {std::pair<std::string, const char*>{"mydialog.h", kProxyFilesHeader}, {"mydialog.cpp", kSource}})
    {
        wbSourceFile file;
        file.SetText(wxString::FromUTF8(text));
        // The second argument says whether the text is the header. Both passes work from the same
        // queued changes, so the first pass must not use them up.
        ASSERT_TRUE(element->RenameClassInCode(file, name == "mydialog.h"));
        files.push_back({name, std::string(file.GetText().utf8_str())});
    }
    const std::string& header = files[0].contents;
    const std::string& source = files[1].contents;
    // The list mixes names that must change with names that must not. The macros use the class
    // name in capitals: SYMBOL_MYDIALOG_STYLE becomes SYMBOL_ABOUTDIALOG_STYLE, while
    // SYMBOL_MYDIALOGEX_STYLE stays as it is.
    for (const char* expected : {"class AboutDialog: public wxDialog", "DECLARE_DYNAMIC_CLASS( AboutDialog )",
                                 "    AboutDialog();", "    ~AboutDialog();", "#define SYMBOL_ABOUTDIALOG_STYLE",
                                 "id = SYMBOL_ABOUTDIALOG_IDNAME", "////@begin AboutDialog event handler declarations",
                                 "class AboutDialog;", "#define SYMBOL_MYDIALOGEX_STYLE wxCAPTION",
                                 "SetWindowStyle(SYMBOL_MYDIALOGEX_STYLE)", "class MyDialogEx: public wxDialog",
                                 "class MyDialogEx;", " * AboutDialog class declaration"})
        EXPECT_NE(header.find(expected), std::string::npos) << expected << "\n" << header;
    for (const char* expected : {"AboutDialog::AboutDialog()", "AboutDialog::~AboutDialog()",
                                 "IMPLEMENT_DYNAMIC_CLASS( AboutDialog, wxDialog )",
                                 "BEGIN_EVENT_TABLE( AboutDialog, wxDialog )", "AboutDialog::OnOkClick",
                                 "MyDialogEx* other", " * AboutDialog constructors"})
        EXPECT_NE(source.find(expected), std::string::npos) << expected << "\n" << source;
    EXPECT_NE(source.find("myDialogPtr"), std::string::npos);
    // Catches any qualified use of the old name that the list above does not mention.
    EXPECT_EQ(source.find("MyDialog::"), std::string::npos) << source;

    // Text searches cannot show that declarations and definitions still agree, so the renamed pair
    // is also put through the compiler's syntax check.
    RunResult compiled = CompileOnly(files, "-fsyntax-only");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << header << source;
    stranger->DeleteRecursively(false);
}

// Queues several kinds of change on one document and applies them in a single pass, then runs
// further passes over the same file to see how a removal is offered, refused and finally accepted.
TEST_F(DocumentTest, BaseClassFunctionAndIdentifierChangesReachTheCode)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* element = dialog->GetElement();
    // These properties are built by hand and never added to the element. Each just carries the
    // kind of change in its name and the new value, while the old value goes in separately.
    wbProperty base(wxT("Base class"), wxT("wxPanel"));
    dialog->AddCodeChange(new wbCodeChange(element, base, wxVariant(wxT("wxDialog")), wxT("MyDialog")));
    wbProperty function(wxT("FunctionName"), wxT("OnAccept"));
    dialog->AddCodeChange(new wbCodeChange(element, function, wxVariant(wxT("OnOkClick")), wxT("MyDialog")));
    wbProperty id(wxT("IdName"), wxT("ID_ABOUT"));
    dialog->AddCodeChange(new wbCodeChange(element, id, wxVariant(wxT("SYMBOL_MYDIALOG_IDNAME")), wxT("MyDialog")));
    // This form takes a qualified function name and leads to the removal question below. It uses
    // OnAccept, a name the function only has once the rename queued above is applied.
    dialog->AddCodeChange(new wbCodeChange(element, 1, wxT("MyDialog::OnAccept")));

    // The constructor with the base call is the first one here.
    wxString source = wxString::FromUTF8(kSource);
    source.Replace(wxT("MyDialog::MyDialog()\n{\n}\n\n"), wxEmptyString);
    wbSourceFile file;
    // Later is not a constructor, and its call to wxDialog::Create differs from the constructor's
    // only in its arguments. It shows that the base class is replaced by position and not wherever
    // the text matches.
    file.SetText(source +
                 wxT("\nvoid MyDialog::Later()\n{\n\n\n    wxDialog::Create( 0, 0, \"\" );\n}\n"));
    ScriptedAnswerer answers({wxCANCEL});
    ASSERT_TRUE(element->RenameClassInCode(file, false));
    wxString text = file.GetText();
    EXPECT_NE(text.Find(wxT("BEGIN_EVENT_TABLE( MyDialog, wxPanel )")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("    wxPanel::Create( parent, id, caption );")), wxNOT_FOUND) << text;
    // A base call further from the constructor is left alone.
    EXPECT_NE(text.Find(wxT("    wxDialog::Create( 0, 0, \"\" );")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("void MyDialog::OnAccept( wxCommandEvent& event )")), wxNOT_FOUND) << text;
    // The removal was offered and refused: the function stays.
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Remove redundant function"));
    EXPECT_NE(text.Find(wxT("OnAccept")), wxNOT_FOUND);

    // Kept once, it is not offered again at the next merge.
    {
        // The script would accept a removal, so a question asked by mistake would show up twice:
        // in the list of questions and in the missing function.
        ScriptedAnswerer again({wxOK});
        ASSERT_TRUE(element->RenameClassInCode(file, false));
        EXPECT_TRUE(again.Asked().empty());
        EXPECT_NE(file.GetText().Find(wxT("OnAccept")), wxNOT_FOUND);
    }

    // A new removal is offered; accepted, the function goes.
    dialog->AddCodeChange(new wbCodeChange(element, 1, wxT("MyDialog::OnAccept")));
    ScriptedAnswerer remove({wxOK});
    // The same function name is offered again because this is a new change; the earlier refusal
    // settled only the change it was given for.
    ASSERT_TRUE(element->RenameClassInCode(file, false));
    EXPECT_EQ(remove.Asked().size(), 1u);
    // The search covers the whole text, so an event table entry still naming OnAccept would fail
    // here just as a leftover body would.
    EXPECT_EQ(file.GetText().Find(wxT("OnAccept")), wxNOT_FOUND) << file.GetText();
}

// Builds a dialog holding a sizer with two controls, then tries the lookups by id, class and
// event, and the helpers that make up names for generated code.
TEST_F(DocumentTest, LookupsSearchTheTreeAndNameTheGeneratedThings)
{
    pmProject* project = MakeProject();
    wbDialogDocument* dialog = AddDialog(project, wxT("MyDialog"));
    wbProxy* root = dialog->GetElement();
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* first = AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"));
    wbProxy* second = AddElement(GetElementDocument(sizer), wxT("wbDocTestControlProxy"));
    second->SetPropertyString(wxT("Id name"), wxT("ID_SECOND"));
    // Both controls keep their default value of 10001, so now three elements share it and the
    // result depends on search order alone. The root is found first; when it is passed as the
    // element to skip, the first control is found, ahead of the second.
    root->SetPropertyLong(wxT("Id value"), 10001);

    EXPECT_EQ(root->GetProject(), project);
    EXPECT_EQ(second->GetProject(), project);
    EXPECT_EQ(root->FindProxyByIdValue(10001), root);
    EXPECT_EQ(root->FindProxyByIdValue(10001, root), first);
    EXPECT_EQ(root->FindProxyByIdName(wxT("ID_SECOND")), second);
    // Id names are matched with regard to case.
    EXPECT_EQ(root->FindProxyByIdName(wxT("id_second")), nullptr);
    EXPECT_EQ(root->FindProxyByClass(wxT("MyDialog")), root);
    EXPECT_EQ(root->GetWhitespaceAfterReturnType(), wxT(" "));

    // The fields of an entry are separated by bars. The first is matched against the event type,
    // and the next three come back as function, action and parameter.
    dialog->m_declarations.m_eventHandlers.Add(wxT("wxEVT_INIT_DIALOG|OnInit|SHOWWINDOW|ID_SECOND|x"));
    wxString function, action, parameter, rest;
    EXPECT_TRUE(root->FindEventHandlerEntry(wxT("wxEVT_INIT_DIALOG"), function, action, parameter, rest));
    EXPECT_EQ(function, wxT("OnInit"));
    EXPECT_EQ(action, wxT("SHOWWINDOW"));
    EXPECT_EQ(parameter, wxT("ID_SECOND"));
    EXPECT_FALSE(root->FindEventHandlerEntry(wxT("wxEVT_CLOSE_WINDOW"), function, action, parameter, rest));
    // A failed lookup resets the action to NONE instead of leaving SHOWWINDOW from the call
    // before.
    EXPECT_EQ(action, wxT("NONE"));

    InitGlobalIdTable();
    // A stock wxWidgets id is used as written, while the project's own id is wrapped in an XRCID
    // call.
    EXPECT_EQ(GetXRCIdExpression(wxT("wxID_OK")), wxT("wxID_OK"));
    EXPECT_EQ(GetXRCIdExpression(wxT("ID_PANEL")), wxT("XRCID(\"ID_PANEL\")"));
    // The brackets cannot be part of a C++ identifier, so they are dropped while the index is
    // kept: m_list[2] gives m_list2 and then the suffix.
    EXPECT_EQ(MakeStringsVariableName(wxT("m_list[2]")), wxT("m_list2Strings"));
    // With no id to build on, the result is a fixed placeholder and the given prefix plays no
    // part. Otherwise the ID_ is dropped and each word is capitalised, so ID_OK_BUTTON becomes
    // OkButton behind the prefix On.
    EXPECT_EQ(root->MakeHandlerName(wxString(), wxT("OnUpdate")), wxT("OnXXX"));
    EXPECT_EQ(root->MakeHandlerName(wxT("ID_OK_BUTTON"), wxT("On")), wxT("OnOkButton"));

    int counter = 1;
    // Takes a numbered name in advance, so the first control must be given a different one even
    // though the counter starts at 1.
    second->SetCodeVariable(wxT("itemButton1"));
    EXPECT_TRUE(root->AssignMissingCodeVariables(counter, false));
    EXPECT_EQ(second->GetCodeVariable(), wxT("itemButton1"));
    EXPECT_FALSE(first->GetCodeVariable().empty());
    EXPECT_NE(first->GetCodeVariable(), wxT("itemButton1"));
    // Nothing is left without a variable after the first pass, so a second pass reports that it
    // changed nothing.
    EXPECT_FALSE(root->AssignMissingCodeVariables(counter, false));
}
